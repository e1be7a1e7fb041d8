#include "Controller/MainWindow/Requests/StarRating.h"

#include "Common/AppShell.h"
#include "Controller/MainWindow/FileQueries.h"
#include "Controller/MainWindow/Jobs/RatingJobs.h"
#include "Controller/MainWindow/WindowContext.h"

void setRatingFromStars(WindowContext& context, const FileIDList& fileIDs, std::int64_t rating)
{
    RatingJobs& jobs = *context.ratingJobs;
    const std::string& fileID = fileIDs.front();
    // The job would not start, or would pass the file over, and the stars have changed by themselves.
    if (!AppShell::shared().acceptsRating() || !FileQueries::isContainsSupportRating({fileID})) {
        jobs.showStoredRating(fileID);
        return;
    }
    jobs.showRating(fileID, rating);
    jobs.doSetRating(fileIDs, rating, [&jobs, fileID](std::int64_t) { jobs.showStoredRating(fileID); });
}

#include "Controller/MainWindow/Requests/StarRating.h"

#include "Common/AppShell.h"
#include "Controller/MainWindow/FileQueries.h"
#include "Controller/MainWindow/Jobs/RatingJobs.h"
#include "Controller/MainWindow/MainWindow.h"
#include "Controller/MainWindow/WindowContext.h"
#include "Views/PreviewPain/PreviewPainView.h"
#include "Views/PreviewPain/PreviewView.h"
#include "Views/ThumbnailPain/ThumbnailPainView.h"

namespace {

void showRating(WindowContext& context, const std::string& fileID, std::int64_t rating)
{
    const Ref<QLNFileInfo> file = FileQueries::record(fileID);
    if (!file)
        return;
    file->m_rating = rating;
    context.window.thumbnailPainView->updateThumbnailItem(fileID);
    for (int index = 0; PreviewView* area = context.window.previewPainView->getPreviewAtIndex(index);
         ++index) {
        if (area->currentfileID() == fileID)
            area->setRatingState(file->GetEffectiveRating(), file->m_objectInfo.favorites);
    }
}

// What the last inspection found, which follows every successful write.
void showStoredRating(WindowContext& context, const std::string& fileID)
{
    if (const Ref<QLNFileInfo> file = FileQueries::record(fileID))
        showRating(context, fileID, file->m_objectInfo.rating);
}

} // namespace

void setRatingFromStars(WindowContext& context, const FileIDList& fileIDs, std::int64_t rating)
{
    const std::string& fileID = fileIDs.front();
    // The job would not start, or would pass the file over, and the stars have changed by themselves.
    if (!AppShell::shared().isIdle() || !FileQueries::isContainsSupportRating({fileID})) {
        showStoredRating(context, fileID);
        return;
    }
    showRating(context, fileID, rating);
    context.ratingJobs->doSetRating(fileIDs, rating,
                                    [&context, fileID](std::int64_t) { showStoredRating(context, fileID); });
}

#pragma once

#include "Controller/MainWindow/Jobs/BatchRunner.h"

#include <QPointer>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class DialogWindow;

// Writes ratings into files, and turns the camera's favourite marks into ratings. Main thread.
class RatingJobs {
public:
    explicit RatingJobs(WindowContext& context);
    ~RatingJobs();

    // Called on the main thread for each file whose rating could not be written.
    using FailureHandler = std::function<void(std::int64_t result)>;

    // While only a preview is being loaded or developed, the rating is shown at once and held; the held
    // ratings go to their files in the order asked once the window is idle, a later one of a file replacing
    // the earlier. The handler is then not called: a held rating that cannot be written shows the stored
    // one again. Otherwise both do nothing unless the status is Idle.
    void doSetRating(const FileIDList& targets, std::int64_t rating, FailureHandler onFailure = {});
    void doChangeRating(const FileIDList& targets, bool increase);

    // The file's cell and preview areas show this rating before it is written, or else what the file holds.
    void showRating(const std::string& fileID, std::int64_t rating);
    void showStoredRating(const std::string& fileID);

    // Collects the files of the loaded folder that have a favourite mark and no rating.
    void createFavoritesFileIDList(const FileIDList& thumbnailData);
    // The folder is loaded again, or another one is chosen.
    void clearFavoritesFileIDList();
    // The folder tree has chosen the folder again, which does not load it.
    void folderChosenAgain(const std::string& folder);
    // Offers to turn the marks of the list into ratings, once the window is idle. An offer that waits is
    // dropped with the list.
    void doConvertFavorites();

    // The window is closing: a running job must return as soon as it can, and the held ratings are written
    // before the program ends. A failure is then told on standard error.
    void stop();

private:
    struct HeldRating {
        // The folder watch may give the file another ID before the rating is given.
        std::string path;
        std::int64_t rating;
        // Asked for as a step up or down, which the core is told.
        bool isStep;
    };
    // The rating that a file is to get, if any.
    using RatingOf = std::function<std::optional<std::int64_t>(const QLNFileInfo&)>;

    // False when the rating is to be given now.
    bool holdOrRefuse(const FileIDList& targets, const RatingOf& ratingOf, bool isStep);
    void giveHeldRatings();
    // For files that no job can take: those of a closing window, or that it no longer shows. The failures
    // are listed, or told on standard error once the window is closing.
    void writeByPath(std::vector<HeldRating> ratings);
    void start(const FileIDList& targets, std::function<std::int64_t(const QLNFileInfo&)> write);
    void offerConvertFavorites();
    bool confirmConvertFavoritesStart();

    // These run in the background, and give the core's result.
    std::int64_t setRating(const QLNFileInfo& file, std::int64_t rating);
    std::int64_t changeRating(const QLNFileInfo& file, std::optional<std::int64_t> rating);
    std::int64_t followWrite(const QLNFileInfo& file, std::int64_t result);

    WindowContext& m_context;
    BatchRunner m_runner;
    FileIDList m_favoritesfileIDList;
    std::string m_favoritesFolder;
    bool m_isFavoritesOfferWaiting = false;
    std::vector<HeldRating> m_heldRatings;
    bool m_isHeldRatingWaiting = false;
    QPointer<DialogWindow> m_question;
};

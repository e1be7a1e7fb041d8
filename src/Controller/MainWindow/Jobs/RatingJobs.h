#pragma once

#include "Controller/MainWindow/FileQueries.h"

#include <cstdint>
#include <functional>

struct WindowContext;

// Writes ratings into files, and turns the camera's favourite marks into ratings. Main thread.
class RatingJobs {
public:
    explicit RatingJobs(WindowContext& context);
    ~RatingJobs();

    // Called on the main thread for each file whose rating could not be written.
    using FailureHandler = std::function<void(std::int64_t result)>;

    // Both do nothing unless the status is Idle.
    void doSetRating(const FileIDList& targets, std::int64_t rating, FailureHandler onFailure = {});
    void doChangeRating(const FileIDList& targets, bool increase);

    // Collects the files of a loaded folder that have a favourite mark and no rating.
    void createFavoritesFileIDList(const FileIDList& thumbnailData);
    void clearFavoritesFileIDList();
    void doConvertFavorites();

    // The window is closing: a running job must return as soon as it can.
    void stop();

private:
    WindowContext& m_context;
};

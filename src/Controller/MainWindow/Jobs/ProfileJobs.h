#pragma once

#include "Controller/MainWindow/FileQueries.h"

#include <cstdint>
#include <optional>

struct WindowContext;

// Moves development settings between files, user profiles and the camera's slots. Main thread.
class ProfileJobs {
public:
    explicit ProfileJobs(WindowContext& context);
    ~ProfileJobs();

    // An empty ID means the first selected file that has settings to offer.
    void doProfileCopy(const std::string& fileID);
    void doProfilePaste(const FileIDList& targets);

    // The settings pane has set the status to ApplyingSettings and has dealt with the file being edited;
    // these do the same to the rest of the selection.
    void reflectShootingCondition();
    void applyUserProfile(const std::string& folderPath, const std::string& profileName,
                          std::int64_t currentResult);
    void applyCameraProfile(std::int64_t customNo, std::int64_t currentResult);

    void doCopyToCustomSettings(const std::string& fileID, const std::optional<std::string>& profileName = {},
                                const std::optional<std::string>& profileSavePath = {});
    void closeCopyProfileWindow();

    // The window is closing: a running job must return as soon as it can.
    void stop();

private:
    WindowContext& m_context;
};

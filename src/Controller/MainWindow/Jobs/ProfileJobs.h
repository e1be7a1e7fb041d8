#pragma once

#include "Controller/MainWindow/Jobs/BatchRunner.h"

#include <cstdint>
#include <optional>

class CopyProfileWindowController;

// Moves development settings between files, user profiles and the camera's slots. Main thread.
class ProfileJobs {
public:
    explicit ProfileJobs(WindowContext& context);
    ~ProfileJobs();

    // An empty ID means the first selected file that has settings to offer.
    void doProfileCopy(const std::string& fileID);
    void doProfilePaste(const FileIDList& targets);

    // The settings pane has just set the status to ApplyingSettings. The files selected now are those that
    // the settings are for, even if the user selects others before the pane has dealt with its own file.
    void willApplySettings();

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
    using Apply = std::function<std::int64_t(const std::string& fileID)>;

    void start(BatchJob job);
    void applyProfile(BatchJob job, Apply apply, std::int64_t currentResult);
    void showWarnings();

    // These run on the camera queue.
    std::int64_t doDeleteAttachedProfileFromSupportKDW(const QLNFileInfo& file);
    std::int64_t pasteOnto(const QLNFileInfo& file);
    void didChangeSettings(const std::string& fileID);
    void checkForceChangedparameterExist(const std::string& fileID);

    WindowContext& m_context;
    BatchRunner m_runner;
    CopyProfileWindowController* m_copyProfileWindow = nullptr;

    FileIDList m_selectionToApply;

    // The running job's own, until it ends.
    std::string m_editedFileID;
    bool m_didPasteOntoEditedFile = false;
    std::vector<std::string> m_warningList;
};

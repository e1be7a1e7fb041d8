/*
 * Settles the folder of a run by reading the FolderPath preference and, where it must change,
 * writing and saving it through configureFolder. After a crash the user is asked about the stored
 * folder; a refusal leads through the folder history to another one, which is stored first and
 * then shown by the window. The two other entry points return the folder they settled, one after
 * testing that it can be read, the other taking the caller's folder untested.
 */
#include "Controller/Lifecycle/StartFolder.h"

#include "Common/UIUtility.h"
#include "Controller/MainWindowInterface.h"
#include "Controller/Windows/StartUpAlerts.h"
#include "Platform/Folders.h"
#include "Platform/Gui/FileNames.h"
#include "Platform/Gui/Text.h"
#include "QLN/ApplicationRunningFlag.h"
#include "QLN/Common/TraceLog.h"
#include "QLN/FolderHistory.h"
#include "QLN/MainController.h"
#include "QLN/TestLogger.h"

#include <unistd.h>

namespace StartFolder {
namespace {

bool exists(const std::string& path)
{
    return access(path.c_str(), F_OK) == 0;
}

bool isAccessableFolder(const std::string& path)
{
    // Fails for a missing path as well as for an unreadable one, so callers need no exists()
    // before it.
    return access(path.c_str(), R_OK) == 0;
}

std::string configuredFolder()
{
    return MainController::GetInstance()->m_preferenceController->m_preferenceConfig->FolderPath;
}

void configureFolder(const std::string& folder)
{
    PreferenceController& preferences = *MainController::GetInstance()->m_preferenceController;
    preferences.m_preferenceConfig->FolderPath = folder;
    preferences.SaveConfig();
}

std::string displayPath(const std::string& folder)
{
    return Platform::toBytes(UIUtility::createDisplayPathString(folder));
}

// True to load the folder again. That harms no file, so it is also the answer of the close box.
bool showAlertFoloderLoding(const std::string& folder)
{
    FolderLodingAlertWindowController question;
    question.setTitleTextValue(Platform::text("ERROR_TITLE_MSG"));
    question.setAlertMessageTextValue(
        Platform::text("ERROR_ALERT_MESSAGE_FOLDER_LOAD_CRASH", {displayPath(folder)}));
    return question.doModal() != ModalResult::Cancel;
}

// Takes the first folder in the history that still exists and is not the refused one. Without such
// an entry, a refused Pictures gives Desktop and any other refused folder gives Pictures. That
// last answer is not tested here, so the caller must do it.
std::string takeFolderOtherThan(const std::string& refused)
{
    if (FolderHistory* history = FolderHistory::GetInstance()) {
        for (const tagRecentFolderInfo& entry : history->GetList()) {
            if (entry.fullPath == refused || !exists(entry.fullPath))
                continue;
            history->AddPath(entry.fullPath, displayPath(entry.fullPath));
            history->Save();
            return entry.fullPath;
        }
    }
    return refused == Platform::picturesFolder() ? Platform::desktopFolder() : Platform::picturesFolder();
}

} // namespace

void checkAppPreviousCrashed(MainWindowInterface& controller)
{
    if (!ApplicationRunningFlag::GetInstance()->WasRunning())
        return;
    TRACE_LOG("\t\t!!!Detected previous run was Crashed.!!!");

    const std::string folder = configuredFolder();
    // A folder that is gone cannot be loaded again, so there is nothing to ask and the preference
    // stays as it is.
    if (!exists(folder)) {
        TRACE_LOG("\t\tFolder doesn't exist.");
        return;
    }
    TestLogger::LogSelectFolder(false, folder);
    if (showAlertFoloderLoding(folder))
        return;

    // Desktop and Pictures need not exist here, and falling back to Pictures would undo the refusal.
    std::string other = takeFolderOtherThan(folder);
    if (!isAccessableFolder(other))
        other = "/";
    configureFolder(other);
    controller.changeFolderRefresh(other);
}

std::string settleAccessibleFolder()
{
    if (!isAccessableFolder(configuredFolder()))
        configureFolder(isAccessableFolder(Platform::picturesFolder()) ? Platform::picturesFolder() : "/");
    return configuredFolder();
}

std::string beginIn(const std::string& folder)
{
    // An unchanged folder costs no save.
    if (folder != configuredFolder())
        configureFolder(folder);
    return folder;
}

} // namespace StartFolder

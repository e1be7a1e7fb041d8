/*
 * Copies, pastes, deletes and applies development settings, for whole selections as batch jobs on
 * the camera queue. Each batch passes through start(), which notes the file being edited, since
 * the work treats that file differently from the rest. The work collects the names of files with a
 * warning and posts thumbnail updates to the main thread; paste and profile jobs show the warnings
 * when they finish. Jobs from the settings pane use the selection that willApplySettings() saved,
 * so that call must come first. Writing to the camera's custom settings goes through a modal
 * dialog instead.
 */
#include "Controller/MainWindow/Jobs/ProfileJobs.h"

#include "Common/AppShell.h"
#include "Common/CustomProgressIndicator.h"
#include "Controller/MainWindow/AttentionPresenter.h"
#include "Controller/MainWindow/JobScope.h"
#include "Controller/MainWindow/MainWindow.h"
#include "Controller/MainWindow/Preview/PreviewRenderer.h"
#include "Controller/MainWindow/SelectionQueries.h"
#include "Controller/MainWindow/WindowContext.h"
#include "QLN/Common/TraceLog.h"
#include "QLN/MainController.h"
#include "Views/CameraProfile/CopyProfileWindowController.h"
#include "Views/RawSettingPain/ProfileSelection.h"
#include "Views/RawSettingPain/RawProfileView.h"
#include "Views/RawSettingPain/RawSettingPainView.h"
#include "Views/ThumbnailPain/ThumbnailPainView.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <utility>

namespace {

constexpr char kForcedChangeMessage[] = "WARN_ALERT_TITLE_PROFILE_PASTE_MSG";

} // namespace

ProfileJobs::ProfileJobs(WindowContext& context) : m_context(context), m_runner(context) {}

ProfileJobs::~ProfileJobs() = default;

void ProfileJobs::stop()
{
    m_runner.stop();
    closeCopyProfileWindow();
}

void ProfileJobs::doProfileCopy(const std::string& fileID)
{
    // The source is settled here, before the work is queued, so a later change of selection cannot
    // alter which file is copied from.
    std::string source = fileID;
    if (source.empty()) {
        const FileIDList selected = m_context.selection->selectedFileIDs();
        const auto supported = std::find_if(selected.begin(), selected.end(), FileQueries::isSupportedFile);
        if (supported == selected.end())
            return;
        source = *supported;
    }
    m_context.tasks.postToCamera([this, source] {
        const std::int64_t result = m_context.core.CopyAttachedProfile(source);
        // The path is looked up after the copy, and a failure is recorded only if the file still
        // has one. The menu is updated whatever the result.
        if (const std::string path = FileQueries::fullPath(source);
            result != CoreResult::kOk && !path.empty())
            m_context.attention->setCameraError(result, path);
        m_context.updateMenuStatus();
    });
}

void ProfileJobs::start(BatchJob job)
{
    // The job's own state is set before the runner starts, because the work reads and changes it
    // on the camera queue. The edited file's ID is fixed for the whole job, even if another file
    // becomes active meanwhile.
    m_editedFileID = m_context.core.GetActiveFileID();
    m_didPasteOntoEditedFile = false;
    m_warningList.clear();
    job.fileIDList = FileQueries::getSupportKdwList(job.fileIDList);
    job.needsCamera = true;
    m_runner.start(std::move(job), std::make_unique<JobScope>(m_context, ProcessingStatus::ApplyingSettings,
                                                              kHeldFolderMonitors));
}

void ProfileJobs::doProfilePaste(const FileIDList& targets)
{
    if (!AppShell::shared().isIdle())
        return;
    TRACE_LOG("doBackgroundProfilePaste START");
    BatchJob job{targets, "MESSAGE_PROGRESS_TITLE_PROFILE_PASTE", "MESSAGE_PROGRESS_COUNT_PROFILE_PASTE",
                 "ERROR_ALERT_MESSAGE_ERROR_FAILED_PASTE_PROFILE_MSG"};
    job.admit = [](const QLNFileInfo& file) {
        return file.m_sendError == 0 ? BatchJob::Admission::Work : BatchJob::Admission::CountAsError;
    };
    job.work = [this](const QLNFileInfo& file) { return pasteOnto(file); };
    // The warnings are answered first. The pane and the preview show only the edited file, so they
    // are left alone unless the paste reached it.
    job.didFinish = [this] {
        showWarnings();
        if (!m_didPasteOntoEditedFile)
            return;
        m_context.window.rawSettingPainView->setProfileValue(ProfileSelection::kHandEdited);
        m_context.renderer->redisplay(false, true);
    };
    start(std::move(job));
}

std::int64_t ProfileJobs::pasteOnto(const QLNFileInfo& file)
{
    const bool isEdited = file.m_fileID == m_editedFileID;
    // PushHistory() takes no file ID, so it is called only for the edited file, and before the
    // paste, while the old settings are still in place.
    if (isEdited)
        m_context.core.PushHistory();
    if (const std::int64_t result = m_context.core.PasteAttachedProfile(file.m_fileID);
        result != CoreResult::kOk)
        return result;
    // Files after the edited one must not clear the flag, hence the OR with its earlier value.
    m_didPasteOntoEditedFile = m_didPasteOntoEditedFile || isEdited;
    checkForceChangedparameterExist(file.m_fileID);
    didChangeSettings(file.m_fileID);
    return CoreResult::kOk;
}

// The runner lists the failures after these have been answered.
void ProfileJobs::showWarnings()
{
    if (m_warningList.empty())
        return;
    // The list is emptied as it is handed over, so the same names are not shown twice.
    m_context.attention->warningList = std::exchange(m_warningList, {});
    m_context.attention->showAttentionDialog({}, kForcedChangeMessage, true, ErrorStatus::Plain);
}

void ProfileJobs::willApplySettings()
{
    m_selectionToApply = m_context.selection->selectedFileIDs();
}

void ProfileJobs::reflectShootingCondition()
{
    // Taking the selection also empties it: each willApplySettings() serves one job, and a job
    // without it gets no files.
    BatchJob job{std::exchange(m_selectionToApply, {}), "MESSAGE_PROGRESS_TITLE_SHOTCONDITION",
                 "MESSAGE_PROGRESS_COUNT_SHOTCONDITION", "SHOTCONDITION_ERROR"};
    job.work = [this](const QLNFileInfo& file) { return doDeleteAttachedProfileFromSupportKDW(file); };
    job.didFinish = [this] {
        if (m_context.selection->isActiveImagesSupported())
            m_context.renderer->redisplay(false, true);
    };
    start(std::move(job));
}

std::int64_t ProfileJobs::doDeleteAttachedProfileFromSupportKDW(const QLNFileInfo& file)
{
    // The edited file loses its attached settings with its next preview, unless that is put off.
    const bool isEdited = file.m_fileID == m_editedFileID;
    const bool deletesNow =
        isEdited ? FileQueries::isDeferredDevelopment(file.m_fileID) : file.HasAttachedSettings();
    if (deletesNow) {
        if (const std::int64_t result = m_context.core.DeleteAttachedProfile(file.m_fileID);
            result != CoreResult::kOk)
            return result;
    }
    // An edited file whose development is not deferred skips the delete above but still gets a new
    // thumbnail. Another file without attached settings needs neither and counts as done.
    if (deletesNow || isEdited)
        didChangeSettings(file.m_fileID);
    return CoreResult::kOk;
}

void ProfileJobs::applyUserProfile(const std::string& folderPath, const std::string& profileName,
                                   std::int64_t currentResult)
{
    // The strings are captured by value, since the work runs on the camera queue after this call
    // has returned. The job's file list is left empty here, for applyProfile() to fill.
    const Apply apply = [this, folderPath, profileName](const std::string& fileID) {
        return m_context.core.ApplyRegisteredProfile(folderPath, profileName, fileID);
    };
    applyProfile(
        {{}, "MESSAGE_PROGRESS_TITLE_USERPROFILE", "MESSAGE_PROGRESS_COUNT_USERPROFILE", "USERPROFILE_ERROR"},
        apply, currentResult);
}

void ProfileJobs::applyCameraProfile(std::int64_t customNo, std::int64_t currentResult)
{
    const Apply apply = [this, customNo](const std::string& fileID) {
        TRACE_SCOPE_AS("doApplyCameraProfile");
        TRACE_LOG_AS("doApplyCameraProfile", "------Apply CameraProfile Target FileID %s", fileID.c_str());
        return m_context.core.ApplyCustomSettings(customNo, fileID);
    };
    BatchJob job{{},
                 "MESSAGE_PROGRESS_TITLE_CAMERAPROFILE",
                 "MESSAGE_PROGRESS_COUNT_CAMERAPROFILE",
                 "CAMERAPROFILE_ERROR"};
    job.didFinish = [] { TRACE_LOG_AS("doBackgroundApplyCameraProfile", "do apply CameraProfile end"); };
    TRACE_LOG_AS("doBackgroundApplyCameraProfile", "do apply CameraProfile start");
    applyProfile(std::move(job), apply, currentResult);
}

void ProfileJobs::applyProfile(BatchJob job, Apply apply, std::int64_t currentResult)
{
    job.fileIDList = std::exchange(m_selectionToApply, {});
    job.work = [this, currentResult, apply = std::move(apply)](const QLNFileInfo& file) {
        const bool isEdited = file.m_fileID == m_editedFileID;
        // The pane has already applied the profile to the edited file, so its result is passed on
        // instead of applying twice. With A edited and A, B and C selected, apply() runs for B and
        // C only. A is checked for a warning and redrawn even if `currentResult` is a failure,
        // while B and C are only after a success.
        const std::int64_t result = isEdited ? currentResult : apply(file.m_fileID);
        if (result == CoreResult::kOk || isEdited) {
            checkForceChangedparameterExist(file.m_fileID);
            didChangeSettings(file.m_fileID);
        }
        return result;
    };
    // A handler that the caller has set is kept and runs before the warnings are shown.
    job.didFinish = [this, before = std::move(job.didFinish)] {
        if (before)
            before();
        showWarnings();
    };
    start(std::move(job));
}

void ProfileJobs::didChangeSettings(const std::string& fileID)
{
    // Called on the camera queue, while the thumbnail view belongs to the main thread. The ID is
    // copied, as the file's record may be gone by then.
    m_context.tasks.postToMain(
        [this, fileID] { m_context.window.thumbnailPainView->updateThumbnailItem(fileID); });
}

// The record is looked up anew, since writing settings inspects the file again.
void ProfileJobs::checkForceChangedparameterExist(const std::string& fileID)
{
    // The record can be missing by now, in which case no warning is noted.
    if (const Ref<QLNFileInfo> file = FileQueries::record(fileID); file && file->m_warning)
        m_warningList.push_back(file->m_fileName);
}

void ProfileJobs::doCopyToCustomSettings(const std::string& fileID,
                                         const std::optional<std::string>& profileName,
                                         const std::optional<std::string>& profileSavePath)
{
    TRACE_SCOPE();
    if (!FileQueries::isCameraConnected()) {
        TRACE_LOG("Camera disconnected.");
        return;
    }
    if (!AppShell::shared().isIdle())
        return;

    // Held until the function returns, so the status covers the dialog's whole modal loop.
    const JobScope scope(m_context, ProcessingStatus::WritingCustomSettings, kFolderMonitors);
    ThumbnailPainView& thumbnails = *m_context.window.thumbnailPainView;
    const auto hideLoadProgress = [&](bool isHidden) {
        if (!thumbnails.loadProgress()->isHidden())
            thumbnails.showProgressIndicator(isHidden);
    };

    CopyProfileWindowController dialog;
    // Points to the dialog only while it exists and goes back to the earlier value on return, so
    // closeCopyProfileWindow() cannot reach a destroyed dialog.
    const QScopedValueRollback whileOpen(m_copyProfileWindow, &dialog);
    dialog.setCurrentFileID(fileID);
    dialog.setProfileName(profileName);
    dialog.setProfileSavePath(profileSavePath);
    hideLoadProgress(true);
    // stop() can end this loop by closing the dialog, so nothing more is asked of the camera once
    // the window is closing. Otherwise the custom settings are read again and the profile view
    // reloads, whatever the result.
    if (dialog.doModal() == ModalResult::OK && !m_context.tasks.isClosing()) {
        m_context.tasks.askCamera([this] { return m_context.core.EnumCustomSettings(); },
                                  [this](std::int64_t) { m_context.window.profileView().reloadData(); });
    }
    hideLoadProgress(false);
}

void ProfileJobs::closeCopyProfileWindow()
{
    if (!m_copyProfileWindow)
        return;
    // The dialog is told of the disconnection before it closes, while its modal loop is still
    // running.
    m_copyProfileWindow->setDisconnected(true);
    m_copyProfileWindow->closeWindow();
}

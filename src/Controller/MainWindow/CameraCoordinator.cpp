/*
 * Brings the records, the thumbnails and the preview up to date after a camera has come or gone. A
 * change waits in m_nextChange until startRefresh takes it, examines the files in the background
 * and returns to the main queue. There either a newer change starts another pass, or refreshDidEnd
 * finishes the work. m_isConnectUpdating stays set from the first change to that end, so two
 * passes never overlap. The background pass works on copies and leaves these members to the main
 * thread.
 */
#include "Controller/MainWindow/CameraCoordinator.h"

#include "Controller/MainWindow/Browser/FilterController.h"
#include "Controller/MainWindow/Browser/FolderCoordinator.h"
#include "Controller/MainWindow/Browser/ThumbnailCoordinator.h"
#include "Controller/MainWindow/FileQueries.h"
#include "Controller/MainWindow/Jobs/ProfileJobs.h"
#include "Controller/MainWindow/MainWindow.h"
#include "Controller/MainWindow/MonitorControl.h"
#include "Controller/MainWindow/Preview/PreviewLoader.h"
#include "Controller/MainWindow/Preview/ViewModeController.h"
#include "Controller/MainWindow/WindowContext.h"
#include "Controller/TitlePainView.h"
#include "Platform/Gui/FileNames.h"
#include "Platform/Gui/Text.h"
#include "QLN/Common/ConversionStatusMonitor.h"
#include "QLN/Common/TraceLog.h"
#include "QLN/CoreResult.h"
#include "QLN/FileController.h"
#include "QLN/MainController.h"
#include "Views/RawSettingPain/RawSettingPainView.h"
#include "Views/ThumbnailPain/Cell/ThumbnailItem.h"
#include "Views/ThumbnailPain/Strip/ThumbnailScrollView.h"
#include "Views/ThumbnailPain/ThumbnailPainView.h"

#include <utility>

namespace {

// Without a monitor instance this does nothing. A loss sets the poller busy, and only the end of a
// refresh for a connected camera releases it.
void setPollerBusy(bool isBusy)
{
    if (const auto poller = ConversionStatusMonitor::GetInstance())
        poller->SetBusy(isBusy);
}

} // namespace

void CameraCoordinator::cameraDidConnect(const std::string& name)
{
    // The name has to be set first, since updateWindowTitle reads it back from the title pane.
    m_context.window.titlePainView->setCameraName(name);
    doCameraConnectedProcess(true);
}

void CameraCoordinator::cameraWasLost()
{
    m_context.profileJobs->closeCopyProfileWindow();
    m_context.window.thumbnailPainView->closeDocMenu();
    m_context.window.titlePainView->initializeProperty();
    setPollerBusy(true);
    doCameraConnectedProcess(false);
    m_context.window.rawSettingPainView->closeAlertWindow();
}

void CameraCoordinator::doCameraConnectedProcess(bool isConnected)
{
    TRACE_SCOPE();
    updateWindowTitle();
    m_context.updateMenuStatus();
    if (!m_context.folders->isFolderSearching())
        m_context.window.thumbnailPainView->showProgressOnly();

    // A loss that still waits when the camera returns passes on its clearing of the marks: {false,
    // true} followed by a connection becomes {true, true}, not {true, false}.
    m_nextChange = Change{isConnected, !isConnected || (m_nextChange && m_nextChange->clearsMarks)};
    // If a pass is already running it is only cancelled; its end finds m_nextChange and starts
    // over.
    if (std::exchange(m_isConnectUpdating, true))
        m_context.core.m_updatePassCount.Cancel();
    else
        startRefresh();
}

void CameraCoordinator::startRefresh()
{
    // Needs a waiting change. Emptying m_nextChange lets the end of the pass tell whether another
    // one came meanwhile.
    const Change change = *std::exchange(m_nextChange, std::nullopt);
    // Widgets belong to the main thread, so the IDs are gathered before the work leaves it.
    FileIDList visibleFileIDs;
    for (const ThumbnailItem* item :
         m_context.window.thumbnailPainView->thumbnailScrollView()->visibleItems())
        visibleFileIDs.push_back(item->fileID());

    m_context.tasks.postToBackground([=, this] {
        updateFileInfo(change.clearsMarks, visibleFileIDs);
        m_context.tasks.postToMain([this, change] {
            // An outdated pass skips refreshDidEnd, so m_isConnectUpdating stays set until the
            // last pass is through.
            if (m_nextChange)
                startRefresh();
            else
                refreshDidEnd(change.isConnected);
        });
    });
}

// In the background. What is on the screen comes first.
void CameraCoordinator::updateFileInfo(bool clearsMarks, const FileIDList& visibleFileIDs)
{
    TRACE_SCOPE();
    const MonitorPause pause(m_context, kFolderWatch);
    MainController& core = m_context.core;
    if (clearsMarks)
        core.ClearFileMarks();

    TRACE_LOG("Update visible thumbnail item.");
    const std::uint64_t generation = m_context.files().GetGeneration();
    for (const std::string& fileID : visibleFileIDs) {
        const Ref<QLNFileInfo> file = FileQueries::record(fileID);
        if (file &&
            core.Inspect(file->m_folder, file->m_fileName, file->m_warning, generation) == CoreResult::kOk)
            m_context.tasks.postToMain(
                [this, fileID] { m_context.window.thumbnailPainView->updateThumbnailItem(fileID); });
    }
    TRACE_LOG("Update visible thumbnail item. END");
    if (!m_context.tasks.isClosing())
        core.UpdateFileInfo();
    TRACE_LOG("updateFileInfo END");
}

// A pass that a change of folder cut short ends here too: the new folder's records are fresh.
void CameraCoordinator::refreshDidEnd(bool isConnected)
{
    m_isConnectUpdating = false;
    m_hasFollowedConnection = isConnected;
    ++m_endedRefreshes;
    if (!m_context.folders->isFolderSearching())
        m_context.window.thumbnailPainView->hideProgressOnly();
    if (isConnected)
        setPollerBusy(false);

    // Read before the button is updated, so that the test below does not depend on what that call
    // does to the filter. With unsupported files hidden, the new flags can change which files
    // belong in the strip, so the list is built again.
    const bool hidUnsupported = (m_context.filter->getFilterCondition() & FileFilter::kUnsupported) == 0;
    m_context.filter->updateThumbnailPainOnlySupportButtonEnable(isConnected);
    TRACE_LOG("update thumbnail pain.");
    if (hidUnsupported)
        m_context.thumbnails->updateThumbnailPain();
    m_context.thumbnails->updateDisplayThumbnailPain();

    m_context.tasks.runWhen(PreviewLoader::isPreviewAllowed, [this, isConnected] {
        m_context.preview->clearPreviewImageAndRAWSettings();
        if (!isConnected)
            m_context.viewModes->updateBAButtonState(false);
        m_context.preview->execPreview();
    });
}

// Changes that were merged count as one: a connection and a loss within one run of passes raise
// the count by 1, not by 2.
std::optional<std::uint64_t> CameraCoordinator::settledRefreshes() const
{
    // The monitor opens the camera before its news reaches this thread.
    if (m_isConnectUpdating || m_hasFollowedConnection != FileQueries::isCameraConnected())
        return std::nullopt;
    return m_endedRefreshes;
}

void CameraCoordinator::updateWindowTitle()
{
    QString title = Platform::text("WINDOW_TITLE");
    if (const std::optional<std::string>& name = m_context.window.titlePainView->getCameraName())
        title += " [ " + Platform::toQString(*name) + " ]";
    m_context.window.setWindowTitle(title);
}

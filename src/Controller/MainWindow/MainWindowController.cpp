/*
 * Creates the window with its collaborators, brings it to its first state and takes it down again.
 * The constructor connects the callbacks, and showWindow() then fills and restores the panes
 * before anything is visible. Closing runs in two parts: closeMainWindow() stores the sizes, stops
 * the jobs and hides the window at once, and a last step posted to the camera queue tells the
 * delegate. The controller has to live until that step has run. The destructor removes the window
 * while the collaborators still exist.
 */
#include "Controller/MainWindow/MainWindowController.h"

#include "Controller/MainWindow/AttentionPresenter.h"
#include "Controller/MainWindow/Browser/FilterController.h"
#include "Controller/MainWindow/Browser/FolderCoordinator.h"
#include "Controller/MainWindow/BusyIndicator.h"
#include "Controller/MainWindow/Jobs/ConvertJob.h"
#include "Controller/MainWindow/Jobs/DeleteJob.h"
#include "Controller/MainWindow/Jobs/ProfileJobs.h"
#include "Controller/MainWindow/Jobs/RatingJobs.h"
#include "Controller/MainWindow/Jobs/SaveCopyJob.h"
#include "Controller/MainWindow/Layout/WindowLayout.h"
#include "Controller/MainWindow/MainWindow.h"
#include "Controller/MainWindow/Preview/CropController.h"
#include "Controller/MainWindow/Preview/PreviewLoader.h"
#include "Controller/MainWindow/Preview/ViewModeController.h"
#include "Controller/MainWindow/WindowContext.h"
#include "Platform/Gui/Workspace.h"
#include "QLN/MainController.h"
#include "QLN/PreferenceController.h"
#include "Views/LeftPain/FolderSelectOutLineView.h"
#include "Views/LeftPain/PhotoInfoOutLineView.h"
#include "Views/PreviewPain/PreviewPainView.h"
#include "Views/PreviewPain/Toolbar/ToolbarView.h"
#include "Views/RawSettingPain/RawProfileView.h"
#include "Views/RawSettingPain/RawSettingPainView.h"
#include "Views/RawSettingPain/RawSettingView.h"
#include "Views/ThumbnailPain/Path/ThumbnailSelectedPathView.h"
#include "Views/ThumbnailPain/ThumbnailPainView.h"
#include "Views/ThumbnailPain/ThumbnailSplitView.h"

#include <QPushButton>

// The context is built from the window, so the window has to come first among the members.
MainWindowController::MainWindowController(MainWindowDelegate& delegate)
    : m_delegate(delegate), m_window(std::make_unique<MainWindow>()), m_context(*m_window)
{
    m_context.closeMainWindow = [this] { closeMainWindow(); };
    m_context.setMenuRecentFolderHistory = [this] { m_delegate.setMenuRecentFolderHistory(); };
    m_context.updateMenuScaleValue = [this](int zoomID) { m_delegate.updateMenuScaleVal(zoomID); };
    // Set before the window is shown, because its close and drop events call these without testing
    // for empty ones.
    m_window->setHandlers({
        .shouldClose = [this] { return windowShouldClose(); },
        .openFiles = [this](const std::vector<std::string>& paths) { openFiles(paths); },
    });
    // The pane has no area before its first split mode, and every collaborator counts on one.
    m_window->previewPainView->setSplitMode(SplitMode::Single);
    // The handler is registered outside this object yet captures it, so the destructor has to take
    // it back. A folder gets its own message, and any other target gets the address message.
    Platform::Workspace::setOpenFailureHandler([this](Platform::OpenTarget target, const std::string& what) {
        m_context.attention->showModalFileError(
            target == Platform::OpenTarget::Folder ? "OPEN_FOLDER_FAILED" : "OPEN_ADDRESS_FAILED", what);
    });
}

MainWindowController::~MainWindowController()
{
    // Panes report while they are destroyed, so they must not outlive those who listen.
    m_context.tasks.beginClosing();
    Platform::Workspace::setOpenFailureHandler({});
    // closeMainWindow() may already have done this. Here it also covers a controller that is
    // destroyed without having been closed.
    m_window->thumbnailPainView->shutDown();
    // Done by hand because members are destroyed in reverse order: left to that, the context would
    // go before the window it was built from.
    m_window.reset();
}

std::unique_ptr<MainWindowInterface> MainWindowController::create(MainWindowDelegate& delegate)
{
    return std::make_unique<MainWindowController>(delegate);
}

QMainWindow* MainWindowController::window()
{
    return m_window.get();
}

// State and colours are set before show(), so the window does not appear half prepared. Focus goes
// to the thumbnails last, which makes them the first to receive keys.
void MainWindowController::showWindow()
{
    initializeController();
    m_window->setViewColor();
    m_window->show();
    m_window->thumbnailPainView->setFocus();
}

void MainWindowController::initializeController()
{
    const PreferenceLayout& layout = m_context.layout();
    // First, so that whatever the panes report during the steps below already has a listener.
    connectPanes();

    const auto splitMode = static_cast<SplitMode>(layout.PreviewSplitState.get());
    m_context.viewModes->showSplitMode(splitMode);
    m_context.viewModes->showActionMode(ActionMode::Hand);
    m_context.viewModes->setScaleValue(kZoomFit);
    m_window->previewPainView->setIsAnimation(true);
    m_window->previewPainView->changeInformationDisplay(m_context.config().InformationDisplayMode != 0);
    m_window->toolbarView->setHiddenCropControl(true);
    m_window->toolbarView->beforeAfterDiffRightAndLeftBtn()->setEnabled(false);

    m_window->thumbnailPainView->setActivePreviewIndex(0);
    // The thumbnail pane gets the same mode as the preview above; the two have to agree.
    m_window->thumbnailPainView->setSplitMode(static_cast<int>(splitMode));
    m_window->thumbnailPainView->viewSelectedPath()->hide();
    m_window->thumbnailSplitView->btnOpenPanelThumbnail()->hide();
    m_context.filter->setUp();
    m_context.folders->showPath(m_context.config().FolderPath);

    // Only a stored 1 opens a section; 0 or any other number leaves it closed.
    m_window->profileView().disclosureUserProfile()->setChecked(layout.OpenStateUserProfile == 1);
    m_window->profileView().disclosureCameraProfile()->setChecked(layout.OpenStateCameraProfile == 1);
    m_window->rawSettingPainView->initializePrpperty();
    m_context.preview->setSettingsControlsEnabled(false, false);

    // The sections take their open or closed state before the sizes are restored, since the height
    // of the folder section depends on it.
    m_window->folderSelectOutLineView->restoreExpandState();
    m_window->photoInfoOutlineView->restoreExpandState();
    m_context.panels->restore();
    // Last, so that events find the panes set up.
    m_events.connect();
}

void MainWindowController::connectPanes()
{
    m_window->thumbnailPainView->setDelegate(&m_thumbnailRequests);
    m_window->previewPainView->setDelegate(&m_previewRequests);
    m_window->toolbarView->setDelegate(&m_previewRequests);
    m_window->rawSettingPainView->setDelegate(&m_settingsRequests);
    m_window->folderSelectOutLineView->setDelegate(&m_leftRequests);
    m_window->folderSelectOutLineView->folderSelectOutLineView()->setDelegateLeftPainOutline(&m_leftRequests);
    m_window->photoInfoOutlineView->setDelegate(&m_leftRequests);
    m_window->photoInfoOutlineView->infomationOutLineView()->setDelegateLeftPainOutline(&m_leftRequests);
    // The window is the context object, so the connection ends with it. The destructor removes the
    // window first, and the captured controller is therefore still there whenever the button can
    // fire.
    QObject::connect(m_window->rawSettingPainView->convertImageButton(), &QPushButton::clicked,
                     m_window.get(), [this] { startConvertImage(); });
}

// While the window is disabled for a running job, nothing is closed and the answer is false, so
// the window stays. Otherwise closeMainWindow() marks the tasks as closing and the same call
// returns true.
bool MainWindowController::windowShouldClose()
{
    if (m_context.busy->isMainWindowEnabled())
        closeMainWindow();
    return m_context.tasks.isClosing();
}

void MainWindowController::closeMainWindow()
{
    // Closing can be asked for by the window and by a collaborator. A second request must not
    // store the sizes or tell the delegate again.
    if (m_context.tasks.isClosing())
        return;
    m_context.tasks.beginClosing();
    // Taken before the window is hidden and its thumbnails shut down, while the panes still have
    // the sizes the user gave them.
    m_context.panels->store();

    m_context.convertJob->stop();
    m_context.saveCopyJob->stop();
    m_context.deleteJob->stop();
    m_context.ratingJobs->stop();
    m_context.profileJobs->stop();
    m_context.core.m_updatePassCount.Cancel();

    m_context.attention->closeAttentionDialog();
    m_context.crop->closeTooltip();
    m_window->hide();
    m_window->rawSettingPainView->settingView()->cancelEditing();
    m_window->thumbnailPainView->shutDown();

    // Behind whatever the camera is still doing, and with the last edit written back.
    m_context.tasks.postToCamera([this] {
        // The order matters: changeImage() runs while events are still connected, and the delegate
        // hears of the end only after they are cut off.
        m_context.core.changeImage();
        m_events.disconnect();
        m_delegate.closeMainWindow();
    });
}

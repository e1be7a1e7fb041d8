/*
 * Turns each command or question that reaches the controller into a call on the collaborator or
 * pane responsible for it. Commands that work on files read the selection at the moment of the
 * call and hand the list over, so the jobs do not look it up through this class. Nothing is stored
 * here: answers come from the selection queries, the filter, the crop classes or the busy
 * indicator each time they are asked for. Decisions made here are few, namely the naming of action
 * modes and the thread test for a changed processing status.
 */
#include "Controller/MainWindow/MainWindowController.h"

#include "Common/AppShell.h"
#include "Controller/MainWindow/Browser/FilterController.h"
#include "Controller/MainWindow/Browser/FolderCoordinator.h"
#include "Controller/MainWindow/BusyIndicator.h"
#include "Controller/MainWindow/Jobs/ConvertJob.h"
#include "Controller/MainWindow/Jobs/DeleteJob.h"
#include "Controller/MainWindow/Jobs/FileOpener.h"
#include "Controller/MainWindow/Jobs/OpenWith.h"
#include "Controller/MainWindow/Jobs/ProfileJobs.h"
#include "Controller/MainWindow/Jobs/RatingJobs.h"
#include "Controller/MainWindow/Jobs/SaveCopyJob.h"
#include "Controller/MainWindow/Jobs/ThumbnailRefresh.h"
#include "Controller/MainWindow/MainWindow.h"
#include "Controller/MainWindow/Preview/CropController.h"
#include "Controller/MainWindow/Preview/CropSaver.h"
#include "Controller/MainWindow/Preview/NeighbourDecoder.h"
#include "Controller/MainWindow/Preview/PreviewRenderer.h"
#include "Controller/MainWindow/Preview/ViewModeController.h"
#include "Controller/MainWindow/SelectionQueries.h"
#include "Controller/MainWindow/WindowContext.h"
#include "Controller/TitlePainView.h"
#include "Platform/Dispatch.h"
#include "Views/PreviewPain/PreviewPainView.h"
#include "Views/RawSettingPain/RawProfileView.h"
#include "Views/ThumbnailPain/ThumbnailPainView.h"

namespace {

// Compares exact, case-sensitive names. "zoomout" gives ZoomOut, while an unknown or empty name
// falls through to Hand, so no input is an error.
ActionMode actionModeNamed(const std::string& identifier)
{
    if (identifier == "zoomin")
        return ActionMode::ZoomIn;
    return identifier == "zoomout" ? ActionMode::ZoomOut : ActionMode::Hand;
}

} // namespace

void MainWindowController::initFolderSelectPain()
{
    m_context.folders->initFolderSelectPain();
}

bool MainWindowController::isBusyOverlayVisible()
{
    return m_context.busy->isOverlayVisible();
}

// One report serves two listeners: the indicator in the title bar and the decoder for neighbouring
// pictures. Both have to see the same status, so neither should be updated on its own.
void MainWindowController::updateCameraAccessindicator(ConversionStatus status)
{
    m_window->titlePainView->updateIndicator(status);
    m_context.neighbours->cameraDidReport(status);
}

void MainWindowController::closeTooltip()
{
    m_context.crop->closeTooltip();
}

// Called on whatever thread changed the status. The thread is tested first, so off the main thread
// the status is not even read here and the profile jobs are not told.
void MainWindowController::processingStatusDidChange()
{
    // The settings pane asks for this status on the main thread as the user chooses a profile or a slot.
    if (Platform::isMainThread() &&
        AppShell::shared().getProcessingStatus() == ProcessingStatus::ApplyingSettings)
        m_context.profileJobs->willApplySettings();
    // Outside the condition, because the tasks have to hear of each change, whatever the status or
    // the thread. The profile jobs, if concerned, have been told before them.
    m_context.tasks.processingStatusDidChange();
}

// Has the waiting tasks looked at again once a dialog is gone, since a task may have been held
// back while it was open.
void MainWindowController::dialogDidClose()
{
    m_context.tasks.reconsiderWaitingTasks();
}

// Files dropped on the window arrive here too, through the openFiles handler that the constructor
// installs.
void MainWindowController::openFiles(const std::vector<std::string>& paths)
{
    m_context.fileOpener->openFiles(paths);
}

void MainWindowController::restoreActiveThumbnail(const std::string& path)
{
    m_context.folders->restoreActiveThumbnail(path);
}

// Calls a static function, so the answer does not depend on the folder coordinator of this window.
bool MainWindowController::isValidFolder(const std::string& path)
{
    return FolderCoordinator::isValidFolder(path);
}

void MainWindowController::changeSelectFolder(const std::string& path, const std::string& viewString)
{
    m_context.folders->changeSelectFolder(path, viewString);
}

void MainWindowController::changeFolderRefresh(const std::string& path)
{
    m_context.folders->changeFolderRefresh(path);
}

void MainWindowController::folderRefresh()
{
    m_context.folders->folderRefresh();
}

void MainWindowController::openFolder()
{
    m_context.folders->openFolder(m_context.selection->selectedFileIDs());
}

std::vector<std::string> MainWindowController::getSelectedFileIDList()
{
    return m_context.selection->selectedFileIDs();
}

// The menu is built for the files the caller names, not for the current selection.
std::vector<OpenWithItem> MainWindowController::getOtherAppMenuItems(const std::vector<std::string>& fileIDs)
{
    return m_context.openWith->getOtherAppMenuItems(fileIDs);
}

// The selection is read again when the application is chosen. If it has changed since the menu was
// built, the files selected now are the ones passed on.
void MainWindowController::selectApplication(const Platform::Application& application)
{
    m_context.openWith->selectApplication(application, m_context.selection->selectedFileIDs());
}

// Passes an empty argument instead of the selection and so leaves the choice of source to the
// profile jobs. Pasting, in contrast, names its targets: the selected files.
void MainWindowController::doProfileCopy()
{
    m_context.profileJobs->doProfileCopy({});
}

void MainWindowController::doProfilePaste()
{
    m_context.profileJobs->doProfilePaste(m_context.selection->selectedFileIDs());
}

// Runs the profile view's own save handler, so the command and the view share one path.
void MainWindowController::doProfileRegistere()
{
    m_window->profileView().onPushSaveCustomProfile();
}

// Undo and redo are carried out by the renderer, while isEnableUnDo() and isEnableReDo() get their
// answers from the selection queries. A change to the undo rules has to keep the two in agreement.
void MainWindowController::doUnDoSetting()
{
    m_context.renderer->doUnDoSetting();
}

void MainWindowController::doReDoSetting()
{
    m_context.renderer->doReDoSetting();
}

// The convert button in the settings pane leads here as well, through the connection made in
// connectPanes().
void MainWindowController::startConvertImage()
{
    m_context.convertJob->startConvertImage(m_context.selection->selectedFileIDs());
}

void MainWindowController::doUpdatePreviewImage()
{
    m_context.renderer->updateActivePreview();
}

// Steps go straight to the preview pane, whereas a scale chosen through setScaleValue() passes
// through the view mode controller.
void MainWindowController::onStepZoom()
{
    m_window->previewPainView->setStepScale(ZoomStep::In);
}

void MainWindowController::onStepOut()
{
    m_window->previewPainView->setStepScale(ZoomStep::Out);
}

// The interface speaks in names and the view modes in ActionMode; the translation happens only
// here.
void MainWindowController::setPreviewActionMode(const std::string& identifier)
{
    m_context.viewModes->setPreviewActionMode(actionModeNamed(identifier));
}

void MainWindowController::setScaleValue(int zoomID)
{
    m_context.viewModes->onViewScale(zoomID);
}

// The number is cast as it stands, so it has to be a value of SplitMode already.
void MainWindowController::didSelectPreviewPainSplitMode(int splitMode)
{
    m_context.viewModes->didSelectPreviewPainSplitMode(static_cast<SplitMode>(splitMode));
}

void MainWindowController::changeInformationDisplay()
{
    m_context.viewModes->changeInformationDisplay();
}

// This filter, the two rating filters and the sort order all go to the same FilterController,
// which also answers getFilterCondition(). That keeps the reported condition and the applied one
// in a single place.
void MainWindowController::doFiltering(std::uint32_t tag)
{
    m_context.filter->doFiltering(tag);
}

void MainWindowController::doFilteringByRating(std::uint32_t tag)
{
    m_context.filter->doFilteringByRating(tag);
}

void MainWindowController::doFilteringByRatingUpDown(std::uint32_t tag)
{
    m_context.filter->doFilteringByRatingUpDown(tag);
}

void MainWindowController::doSort(SortOrder order)
{
    m_context.filter->doSort(order);
}

// Gives the selected files one absolute rating. doChangeRating() passes a direction instead, true
// for up and false for down.
void MainWindowController::doSetRating(int rating)
{
    m_context.ratingJobs->doSetRating(m_context.selection->selectedFileIDs(), rating);
}

void MainWindowController::doChangeRating(bool increase)
{
    m_context.ratingJobs->doChangeRating(m_context.selection->selectedFileIDs(), increase);
}

void MainWindowController::startSaveCopyImage()
{
    m_context.saveCopyJob->startSaveCopyImage(m_context.selection->selectedFileIDs());
}

// The list is fixed when the job starts. Like converting, saving copies, rating and the profile
// work, this job is told to stop by closeMainWindow().
void MainWindowController::startDeleteImage()
{
    m_context.deleteJob->startDeleteImage(m_context.selection->selectedFileIDs());
}

void MainWindowController::doRefreshThumbnail()
{
    m_context.thumbnailRefresh->doRefreshThumbnail();
}

void MainWindowController::selectThumbnailALL()
{
    m_window->thumbnailPainView->selectAll();
}

// Cropping, quarter turns and free rotation share one controller, which also tells whether the
// rotations are available, so their modes can be weighed against each other there.
void MainWindowController::didChangePreviewPainCropMode()
{
    m_context.crop->didChangePreviewPainCropMode();
}

void MainWindowController::onRotate90()
{
    m_context.crop->onRotate90();
}

void MainWindowController::didChangePreviewPainRotateArbitaryMode()
{
    m_context.crop->didChangePreviewPainRotateArbitaryMode();
}

std::uint32_t MainWindowController::getFilterCondition()
{
    return m_context.filter->getFilterCondition();
}

// The cast keeps the interface to plain integers, whatever type the query uses for a rating.
int MainWindowController::getSelectedThumbnailRating()
{
    return static_cast<int>(m_context.selection->getSelectedThumbnailRating());
}

// From here on the answers are worked out by the collaborators at each call. Nothing is cached in
// this class, so a caller that wants a current state has to ask again.
bool MainWindowController::isSelectedSupportImages()
{
    return m_context.selection->isSelectedSupportImages();
}

bool MainWindowController::isSelectedRatingSupportImages()
{
    return m_context.selection->isSelectedRatingSupportImages();
}

bool MainWindowController::isSelectedThumbnails()
{
    return m_context.selection->isSelectedThumbnails();
}

bool MainWindowController::isShowThumbnailImages()
{
    return m_context.selection->isShowThumbnailImages();
}

bool MainWindowController::isShowEnableImage()
{
    return m_context.selection->isShowEnableImage();
}

bool MainWindowController::isActiveImagesSupported()
{
    return m_context.selection->isActiveImagesSupported();
}

bool MainWindowController::isActiveImageHasProfile()
{
    return m_context.selection->isActiveImageHasProfile();
}

bool MainWindowController::isActiveImagesSupportedAndHasProfile()
{
    return m_context.selection->isActiveImagesSupportedAndHasProfile();
}

bool MainWindowController::isActiveImageMultiOrLarge()
{
    return m_context.selection->isActiveImageMultiOrLarge();
}

bool MainWindowController::isHiddenUpdatePreviewButton()
{
    return m_context.selection->isHiddenUpdatePreviewButton();
}

bool MainWindowController::isEnableUnDo()
{
    return m_context.selection->isEnableUnDo();
}

bool MainWindowController::isEnableReDo()
{
    return m_context.selection->isEnableReDo();
}

// Whether the active picture can be cropped is a question about the selection. Whether a rotation
// is possible at this moment is one for the crop controller, as in the next two methods.
bool MainWindowController::isActiveImageSupportedCrop()
{
    return m_context.selection->isActiveImageSupportedCrop();
}

bool MainWindowController::isEnableRotate90()
{
    return m_context.crop->isEnableRotate90();
}

bool MainWindowController::isEnableAngleAdjust()
{
    return m_context.crop->isEnableAngleAdjust();
}

bool MainWindowController::isAngleAdjustMode()
{
    return m_context.crop->isAngleAdjustMode();
}

// The confirmation belongs to the crop saver, not to the crop controller that the neighbouring
// methods ask.
bool MainWindowController::isCropConfirming()
{
    return m_context.cropSaver->isCropConfirming();
}

// The index is handed over unchanged, so its numbering has to match the one the crop controller
// uses.
bool MainWindowController::isEnableItem(int menuIndex)
{
    return m_context.crop->isEnableItem(menuIndex);
}

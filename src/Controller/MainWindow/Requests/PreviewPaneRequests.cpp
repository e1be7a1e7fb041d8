/*
 * Receives the reports of the preview pane and its toolbar and hands each to the controller or job
 * that acts on it. Splits, zoom and tools go to the view modes, crop and rotation to the crop
 * controller, and menu commands to the jobs. Those commands act on the file that is shown, through
 * shownFile, and not on everything selected in the strip. Little is decided here, so checks such
 * as whether the application is idle belong mostly to the receivers.
 */
#include "Controller/MainWindow/Requests/PreviewPaneRequests.h"

#include "Common/AppShell.h"
#include "Controller/MainWindow/Browser/FolderCoordinator.h"
#include "Controller/MainWindow/BusyIndicator.h"
#include "Controller/MainWindow/Jobs/ConvertJob.h"
#include "Controller/MainWindow/Jobs/DeleteJob.h"
#include "Controller/MainWindow/Jobs/OpenWith.h"
#include "Controller/MainWindow/Jobs/ProfileJobs.h"
#include "Controller/MainWindow/Jobs/RatingJobs.h"
#include "Controller/MainWindow/Jobs/SaveCopyJob.h"
#include "Controller/MainWindow/MainWindow.h"
#include "Controller/MainWindow/Preview/CropController.h"
#include "Controller/MainWindow/Preview/CropSaver.h"
#include "Controller/MainWindow/Preview/NeighbourDecoder.h"
#include "Controller/MainWindow/Preview/PreviewRenderer.h"
#include "Controller/MainWindow/Preview/ViewModeController.h"
#include "Controller/MainWindow/Requests/PreviewMenuRules.h"
#include "Controller/MainWindow/Requests/StarRating.h"
#include "Controller/MainWindow/SelectionQueries.h"
#include "Controller/MainWindow/WindowContext.h"
#include "QLN/Common/TraceLog.h"
#include "Views/LeftPain/HIstogramPain/HIstogramPainView.h"
#include "Views/PreviewPain/PreviewPainView.h"
#include "Views/PreviewPain/PreviewView.h"
#include "Views/PreviewPain/Toolbar/ToolbarView.h"

void PreviewPaneRequests::delegatePreviewPainSelected(int index)
{
    m_context.viewModes->areaDidBecomeActive(index);
}

void PreviewPaneRequests::delegatePreviewPainFinishScreenAnimation()
{
    // The second half of a split command: it lets the status return to idle and the split buttons
    // come back on.
    m_context.viewModes->screenAnimationDidFinish();
}

void PreviewPaneRequests::delegatePreviewPainViewChangeScaleValue()
{
    // The pane has already changed its zoom, so the value is read back from it. Sending it through
    // onViewScale brings the toolbar and the menu into step and asks for a better image if one is
    // needed.
    m_context.viewModes->onViewScale(m_context.window.previewPainView->scaleMode());
}

void PreviewPaneRequests::delegatePreviewPainSetHiddenProgress(bool hidden)
{
    m_context.busy->setPaneProgressHidden(hidden);
}

void PreviewPaneRequests::delegatePreviewPainUpdatePreview()
{
    m_context.renderer->updateActivePreview();
}

void PreviewPaneRequests::delegatePreviewPainPaintedSharp(const std::string& fileID)
{
    m_context.neighbours->didPaintSharp(fileID);
}

void PreviewPaneRequests::delegatePreviewPainMouseMove(QPointF point)
{
    // Cropping is a status of its own, not idle, yet the histogram should still follow the pointer
    // then. Under any other status the movement is dropped.
    if (AppShell::shared().isIdle() || AppShell::shared().isCroppingProcess())
        m_context.viewModes->moveMousePreviewPain(point);
}

void PreviewPaneRequests::delegatePreviewPainMouseExited()
{
    // Both things that follow the pointer have to end here, the histogram's mark and the crop
    // tooltip, as no further movement will come to end them.
    m_context.window.histogram().setPointerLeft();
    m_context.crop->closeTooltip();
}

void PreviewPaneRequests::delegatePreviewPainMouseDragged(QSizeF cropSize)
{
    m_context.crop->frameWasDragged(cropSize);
}

void PreviewPaneRequests::delegatePreviewPainMouseUp(DragEnd end)
{
    m_context.crop->dragDidEnd(end);
}

void PreviewPaneRequests::delegatePreviewPainOutOfRangeMouseUp()
{
    m_context.crop->closeTooltip();
}

void PreviewPaneRequests::delegatePreviewPainNotifyCropSize(const QRectF& cropFrame)
{
    // Only the size is passed on here and in the next function; the position of the frame is not
    // used.
    m_context.crop->updateCropArea(cropFrame.size());
}

void PreviewPaneRequests::delegatePreviewPainCropDidChange(const QRectF& cropFrame)
{
    m_context.crop->cropDidChange(cropFrame.size());
}

void PreviewPaneRequests::delegatePreviewPainUpdateAngle(double angle)
{
    m_context.crop->updateRotateAngle(angle);
}

bool PreviewPaneRequests::delegatePreviewPainIsUpdatingCropRatio()
{
    return m_context.crop->takePendingRatio();
}

void PreviewPaneRequests::delegatePreviewPainWillConfirmCrop()
{
    // Input still pending in the toolbar is committed before the crop is confirmed, so that the
    // confirmed area takes it into account.
    m_context.window.toolbarView->commitPendingChanges();
}

void PreviewPaneRequests::delegatePreviewPainConfirmCropArea(const CropSelection& crop)
{
    m_context.cropSaver->confirmCropArea(crop);
}

void PreviewPaneRequests::delegatePreviewPainAbortCropMode()
{
    // Abort leaves crop mode altogether, while cancel below only resets the frame.
    m_context.crop->leaveCropMode();
}

void PreviewPaneRequests::delegatePreviewPainCancelCropMode()
{
    m_context.crop->resetFrame();
}

void PreviewPaneRequests::delegatePreviewPainAbortAngleAdjust()
{
    // The same call as the toolbar's button for free rotation makes, so the pane and the button
    // take one path out of it. Cancelling a rotation, by contrast, only closes the tooltip.
    m_context.crop->didChangePreviewPainRotateArbitaryMode();
    m_context.crop->closeTooltip();
}

void PreviewPaneRequests::delegatePreviewPainCancelRotation()
{
    m_context.crop->closeTooltip();
}

void PreviewPaneRequests::delegatePreviewPainSetMenuState(QMenu& menu)
{
    // Runs when the menu is about to be used, so that its items match the file and status of that
    // moment.
    setPreviewMenuState(m_context, menu);
}

void PreviewPaneRequests::delegatePreviewPainApplications(QMenu& submenu)
{
    m_context.openWith->fillMenu(submenu, shownFile());
}

void PreviewPaneRequests::delegatePreviewPainProfileCopy()
{
    // The list holds one ID or none, so the loop serves as the test for a shown file.
    for (const std::string& fileID : shownFile())
        m_context.profileJobs->doProfileCopy(fileID);
}

void PreviewPaneRequests::delegatePreviewPainProfilePaste()
{
    m_context.profileJobs->doProfilePaste(shownFile());
}

void PreviewPaneRequests::delegatePreviewPainConvertImage()
{
    m_context.convertJob->startConvertImage(shownFile());
}

void PreviewPaneRequests::delegatePreviewPainSaveCopyImage()
{
    m_context.saveCopyJob->startSaveCopyImage(shownFile());
}

void PreviewPaneRequests::delegatePreviewPainDeleteImage()
{
    m_context.deleteJob->startDeleteImage(shownFile());
}

void PreviewPaneRequests::delegatePreviewPainOpenFolder()
{
    m_context.folders->openFolder(shownFile());
}

void PreviewPaneRequests::delegatePreviewPainChangeShowFilename()
{
    m_context.viewModes->changeInformationDisplay();
}

void PreviewPaneRequests::delegatePreviewPainCopyToCustomSettings()
{
    TRACE_SCOPE();
    // This job takes a single ID instead of a list, so shownFile is not used.
    m_context.profileJobs->doCopyToCustomSettings(m_context.selection->shownFileID());
}

void PreviewPaneRequests::delegatePreviewPainSetRating(std::int64_t rating)
{
    // The menu's rating is for the shown file. The overload below takes the file from the stars
    // that were clicked, because with several areas those may belong to another file than the
    // active one.
    m_context.ratingJobs->doSetRating(shownFile(), rating);
}

void PreviewPaneRequests::delegatePreviewPainChangeRating(bool increase)
{
    m_context.ratingJobs->doChangeRating(shownFile(), increase);
}

void PreviewPaneRequests::delegatePreviewPainSetRating(const std::string& fileID, std::int64_t rating)
{
    setRatingFromStars(m_context, {fileID}, rating);
}

void PreviewPaneRequests::didSelectPreviewPainSplitMode(SplitMode mode)
{
    // Goes to the guarded command and not to setSplitMode, so that the status and the split
    // buttons are held until the animation ends.
    m_context.viewModes->didSelectPreviewPainSplitMode(mode);
}

void PreviewPaneRequests::didSelectPreviewActionMode(ActionMode mode)
{
    m_context.viewModes->setPreviewActionMode(mode);
}

void PreviewPaneRequests::onViewScale(int zoomID)
{
    m_context.viewModes->onViewScale(zoomID);
}

void PreviewPaneRequests::didChangePreviewPainCropMode()
{
    m_context.crop->didChangePreviewPainCropMode();
}

void PreviewPaneRequests::onCropStyle(int style)
{
    m_context.crop->onCropStyle(style);
}

void PreviewPaneRequests::onRotate90()
{
    m_context.crop->onRotate90();
}

void PreviewPaneRequests::didChangePreviewPainRotateArbitaryMode()
{
    m_context.crop->didChangePreviewPainRotateArbitaryMode();
}

void PreviewPaneRequests::delegateToolbarViewStartRotate(double angle)
{
    m_context.crop->startRotate(angle);
}

void PreviewPaneRequests::delegateToolbarViewStartRotateForSlider(double angle, bool updatePrev)
{
    m_context.crop->startRotateForSlider(angle, updatePrev);
}

void PreviewPaneRequests::delegateToolbarViewDidChangedRotateValue()
{
    // Goes straight to the pane, as does the ratio below, because the frame is drawn there. The
    // ratio touches the active area only.
    m_context.window.previewPainView->didChangedRotateValue();
}

void PreviewPaneRequests::delegateToolbarViewUpdateCropRatioValue()
{
    m_context.window.previewPainView->getActivePreview()->updateCropFrame();
}

bool PreviewPaneRequests::delegateToolbarViewCheckConfirmCropSize()
{
    // Lets the toolbar learn that a crop is being confirmed; the answer comes from the saver,
    // which received the confirmed area.
    return m_context.cropSaver->isCropConfirming();
}

std::vector<std::string> PreviewPaneRequests::shownFile() const
{
    const std::string fileID = m_context.selection->shownFileID();
    // An empty ID gives an empty list, not a list with one empty name, so a job never gets a file
    // that does not exist. A shown file "a" gives {"a"}.
    return fileID.empty() ? FileIDList() : FileIDList{fileID};
}

/*
 * Carries a choice of split, zoom or tool to the preview pane, the toolbar and the menus, and asks
 * the renderer for images where the choice calls for it. A user's split command sets the status to
 * ChangingSplit and turns the split buttons off; the end of the pane's animation makes the status
 * idle again, and a delayed task turns the buttons back on. The plainer split functions leave the
 * status alone. When an area becomes active, its zoom, histogram and file are passed on to the
 * views around it. Besides the context, the only state kept is whether the active file can be
 * compared.
 */
#include "Controller/MainWindow/Preview/ViewModeController.h"
#include "Controller/MainWindow/Browser/ThumbnailCoordinator.h"

#include "Common/AppShell.h"
#include "Controller/MainWindow/BusyIndicator.h"
#include "Controller/MainWindow/MainWindow.h"
#include "Controller/MainWindow/Preview/CropController.h"
#include "Controller/MainWindow/Preview/PreviewLoader.h"
#include "Controller/MainWindow/Preview/PreviewRenderer.h"
#include "Controller/MainWindow/SelectionQueries.h"
#include "Controller/MainWindow/WindowContext.h"
#include "QLN/ImageController.h"
#include "QLN/PreferenceController.h"
#include "QLN/QLNImageInfo.h"
#include "Views/LeftPain/HIstogramPain/HIstogramPainView.h"
#include "Views/LeftPain/ImageInformationpain/ImageInformationpain.h"
#include "Views/PreviewPain/PreviewPainView.h"
#include "Views/PreviewPain/PreviewView.h"
#include "Views/PreviewPain/Toolbar/ToolbarView.h"
#include "Views/ThumbnailPain/ThumbnailPainView.h"

#include <QAbstractButton>

namespace {

// Counted from the end of the animation, when the status is already idle, so the split buttons
// stay off a little longer than the status does.
constexpr std::chrono::milliseconds kSplitButtonDelay{200};

} // namespace

void ViewModeController::didSelectPreviewPainSplitMode(SplitMode mode)
{
    if (mode == SplitMode::None)
        return;
    const SplitMode current = m_context.window.previewPainView->splitMode();
    // Any before/after command ends a comparison that is shown, even if it names the other
    // before/after layout. The result is Single here, not the mode saved by the toolbar, which
    // setSplitMode uses when it is asked for the mode already shown.
    if (isBeforeAfter(mode) && isBeforeAfter(current))
        mode = SplitMode::Single;
    // Crop mode is left before the status is tested, so this happens even when the split itself
    // then stays as it is.
    m_context.crop->leaveCropMode();

    // With nothing to change there is no animation to wait for, so the status and the buttons are
    // left alone and the toolbar is only set to the mode in force.
    if (mode == current) {
        m_context.window.toolbarView->setPreviewSplitMode(mode);
    } else if (AppShell::shared().isIdle()) {
        // The status must be set before the pane changes, because screenAnimationDidFinish ignores
        // an animation that ends under any other status and the buttons would then stay off.
        AppShell::shared().setProcessingStatus(ProcessingStatus::ChangingSplit);
        m_context.window.toolbarView->setSplitButtonEnable(false);
        setSplitMode(mode);
    }
}

void ViewModeController::screenAnimationDidFinish()
{
    // An animation can also end after a change that did not come from the user's command. Setting
    // the status to idle then would end the status of some other work.
    if (AppShell::shared().getProcessingStatus() != ProcessingStatus::ChangingSplit)
        return;
    AppShell::shared().setProcessingStatus(ProcessingStatus::Idle);
    m_context.tasks.postToMainAfter(kSplitButtonDelay, [this] { enableSplitButtons(); });
}

void ViewModeController::setSplitMode(SplitMode mode)
{
    PreviewPainView& pane = *m_context.window.previewPainView;
    // This is settled first, so that the steps below see the mode that will really be shown.
    // Asking for the shown comparison thus counts as leaving it.
    if (isBeforeAfter(mode) && mode == pane.splitMode())
        mode = m_context.window.toolbarView->getSaveBeforeSplitMode();
    // It is the after area that stays.
    if (isBeforeAfter(pane.splitMode()) && !isBeforeAfter(mode) &&
        pane.focusPreviewIndex() == kBeforeAreaIndex && m_context.selection->isShowEnableImage())
        m_context.window.histogram().setHistogramImageInfo(
            m_context.images().GetImageInfo(kAfterAreaIndex).get());

    showSplitMode(mode);
    // The area that stays is the active one, which a click makes the strip's file. One that a clearing has
    // emptied stays empty, as the user saw it. The strip then selects nothing either, since a click on the
    // cell that it still selected would change nothing, and so would never show that file.
    if (mode == SplitMode::Single) {
        if (pane.getActivePreview()->currentfileID().empty())
            m_context.window.thumbnailPainView->deSelectAll();
        else
            m_context.preview->updatePreviewImage();
    }
    if (!isBeforeAfter(mode))
        return;

    m_context.renderer->noteComparedImage();
    const Ref<QLNImageInfo> before = m_context.images().GetImageInfo(kBeforeAreaIndex);
    // The before area can do with an ordinary request only if its update button is hidden and its
    // slot is empty or holds an image in preview mode. If, for example, the button is hidden but
    // the image has m_previewMode false, development is forced.
    if (pane.getPreviewAtIndex(kBeforeAreaIndex)->btnUpdatePreview()->isHidden() &&
        (!before || before->m_previewMode))
        m_context.renderer->doPreviewImageIfNessary();
    else
        m_context.renderer->doForcedPreviewImage();
}

void ViewModeController::showSplitMode(SplitMode mode)
{
    m_context.window.previewPainView->setSplitMode(mode);
    m_context.window.toolbarView->setPreviewSplitMode(mode);
    // A request for a before image has no meaning outside a comparison, so it is dropped with the
    // layout.
    if (!isBeforeAfter(mode))
        m_context.renderer->isNeedSetBeforeImage = false;
    m_context.busy->updatePreviewIndicators();
    m_context.updateMenuStatus();
}

void ViewModeController::leaveComparison()
{
    // Goes through showSplitMode, not setSplitMode, so it starts no development and does not move
    // the histogram or the strip's selection.
    if (isBeforeAfter(m_context.window.previewPainView->splitMode()))
        showSplitMode(m_context.window.toolbarView->getSaveBeforeSplitMode());
}

void ViewModeController::updateBAButtonState(bool canCompare)
{
    // Stored first because enableSplitButtons reads it, both below and when the delayed task from
    // screenAnimationDidFinish runs. That task therefore uses the latest answer, not the one from
    // when it was posted.
    m_canCompare = canCompare;
    if (!canCompare)
        leaveComparison();
    enableSplitButtons();
}

void ViewModeController::enableSplitButtons()
{
    m_context.window.toolbarView->setSplitButtonEnable(true);
    // Set after the general switch, so that m_canCompare has the last word on this button.
    m_context.window.toolbarView->beforeAfterDiffRightAndLeftBtn()->setEnabled(m_canCompare);
}

void ViewModeController::setPreviewActionMode(ActionMode mode)
{
    // While cropping, the tool is left as it is. showActionMode has no such test and takes any
    // mode as given.
    if (AppShell::shared().isCroppingProcess())
        return;
    showActionMode(mode == ActionMode::ZoomIn || mode == ActionMode::ZoomOut ? mode : ActionMode::Hand);
}

void ViewModeController::showActionMode(ActionMode mode)
{
    m_context.window.previewPainView->setActionMode(mode);
    m_context.window.toolbarView->setPreviewActionMode(mode);
    m_context.updateMenuStatus();
}

void ViewModeController::setScaleValue(int zoomID)
{
    m_context.window.previewPainView->setScaleValue(zoomID);
    m_context.window.toolbarView->setScaleValue(zoomID);
    m_context.updateMenuScaleValue(zoomID);
}

void ViewModeController::onViewScale(int zoomID)
{
    setScaleValue(zoomID);
    // Asked for after the pane has the new zoom, so that the renderer decides by that zoom.
    // setScaleValue alone asks for no image.
    m_context.renderer->doPreviewImageIfNessary();
}

void ViewModeController::onClearImage()
{
    m_context.window.previewPainView->clearAllPreviewImage();
}

void ViewModeController::areaDidBecomeActive(int index)
{
    MainWindow& window = m_context.window;
    const PreviewView& area = *window.previewPainView->getPreviewAtIndex(index);
    window.toolbarView->setScaleValue(area.currentScaleValue());
    m_context.updateMenuScaleValue(area.currentScaleValue());
    m_context.updateMenuStatus();
    m_context.thumbnails->updateCropControl();
    // The strip follows before the histogram and the image information are filled in below.
    makeFileOfAreaActive(area);

    // A slot keeps its image when its area is cleared, and an empty area is described by nothing.
    if (area.currentfileID().empty()) {
        window.histogram().setHistogramImageInfo(nullptr);
        window.information().clearExifInfo();
        return;
    }
    const Ref<QLNImageInfo> image = m_context.images().GetImageInfo(index);
    if (!image)
        return;
    window.histogram().setHistogramImageInfo(image.get());
    // In a before/after comparison only the histogram follows the area; the image information
    // stays as it is.
    if (!isBeforeAfter(window.previewPainView->splitMode()))
        window.information().viewExifInfo(area.currentfileID());
}

void ViewModeController::makeFileOfAreaActive(const PreviewView& area)
{
    const SplitMode mode = m_context.window.previewPainView->splitMode();
    const std::string& fileID = area.currentfileID();
    // With one area, or in a before/after comparison, the selection stays. A file that is already
    // first in the selection is skipped too, so that a selection of several files is not cut down
    // to one.
    if (isBeforeAfter(mode) || previewAreaCount(mode) < 2 || fileID.empty() ||
        fileID == m_context.selection->firstSelectedFileID())
        return;
    m_context.window.thumbnailPainView->selectOnly(fileID);
}

void ViewModeController::changeInformationDisplay()
{
    // Read before the setting is changed, as it decides both the display and the new value: 0
    // hides and stores 1, while 1 or any other value shows and stores 0.
    const bool hides = m_context.config().InformationDisplayMode == 0;
    m_context.window.previewPainView->changeInformationDisplay(hides);
    m_context.config().InformationDisplayMode = hides ? 1 : 0;
    m_context.preferences().SaveConfig();
    m_context.updateMenuStatus();
}

void ViewModeController::moveMousePreviewPain(QPointF point)
{
    if (m_context.selection->isShowEnableImage())
        m_context.window.histogram().setCursorPosition(point);
}

/*
 * Runs the crop mode and decides which commands may be used in it. An engaged m_scope means that
 * the mode is on: entering creates it, with the Cropping status and the paused monitors, and
 * leaving resets it. The active preview area holds the action mode and the angle; drags and
 * rotations change them there, and the toolbar and the tooltips are then updated from it. A ratio
 * typed in the toolbar but not yet applied is taken up before a rotation or a change of the angle
 * mode. While CropSaver is confirming, most commands are refused and the crop information stays
 * hidden.
 */
#include "Controller/MainWindow/Preview/CropController.h"

#include "Common/AppShell.h"
#include "Common/CustomProgressIndicator.h"
#include "Controller/MainWindow/Browser/FilterController.h"
#include "Controller/MainWindow/MainWindow.h"
#include "Controller/MainWindow/Preview/CropSaver.h"
#include "Controller/MainWindow/Preview/PreviewLoader.h"
#include "Controller/MainWindow/Preview/ViewModeController.h"
#include "Controller/MainWindow/WindowContext.h"
#include "QLN/PreferenceController.h"
#include "Views/PreviewPain/Crop/CropTooltips.h"
#include "Views/PreviewPain/PreviewPainView.h"
#include "Views/PreviewPain/PreviewView.h"
#include "Views/PreviewPain/Toolbar/ToolbarView.h"
#include "Views/RawSettingPain/RawSettingPainView.h"
#include "Views/RawSettingPain/RawSettingView.h"
#include "Views/ThumbnailPain/ThumbnailPainView.h"

#include <QAbstractButton>
#include <QTableWidget>

#include <algorithm>

namespace {

constexpr double kQuarterTurn = 90.0;
constexpr double kHalfTurn = 180.0;

// Packs menu indices into one bit each: {0, 3, 5} gives 1 + 8 + 32 = 41. An index must be below
// 32, the width of the set.
constexpr std::uint32_t itemSet(std::initializer_list<int> indices)
{
    std::uint32_t set = 0;
    for (const int index : indices)
        set |= 1U << index;
    return set;
}

struct EnabledItems {
    ActionMode mode;
    std::uint32_t items;
};

// Indices run from 0 to 27, which fits the 32 bits of a set.
constexpr int kItemCount = 28;
constexpr std::uint32_t kItemsWhileConfirming = itemSet({17});
// One row for each mode that allows items at all; in a mode without a row, isEnableItem refuses
// every index.
constexpr EnabledItems kEnabledItems[] = {
    {ActionMode::Crop, itemSet({0, 1, 2, 3, 5, 6, 8, 9, 10, 11, 12, 17, 18, 21, 22})},
    {ActionMode::CropResizing, itemSet({0, 3, 5, 17, 21})},
    {ActionMode::Rotating, itemSet({0, 3, 5, 17, 21})},
    {ActionMode::Straighten, itemSet({0, 2, 3, 5, 10, 11, 12, 17, 18, 21, 22})},
    {ActionMode::StraightenDrawing, itemSet({0, 2, 3, 5, 8, 17, 21})},
    {ActionMode::CropFramed, itemSet({3, 5, 6, 8, 9, 10, 11, 12, 17, 18, 21, 22})},
};

// Finds the tool to go back to after cropping. Select is the answer when none of the three buttons
// is checked.
ActionMode chosenTool(const ToolbarView& toolbar)
{
    if (toolbar.moveBtn()->isChecked())
        return ActionMode::Hand;
    if (toolbar.zoomInBtn()->isChecked())
        return ActionMode::ZoomIn;
    return toolbar.zoomOutBtn()->isChecked() ? ActionMode::ZoomOut : ActionMode::Select;
}

} // namespace

CropController::CropController(WindowContext& context)
    : m_context(context),
      m_windowCropArea(new CropAreaInfo(&context.window)),
      m_windowAngleTooltip(new QLNAngleTooltipWnd(&context.window))
{
}

// When the mode is off and the application is busy, or the area cannot be cropped, the request is
// dropped without a message.
void CropController::didChangePreviewPainCropMode()
{
    if (m_scope)
        leaveCropMode();
    else if (AppShell::shared().isIdle() && area().canCrop())
        enterCropMode();
}

void CropController::enterCropMode()
{
    m_context.viewModes->setScaleValue(kZoomFit);
    m_context.window.toolbarView->setRotateValue(0.0);
    // From here on the mode counts as on, for the checks of m_scope in the other methods.
    m_scope.emplace(m_context, ProcessingStatus::Cropping,
                    Monitors{.folderWatch = true, .folderTree = true, .camera = true});
    m_context.viewModes->showActionMode(ActionMode::Crop);
    setEnabledSidePanes(false);
}

void CropController::leaveCropMode()
{
    // Makes a second call harmless, for instance from CropSaver when a save ends after the mode
    // was already left.
    if (!m_scope)
        return;
    MainWindow& window = m_context.window;
    m_context.viewModes->setScaleValue(kZoomFit);
    window.previewPainView->setRotate(0.0);
    window.toolbarView->setRotateValue(0.0);
    // Ended before the tool and the side panes come back, so that their state is not worked out
    // while the cropping job still lives.
    m_scope.reset();
    m_context.viewModes->showActionMode(chosenTool(*window.toolbarView));
    setEnabledSidePanes(true);
    closeTooltip();
}

void CropController::setEnabledSidePanes(bool isEnabled)
{
    ThumbnailPainView& thumbnails = *m_context.window.thumbnailPainView;
    if (!thumbnails.loadProgress()->isHidden())
        thumbnails.showProgressIndicator(!isEnabled);
    m_context.filter->setEnabledThumbnailPain(isEnabled);

    m_context.window.rawSettingPainView->settingView()->tableView()->setEnabled(isEnabled);
    // Enabling works the buttons out anew from the present state, as some may have to stay
    // disabled; disabling turns both groups off outright.
    if (isEnabled)
        m_context.preview->setRawSettinrPainButtonState();
    else
        m_context.preview->setSettingsControlsEnabled(false, false);
}

void CropController::onCropStyle(int style)
{
    m_context.window.toolbarView->setCropStyle(style);
    m_context.config().CropStyle = style;
    m_context.preferences().SaveConfig();
    // Comes last, when the toolbar and the configuration both hold the new style.
    area().updateCropFrame();
}

void CropController::onRotate90()
{
    if (!isEnableRotate90())
        return;
    // Brings the frame up to date with the typed ratio before it is turned.
    applyPendingRatio();
    double angle = area().dAngle() + kQuarterTurn;
    // Keeps the angle above -180 and at most 180: 135 + 90 = 225 becomes -135, while 90 + 90 = 180
    // stays as it is.
    if (angle > kHalfTurn)
        angle -= 2 * kHalfTurn;

    m_context.window.toolbarView->setRotateValue(angle);
    area().setIsRotCompleteWait(true);
    area().setIsRotate90(true);
    area().setRotate(angle, false, false);
    m_context.window.toolbarView->setTimerRotateCompleted();
}

void CropController::didChangePreviewPainRotateArbitaryMode()
{
    if (!m_scope)
        return;
    // Read before the mode changes, because it decides both the target mode and which tooltip to
    // hide. Adjusting goes back to the area's previous mode; any other mode goes to Straighten.
    const bool wasAdjusting = isAngleAdjustMode();
    const ActionMode mode = wasAdjusting ? area().prevActionMode() : ActionMode::Straighten;
    if (wasAdjusting)
        m_windowAngleTooltip->hide();
    else
        m_windowCropArea->hide();
    applyPendingRatio();
    // Otherwise a return to the fresh crop would reset the frame and the rotation.
    if (mode == ActionMode::Crop)
        area().setIsRotateArbitaryOff(true);
    m_context.viewModes->showActionMode(mode);
}

void CropController::startRotate(double angle)
{
    m_context.window.previewPainView->setRotate(angle);
    area().setIsRotCompleteWait(true);
}

void CropController::startRotateForSlider(double angle, bool updatePrev)
{
    applyPendingRatio();
    area().setRotate(angle, true, true, updatePrev);
    area().setIsRotCompleteWait(true);
}

void CropController::resetFrame()
{
    m_context.window.toolbarView->setRotateValue(0.0);
    m_context.viewModes->setScaleValue(kZoomFit);
}

// Cancels the toolbar's ratio timer when a change is pending, so that the change is handed to the
// caller and not also applied when the timer fires.
bool CropController::takePendingRatio()
{
    ToolbarView& toolbar = *m_context.window.toolbarView;
    const bool isPending = toolbar.isChangedRatioValue();
    if (isPending)
        toolbar.invalidateRatioTimer();
    return isPending;
}

void CropController::applyPendingRatio()
{
    if (takePendingRatio())
        area().updateCropFrame();
}

void CropController::frameWasDragged(QSizeF cropSize)
{
    // The area already has the new mode and angle from the drag; the toolbar only copies them.
    m_context.window.toolbarView->setPreviewActionMode(area().actionMode());
    m_context.window.toolbarView->setRotateValue(area().dAngle());
    updateCropArea(cropSize);
}

void CropController::dragDidEnd(DragEnd end)
{
    ToolbarView& toolbar = *m_context.window.toolbarView;
    if (area().actionMode() != ActionMode::Straighten)
        m_windowAngleTooltip->hide();
    if (area().actionMode() == ActionMode::StraightenDrawing) {
        // A drawn line ends in a framed crop. The previous mode is set as well, so that switching
        // the angle mode off later returns to the frame and not to the drawing. The toolbar gets
        // the new mode from the area just below.
        area().setPrevActionMode(ActionMode::CropFramed);
        toolbar.setRotateValue(area().dAngle());
        m_context.window.previewPainView->setActionMode(ActionMode::CropFramed);
    }
    toolbar.setPreviewActionMode(area().actionMode());
    if (area().isChangedAngle()) {
        toolbar.setRotateValue(area().dAngle());
        toolbar.setTimerRotateCompleted();
        // Cleared once reported, so that the next drag does not report the same change again.
        area().setIsChangedAngle(false);
        area().setIsRotCompleteWait(true);
    }
    if (area().actionMode() == ActionMode::Crop && end == DragEnd::EscapeKey)
        toolbar.setRotateValue(area().dAngle());
    m_context.updateMenuStatus();
}

void CropController::updateCropArea(QSizeF cropSize)
{
    // Not shown while the save dialogs are open, so a late update cannot bring back the
    // information that CropSaver has just closed.
    if (m_scope && !m_context.cropSaver->isCropConfirming())
        m_windowCropArea->showCrop(cropSize, area().dAngle());
}

void CropController::cropDidChange(QSizeF cropSize)
{
    if (m_windowCropArea->isVisible())
        updateCropArea(cropSize);
}

void CropController::updateRotateAngle(double angle)
{
    m_context.window.toolbarView->setPreviewActionMode(area().actionMode());
    m_windowAngleTooltip->showAngle(angle);
}

void CropController::closeTooltip()
{
    m_windowCropArea->hide();
    m_windowAngleTooltip->hide();
}

bool CropController::isEnableRotate90() const
{
    const ActionMode mode = area().actionMode();
    return !m_context.cropSaver->isCropConfirming() &&
           (mode == ActionMode::Crop || mode == ActionMode::CropFramed);
}

bool CropController::isEnableAngleAdjust() const
{
    // Also allowed during the adjustment itself, where rotation by 90 degrees is not; otherwise
    // the user could not switch it off again.
    return isEnableRotate90() || (!m_context.cropSaver->isCropConfirming() && isAngleAdjustMode());
}

bool CropController::isAngleAdjustMode() const
{
    return area().isAngleAdjustMode();
}

bool CropController::isEnableItem(std::int64_t index) const
{
    // Keeps the shifts below within the width of the set, besides refusing unknown items.
    if (index < 0 || index >= kItemCount)
        return false;
    if (m_context.cropSaver->isCropConfirming())
        return (kItemsWhileConfirming >> index & 1U) != 0;
    const auto* row = std::ranges::find(kEnabledItems, area().actionMode(), &EnabledItems::mode);
    // In CropResizing, index 5 is in the row {0, 3, 5, 17, 21} and gives true, while index 6 gives
    // false.
    return row != std::end(kEnabledItems) && (row->items >> index & 1U) != 0;
}

// Looked up on each call and not stored, because the active area can change. The active index must
// name an existing area, as the pointer is dereferenced directly.
PreviewView& CropController::area() const
{
    PreviewPainView& pane = *m_context.window.previewPainView;
    return *pane.getPreviewAtIndex(pane.activePreviewIndex());
}

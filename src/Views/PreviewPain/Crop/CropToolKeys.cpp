/*
 * Handles the two keys of the crop. Return queues a confirmation, which runs from the event loop
 * and checks again whether it is still allowed. Escape first ends the drag under way and keeps
 * what it remembered, then goes back one step according to the mode, restoring the frame, and
 * after a turn the angle, from that memory.
 */
#include "Views/PreviewPain/Crop/CropTool.h"

#include "Views/PreviewPain/Geometry/PreviewCanvas.h"
#include "Views/PreviewPain/PreviewView.h"
#include "Views/PreviewPain/PreviewViewDelegate.h"

void CropTool::didPressReturn()
{
    // One press may arrive several times on its way up the widgets. The first sets the flag, and
    // the others stop here until the queued call clears it.
    if (!canConfirm() || std::exchange(m_isConfirmationQueued, true))
        return;

    // The dialogs run an event loop of their own, which must not start in the middle of this key's delivery.
    Platform::postToMain(m_lifetime.guard([this] {
        m_isConfirmationQueued = false;
        // The mode may have changed while the call was queued, and the delegate may change it
        // again, so the condition is tested before and after.
        if (canConfirm())
            delegate().delegatePreviewPainWillConfirmCrop();
        if (!canConfirm())
            return;
        // A press that has not yet become a drag passes canConfirm(), and would otherwise outlive
        // the confirmation.
        endDrag();
        m_state.isCropConfirming = true;
        delegate().delegatePreviewPainConfirmCropArea(m_area.cropSelection());
    }));
}

bool CropTool::canConfirm() const
{
    const bool isFrameStanding = actionMode() == ActionMode::Crop || actionMode() == ActionMode::CropFramed;
    return isFrameStanding && !isDragging() && !m_canvas.cropPath().isEmpty() && m_area.canCrop();
}

bool CropTool::didPressEscape()
{
    // Ended before the modes change, so that no scroll step moves the frame afterwards. While a
    // confirmation runs, the drag ends too, but the key is left to others.
    const std::optional<Drag> drag = endDrag();
    if (m_state.isCropConfirming)
        return false;

    switch (actionMode()) {
    case ActionMode::CropResizing:
        escapeFromResizing(drag);
        break;
    case ActionMode::CropFramed:
        escapeFromFrame(drag);
        break;
    case ActionMode::Rotating:
        escapeFromRotating(drag);
        break;
    case ActionMode::Straighten:
        delegate().delegatePreviewPainAbortAngleAdjust();
        delegate().delegatePreviewPainNotifyCropSize(m_area.getCropArea());
        break;
    case ActionMode::StraightenDrawing:
        delegate().delegatePreviewPainUpdateAngle(0);
        setActionMode(ActionMode::Straighten);
        delegate().delegatePreviewPainMouseUp(DragEnd::EscapeKey);
        break;
    default:
        delegate().delegatePreviewPainAbortCropMode();
    }
    setCropCursor();
    return true;
}

void CropTool::escapeFromResizing(const std::optional<Drag>& drag)
{
    // The drag began in Crop, before there was a frame of the user's own, so going back to Crop
    // takes the place of restoring one.
    if (m_state.prevActionMode == ActionMode::Crop) {
        setActionMode(ActionMode::Crop);
        delegate().delegatePreviewPainMouseUp(DragEnd::EscapeKey);
        return;
    }
    if (drag)
        m_canvas.setCropPath(drag->previusCropPath);
    setActionMode(ActionMode::CropFramed);
}

void CropTool::escapeFromFrame(const std::optional<Drag>& drag)
{
    m_area.setScaleValue(kZoomFit);
    m_area.delegate().delegatePreviewViewChangeScaleValue(m_area, kZoomFit);
    // Moving the frame leaves the mode at CropFramed, so a drag found here is a move or a press
    // not yet under way, and only that is undone. Without one, the whole crop starts over.
    if (!drag) {
        startOver();
        return;
    }
    m_canvas.setCropPath(drag->previusCropPath);
    setActionMode(ActionMode::CropFramed);
}

void CropTool::escapeFromRotating(const std::optional<Drag>& drag)
{
    if (m_state.prevActionMode == ActionMode::Crop) {
        setActionMode(ActionMode::Crop);
    } else {
        if (drag) {
            // The angle goes first: turning refits the frame, which would spoil a path restored
            // before it.
            setRotateOnly(drag->startAngle, false, false);
            m_canvas.setCropPath(drag->previusCropPath);
        }
        delegate().delegatePreviewPainCancelRotation();
        setActionMode(ActionMode::CropFramed);
    }
    m_state.isChangedAngle = true;
    m_area.delegate().delegatePreviewViewEscapeRotation();
    delegate().delegatePreviewPainMouseUp(DragEnd::EscapeKey);
}

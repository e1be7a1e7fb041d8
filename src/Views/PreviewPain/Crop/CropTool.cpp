/*
 * Switches the area between its action modes and keeps the canvas's frame, its angle and the look
 * in step with them. Entering Crop starts a crop on the canvas and installs the key monitor; any
 * mode outside the crop modes undoes both. A turn has two halves: setRotate() or setRotateOnly()
 * applies the angle and marks the turn as open, and didChangedRotateValue() later centres the
 * picture and closes it. The frame's size before the turn is kept between these steps, so that
 * each new angle is fitted from the same size.
 */
#include "Views/PreviewPain/Crop/CropTool.h"

#include "Common/AppShell.h"
#include "QLN/Common/TraceLog.h"
#include "Views/PreviewPain/Area/PreviewViewContentView.h"
#include "Views/PreviewPain/Geometry/PreviewCanvas.h"
#include "Views/PreviewPain/PreviewSettings.h"
#include "Views/PreviewPain/PreviewView.h"
#include "Views/PreviewPain/PreviewViewDelegate.h"

using namespace std::chrono_literals;
using Plane::Rect;
using Plane::Size;

namespace {

constexpr auto kAutoScrollInterval = 30ms;

} // namespace

CropTool::CropTool(PreviewView& area, PreviewCanvas& canvas, std::function<void()> didChange)
    : m_area(area),
      m_canvas(canvas),
      m_view(area.contentView()),
      m_didChange(std::move(didChange)),
      m_keyMonitor(m_view, {[this] { didPressReturn(); }, [this] { return didPressEscape(); }})
{
    m_timerAutoScroll.setInterval(kAutoScrollInterval);
    m_timerAutoScroll.callOnTimeout([this] { fireScrollEvent(); });
}

void CropTool::setActionMode(ActionMode mode)
{
    // From outside a crop, Crop is the only crop mode let in, and only if the area can be cropped.
    // Once a crop runs, all of them are.
    if (isCropMode(mode) && !m_canvas.isCropping() && !(mode == ActionMode::Crop && m_area.canCrop()))
        return;
    // Must come before the view gets the new mode, because actionMode() reads it from the view.
    if (actionMode() == ActionMode::Crop || actionMode() == ActionMode::CropFramed)
        m_state.prevActionMode = actionMode();
    m_view.setActionMode(mode);

    switch (mode) {
    case ActionMode::Crop:
        enterCrop();
        break;
    case ActionMode::CropFramed:
        m_look = {};
        updateRotAngle();
        break;
    case ActionMode::CropResizing:
    case ActionMode::Rotating:
    case ActionMode::StraightenDrawing:
        m_look.isMaskLight = true;
        break;
    case ActionMode::Straighten:
        m_look = {.showsGrid = true};
        m_straightenStart.reset();
        break;
    default:
        leaveCrop();
    }
    setCropCursor();
    didChange();
    AppShell::shared().updateMenuState();
}

void CropTool::startOver()
{
    m_area.setScaleValue(kZoomFit);
    // With the flag still set, enterCrop() would return early and keep the old frame and angle.
    m_state.isRotateArbitaryOff = false;
    setActionMode(ActionMode::Crop);
    delegate().delegatePreviewPainCancelCropMode();
}

void CropTool::enterCrop()
{
    m_look = {};
    // The flag is used up even if no crop is running; in that case the full entry below follows.
    if (std::exchange(m_state.isRotateArbitaryOff, false) && m_canvas.isCropping())
        return;
    endDrag();
    m_isStartRotate = false;
    m_canvas.beginCrop();
    resetFrame();
    updateRotAngle();
    m_keyMonitor.addEventMonitor();
}

void CropTool::leaveCrop()
{
    m_keyMonitor.removeEventMonitor();
    endDrag();
    m_state = {};
    m_look = {};
    m_isStartRotate = false;
    m_canvas.endCrop();
}

// The whole picture, or the largest centred part of it that has the fixed ratio.
void CropTool::resetFrame()
{
    const TurnedImage& image = m_canvas.placement();
    // After a quarter turn the sides change places: a picture of 300 by 200 is taken as 200 by
    // 300. At other angles the unturned size is the start, and the frame is then shrunk into the
    // turned outline.
    Size size = std::abs(image.angle) == 90 ? Size{image.size.height, image.size.width} : image.size;
    if (const std::optional<CropRatio> ratio = PreviewSettings::cropRatio())
        size = ratio->largestIn(size);
    m_canvas.saveCropFrame(CropFitting::shrinkIntoOutline(Rect::around(image.center, size), image));
    // Read back from the canvas, since the frame was saved in screen scale and may have been
    // shrunk.
    m_sizeBeforeTurn = m_canvas.cropPath().size();
}

void CropTool::updateCropFrame()
{
    // A ratio field reports when a drag disables it; the drag has applied the ratio already.
    if (!m_canvas.isCropping() || isDragging())
        return;

    const std::optional<CropRatio> ratio = PreviewSettings::cropRatio();
    if (actionMode() == ActionMode::Crop) {
        resetFrame();
    } else if (ratio) {
        // The longer side is kept and the ratio gives the other; the centre stays where it is.
        const Rect frame = m_canvas.convertScreenScaleFrame();
        const Size size =
            frame.width >= frame.height ? ratio->withWidth(frame.width) : ratio->withHeight(frame.height);
        m_canvas.saveCropFrame(
            CropFitting::shrinkIntoOutline(Rect::around(frame.center(), size), m_canvas.placement()));
        m_sizeBeforeTurn = m_canvas.cropPath().size();
    }
    didChange();
}

void CropTool::setRotate(double angle, bool mask, bool grid, bool updatePrev)
{
    if (!m_canvas.isCropping())
        return;
    // What a drag remembers of the picture is no longer true.
    endDrag();
    m_state.isChangedAngle = false;
    // Without this, the frame is fitted from the size noted earlier, so a row of small turns does
    // not shrink it further each time.
    if (updatePrev)
        m_sizeBeforeTurn = m_canvas.cropPath().size();
    setRotateOnly(angle, mask, grid);

    if (actionMode() == ActionMode::Crop && m_state.isRotate90) {
        if (std::fmod(angle, 90) != 0)
            TRACE_LOG("mismatch angle and actionMode");
        resetFrame();
    }
}

void CropTool::setRotateOnly(double angle, bool mask, bool grid)
{
    m_isStartRotate = true;
    m_look.isMaskLight = mask;
    m_look.showsGrid = grid;
    m_canvas.turn(angle, m_sizeBeforeTurn);
    didChange();
}

void CropTool::didChangedRotateValue()
{
    // The mouse has changed the angle again, so the turn stays open for a later call.
    if (m_state.isChangedAngle)
        return;
    m_state.isRotCompleteWait = false;
    // Closes the turn once; a call with no turn open changes nothing more.
    if (!std::exchange(m_isStartRotate, false))
        return;

    m_canvas.centerRotate();
    m_look.isMaskLight = false;
    m_look.showsGrid = m_area.isAngleAdjustMode();
    setCropCursor();
    didChange();
}

// Every change of the frame or the angle ends here, so that whatever shows them follows it.
void CropTool::didChange()
{
    m_didChange();
    delegate().delegatePreviewPainCropDidChange(m_area.getCropArea());
}

void CropTool::updateRotAngle()
{
    // Makes the next turn by mouse start from the angle the canvas has now, not from where the
    // last one ended.
    m_snap = TurnSnap(m_canvas.angle());
}

ActionMode CropTool::actionMode() const
{
    return m_view.actionMode();
}

PreviewPainViewDelegate& CropTool::delegate() const
{
    return m_area.delegate().painViewDelegate();
}

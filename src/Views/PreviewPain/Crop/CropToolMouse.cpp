/*
 * Turns presses, movements and releases into changes of the frame or the angle. A press in Crop or
 * CropFramed notes what was grabbed together with the frame and angle at that moment; movement
 * then switches the mode once it counts as a drag, and each further step is worked out from those
 * notes. Near the viewport's edge a timer takes over, scrolling and placing the frame until the
 * end is reached or the pointer leaves the band. A release or Escape ends it all through
 * endDrag(). Straightening goes its own way, with only a start point to remember.
 */
#include "Views/PreviewPain/Crop/CropTool.h"

#include "Views/PreviewPain/Area/PreviewViewContentView.h"
#include "Views/PreviewPain/Geometry/PreviewCanvas.h"
#include "Views/PreviewPain/PreviewSettings.h"
#include "Views/PreviewPain/PreviewView.h"

using Plane::Point;
using Plane::Rect;

namespace {

// The band along an area's edges in which a drag scrolls, and the longest step.
constexpr double kAutoScrollBand = 30;

// On both axes, so that a click with an unsteady hand starts nothing.
bool isPastStartThreshold(Point start, Point point)
{
    // From (10, 10), a pointer at (15, 11) starts nothing yet, one at (12, 12) does.
    return std::abs(point.x - start.x) > 1 && std::abs(point.y - start.y) > 1;
}

// The step grows with the depth in the band and stays at its longest beyond the edge. For a length
// of 400, position 390 gives 20, position 10 gives -20 and position 500 gives 30.
double autoScrollStep(double position, double length)
{
    if (position > length - kAutoScrollBand)
        return std::ceil(std::min(kAutoScrollBand, position - (length - kAutoScrollBand)));
    if (position < kAutoScrollBand)
        return std::ceil(std::max(-kAutoScrollBand, position - kAutoScrollBand));
    return 0;
}

// Decides only whether scrolling starts, which needs a pointer inside the area. Once the timer
// runs, autoScrollStep() also answers for one outside.
bool isInAutoScrollBand(double position, double length)
{
    return position > 0 && position < length &&
           (position < kAutoScrollBand || position > length - kAutoScrollBand);
}

} // namespace

void CropTool::mouseDown(Point point)
{
    if (actionMode() == ActionMode::Straighten)
        m_straightenStart = point;
    else if (actionMode() == ActionMode::Crop || actionMode() == ActionMode::CropFramed)
        cropEnter(point);
}

void CropTool::mouseDragged(Point point)
{
    // The last turn is about to be committed, so the movement only has the size reported again.
    if (m_state.isRotCompleteWait) {
        delegate().delegatePreviewPainNotifyCropSize(m_area.getCropArea());
        return;
    }
    if (m_area.isAngleAdjustMode()) {
        mouseDraggedForAngleAdjust(point);
        return;
    }
    if (m_drag && !isDragging())
        beginDragIfDue(point);
    if (!m_drag)
        return;

    if (actionMode() == ActionMode::Rotating) {
        // While the timer runs, fireScrollEvent() places the frame, and the branch below stays out
        // of its way.
        mouseDraggedForRotation(point);
    } else if (isDragging() && !m_timerAutoScroll.isActive()) {
        dragFrame(point);
        startAutoScrollIfDue();
    }
    m_area.fireMouseMoveEvent();
}

void CropTool::mouseUp(Point point)
{
    // The pointer has moved on since the timer last placed the frame.
    if (m_timerAutoScroll.isActive() && m_drag)
        dragFrame(point);
    // Comes before the early return, so that no drag is left over when a commit is waiting.
    const std::optional<Drag> drag = endDrag();
    if (m_state.isRotCompleteWait)
        return;

    // Kept from before the changes below, as the last step still depends on the mode in which the
    // button was released.
    const ActionMode mode = actionMode();
    if (mode == ActionMode::StraightenDrawing) {
        doAngleAdjust(point);
    } else if (mode != ActionMode::Straighten) {
        // A frame dragged down to nothing is given up for the one before the press.
        if (drag && m_canvas.cropPath().isEmpty() && mode != ActionMode::Rotating)
            m_canvas.setCropPath(drag->previusCropPath);
        // A click in Crop that never became a drag leaves the mode as it is.
        if (mode != ActionMode::Crop)
            setActionMode(ActionMode::CropFramed);
    }
    m_straightenStart.reset();
    delegate().delegatePreviewPainMouseUp(DragEnd::ButtonReleased);
    if (mode == ActionMode::StraightenDrawing)
        delegate().delegatePreviewPainNotifyCropSize(m_area.getCropArea());
}

void CropTool::setCropCursor()
{
    const bool isFrameStanding = actionMode() == ActionMode::Crop || actionMode() == ActionMode::CropFramed;
    if (isFrameStanding && m_view.pointer() && !m_drag)
        m_view.setCropCursorType(zoneAt(m_canvas.toDocument(*m_view.pointer())));
}

bool CropTool::isDragging() const
{
    return actionMode() == ActionMode::CropResizing || actionMode() == ActionMode::Rotating ||
           isCropFrameMoving();
}

bool CropTool::isCropFrameMoving() const
{
    // True from the press on, so a move needs no threshold and no mode of its own.
    return m_drag && m_drag->grabbed == CropCursorType::Move;
}

CropCursorType CropTool::zoneAt(Point point) const
{
    const Rect frame = m_canvas.convertScreenScaleFrame();
    // Outside the turned picture a press rotates; inside, it works on the frame. In Crop the
    // inside starts a new frame instead of moving the present one.
    if (!m_canvas.placement().contains(point))
        return rotateZoneAt(point, frame);
    const CropCursorType zone = cropZoneAt(point, frame, !PreviewSettings::cropRatio());
    return zone == CropCursorType::Move && actionMode() == ActionMode::Crop ? CropCursorType::NewFrame : zone;
}

void CropTool::cropEnter(Point point)
{
    if (m_state.isRotCompleteWait || !m_canvas.hasImage())
        return;
    endDrag();
    // Settled before the ratio is applied, since that may shift the frame's edges away from under
    // the pointer.
    const CropCursorType grabbed = zoneAt(point);
    if (delegate().delegatePreviewPainIsUpdatingCropRatio())
        updateCropFrame();

    m_view.setCropCursorType(grabbed);
    m_view.scrollView().setIsCropMode(true);
    m_sizeBeforeTurn = m_canvas.cropPath().size();
    m_drag = Drag{grabbed, point, m_canvas.convertScreenScaleFrame(), m_canvas.cropPath(), m_canvas.angle()};
}

void CropTool::beginDragIfDue(Point point)
{
    // An edge is mostly dragged along one axis, so it cannot wait for both.
    if (!isCropFrameCursor(m_drag->grabbed) && !isPastStartThreshold(m_drag->startPoint, point))
        return;
    setActionMode(isRotateCursor(m_drag->grabbed) ? ActionMode::Rotating : ActionMode::CropResizing);
}

void CropTool::dragFrame(Point point)
{
    const Rect frame = m_canvas.convertScreenScaleFrame();
    const TurnedImage& image = m_canvas.placement();
    if (isCropFrameMoving()) {
        // Adds the whole way since the press to the origin at the press, so a frame held up at the
        // picture's edge catches up with the pointer again. With an origin of 10, a press at 50
        // and the pointer at 65, it aims for 25.
        m_canvas.saveCropFrame(CropFitting::cropMoving(
            frame, m_drag->frameAtPress.origin() + (point - m_drag->startPoint), image));
    } else {
        // A grabbed edge or corner is measured against a point of the frame as it was at the
        // press; a new frame grows from the press itself.
        const Point fixedPoint = isCropFrameCursor(m_drag->grabbed)
                                     ? getStartPoint(m_drag->grabbed, m_drag->frameAtPress)
                                     : m_drag->startPoint;
        m_canvas.saveCropFrame(CropFitting::cropScaling(
            frame, {m_drag->grabbed, fixedPoint, PreviewSettings::cropRatio()}, point, image));
    }
    m_look.isMaskLight = true;
    didChange();
    delegate().delegatePreviewPainMouseDragged(m_area.getCropArea().size());
}

void CropTool::mouseDraggedForRotation(Point point)
{
    const Rect frame = m_canvas.convertScreenScaleFrame();
    m_view.setCropCursorType(rotateZoneAt(point, frame));
    m_look.guideLine = {frame.center(), point};
    m_look.isGuideLineFaint = true;
    m_view.update();

    // The exchange hands over the previous place and stores the present one, so each step is only
    // the angle swept since the last movement.
    const double step = sweptAngle(frame.center(), std::exchange(m_drag->startPoint, point), point);
    // Without a value the angle stays, and only the guide line follows the pointer.
    if (const std::optional<double> angle = m_snap.advance(step)) {
        setRotateOnly(*angle, true, true);
        m_state.isChangedAngle = true;
        delegate().delegatePreviewPainMouseDragged(m_area.getCropArea().size());
    }
}

void CropTool::mouseDraggedForAngleAdjust(Point point)
{
    if (!m_straightenStart) {
        delegate().delegatePreviewPainUpdateAngle(0);
        return;
    }
    const CropGeometry::Segment line{*m_straightenStart, point};
    if (actionMode() == ActionMode::Straighten) {
        if (!isPastStartThreshold(line.from, line.to))
            return;
        setActionMode(ActionMode::StraightenDrawing);
    }
    m_look.guideLine = line;
    m_view.update();
    delegate().delegatePreviewPainUpdateAngle(straighteningAngle(line));
    m_area.fireMouseMoveEvent();
}

void CropTool::doAngleAdjust(Point point)
{
    // Without a start point, the line runs from the release to itself.
    const double correction = straighteningAngle({m_straightenStart.value_or(point), point});
    m_look.guideLine.reset();
    // The line was drawn on the picture as already turned, so its correction is added: at 10
    // degrees, a correction of -3 gives 7.
    setRotate(wrapAngle(m_canvas.angle() + correction), false, true, true);
    // Must follow setRotate(), which clears the flag.
    m_state.isChangedAngle = true;
}

void CropTool::startAutoScrollIfDue()
{
    const std::optional<Point> pointer = m_view.pointer();
    if (!pointer || m_canvas.maximumScroll() == Point{})
        return;
    const Plane::Size viewport = m_canvas.viewportSize();
    if (isInAutoScrollBand(pointer->x, viewport.width) || isInAutoScrollBand(pointer->y, viewport.height))
        m_timerAutoScroll.start();
}

void CropTool::fireScrollEvent()
{
    const std::optional<Point> pointer = m_view.pointer();
    if (!pointer || !m_drag) {
        m_timerAutoScroll.stop();
        return;
    }
    const Plane::Size viewport = m_canvas.viewportSize();
    const Point before = m_canvas.scrollOrigin();
    m_canvas.scrollTo(before + Point{autoScrollStep(pointer->x, viewport.width),
                                     autoScrollStep(pointer->y, viewport.height)});
    // The origin stays put at the end of the scroll range, and also when the pointer has left the
    // band and both steps are 0.
    if (m_canvas.scrollOrigin() == before)
        m_timerAutoScroll.stop();
    // Scrolling moves the document under a resting pointer, so its place is converted anew and the
    // frame follows.
    dragFrame(m_canvas.toDocument(*pointer));
}

std::optional<CropTool::Drag> CropTool::endDrag()
{
    m_timerAutoScroll.stop();
    m_view.scrollView().setIsCropMode(false);
    // Hands the notes to the caller and forgets them in one go; empty if nothing was pressed.
    return std::exchange(m_drag, std::nullopt);
}

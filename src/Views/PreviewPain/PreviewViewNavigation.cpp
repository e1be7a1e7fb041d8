/*
 * Changes an area's zoom and scroll on its canvas and routes the widget's mouse, layout and paint
 * events. Each change of geometry ends in didChangeGeometry, which refreshes the scroll view, the
 * widget and the pixel request, and reports a moved scroll origin. Mouse events go to selection,
 * zoom, hand scrolling or the crop tool, depending on focus and action mode. Positions arrive in
 * view coordinates and are converted to document coordinates before the crop tool gets them.
 */
#include "Views/PreviewPain/PreviewView.h"

#include "QLN/Common/TraceLog.h"
#include "Views/PreviewPain/Area/PreviewOverlays.h"
#include "Views/PreviewPain/Area/PreviewPicture.h"
#include "Views/PreviewPain/Area/PreviewViewContentView.h"
#include "Views/PreviewPain/Crop/CropTool.h"
#include "Views/PreviewPain/Geometry/PreviewCanvas.h"
#include "Views/PreviewPain/PreviewViewDelegate.h"

// An area's zoom and scroll, and where its widget's events go.

using Plane::Point;

int PreviewView::currentScaleValue() const
{
    return m_canvas->zoomID();
}

namespace {

// Going from 0.25 to 0.5 gives 2. An old scale of 0 gives 1, which avoids the division.
double ratioOf(double newScale, double oldScale)
{
    return oldScale > 0 ? newScale / oldScale : 1;
}

} // namespace

double PreviewView::setScaleValue(int zoomID)
{
    if (zoomID == currentScaleValue())
        return 1;
    // The full size of a KDW file may have become known since its embedded JPEG was shown.
    updateCanvasImage();
    // Read after updateCanvasImage, so the ratio covers the zoom change alone and not a corrected
    // picture size.
    const double oldScale = m_canvas->scale();
    m_canvas->setZoom(zoomID);
    didChangeGeometry();
    return ratioOf(m_canvas->scale(), oldScale);
}

double PreviewView::setStepScaleValue(ZoomStep step)
{
    updateCanvasImage();
    const double oldScale = m_canvas->scale();
    // Past either end of the table the zoom stays, but the picture is still laid out again.
    m_canvas->setZoom(m_canvas->steppedZoom(step));
    didChangeGeometry();
    return ratioOf(m_canvas->scale(), oldScale);
}

void PreviewView::setStepScale(ZoomStep step)
{
    setStepScaleValue(step);
    m_delegate.delegatePreviewViewChangeScaleValue(*this, currentScaleValue());
}

void PreviewView::scaleZoomInWithCenter(Point position)
{
    zoomAboutPoint(position, [this] { return setStepScaleValue(ZoomStep::In); });
}

void PreviewView::scaleZoomOutWithCenter(Point position)
{
    zoomAboutPoint(position, [this] { return setStepScaleValue(ZoomStep::Out); });
}

void PreviewView::scaleDoubleClickScaleValueWithCenter(int zoomID, Point position)
{
    zoomAboutPoint(position, [this, zoomID] { return setScaleValue(zoomID); });
}

void PreviewView::zoomAboutPoint(Point position, const std::function<double()>& zoom)
{
    // Taken before the zoom, which changes the layout that the pointer position refers to.
    const Point center = m_canvas->fromPictureCenter(position);
    const double ratio = zoom();
    // The zoom calls have already laid out the picture about its old middle; this moves the scroll
    // to the clicked point, which is why the geometry is announced a second time. With an
    // unchanged zoom the ratio is 1 and the point is still brought to the middle.
    if (m_canvas->hasImage())
        m_canvas->setScrollDocument(ratio, center);
    didChangeGeometry();
    m_delegate.delegatePreviewViewChangeScaleValue(*this, currentScaleValue());
}

void PreviewView::backupScrollPosition()
{
    m_canvas->backupScrollPosition();
}

void PreviewView::restoreScrollPosition()
{
    m_canvas->restoreScrollPosition();
    didChangeGeometry();
}

void PreviewView::scrollTo(Point origin)
{
    m_canvas->scrollTo(origin);
    didChangeGeometry();
}

void PreviewView::didChangeGeometry()
{
    m_contentView->scrollView().reflectCanvas();
    m_contentView->update();
    m_contentView->updateTrackingAreas();
    m_picture->requestPixels();
    // The exchange returns the origin last reported and stores the present one before the delegate
    // is called, so a nested call at the same origin reports nothing. Going from (0, 0) to (40, 0)
    // reports once, and a later refresh at (40, 0) stays silent.
    if (std::exchange(m_reportedScrollOrigin, m_canvas->scrollOrigin()) != m_canvas->scrollOrigin())
        m_delegate.delegatePreviewViewScrolled(*this);
}

void PreviewView::fireMouseMoveEvent()
{
    // Sent as it is when the pointer is absent or off the picture.
    QPointF pixel(-1, -1);
    const std::optional<Point> pointer = m_contentView->pointer();
    if (pointer && delegatePreviewViewContentContainsImageArea(m_canvas->toDocument(*pointer))) {
        // Undoes the rotation first and the zoom second: an unturned point (100, 50) at scale 0.5
        // is pixel (200, 100).
        const Point onImage =
            m_canvas->placement().toUnturned(m_canvas->toDocument(*pointer)) / m_canvas->scale();
        pixel = {onImage.x, onImage.y};
    }
    m_delegate.painViewDelegate().delegatePreviewPainMouseMove(pixel);
}

void PreviewView::delegatePreviewViewContentViewMouseDown(Point position, int clickCount)
{
    const ActionMode mode = actionMode();
    const bool isZoomTool = mode == ActionMode::ZoomIn || mode == ActionMode::ZoomOut;
    // The order of the tests is the priority. A click on an area without focus only selects it,
    // and a double click zooms whatever the tool, crop modes included.
    if (!isFocus())
        m_delegate.delegatePreviewViewSelected(m_previewIndex);
    else if (clickCount == 2)
        scaleDoubleClickScaleValueWithCenter(isZoomTool ? kZoomActualPixels : kZoomFit, position);
    else if (mode == ActionMode::ZoomIn)
        scaleZoomInWithCenter(position);
    else if (mode == ActionMode::ZoomOut)
        scaleZoomOutWithCenter(position);
    else if (isCropMode(mode))
        m_cropTool->mouseDown(m_canvas->toDocument(position));
}

void PreviewView::delegatePreviewViewContentViewMouseUp(Point position, bool isInside)
{
    if (isCropMode(actionMode())) {
        // The tool hears of a release outside the widget too, or its drag would not end. In other
        // modes such a release is not reported.
        m_cropTool->mouseUp(m_canvas->toDocument(position));
        if (!isInside)
            m_delegate.painViewDelegate().delegatePreviewPainOutOfRangeMouseUp();
    } else if (isInside) {
        m_delegate.painViewDelegate().delegatePreviewPainMouseUp(DragEnd::ButtonReleased);
    }
}

void PreviewView::delegatePreviewViewContentViewMouseMoved()
{
    if (!isFocus())
        return;
    // A dialog that opened during a drag has taken the release.
    if (isDragging())
        m_cropTool->mouseUp(m_canvas->toDocument(*m_contentView->pointer()));
    fireMouseMoveEvent();
    m_cropTool->setCropCursor();
}

void PreviewView::delegatePreviewViewContentViewMouseDragged(Point position, Point travel)
{
    // Subtracting makes the picture follow the hand: with the origin at x 100, a drag of 10 to the
    // right scrolls to 90.
    if (actionMode() == ActionMode::Hand)
        scrollTo(m_canvas->scrollOrigin() - travel);
    else if (isCropMode(actionMode()))
        m_cropTool->mouseDragged(m_canvas->toDocument(position));
}

void PreviewView::delegatePreviewViewContentViewLayout(Plane::Size size)
{
    // The viewport size has to be in the canvas before didChangeGeometry passes the layout on.
    m_canvas->setViewportSize(size);
    m_overlays->layOut();
    didChangeGeometry();
}

// The content view may call this while the constructor is still running, before the crop tool
// exists, hence the test.
void PreviewView::delegatePreviewViewContentSetMouseCursor(Point)
{
    // The crop tool reads the pointer where the widget keeps it.
    if (m_cropTool)
        m_cropTool->setCropCursor();
}

bool PreviewView::delegatePreviewViewContentContainsImageArea(Point documentPoint) const
{
    return m_canvas->placement().contains(documentPoint);
}

void PreviewView::delegatePreviewViewContentViewPaint(QPainter& painter)
{
    // Nothing else tells of a move to a screen with other pixels.
    if (isShowEnableImage() && !isImageSharp())
        Platform::postToMain(m_lifetime.guard([this] { m_picture->requestPixels(); }));

    // The backdrop goes under the picture and the frame over it, so both paint steps depend on
    // this one answer.
    const bool isCropping = m_canvas->isCropping() && m_canvas->hasImage();
    if (isCropping)
        paintCropBackdrop(painter, *m_canvas);
    m_picture->paint(painter, !m_cropTool->isTurning());
    if (isCropping)
        paintCropFrame(painter, *m_canvas, m_cropTool->look());

    if (m_isSharpPaintAwaited && isImageSharp()) {
        // Cleared before the report, so each full picture is reported once; display sets it again
        // for the next one.
        m_isSharpPaintAwaited = false;
        // The logged size is the picture at its present zoom: 3000 by 2000 at 0.25 gives 750 by
        // 500.
        const QSize shown = (QSizeF(imageSize()) * m_canvas->scale()).toSize();
        TRACE_LOG("painted sharp [%s] %dx%d", currentfileID().c_str(), shown.width(), shown.height());
        m_delegate.painViewDelegate().delegatePreviewPainPaintedSharp(currentfileID());
    }
}

/*
 * Holds where the picture, its crop frame and the scrolled viewport lie. Changes of viewport,
 * image, zoom or crop mode store their input and then call layOut, which derives the scale,
 * document size and placement. saveCropFrame and convertScreenScaleFrame translate the crop
 * between pixels and the document with whatever scale and placement are current. turn() replaces
 * the placement without layOut, so the scale and document size stay as they were until
 * centerRotate() lays out again.
 */
#include "Views/PreviewPain/Geometry/PreviewCanvas.h"

#include "Views/PreviewPain/Geometry/CropFitting.h"
#include "Views/PreviewPain/Geometry/ZoomTable.h"

using Plane::Point;
using Plane::Rect;
using Plane::Size;

namespace {

constexpr double kFitWhileCropping = 0.95F;

double zeroBelowOnePixel(double length)
{
    // The tolerance keeps a length of one pixel that rounding has left a trace too short.
    return length < 1 - CropGeometry::kTolerance ? 0 : length;
}

} // namespace

void PreviewCanvas::setViewportSize(Size size)
{
    // A collapsed pane must not take the scale, and with it the crop, down to nothing.
    const Point center = visibleCenter();
    // The centre has to be read before this, as it depends on the viewport's size. In a document
    // 400 wide, scrolled to 100, a viewport growing from 100 to 200 would move the centre from
    // 0.375 to 0.5 inside layOut, and the call after it puts that right.
    m_viewportSize = {std::max(size.width, 1.0), std::max(size.height, 1.0)};
    layOut();
    showAtCenter(center);
}

void PreviewCanvas::setImage(Size pixels, double magnification)
{
    m_imageSize = pixels;
    m_magnification = magnification;
    layOut();
}

double PreviewCanvas::getScaleWithSize(int zoomID, Size imageSize, Size viewSize) const
{
    // Only fixed scales take the magnification, because fit already follows from the copy's own
    // pixels. A half-size copy with magnification 2 is drawn at 2 for a fixed scale of 1.
    if (const std::optional<double> fixed = ZoomTable::fixedScale(zoomID))
        return *fixed * m_magnification;
    if (imageSize.isEmpty())
        return 0;
    const double fit = std::min(viewSize.width / imageSize.width, viewSize.height / imageSize.height);
    return m_isCropping ? fit * kFitWhileCropping : fit;
}

double PreviewCanvas::getScale(int zoomID) const
{
    return getScaleWithSize(zoomID, TurnedImage{{}, m_imageSize, angle()}.bounds().size(), m_viewportSize);
}

int PreviewCanvas::steppedZoom(ZoomStep step) const
{
    if (!hasImage() && m_zoomID == kZoomFit)
        return kZoomFit;
    // Dividing by the magnification puts the fit scale on the same footing as the table's fixed
    // scales, which are multiplied by it when used.
    return ZoomTable::steppedZoom(m_zoomID, getScale(kZoomFit) / m_magnification, step);
}

void PreviewCanvas::setZoom(int zoomID)
{
    m_zoomID = zoomID;
    layOut();
}

void PreviewCanvas::setScrollDocument(double ratio, Point center)
{
    // Uses the placement after the zoom, so the new zoom must be set first. A place 100 right of
    // the centre lies 200 right of it at a ratio of 2.
    scrollTo(m_placement.center + center * ratio - m_viewportSize.half());
}

Point PreviewCanvas::maximumScroll() const
{
    return {m_documentSize.width - m_viewportSize.width, m_documentSize.height - m_viewportSize.height};
}

void PreviewCanvas::scrollTo(Point origin)
{
    const Point limit = maximumScroll();
    // std::clamp needs limits that are not negative, which holds because layOut never makes the
    // document smaller than the viewport.
    m_scrollOrigin = {std::clamp(origin.x, 0.0, limit.x), std::clamp(origin.y, 0.0, limit.y)};
}

void PreviewCanvas::beginCrop()
{
    m_isCropping = true;
    m_placement.angle = 0;
    m_cropPath = {0, 0, m_imageSize.width, m_imageSize.height};
    layOut();
}

void PreviewCanvas::endCrop()
{
    m_isCropping = false;
    m_placement.angle = 0;
    m_cropPath = {};
    layOut();
}

Rect PreviewCanvas::convertScreenScaleFrame() const
{
    const Rect bounds = m_placement.bounds();
    // Turns y over. With the box's top at 450 and a scale of 0.5, a path from y = 100 to 300 spans
    // 300 to 400 in the document.
    return {bounds.x + m_cropPath.x * m_scale, bounds.maxY() - m_cropPath.maxY() * m_scale,
            m_cropPath.width * m_scale, m_cropPath.height * m_scale};
}

void PreviewCanvas::saveCropFrame(const Rect& frame)
{
    if (!hasImage())
        return;
    const Rect bounds = m_placement.bounds();
    m_cropPath = {(frame.x - bounds.x) / m_scale, (bounds.maxY() - frame.maxY()) / m_scale,
                  zeroBelowOnePixel(frame.width / m_scale), zeroBelowOnePixel(frame.height / m_scale)};
}

void PreviewCanvas::turn(double angle, Size cropSize)
{
    if (!hasImage())
        return;
    // Read before the placement changes, because the crop path is measured from a bounding box
    // that moves with the angle.
    const Point pivot = convertScreenScaleFrame().center();
    m_placement = m_placement.turnedAbout(pivot, angle);
    saveCropFrame(CropFitting::shrinkIntoOutline(Rect::around(pivot, cropSize * m_scale), m_placement));
}

void PreviewCanvas::centerRotate()
{
    const Point onScreen = convertScreenScaleFrame().origin() - m_scrollOrigin;
    layOut();
    scrollTo(convertScreenScaleFrame().origin() - onScreen);
}

void PreviewCanvas::layOut()
{
    // Taken as fractions before the document's size changes, so the same part of the picture can
    // be shown afterwards.
    const Point center = visibleCenter();
    m_documentSize = m_viewportSize;
    const Size extent = TurnedImage{{}, m_imageSize, angle()}.bounds().size();
    m_scale = hasImage() ? getScaleWithSize(m_zoomID, extent, m_viewportSize) : 0;
    if (hasImage() && ZoomTable::fixedScale(m_zoomID)) {
        m_documentSize.width = std::max(m_viewportSize.width, extent.width * m_scale);
        m_documentSize.height = std::max(m_viewportSize.height, extent.height * m_scale);
    }
    m_placement = {m_documentSize.half(), m_imageSize * m_scale, angle()};
    showAtCenter(center);
}

Point PreviewCanvas::visibleCenter() const
{
    const Point center = m_scrollOrigin + m_viewportSize.half();
    return {center.x / m_documentSize.width, center.y / m_documentSize.height};
}

void PreviewCanvas::showAtCenter(Point fractions)
{
    const Point center{fractions.x * m_documentSize.width, fractions.y * m_documentSize.height};
    scrollTo(center - m_viewportSize.half());
}

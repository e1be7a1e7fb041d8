#pragma once

#include "Views/PreviewPain/Geometry/TurnedImage.h"
#include "Views/PreviewPain/PreviewCodes.h"

// The geometry of one preview area, without a widget: a viewport that scrolls over a document, in which the
// picture lies at some zoom and angle, with a crop frame on it. Everything is in points with y upwards,
// except the crop path. That is the only record of the crop, so no zoom, scroll or resize can move it.
class PreviewCanvas {
public:
    Plane::Size viewportSize() const { return m_viewportSize; }
    void setViewportSize(Plane::Size size);

    // The magnification lets a reduced copy, such as the JPEG inside a KDW file, cover the full picture's
    // place.
    void setImage(Plane::Size pixels, double magnification);
    Plane::Size imageSize() const { return m_imageSize; }
    bool hasImage() const { return !m_imageSize.isEmpty(); }
    const TurnedImage& placement() const { return m_placement; }
    // Points to a pixel of the picture; 0 without one.
    double scale() const { return m_scale; }

    int zoomID() const { return m_zoomID; }
    // The scale of a zoom for a picture whose (turned) extent is `imageSize`, in a viewport of `viewSize`:
    // the fixed scale, or for fit the largest that shows it whole, less a margin while cropping. Fit is 0
    // for an empty picture.
    double getScaleWithSize(int zoomID, Plane::Size imageSize, Plane::Size viewSize) const;
    // The same for the present picture and viewport.
    double getScale(int zoomID) const;
    int steppedZoom(ZoomStep step) const;
    // Keeps the middle of the visible part.
    void setZoom(int zoomID);
    // Scrolls so that a place of the picture comes to the middle of the viewport. `center` is where that
    // place lay from the picture's centre before the picture grew by `ratio`.
    void setScrollDocument(double ratio, Plane::Point center);
    // Where a place of the viewport lies from the picture's centre.
    Plane::Point fromPictureCenter(Plane::Point viewportPoint) const
    {
        return toDocument(viewportPoint) - m_placement.center;
    }

    Plane::Point scrollOrigin() const { return m_scrollOrigin; }
    Plane::Point maximumScroll() const;
    void scrollTo(Plane::Point origin);
    Plane::Point toDocument(Plane::Point viewportPoint) const { return viewportPoint + m_scrollOrigin; }
    void backupScrollPosition() { m_savedCenter = visibleCenter(); }
    void restoreScrollPosition() { showAtCenter(m_savedCenter); }

    // Both leave the picture unturned. While cropping, fit leaves a margin in which to grab the frame.
    void beginCrop();
    void endCrop();
    bool isCropping() const { return m_isCropping; }

    // In pixels, from the top left of the turned picture's bounding box, with y DOWNWARDS.
    const Plane::Rect& cropPath() const { return m_cropPath; }
    void setCropPath(const Plane::Rect& path) { m_cropPath = path; }
    // The same rectangle in the document.
    Plane::Rect convertScreenScaleFrame() const;
    void saveCropFrame(const Plane::Rect& frame);

    double angle() const { return m_placement.angle; }
    // Turns the picture about the centre of the crop frame. That takes the given size in pixels, or as much
    // of it as still fits. The picture stays where the turn leaves it until centerRotate().
    void turn(double angle, Plane::Size cropSize);
    // Centres the turned picture again; when zoomed, the crop frame keeps its place on the screen.
    void centerRotate();

private:
    void layOut();
    // As fractions of the document's size.
    Plane::Point visibleCenter() const;
    void showAtCenter(Plane::Point fractions);

    Plane::Size m_viewportSize{1, 1};
    Plane::Size m_documentSize{1, 1};
    Plane::Size m_imageSize;
    double m_magnification = 1;
    int m_zoomID = kZoomFit;
    double m_scale = 0;
    TurnedImage m_placement;
    Plane::Point m_scrollOrigin;
    Plane::Point m_savedCenter{0.5, 0.5};
    bool m_isCropping = false;
    Plane::Rect m_cropPath;
};

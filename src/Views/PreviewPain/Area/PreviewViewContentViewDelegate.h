#pragma once

#include "Views/PreviewPain/Geometry/Plane.h"

#include <QPoint>

class QPainter;

// What the widget of a preview area reports to the area. Positions are points from the widget's bottom left.
class PreviewViewContentViewDelegate {
public:
    virtual ~PreviewViewContentViewDelegate() = default;

    virtual void delegatePreviewViewContentViewMouseDown(Plane::Point position, int clickCount) = 0;
    virtual void delegatePreviewViewContentViewMouseUp(Plane::Point position, bool isInside) = 0;
    virtual void delegatePreviewViewContentViewMouseMoved() = 0;
    virtual void delegatePreviewViewContentViewMouseDragged(Plane::Point position, Plane::Point travel) = 0;
    // The wheel or a scroll bar asks for this origin.
    virtual void delegatePreviewViewContentViewScroll(Plane::Point origin) = 0;
    virtual void delegatePreviewViewContentViewContextMenu(QPoint screenPosition) = 0;
    // The widget has this size now. The area lays itself out and updates the widget's tracking areas.
    virtual void delegatePreviewViewContentViewLayout(Plane::Size size) = 0;
    virtual void delegatePreviewViewContentViewPaint(QPainter& painter) = 0;
    // The picture moved under a resting pointer in a crop mode: the area chooses the crop cursor for it.
    virtual void delegatePreviewViewContentSetMouseCursor(Plane::Point position) = 0;
    // Whether the point, in the document's coordinates, lies on the turned picture.
    virtual bool delegatePreviewViewContentContainsImageArea(Plane::Point documentPoint) const = 0;
};

#pragma once

#include "Views/PreviewPain/Geometry/PreviewCanvas.h"

#include <QRectF>

// From the canvas's document, where y grows upwards, to the widget, where it grows downwards.

inline QPointF toWidget(const PreviewCanvas& canvas, Plane::Point point)
{
    const Plane::Point inViewport = point - canvas.scrollOrigin();
    return {inViewport.x, canvas.viewportSize().height - inViewport.y};
}

inline QRectF toWidget(const PreviewCanvas& canvas, const Plane::Rect& rect)
{
    return {toWidget(canvas, Plane::Point{rect.x, rect.maxY()}), QSizeF(rect.width, rect.height)};
}

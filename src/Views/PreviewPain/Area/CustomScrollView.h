#pragma once

#include "Views/PreviewPain/Geometry/Plane.h"

#include <functional>

class PreviewCanvas;
class QScrollBar;
class QWheelEvent;
class QWidget;

// The wheel and the two scroll bars of an area. The bars lie over the picture and only mirror the canvas.
class CustomScrollView {
public:
    using ScrollRequest = std::function<void(Plane::Point origin)>;

    CustomScrollView(const PreviewCanvas& canvas, QWidget& view, ScrollRequest scrollTo);

    void reflectCanvas();
    void scrollWheel(const QWheelEvent& event);
    // While a crop frame is held, the wheel does nothing.
    void setIsCropMode(bool isCropMode) { m_isCropMode = isCropMode; }

private:
    const PreviewCanvas& m_canvas;
    QWidget& m_view;
    ScrollRequest m_scrollTo;
    QScrollBar* m_horizontal;
    QScrollBar* m_vertical;
    bool m_isCropMode = false;
};

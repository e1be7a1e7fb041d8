#pragma once

#include "Views/RawSettingPain/Grid/ColorGrid.h"

#include <QImage>
#include <QWidget>

#include <functional>

// Shows a colour plane with its axes and a marker on one cell, and reports clicks on cells. Main thread.
class GridView : public QWidget {
public:
    enum class Marker { Dot, Frame };

    // The plane's colour at a point whose coordinates run from -1 to 1, rightwards and upwards.
    using Plane = QColor (*)(double horizontal, double vertical);

    GridView(const ColorGrid& grid, Plane plane, Marker marker);

    void setClickHandler(std::function<void(GridPosition)> handler) { m_clickHandler = std::move(handler); }
    void setSelectPosition(GridPosition position);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void drawAxes(QPainter& painter) const;
    void drawMarker(QPainter& painter, const QRectF& cell) const;

    const ColorGrid m_grid;
    const Marker m_marker;
    QImage m_plane; // One pixel for each cell.
    GridPosition m_selectPosition;
    std::function<void(GridPosition)> m_clickHandler;
};

/*
 * Paints a small colour plane stretched over the grid's cells, then the axes, then the marker on
 * top, and turns left clicks into cell positions. The plane is computed once in the constructor,
 * so a repaint only scales it. A click does not move the marker: the handler's owner does that
 * through `setSelectPosition`.
 */
#include "Views/RawSettingPain/Grid/GridView.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr QColor kAxisColor(66, 66, 66, 204);
constexpr double kAxisWidth = 2;
constexpr double kDotLineWidth = 1.5;
constexpr QMarginsF kMarkerMargins(2, 2, 2, 2);

} // namespace

GridView::GridView(const ColorGrid& grid, Plane plane, Marker marker)
    : m_grid(grid), m_marker(marker), m_plane(2 * grid.reach + 1, 2 * grid.reach + 1, QImage::Format_RGB32)
{
    setObjectName("gridView");
    setFixedSize(grid.viewSize, grid.viewSize);
    setCursor(Qt::CrossCursor);

    const double reach = grid.reach;
    for (int y = 0; y < m_plane.height(); ++y) {
        // Pixel centres are mapped to -1 to 1, with `reach` as a double to avoid integer division.
        // With a reach of 9, x = 0, 9 and 18 give -1, 0 and 1; y runs the other way, as image rows
        // go down.
        for (int x = 0; x < m_plane.width(); ++x)
            m_plane.setPixelColor(x, y, plane(x / reach - 1, 1 - y / reach));
    }
}

void GridView::setSelectPosition(GridPosition position)
{
    m_selectPosition = position;
    update();
}

void GridView::mousePressEvent(QMouseEvent* event)
{
    const std::optional<GridPosition> position = m_grid.positionAt(event->position());
    if (position && event->button() == Qt::LeftButton && m_clickHandler)
        m_clickHandler(*position);
}

void GridView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Smooth scaling is left off, so each pixel becomes a flat square the size of its cell.
    painter.drawImage(m_grid.cellArea(), m_plane);
    painter.setRenderHint(QPainter::Antialiasing);
    drawAxes(painter);
    // A setting that lies on no cell leaves the grid without a marker.
    if (const std::optional<QRectF> cell = m_grid.cellRect(m_selectPosition))
        drawMarker(painter, *cell);
}

void GridView::drawAxes(QPainter& painter) const
{
    const auto drawBoth = [&painter, middle = m_grid.viewSize / 2.0](double from, double to,
                                                                     const QColor& color) {
        // Flat caps end each line exactly at its coordinates, so the white ends don't run into the
        // gray part. For a view of 298 with a margin of 13, gray spans 13 to 285.
        painter.setPen(QPen(color, kAxisWidth, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QLineF(middle, from, middle, to));
        painter.drawLine(QLineF(from, middle, to, middle));
    };
    const int farMargin = m_grid.viewSize - m_grid.axisMargin;
    drawBoth(m_grid.axisMargin, farMargin, kAxisColor);
    drawBoth(0, m_grid.axisMargin, Qt::white);
    drawBoth(farMargin, m_grid.viewSize, Qt::white);
}

void GridView::drawMarker(QPainter& painter, const QRectF& cell) const
{
    if (m_marker == Marker::Dot) {
        painter.setPen(QPen(Qt::white, kDotLineWidth));
        painter.setBrush(Qt::white);
        painter.drawEllipse(cell - kMarkerMargins);
    } else {
        painter.setPen(QPen(Qt::white, kAxisWidth));
        // No brush is set, so the cell's colour shows through. The frame lies outside the cell: 8
        // wide becomes 12, where the dot shrinks 15 to 11.
        painter.drawRect(cell + kMarkerMargins);
    }
}

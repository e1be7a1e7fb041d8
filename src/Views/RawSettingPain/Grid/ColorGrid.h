#pragma once

#include <QPoint>
#include <QRect>
#include <QRectF>

#include <cstdint>
#include <optional>

// The values that a cell stands for. Both are 0 in the middle; posV grows upwards.
struct GridPosition {
    std::int64_t posH = 0;
    std::int64_t posV = 0;

    bool operator==(const GridPosition&) const = default;
};

// A square of cells over a colour plane, in the coordinates of the view that shows it.
struct ColorGrid {
    int reach;      // Cells on either side of the middle one.
    int valueStep;  // Between neighbouring cells.
    double inset;   // From the view's edges to the cells.
    int axisMargin; // The ends of the axes, which are drawn in white.
    int viewSize;

    QRectF cellArea() const;

    // None outside the cells.
    std::optional<GridPosition> positionAt(QPointF point) const;

    // None for values that no cell has.
    std::optional<QRectF> cellRect(GridPosition position) const;
};

inline constexpr ColorGrid kWhiteBalanceShiftGrid{
    .reach = 9, .valueStep = 1, .inset = 6.5, .axisMargin = 13, .viewSize = 298};
inline constexpr ColorGrid kColorMonochromeGrid{
    .reach = 18, .valueStep = 10, .inset = 20, .axisMargin = 20, .viewSize = 336};

// Where a grid dialog opens: just below its row, inside the main window's right edge and, above all, on the
// screen.
QPoint gridWindowOrigin(const QRect& row, QSize dialog, const QRect& mainWindow, const QRect& visibleFrame);

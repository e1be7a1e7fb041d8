/*
 * Maps between points in a grid's view and the setting values of its cells, and places the dialog
 * that shows it. `positionAt` and `cellRect` are inverses built on the same cell size, so a
 * clicked cell gets the marker exactly on it. Both flip the vertical axis, because view
 * coordinates grow downwards and `posV` upwards.
 */
#include "Views/RawSettingPain/Grid/ColorGrid.h"

#include "Common/UIUtility.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kGapBelowRow = 5;
constexpr int kGapToRightEdge = 35;

double cellSize(const ColorGrid& grid)
{
    // The middle cell adds the 1: 285 / 19 gives cells of 15 for the white-balance grid, 296 / 37
    // cells of 8 for the monochrome one.
    return grid.cellArea().width() / (2 * grid.reach + 1);
}

} // namespace

QRectF ColorGrid::cellArea() const
{
    return {inset, inset, viewSize - 2 * inset, viewSize - 2 * inset};
}

std::optional<GridPosition> ColorGrid::positionAt(QPointF point) const
{
    const auto cellsFromMiddle = [this](double coordinate) {
        // Rounding down matters left of and above the cells: truncation would turn -0.3 into cell
        // 0 and accept a click in the margin.
        return static_cast<std::int64_t>(std::floor((coordinate - inset) / cellSize(*this))) - reach;
    };
    const std::int64_t right = cellsFromMiddle(point.x());
    const std::int64_t down = cellsFromMiddle(point.y());
    if (std::abs(right) > reach || std::abs(down) > reach)
        return std::nullopt;
    return GridPosition{right * valueStep, -down * valueStep};
}

std::optional<QRectF> ColorGrid::cellRect(GridPosition position) const
{
    const std::int64_t limit = reach * valueStep;
    for (const std::int64_t value : {position.posH, position.posV}) {
        if (value < -limit || value > limit || value % valueStep != 0)
            return std::nullopt;
    }
    const std::int64_t column = reach + position.posH / valueStep;
    const std::int64_t row = reach - position.posV / valueStep;
    const double size = cellSize(*this);
    return QRectF(inset + column * size, inset + row * size, size, size);
}

QPoint gridWindowOrigin(const QRect& row, QSize dialog, const QRect& mainWindow, const QRect& visibleFrame)
{
    const int x = std::min(row.x(), mainWindow.x() + mainWindow.width() - kGapToRightEdge - dialog.width());
    const int y = row.y() + row.height() + kGapBelowRow;
    // Clamping comes last, so the screen wins over both the row and the main window's edge.
    return UIUtility::clampedInto({QPoint(x, y), dialog}, visibleFrame).topLeft();
}

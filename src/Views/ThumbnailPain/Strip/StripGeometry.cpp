#include "Views/ThumbnailPain/Strip/StripGeometry.h"

#include <algorithm>
#include <cmath>

double StripGeometry::maxOrigin() const
{
    return std::max(rowWidth() - visibleWidth, 0.0);
}

ItemRange StripGeometry::visibleRange() const
{
    if (step() <= 0.0)
        return {};
    return {std::max(static_cast<int>(origin / step()), 0), static_cast<int>(visibleWidth / step())};
}

QRect StripGeometry::itemRect(int index) const
{
    return {QPoint(static_cast<int>(std::floor(index * step() - origin + 0.5)), 0), itemSize};
}

double StripGeometry::originRevealing(int index) const
{
    const double left = index * step();
    const double right = left + itemSize.width();
    if (left >= origin && right <= origin + visibleWidth)
        return origin;
    return origin < left ? right - visibleWidth : left;
}

double StripGeometry::originAfterResize(const StripGeometry& before, int referenceIndex) const
{
    if (before.rowWidth() <= 0.0 || step() <= 0.0)
        return 0.0;
    const double scaled = before.origin / before.rowWidth() * rowWidth();
    if (referenceIndex < 0)
        return scaled;

    // Scroll on by as much as the cells from the left edge up to the item have grown.
    const double left = referenceIndex * step();
    const double cells = std::trunc((left - scaled) / step() + 1);
    const double shift = (itemSize.width() - before.itemSize.width()) * cells;
    const double shiftedLeft = left - shift;
    const bool staysInView = shiftedLeft > scaled && shiftedLeft + itemSize.width() < scaled + visibleWidth;

    // Where the item cannot keep its place on the screen, it is still brought into view.
    StripGeometry after = *this;
    after.origin = std::clamp(staysInView ? scaled + shift : scaled, 0.0, maxOrigin());
    return after.originRevealing(referenceIndex);
}

#pragma once

#include <QRect>

// `length` counts the whole items that fit, so parts of up to two more are on the screen.
struct ItemRange {
    int location = 0;
    int length = 0;

    int middle() const { return location + length / 2; }
    bool operator==(const ItemRange&) const = default;
};

// Where the items of the row lie, and which part of it is in view. The row is far wider than a widget can
// be, so it exists only as these numbers.
struct StripGeometry {
    QSize itemSize{0, 0};
    double spacing = 0.0;
    int count = 0;
    // The part of the row that is in view.
    double origin = 0.0;
    double visibleWidth = 0.0;

    double step() const { return itemSize.width() + spacing; }
    double rowWidth() const { return count * step(); }
    double maxOrigin() const;
    ItemRange visibleRange() const;
    // Relative to the part in view.
    QRect itemRect(int index) const;

    // The origin that brings the whole item into view by the shortest way.
    double originRevealing(int index) const;
    // The origin at which this row looks scrolled as `before` was. The item at `referenceIndex`, if that is
    // not -1, keeps its place on the screen where it can, and stays in view in any case.
    double originAfterResize(const StripGeometry& before, int referenceIndex) const;
};

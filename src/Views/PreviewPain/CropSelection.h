#pragma once

#include <QRect>
#include <QSize>

#include <cmath>
#include <string>

// All that describes a crop, taken in one moment, so that what was framed is what is saved.
struct CropSelection {
    static constexpr double kMinimumEdge = 240.0;

    std::string fileID;
    // The picture as it is displayed: upright, but not turned by `angle`.
    QSize imageSize;
    // Degrees, clockwise.
    double angle = 0;
    // Pixels from the top left of the turned picture's bounding box.
    QRectF area;

    bool isBelowMinimumSize() const
    {
        return area.width() + kRoundingSlack < kMinimumEdge || area.height() + kRoundingSlack < kMinimumEdge;
    }

    // The rectangle to cut: the origin truncated, the size rounded.
    QRect pixelRect() const
    {
        return {static_cast<int>(area.x() + kRoundingSlack), static_cast<int>(area.y() + kRoundingSlack),
                static_cast<int>(std::lround(area.width())), static_cast<int>(std::lround(area.height()))};
    }

    // The area has been to the screen and back, where 100 may have become 99.9999999.
    static constexpr double kRoundingSlack = 1e-6;
};

/*
 * Decides what a press near the crop frame takes hold of, and which corner then stays fixed.
 * cropZoneAt tries the inside, the corners and the edges in that order, and what none of them
 * claims falls to rotateZoneAt. The kind it returns can be handed to getStartPoint for the fixed
 * corner of a resize.
 */
#include "Views/PreviewPain/Geometry/CropZones.h"

#include <utility>

using Plane::Point;
using Plane::Rect;

namespace {

// How far to either side of the frame's line it can be grabbed.
constexpr double kReach = 10;
constexpr double kHandle = 2 * kReach;

} // namespace

CropCursorType cropZoneAt(Point point, const Rect& frame, bool canGrabEdges)
{
    using enum CropCursorType;
    const Point center = frame.center();
    // A frame narrower or lower than 20 gets a negative size here, and Rect::contains() then fails
    // for Move and for two of the edges. At a width of 15 the corner zones overlap by 5, and the
    // right one wins because it is listed first.
    const Plane::Size inside{frame.width - kHandle, frame.height - kHandle};
    const auto corner = [](double x, double y) { return Rect::around({x, y}, {kHandle, kHandle}); };

    // The zones of a small frame overlap; the first one wins.
    const std::pair<CropCursorType, Rect> zones[] = {
        {Move, Rect::around(center, inside)},
        {BottomRight, corner(frame.maxX(), frame.y)},
        {TopRight, corner(frame.maxX(), frame.maxY())},
        {TopLeft, corner(frame.x, frame.maxY())},
        {BottomLeft, corner(frame.x, frame.y)},
        {BottomEdge, Rect::around({center.x, frame.y}, {inside.width, kHandle})},
        {TopEdge, Rect::around({center.x, frame.maxY()}, {inside.width, kHandle})},
        {RightEdge, Rect::around({frame.maxX(), center.y}, {kHandle, inside.height})},
        {LeftEdge, Rect::around({frame.x, center.y}, {kHandle, inside.height})},
    };
    for (const auto& [type, zone] : zones) {
        const bool isEdge = isLeftOrRightEdge(type) || isTopOrBottomEdge(type);
        if (zone.contains(point) && (canGrabEdges || !isEdge))
            return type;
    }
    return rotateZoneAt(point, frame);
}

CropCursorType rotateZoneAt(Point point, const Rect& frame)
{
    using enum CropCursorType;
    // A point level with the centre counts as below, and one straight above or below it counts as
    // right.
    const bool isAbove = point.y > frame.center().y;
    if (point.x < frame.center().x)
        return isAbove ? RotateLeftUp : RotateLeftDown;
    return isAbove ? RotateRightUp : RotateRightDown;
}

Point getStartPoint(CropCursorType grabbed, const Rect& frame)
{
    using enum CropCursorType;
    const bool grabsLeft = grabbed == LeftEdge || grabbed == TopLeft || grabbed == BottomLeft;
    const bool grabsBottom = grabbed == BottomEdge || grabbed == BottomLeft || grabbed == BottomRight;
    // For a frame at {10, 20} of 100 by 50, BottomLeft gives {110, 70}, the top right corner.
    // Kinds that name neither left nor bottom give the bottom left.
    return {grabsLeft ? frame.maxX() : frame.x, grabsBottom ? frame.maxY() : frame.y};
}

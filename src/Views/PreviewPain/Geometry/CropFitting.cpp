/*
 * Keeps a crop frame on a turned picture while it is resized, moved or shrunk after a turn.
 * cropScaling builds the frame the pointer asks for, clips it to the picture's bounding box, and
 * calls getMaxCropRect only if the result still leaves the slanted outline. That function grows
 * the sides from the fixed corner and cuts them where they meet an edge. cropMoving pushes the
 * frame back instead and leaves its size alone. When validateCropFrame refuses the outcome, both
 * keep the old frame.
 */
#include "Views/PreviewPain/Geometry/CropFitting.h"

using namespace CropGeometry;
using Plane::Rect;
using Plane::Size;

namespace CropFitting {
namespace {

using Axis = double Point::*;

// Where an edge of the outline stops a line that grows from its start, if it does.
std::optional<Point> stopAt(Segment edge, Segment line, Point imageCenter)
{
    // Must come first, because calcIntersection_ls also reports a crossing for two segments on one
    // line that lie apart. A line with no length counts as parallel too, so no edge stops it.
    if (IsParallel(line, edge))
        return std::nullopt;
    const std::optional<Point> crossing = calcIntersection_ls(line, edge);
    if (crossing && Distance(*crossing, line.from) >= kTolerance)
        return crossing;

    // A line that starts on the edge, or a rounding error beyond it, may still grow inwards.
    const bool startsAtEdge = crossing || SegmentsIntersect({line.from, imageCenter}, edge);
    if (startsAtEdge && AngleFromEdge(edge, line.direction()) >= 0)
        return line.from;
    return std::nullopt;
}

Point reachOf(Segment line, const TurnedImage& image)
{
    for (const Segment& edge : EdgesOf(image.outline())) {
        if (const std::optional<Point> stop = stopAt(edge, line, image.center))
            return *stop;
    }
    return line.to;
}

Point withCoordinate(Point point, Axis axis, double value)
{
    point.*axis = value;
    return point;
}

// Both sides next to the dragged edge grow along the axis, and the shorter one decides.
Point reachOfEdge(Point fixed, Point moving, Axis axis, const TurnedImage& image)
{
    // With `fixed` {0, 0}, `moving` {100, 80} and the y axis, the sides rise at x = 0 and x = 100.
    // If they stop at 60 and 80, the result is {100, 60}.
    const double first = reachOf({fixed, withCoordinate(fixed, axis, moving.*axis)}, image).*axis;
    const double second = reachOf({withCoordinate(moving, axis, fixed.*axis), moving}, image).*axis;
    const bool isFirstShorter = std::abs(first - fixed.*axis) < std::abs(second - fixed.*axis);
    return withCoordinate(moving, axis, isFirstShorter ? first : second);
}

// First the two sides that start at the fixed corner are cut off, then the diagonal.
Point reachOfCorner(Point fixed, Point moving, const std::optional<CropRatio>& ratio,
                    const TurnedImage& image)
{
    Point span = Point{reachOf({fixed, {moving.x, fixed.y}}, image).x,
                       reachOf({fixed, {fixed.x, moving.y}}, image).y} -
                 fixed;
    if (ratio) {
        // largestIn() needs lengths without a sign, so the direction is put back afterwards. For
        // 3:2 and a span of {-90, 40}, a width of 90 would need a height of 60, so the span
        // becomes {-60, 40}.
        const Size size = ratio->largestIn({std::abs(span.x), std::abs(span.y)});
        span = {std::copysign(size.width, span.x), std::copysign(size.height, span.y)};
    }
    // Both sides can fit while the corner opposite `fixed` sticks out. A cut along the diagonal
    // shortens width and height by the same factor, which keeps the ratio.
    return reachOf({fixed, fixed + span}, image);
}

} // namespace

bool validateCropFrame(const Rect& frame, const TurnedImage& image)
{
    // No comparison says "outside" of a value that is not a number.
    if (!frame.isFinite())
        return false;
    for (const Segment& edge : EdgesOf(image.outline())) {
        if (SegmentsIntersect({frame.center(), image.center}, edge))
            return false;
        for (const Point corner : CornersOf(frame)) {
            if (SegmentsIntersect({frame.center(), corner}, edge) && !IsPointBetween(edge, corner) &&
                AngleFromEdge(edge, corner - edge.from) > 0)
                return false;
        }
    }
    return true;
}

Rect shrinkIntoOutline(const Rect& frame, const TurnedImage& image)
{
    double factor = 1;
    for (const Segment& edge : EdgesOf(image.outline())) {
        const Point along = edge.direction() / Distance(edge.from, edge.to);
        // Half the frame's extent at right angles to the edge. A 100 by 50 frame beside an edge
        // along {0.8, 0.6} needs (60 + 40) / 2 = 50; if the room is 40, the factor is 0.8 and the
        // frame becomes 80 by 40.
        const double towardsEdge = (std::abs(along.y) * frame.width + std::abs(along.x) * frame.height) / 2;
        const double room = DistancePointToSegment(edge, frame.center());
        if (towardsEdge > room + kTolerance)
            factor = std::min(factor, room / towardsEdge);
    }
    return Rect::around(frame.center(), frame.size() * factor);
}

std::optional<Rect> getMaxCropRect(const Rect& asked, const ResizeDrag& drag, const TurnedImage& image)
{
    Point fixed{asked.maxX(), asked.maxY()};
    Point moving = asked.origin();
    // Each axis is swapped on its own when the drag's fixed point lies below the middle, so that
    // `fixed` becomes the corner that stays put.
    if (drag.fixedPoint.x < asked.center().x)
        std::swap(fixed.x, moving.x);
    if (drag.fixedPoint.y < asked.center().y)
        std::swap(fixed.y, moving.y);

    if (isTopOrBottomEdge(drag.grabbed))
        moving = reachOfEdge(fixed, moving, &Point::y, image);
    else if (isLeftOrRightEdge(drag.grabbed))
        moving = reachOfEdge(fixed, moving, &Point::x, image);
    else
        moving = reachOfCorner(fixed, moving, drag.ratio, image);

    const Rect reachable = Rect::spanning(fixed, moving);
    // An empty rectangle skips the check and is returned as it is, so a drag with no room to grow
    // yields a frame without area, not the old one.
    if (!reachable.isEmpty() && !validateCropFrame(reachable, image))
        return std::nullopt;
    return reachable;
}

Rect cropScaling(const Rect& frame, const ResizeDrag& drag, Point pointer, const TurnedImage& image)
{
    const bool keepsWidth = isTopOrBottomEdge(drag.grabbed);
    const bool keepsHeight = isLeftOrRightEdge(drag.grabbed);
    const Point travel = pointer - drag.fixedPoint;

    // With a fixed ratio the longer side follows the pointer.
    const auto placed = [&](Size size) {
        if (drag.ratio)
            size = drag.ratio->isPortrait() ? drag.ratio->withHeight(size.height)
                                            : drag.ratio->withWidth(size.width);
        const double x = travel.x < 0 ? drag.fixedPoint.x - size.width : drag.fixedPoint.x;
        const double y = travel.y < 0 ? drag.fixedPoint.y - size.height : drag.fixedPoint.y;
        return Rect{keepsWidth ? frame.x : x, keepsHeight ? frame.y : y, size.width, size.height};
    };

    const Rect asked = placed(
        {keepsWidth ? frame.width : std::abs(travel.x), keepsHeight ? frame.height : std::abs(travel.y)});
    const Rect bounds = image.bounds();
    // Going through placed() again anchors the clipped size at the fixed point and restores the
    // ratio. In a free drag from {100, 100} to {40, 130}, bounds that begin at x = 50 cut the
    // width from 60 to 50, and the frame runs from 50 to 100.
    const Rect clipped =
        placed({std::max(0.0, std::min(asked.maxX(), bounds.maxX()) - std::max(asked.x, bounds.x)),
                std::max(0.0, std::min(asked.maxY(), bounds.maxY()) - std::max(asked.y, bounds.y))});
    if (validateCropFrame(clipped, image))
        return clipped;
    return getMaxCropRect(clipped, drag, image).value_or(frame);
}

Rect cropMoving(const Rect& frame, Point origin, const TurnedImage& image)
{
    const Rect asked = frame.translated(origin - frame.origin());
    // A frame too large for the outline is pushed from opposite edges at once and still sticks
    // out, so the pushed frame has to be checked.
    const Rect pushed = asked.translated(PushInsideOffset(CornersOf(asked), image.outline(), image.angle));
    return validateCropFrame(pushed, image) ? pushed : frame;
}

} // namespace CropFitting

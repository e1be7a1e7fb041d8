/*
 * Answers what the crop frame needs to know about points, segments and turned rectangles: where
 * lines cross, on which side of an edge a point lies, and what shift brings a frame back inside an
 * outline. The side tests rest on the sign of Cross, which is positive to the left of a direction
 * because y grows upwards. Corners and edges share one clockwise order, and OutsideCorrection
 * pairs them by index, so a change to the order in CornersOf or EdgesOf also affects
 * LeftmostCornerIndex and the callers.
 */
#include "Views/PreviewPain/Geometry/CropGeometry.h"

#include <numbers>

namespace CropGeometry {
namespace {

bool coincide(Point a, Point b)
{
    return Distance(a, b) < kTolerance;
}

bool straddles(Segment segment, Segment line)
{
    // The product is negative when the ends lie on opposite sides of the endless line and 0 when
    // one touches it. A `line` without length also gives 0 and so passes.
    return Cross(line.direction(), segment.from - line.from) *
               Cross(line.direction(), segment.to - line.from) <
           kTolerance;
}

} // namespace

double Dot(Point a, Point b)
{
    return a.x * b.x + a.y * b.y;
}

double Cross(Point a, Point b)
{
    return a.x * b.y - a.y * b.x;
}

double Distance(Point a, Point b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

Point RotateClockwise(Point point, double degrees)
{
    double sine = std::sin(degrees * std::numbers::pi / 180);
    double cosine = std::cos(degrees * std::numbers::pi / 180);
    // The computed cosine of 90 degrees is about 6e-17 rather than 0. Rounding makes {0, 1} turned
    // by 90 land on {1, 0} exactly.
    if (std::fmod(degrees, 90) == 0) {
        sine = std::round(sine);
        cosine = std::round(cosine);
    }
    return {cosine * point.x + sine * point.y, cosine * point.y - sine * point.x};
}

bool IsParallel(Segment a, Segment b)
{
    return std::abs(Cross(a.direction(), b.direction())) < kTolerance;
}

bool IsPointOnSegment(Segment segment, Point point)
{
    const Point direction = segment.direction();
    return std::abs(Cross(direction, point - segment.from)) < kTolerance &&
           Dot(direction, point - segment.from) > -kTolerance &&
           Dot(direction, segment.to - point) > -kTolerance;
}

bool IsPointBetween(Segment segment, Point point)
{
    // A point 0.002 beside the middle of a segment 1000 long adds only about 8e-9 to the path and
    // passes. IsPointOnSegment compares distance times length, so there it would allow only 1e-11.
    return Distance(segment.from, point) + Distance(point, segment.to) <
           Distance(segment.from, segment.to) + kTolerance;
}

double DistancePointToSegment(Segment segment, Point point)
{
    const Point direction = segment.direction();
    // A segment without length always ends here, since its dot product is 0, so the division below
    // never meets a zero length.
    if (Dot(direction, point - segment.from) < kTolerance)
        return Distance(point, segment.from);
    if (Dot(direction, segment.to - point) < kTolerance)
        return Distance(point, segment.to);
    return std::abs(Cross(direction, point - segment.from)) / Distance(segment.from, segment.to);
}

bool SegmentsIntersect(Segment a, Segment b)
{
    return straddles(a, b) && straddles(b, a);
}

Point SegmentCrossPoint(Segment segment, Segment line)
{
    const double before = std::abs(Cross(line.direction(), segment.from - line.from));
    const double after = std::abs(Cross(line.direction(), segment.to - line.from));
    if (before + after == 0)
        return segment.from;
    return segment.from + segment.direction() * (before / (before + after));
}

Point LineCrossPoint(Segment a, Segment b)
{
    // Both lines are taken as endless. They must not be parallel, or the divisor is 0.
    return a.from +
           a.direction() * (Cross(b.direction(), b.from - a.from) / Cross(b.direction(), a.direction()));
}

std::optional<Point> calcIntersection_ls(Segment a, Segment b)
{
    const auto pointIf = [](bool condition, Point point) {
        return condition ? std::optional(point) : std::nullopt;
    };
    const bool isPointA = coincide(a.from, a.to);
    const bool isPointB = coincide(b.from, b.to);
    // Segments without length are handled first, because SegmentsIntersect alone would accept them
    // too easily: their direction is zero, and one of its two tests then passes whatever the
    // position.
    if (isPointA)
        return pointIf(isPointB ? coincide(a.from, b.from) : IsPointOnSegment(b, a.from), a.from);
    if (isPointB)
        return pointIf(IsPointOnSegment(a, b.from), b.from);
    for (const Point end : {a.from, a.to}) {
        if (coincide(end, b.from) || coincide(end, b.to))
            return end;
    }
    return pointIf(SegmentsIntersect(a, b), SegmentCrossPoint(a, b));
}

double AngleFromEdge(Segment edge, Point vector)
{
    return std::atan2(Cross(edge.direction(), vector), Dot(edge.direction(), vector));
}

Quad CornersOf(const Plane::Rect& rect)
{
    return {{{rect.x, rect.maxY()}, {rect.maxX(), rect.maxY()}, {rect.maxX(), rect.y}, {rect.x, rect.y}}};
}

std::array<Segment, 4> EdgesOf(const Quad& quad)
{
    return {{{quad[0], quad[1]}, {quad[1], quad[2]}, {quad[2], quad[3]}, {quad[3], quad[0]}}};
}

Point QuadCenter(const Quad& quad)
{
    return SegmentCrossPoint({quad[0], quad[2]}, {quad[1], quad[3]});
}

void ClearQuad(Quad& quad)
{
    quad.fill({});
}

std::size_t LeftmostCornerIndex(double degrees)
{
    // The ranges include their upper ends to settle ties. At 0 the two left corners are level and
    // the top left, 0, is the upper; at 30 the bottom left, 3, swings out furthest; at 90 it ties
    // with the bottom right and is the upper. This holds for angles above -270 and up to 180.
    if (degrees <= -180 || degrees > 90)
        return 2;
    if (degrees <= -90)
        return 1;
    return degrees <= 0 ? 0 : 3;
}

Quad RotatedBoundingQuad(const Quad& quad, double degrees)
{
    const Point center = QuadCenter(quad);
    // Turning the corners back by the angle makes the picture's sides upright, so a plain minimum
    // and maximum find the box, which is then turned forward again.
    Point low = RotateClockwise(quad[0] - center, -degrees);
    Point high = low;
    for (const Point corner : quad) {
        const Point upright = RotateClockwise(corner - center, -degrees);
        low = {std::min(low.x, upright.x), std::min(low.y, upright.y)};
        high = {std::max(high.x, upright.x), std::max(high.y, upright.y)};
    }

    Quad box = CornersOf(Plane::Rect::spanning(low, high));
    std::rotate(box.begin(), box.begin() + LeftmostCornerIndex(degrees), box.end());
    for (Point& corner : box)
        corner = RotateClockwise(corner, degrees) + center;
    return box;
}

Point OutsideCorrection(const Quad& box, const Quad& outline)
{
    const std::array<Segment, 4> edges = EdgesOf(outline);
    const std::array<Segment, 4> sides = EdgesOf(box);
    Point shift;
    for (std::size_t index = 0; index < edges.size(); ++index) {
        // The box's next side starts at the corner to test and runs at right angles to this edge.
        const Segment track = sides[(index + 1) % sides.size()];
        // Only a corner beyond the edge adds to the shift, and it slides along its own side, so
        // the corrections for neighbouring edges do not disturb each other. With a top edge at y =
        // 100 and a box reaching 110, this adds {0, -10}.
        if (AngleFromEdge(edges[index], track.from - edges[index].from) > 0)
            shift = shift + LineCrossPoint(edges[index], track) - track.from;
    }
    return shift;
}

Point PushInsideOffset(const Quad& crop, const Quad& outline, double degrees)
{
    // A crop without width or height can leave a track with no direction and so a shift that is
    // not a number. validateCropFrame refuses the frame that results.
    return OutsideCorrection(RotatedBoundingQuad(crop, degrees), outline);
}

} // namespace CropGeometry

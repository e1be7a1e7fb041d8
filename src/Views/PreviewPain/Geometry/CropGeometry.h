#pragma once

#include "Views/PreviewPain/Geometry/Plane.h"

#include <array>
#include <optional>

// The plane geometry under the crop frame. Nothing here keeps state, allocates or fails.
namespace CropGeometry {

using Plane::Point;

// Four corners. An outline runs clockwise, so its inside lies to the right of every edge.
using Quad = std::array<Point, 4>;

struct Segment {
    Point from;
    Point to;

    Point direction() const { return to - from; }
};

// Absolute: it is not scaled by the lengths involved.
constexpr double kTolerance = 1e-8;

double Dot(Point a, Point b);
double Cross(Point a, Point b);
double Distance(Point a, Point b);

// About the origin. Exact at the multiples of 90 degrees.
Point RotateClockwise(Point point, double degrees);

bool IsParallel(Segment a, Segment b);
bool IsPointOnSegment(Segment segment, Point point);
// By the detour through the point, which forgives far more than IsPointOnSegment does.
bool IsPointBetween(Segment segment, Point point);
double DistancePointToSegment(Segment segment, Point point);

// Touching counts, and so do two segments on one line, even when they lie apart.
bool SegmentsIntersect(Segment a, Segment b);
// Where `segment` meets the line through `line`, given that it does; its start when it lies on that line.
Point SegmentCrossPoint(Segment segment, Segment line);
Point LineCrossPoint(Segment a, Segment b);
// Where two segments meet. Either may have no length.
std::optional<Point> calcIntersection_ls(Segment a, Segment b);

// The angle from the edge's direction to the vector, positive towards the outside of an outline.
double AngleFromEdge(Segment edge, Point vector);

// Clockwise from the top left.
Quad CornersOf(const Plane::Rect& rect);
std::array<Segment, 4> EdgesOf(const Quad& quad);
Point QuadCenter(const Quad& quad);
void ClearQuad(Quad& quad);

// Which of CornersOf() is the leftmost (of two, the upper) once the rectangle is turned clockwise by the
// angle. Decided by the angle, because comparing coordinates breaks the ties by rounding.
std::size_t LeftmostCornerIndex(double degrees);

// The smallest rectangle around the quad whose sides follow a picture turned by the angle, its corners in
// the order of that picture's outline.
Quad RotatedBoundingQuad(const Quad& quad, double degrees);
// The shift that brings each side of `box` back onto the outline's edge of the same index.
Point OutsideCorrection(const Quad& box, const Quad& outline);
Point PushInsideOffset(const Quad& crop, const Quad& outline, double degrees);

} // namespace CropGeometry

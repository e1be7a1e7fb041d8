/*
 * Maps between the document and a picture turned about its centre. The way out turns a point and
 * then adds the centre; the way back takes the centre off first and then turns by the opposite
 * angle, and the hit test relies on it.
 */
#include "Views/PreviewPain/Geometry/TurnedImage.h"

using namespace CropGeometry;
using Plane::Rect;

Quad TurnedImage::outline() const
{
    Quad corners = CornersOf(Rect::around({}, size));
    std::rotate(corners.begin(), corners.begin() + LeftmostCornerIndex(angle), corners.end());
    for (Point& corner : corners)
        corner = RotateClockwise(corner, angle) + center;
    return corners;
}

Rect TurnedImage::bounds() const
{
    // The picture's two edges as turned vectors; their extents add up, so 400 x 300 at 90 degrees
    // gives a box of 300 x 400.
    const Point across = RotateClockwise({size.width, 0}, angle);
    const Point up = RotateClockwise({0, size.height}, angle);
    return Rect::around(center, {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

Point TurnedImage::toUnturned(Point point) const
{
    return RotateClockwise(point - center, -angle) + size.half();
}

bool TurnedImage::contains(Point point) const
{
    return Rect{0, 0, size.width, size.height}.contains(toUnturned(point));
}

TurnedImage TurnedImage::turnedAbout(Point pivot, double newAngle) const
{
    // The centre circles the pivot by the change of angle, so the spot of the picture under the
    // pivot stays there.
    return {pivot + RotateClockwise(center - pivot, newAngle - angle), size, newAngle};
}

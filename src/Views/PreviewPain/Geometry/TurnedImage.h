#pragma once

#include "Views/PreviewPain/Geometry/CropGeometry.h"

// Where a picture lies in the document: a rectangle turned about its centre.
struct TurnedImage {
    Plane::Point center;
    // Before the turn.
    Plane::Size size;
    // Degrees, clockwise, from -180 to 180.
    double angle = 0;

    // Clockwise from the leftmost corner.
    CropGeometry::Quad outline() const;
    Plane::Rect bounds() const;

    // Measured along the picture's own edges, from its bottom left corner.
    Plane::Point toUnturned(Plane::Point point) const;
    bool contains(Plane::Point point) const;

    TurnedImage turnedAbout(Plane::Point pivot, double newAngle) const;
};

#pragma once

#include "simulator/picture/Bitmap.h"

namespace Simulator {

struct Rectangle {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// What an Exif orientation of 1 to 8 makes of a stored picture.
Size uprightSize(Size stored, int orientation);
Bitmap upright(Bitmap stored, int orientation);

/// The orientation that shows a picture turned clockwise by further quarter turns.
int turnedOrientation(int orientation, int quarterTurns);

/// A part of the picture, scaled to the size.
Bitmap resample(Bitmap source, Rectangle part, Size size);

/// The extent of a picture that is turned by so many degrees.
struct BoundingBox {
    BoundingBox(Size picture, double degrees);

    double cosine;
    double sine;
    double width;
    double height;
};

/// Turns the picture clockwise and cuts out an area of its bounding box. Where the area overhangs the
/// picture, the edge is repeated. Quarter turns copy the pixels exactly.
Bitmap turnAndCut(const Bitmap& source, double degrees, Rectangle area);

} // namespace Simulator

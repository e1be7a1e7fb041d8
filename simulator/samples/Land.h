#pragma once

#include "simulator/samples/Canvas.h"

#include <functional>

// Ground and water.
namespace Simulator::Samples {

/// A landscape in perspective, lit from the left. Places on it are x to the right and z into the distance.
struct Terrain {
    float horizon;
    float eyeHeight;
    float nearest;
    float farthest;
    std::function<float(float x, float z)> height;
    /// `level` is 1 on flat ground and 0 on a cliff.
    std::function<Color(float x, float z, float height, float level)> ground;
    float sunSlope;
    QRgb sunlight;
    QRgb skylight;
    QRgb haze;
    float visibility;
};

void terrain(Canvas& canvas, const Terrain& land);

/// The height on the canvas of a crest or a shore, for each x.
using Outline = std::function<float(float x)>;

Outline rough(Canvas& canvas, float level, float height, float frequency);
Outline rolling(Canvas& canvas, float level, float height);

/// Fills what lies under the outline, fading from one colour to the other over the depth.
void ridge(Canvas& canvas, const Outline& outline, Color crest, Color foot, float depth);

/// Mirrors what stands above the level in water below it.
void water(Canvas& canvas, float level, float waves, QRgb deep);

} // namespace Simulator::Samples

/*
 * Counts the pixels down evenly: after 75 of 150 ms, an area 800 wide has 400 left.
 */
#include "Views/PreviewPain/Geometry/PushSlide.h"

#include <algorithm>
#include <cmath>

namespace PushSlide {

int distanceLeft(std::chrono::nanoseconds elapsed, int areaWidth)
{
    // Clamped, so that a late frame gives 0 and never a negative distance.
    const double done = std::clamp(
        std::chrono::duration<double>(elapsed) / std::chrono::duration<double>(kDuration), 0.0, 1.0);
    return static_cast<int>(std::lround(areaWidth * (1 - done)));
}

} // namespace PushSlide

#pragma once

#include "Views/PreviewPain/PreviewCodes.h"

#include <optional>

namespace ZoomTable {

// None for fit, which is also what an unknown id stands for.
std::optional<double> fixedScale(int zoomID);

// The zoom one step on. From fit that is the nearest fixed scale on that side of `fitScale`. A step never
// leads to fit, and one past either end of the table stays where it is.
int steppedZoom(int zoomID, double fitScale, ZoomStep step);

} // namespace ZoomTable

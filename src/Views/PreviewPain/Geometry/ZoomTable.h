#pragma once

#include "Views/PreviewPain/PreviewCodes.h"

#include <optional>

namespace ZoomTable {

// The row of the zoom in the table, which runs from the largest scale to the smallest with fit last; -1
// for an id that is not in it.
int getScaleTblIndex(int zoomID);

// None for fit, which is also what an unknown id stands for.
std::optional<double> fixedScale(int zoomID);

// The first zoom away from fit at `fitScale`: the nearest fixed scale that is larger when zooming in, and
// the nearest that is not larger when zooming out. Fit itself when no fixed scale lies on that side; fit
// for a scale that is negative or not a number.
int adjustScaleValue(double fitScale, ZoomStep step);

// The zoom one step on. From fit that is adjustScaleValue(). A step never leads to fit, and one past
// either end of the table stays where it is.
int steppedZoom(int zoomID, double fitScale, ZoomStep step);

} // namespace ZoomTable

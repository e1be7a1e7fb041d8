#pragma once

#include "simulator/develop/Settings.h"
#include "simulator/picture/Bitmap.h"

namespace Simulator {

/// The parameters for which a pixel's place or its neighbours matter: noise reduction, smooth skin, clarity,
/// sharpness, Tessaline and grain. The picture is RGB.
void applyFilters(Bitmap& picture, const Settings& settings);

} // namespace Simulator

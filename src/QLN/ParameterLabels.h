#pragma once

#include "QLN/RawParameter.h"

#include <optional>
#include <string>

// The wording of the camera's menus, as the test-event log writes it. A code without one gives nothing.
namespace ParameterLabels {

using Text = std::optional<std::string>;

// For white balance this is the mode, for monochromatic colour either value.
Text ValueLabel(RawParameter parameter, int64_t code);
Text TemperatureLabel(int64_t kelvin);
Text ShiftLabel(int64_t shift);

} // namespace ParameterLabels

#pragma once

#include "simulator/camlink/device/Object.h"

#include <string_view>

// Where the camera's pictures come from. Each function throws DamagedFile for a RAW file that it cannot read.
namespace Simulator::Ptp {

inline constexpr std::size_t kRawSettingsSize = 625;

/// A JPEG file of the test chart that the camera looks at.
Object takePicture(int number, const std::string& model);

/// The settings block with which the RAW file comes out as it was shot.
std::string settingsAsShot(std::string_view kdw, std::string_view processorCode);

/// A setting that the processor does not know stays as shot. A draft is a JPEG file of at most screen size.
Object developRaw(int number, std::string_view kdw, std::string_view settings, bool draft);

} // namespace Simulator::Ptp

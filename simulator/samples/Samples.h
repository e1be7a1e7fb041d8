#pragma once

#include <string>
#include <vector>

namespace Simulator::Samples {

inline constexpr int kUsualLongSide = 3000;

/// Draws the sample pictures into the folder, on several threads, and returns their paths in order. A file
/// that is there already is left alone. Throws std::system_error.
std::vector<std::string> write(const std::string& folder, int longSide = kUsualLongSide);

} // namespace Simulator::Samples

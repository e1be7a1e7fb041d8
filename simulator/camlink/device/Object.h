#pragma once

#include <cstdint>
#include <string>

namespace Simulator::Ptp {

/// A picture that waits in the camera.
struct Object {
    std::string name;
    std::string bytes;
    std::string thumbnail;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t bitDepth = 24;
    std::uint16_t association = 0;
};

} // namespace Simulator::Ptp

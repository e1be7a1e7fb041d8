#pragma once

#include <array>
#include <cstdint>

namespace Simulator {

using Rgb = std::array<float, 3>;

enum class Palette { Color, Grey, Toned };

/// The look of a Stockmode.
struct Stockmode {
    Palette palette;
    float saturation;
    float contrast; // 0 leaves the tones alone.
    float fade;     // How far black is lifted.
    Rgb brightness; // What each channel adds to brightness: the colour filter of a monochrome mode.
    Rgb shadowTint;
    Rgb highlightTint;
};

/// The code is one of QDEV_STOCKMODE_*.
const Stockmode& stockmode(std::int64_t code);

} // namespace Simulator

/*
 * Defines the picture buffer that the processing steps share: a size, a channel count and one
 * vector that owns the samples.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Simulator {

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

/// Rows of interleaved samples, top down and without padding. The channels are grey, RGB or CMYK.
template <typename Sample>
struct Raster {
    // `samples` is sized with `rowLength()`, so `width`, `height` and `channels` must stay
    // declared before it.
    Raster(Size size, int channelCount = 3)
        : width(size.width), height(size.height), channels(channelCount), samples(rowLength() * height)
    {
    }

    Size size() const { return {width, height}; }
    std::size_t rowLength() const { return static_cast<std::size_t>(width) * channels; }
    // Coordinates are not checked; callers must keep them inside the picture, as the blur does by
    // clamping its rows.
    Sample* pixel(int x, int y) { return samples.data() + y * rowLength() + x * channels; }
    const Sample* pixel(int x, int y) const { return samples.data() + y * rowLength() + x * channels; }

    int width;
    int height;
    int channels;
    std::vector<Sample> samples;
};

using Bitmap = Raster<std::uint8_t>;
using DeepBitmap = Raster<std::uint16_t>;

} // namespace Simulator

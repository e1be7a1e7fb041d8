#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

// Repeatable irregularity: the same place always gives the same value. Inline, since it runs for every pixel.
namespace Simulator::Samples {

/// From 0 at `from` to 1 at `to`, with soft ends. `from` may be the larger.
inline float ease(float from, float to, float value)
{
    const float t = std::clamp((value - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

template <typename Value>
Value mix(const Value& from, const Value& to, float share)
{
    return from + (to - from) * share;
}

/// 0 to 1, unrelated from one grid point to the next.
inline float hash(int x, int y)
{
    std::uint32_t bits =
        static_cast<std::uint32_t>(x) * 0x8DA6B343u + static_cast<std::uint32_t>(y) * 0xD8163841u;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    bits = (bits ^ bits >> 12) * 0x297A2D39u;
    return static_cast<float>(static_cast<int>(bits >> 8)) / (1 << 24);
}

/// 0 to 1, in smooth swells about one unit wide.
inline float noise(float x, float y)
{
    const int column = static_cast<int>(x) - (x < 0);
    const int row = static_cast<int>(y) - (y < 0);
    const float right = x - static_cast<float>(column);
    const float down = y - static_cast<float>(row);
    const float across = right * right * (3 - 2 * right);
    return mix(mix(hash(column, row), hash(column + 1, row), across),
               mix(hash(column, row + 1), hash(column + 1, row + 1), across), down * down * (3 - 2 * down));
}

/// About 0 to 1: layers of ever finer noise, each turned so that no grid shows.
inline float fractal(float x, float y, int layers)
{
    float sum = 0.5f;
    float weight = 0.5f;
    for (int layer = 0; layer < layers; ++layer, weight /= 2) {
        sum += weight * (noise(x, y) - 0.5f);
        const float turned = 1.6f * x - 1.2f * y + 3.1f;
        y = 1.2f * x + 1.6f * y + 7.7f;
        x = turned;
    }
    return sum;
}

/// About 0 to 1, with sharp crests and smooth valleys.
inline float crags(float x, float y, int layers)
{
    float sum = 0;
    float weight = 0.55f;
    float crest = 1;
    for (int layer = 0; layer < layers; ++layer, weight *= 0.48f) {
        const float fold = 1 - std::abs(2 * noise(x, y) - 1);
        sum += weight * fold * fold * crest;
        crest = 0.45f + 0.55f * fold;
        const float turned = 1.6f * x - 1.2f * y + 3.1f;
        y = 1.2f * x + 1.6f * y + 7.7f;
        x = turned;
    }
    return sum;
}

} // namespace Simulator::Samples

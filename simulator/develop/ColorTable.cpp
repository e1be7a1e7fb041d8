#include "simulator/develop/ColorTable.h"

#include <algorithm>
#include <limits>

namespace Simulator {
namespace {

constexpr int kNodes = 25;
constexpr std::array<int, 3> kStrides = {kNodes * kNodes, kNodes, 1};

using Levels = int __attribute__((vector_size(16)));

float valueOfNode(int node)
{
    return static_cast<float>(node) / (kNodes - 1);
}

} // namespace

ColorTable::ColorTable(const Look& look)
{
    for (int channel = 0; channel < 3; ++channel) {
        for (int level = 0; level < 256; ++level) {
            const float place = look.expose(channel, static_cast<float>(level) / 255) * (kNodes - 1);
            const int node = std::min(static_cast<int>(place), kNodes - 2);
            m_coordinates[channel][level] = {node * kStrides[channel], place - static_cast<float>(node)};
        }
    }
    m_cube.reserve(kNodes * kStrides[0]);
    for (int index = 0; index < kNodes * kStrides[0]; ++index) {
        const Rgb color = look.render({valueOfNode(index / kStrides[0]), valueOfNode(index / kNodes % kNodes),
                                       valueOfNode(index % kNodes)});
        m_cube.push_back(Color{color[0], color[1], color[2], 0});
    }
}

Bitmap ColorTable::apply(Bitmap picture) const
{
    map(picture, picture.samples.data());
    return picture;
}

DeepBitmap ColorTable::applyDeep(const Bitmap& picture) const
{
    DeepBitmap result(picture.size());
    map(picture, result.samples.data());
    return result;
}

template <typename Sample>
void ColorTable::map(const Bitmap& picture, Sample* result) const
{
    constexpr float kWhite = std::numeric_limits<Sample>::max();
    const Color* cube = m_cube.data();
    const std::uint8_t* end = picture.samples.data() + picture.samples.size();
    for (const std::uint8_t* pixel = picture.samples.data(); pixel != end; pixel += 3) {
        const Coordinate red = m_coordinates[0][pixel[0]];
        const Coordinate green = m_coordinates[1][pixel[1]];
        const Coordinate blue = m_coordinates[2][pixel[2]];

        const Color* corner = cube + red.offset + green.offset + blue.offset;
        const auto alongBlue = [&](const Color* node) {
            return node[0] + (node[1] - node[0]) * blue.fraction;
        };
        const auto alongGreen = [&](const Color* node) {
            const Color near = alongBlue(node);
            return near + (alongBlue(node + kStrides[1]) - near) * green.fraction;
        };
        const Color near = alongGreen(corner);
        const Color color = near + (alongGreen(corner + kStrides[0]) - near) * red.fraction;

        const Levels levels = __builtin_convertvector(color * kWhite + 0.5f, Levels);
        for (int channel = 0; channel < 3; ++channel)
            *result++ = static_cast<Sample>(levels[channel]);
    }
}

} // namespace Simulator

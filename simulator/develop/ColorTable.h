#pragma once

#include "simulator/develop/Look.h"
#include "simulator/picture/Bitmap.h"

namespace Simulator {

/// A Look as look-up tables: one for each channel, which leads into a cube of sampled colours.
class ColorTable {
public:
    explicit ColorTable(const Look& look);

    Bitmap apply(Bitmap picture) const;
    DeepBitmap applyDeep(const Bitmap& picture) const;

private:
    // Four lanes make each step of the interpolation one instruction.
    using Color = float __attribute__((vector_size(16)));

    /// A place along one edge of the cube.
    struct Coordinate {
        int offset;
        float fraction;
    };

    template <typename Sample>
    void map(const Bitmap& picture, Sample* result) const;

    std::array<std::array<Coordinate, 256>, 3> m_coordinates{};
    std::vector<Color> m_cube;
};

} // namespace Simulator

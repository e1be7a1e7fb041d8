#pragma once

#include "simulator/picture/Bitmap.h"

#include <string>
#include <string_view>

namespace Simulator {

inline constexpr std::int64_t kMostPixels = 200'000'000;

enum class Channels { Rgb, AsStored };
enum class Chroma { Halved, Full };

/// The picture as stored, smaller by a divisor of 1, 2, 4 or 8. Throws DamagedFile, also where a viewer would
/// fill the missing part with grey.
Bitmap decodeJpeg(std::string_view jpeg, Channels channels = Channels::Rgb, int divisor = 1);

/// A baseline JPEG file without metadata; `withSegments` adds that.
std::string encodeJpeg(const Bitmap& bitmap, int quality, Chroma chroma = Chroma::Halved);

} // namespace Simulator

#pragma once

#include "simulator/picture/Exif.h"

namespace Simulator {

/// An uncompressed RGB TIFF file with all of the tags. It is written from `Exif` because libtiff takes only
/// the tags that it knows.
std::string encodeTiff(const Bitmap& bitmap, const Exif& exif);
std::string encodeTiff(const DeepBitmap& bitmap, const Exif& exif);

} // namespace Simulator

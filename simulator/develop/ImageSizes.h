#pragma once

#include "simulator/picture/Bitmap.h"

// The codes QDEV_IMAGESIZE_*: each is a shape, long side to short side, and a scale.
namespace Simulator {

std::vector<std::int64_t> imageSizeCodes();

/// The large size whose shape is nearest to the picture's. It stands for the whole picture.
std::int64_t wholeImageSize(Size picture);

/// The largest part of the picture that has the code's shape.
Size shapedSize(Size picture, std::int64_t code);

/// What the code's L, M or S makes of a size.
Size scaledSize(Size shaped, std::int64_t code);

} // namespace Simulator

#pragma once

#include "Platform/Gui/ImageDecoder.h"

#include <optional>

namespace Platform {

// Decodes a whole JPEG of one or three components at full size straight into Format_RGB888, with the
// decoder's usual accuracy (the slow integer DCT and smooth chroma upsampling), so that its pixels are
// those of every other full-size decode here. Any thread. Nothing when the file is of another colour space
// (CMYK, YCCK), which the caller decodes another way; a null image with the error when it cannot be decoded.
// With `take`, the rows go there a band at a time instead, and the result has no image.
std::optional<DecodedImage> decodePackedJpeg(std::span<const std::uint8_t> bytes,
                                             const std::function<bool()>& isWanted,
                                             const RowBands* take = nullptr);

} // namespace Platform

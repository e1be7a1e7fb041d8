#pragma once

#include <QImage>
#include <QImageIOHandler>

#include <cstdint>
#include <functional>
#include <span>

// Decodes JPEG and TIFF bytes for display. Any thread but the main one, which must not wait that long.
namespace Platform {

constexpr std::int64_t kMaxDecodedPixels = 200'000'000;

enum class DecodeError { None, UnknownFormat, TooLarge, Damaged, Cancelled };

struct DecodeOptions {
    // When positive, a picture with a longer edge is reduced to this many pixels. None is enlarged.
    int maxEdge = 0;
    bool applyOrientation = true;
    // Asked before each read of the bytes. Once it answers false the decode stops, with Cancelled, so that a
    // picture nobody waits for any longer does not keep a core busy.
    std::function<bool()> isWanted;
};

struct DecodedImage {
    // Format_RGB32, or Format_ARGB32_Premultiplied for a picture with transparency. Null after an error.
    QImage image;
    // The size that `image` would have had without reduction.
    QSize fullSize;
    DecodeError error = DecodeError::None;
    // What sets the stored picture upright, whether it was applied or not.
    QImageIOHandler::Transformations orientation = QImageIOHandler::TransformationNone;

    explicit operator bool() const { return error == DecodeError::None; }
};

DecodedImage decodeImage(std::span<const std::uint8_t> bytes, const DecodeOptions& options = {});

// The picture as the file stores it: at full size, not turned (`orientation` tells how to), with the depth
// of the file. A JPEG of one or three components comes as Format_RGB888, decoded straight into it, so that
// its pixels take three bytes each and are never held twice; any other picture in the format that the
// decoder chose. `isWanted` as in DecodeOptions.
DecodedImage decodeStoredImage(std::span<const std::uint8_t> bytes,
                               const std::function<bool()>& isWanted = {});

// Rows of a picture, as wide as it and `top` rows below its top.
using RowBands = std::function<void(const QImage& rows, int top)>;

// As decodeStoredImage, but hands the picture to `take` one band of rows at a time, top to bottom, and keeps
// none of it, so that a JPEG is never held whole; any other picture comes in one band. The result has no
// image.
DecodedImage readStoredImage(std::span<const std::uint8_t> bytes, const std::function<bool()>& isWanted,
                             const RowBands& take);

// The upright size from the header alone, which is quick enough for the main thread. Empty for bytes that
// can already be seen not to decode.
QSize readImageSize(std::span<const std::uint8_t> bytes);

} // namespace Platform

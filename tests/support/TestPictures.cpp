/*
 * Draws a picture from its description and encodes it as JPEG, KDW or TIFF, with the Exif data
 * that the description asks for. The bytes functions build on one another, a KDW wrapping the JPEG
 * made from the same picture, and the write functions store their result and hand back the path.
 */
#include "support/TestPictures.h"

#include "simulator/camera/Shot.h"
#include "simulator/picture/JpegCodec.h"
#include "simulator/picture/JpegSegments.h"
#include "simulator/picture/KdwContainer.h"
#include "simulator/picture/TiffEncoder.h"
#include "support/Sandbox.h"

#include <algorithm>
#include <random>

namespace Testing {
namespace {

Simulator::Bitmap draw(const Picture& picture)
{
    constexpr std::uint32_t kQuarters[2][2] = {{kTopLeftColor, kTopRightColor},
                                               {kBottomLeftColor, kBottomRightColor}};
    Simulator::Bitmap bitmap({picture.width, picture.height});
    // Seeded alike at each call, so the same description draws the same pixels.
    std::minstd_rand random;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Multiplying by 4 avoids rounded quarters: at 96 by 64 the patch covers x from 24 to
            // 71 and y from 16 to 47.
            const bool isInPatch = picture.patch && 4 * x >= picture.width && 4 * x < 3 * picture.width &&
                                   4 * y >= picture.height && 4 * y < 3 * picture.height;
            // The patch wins over the single colour, which wins over the quarters. The comparisons
            // pick row and column: at width 96 the right half starts at x = 48.
            const std::uint32_t color =
                isInPatch
                    ? *picture.patch
                    : picture.color.value_or(kQuarters[2 * y >= picture.height][2 * x >= picture.width]);
            // Climbs twice across the picture: at width 96 from -50 at x = 0 to 47 at x = 47, then
            // again from -50 at x = 48.
            const int slope = 200 * x / picture.width % 100 - 50;
            // The texture adds -8 to 8, drawn once per pixel so that the three channels shift
            // together. The patch gets none and stays flat.
            const int detail =
                picture.detailed && !isInPatch ? slope + static_cast<int>(random() % 17) - 8 : 0;
            for (int channel = 0; channel < 3; ++channel) {
                // Red comes first: 0xC04030 gives 192, 64 and 48. A blue of 48 with a detail of
                // -58 would be -10, hence the clamp below.
                const int level = static_cast<int>(color >> (16 - 8 * channel) & 0xFF) + detail;
                bitmap.pixel(x, y)[channel] = static_cast<std::uint8_t>(std::clamp(level, 0, 255));
            }
        }
    }
    return bitmap;
}

Simulator::Exif exifOf(const Picture& picture)
{
    // Without Exif a TIFF is still encoded with this empty record, whereas jpegBytes adds no
    // segment at all.
    if (!picture.hasExif)
        return {};
    const Simulator::Shot shot{.model = picture.model,
                               .dateTime = picture.dateTime,
                               .number = picture.shotNumber,
                               .orientation = picture.orientation,
                               .rating = picture.rating,
                               .favorites = picture.favorites,
                               .multiShotKind = picture.multiShotKind,
                               .frameNumber = picture.frameNumber,
                               .frameTotal = picture.frameTotal,
                               .metering = picture.exifMetering};
    return Simulator::recordShot(shot, {picture.width, picture.height});
}

std::string written(const std::string& path, const std::string& bytes)
{
    writeFile(path, bytes);
    return path;
}

} // namespace

std::string jpegBytes(const Picture& picture)
{
    const std::string jpeg = Simulator::encodeJpeg(draw(picture), 92);
    return picture.hasExif ? Simulator::withSegments(jpeg, Simulator::exifSegment(exifOf(picture))) : jpeg;
}

std::string kdwBytes(const Picture& picture)
{
    return Simulator::makeKdw(jpegBytes(picture), picture.rawBytes);
}

std::string tiffBytes(const Picture& picture, int bitsPerSample)
{
    const Simulator::Bitmap bitmap = draw(picture);
    // Any depth other than 8 gives 16 bits per sample.
    if (bitsPerSample == 8)
        return Simulator::encodeTiff(bitmap, exifOf(picture));
    Simulator::DeepBitmap deep(bitmap.size());
    // Multiplying by 0x101 repeats the byte, so that the full range is kept: 0xFF becomes 0xFFFF
    // and 0x80 becomes 0x8080.
    std::transform(bitmap.samples.begin(), bitmap.samples.end(), deep.samples.begin(),
                   [](std::uint8_t level) { return static_cast<std::uint16_t>(level * 0x101); });
    return Simulator::encodeTiff(deep, exifOf(picture));
}

std::string writeJpeg(const std::string& path, const Picture& picture)
{
    return written(path, jpegBytes(picture));
}

std::string writeKdw(const std::string& path, const Picture& picture)
{
    return written(path, kdwBytes(picture));
}

std::string writeTiff(const std::string& path, const Picture& picture, int bitsPerSample)
{
    return written(path, tiffBytes(picture, bitsPerSample));
}

} // namespace Testing

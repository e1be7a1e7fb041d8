/*
 * Builds a TIFF file from a serialized tag header and, right behind it, the samples as a single
 * strip. Both encoders share header(), which changes its own copy of the caller's tags, and differ
 * in the sample width. Samples of 16 bits must follow the byte order of the Exif data, since the
 * header is serialized from it.
 */
#include "simulator/picture/TiffEncoder.h"

namespace Simulator {
namespace {

constexpr std::uint16_t kUncompressed = 1;
constexpr std::uint16_t kPhotometricRgb = 2;
constexpr std::uint16_t kInterleaved = 1;

// Everything in front of the file's one strip.
std::string header(Exif tags, Size size, std::uint16_t bits, std::size_t stripSize)
{
    for (const Tag onlyInJpeg : {Tags::kYCbCrPositioning, Tags::kComponentsConfiguration,
                                 Tags::kPixelXDimension, Tags::kPixelYDimension})
        tags.remove(onlyInJpeg);
    tags.setLong(Tags::kImageWidth, size.width);
    tags.setLong(Tags::kImageLength, size.height);
    tags.setShorts(Tags::kBitsPerSample, {bits, bits, bits});
    tags.setShort(Tags::kCompression, kUncompressed);
    tags.setShort(Tags::kPhotometricInterpretation, kPhotometricRgb);
    tags.setShort(Tags::kSamplesPerPixel, 3);
    tags.setShort(Tags::kPlanarConfiguration, kInterleaved);
    tags.setLong(Tags::kRowsPerStrip, size.height);
    tags.setLong(Tags::kStripByteCounts, static_cast<std::uint32_t>(stripSize));

    // The offset is a field itself, so the header is measured with a stand-in for it.
    tags.setLong(Tags::kStripOffsets, 0);
    // Replacing one long by another leaves the size as it was, so a header measured at 1000 bytes
    // puts the strip at offset 1000.
    tags.setLong(Tags::kStripOffsets, static_cast<std::uint32_t>(tags.serialize().size()));
    return tags.serialize();
}

} // namespace

std::string encodeTiff(const Bitmap& bitmap, const Exif& exif)
{
    std::string file = header(exif, bitmap.size(), 8, bitmap.samples.size());
    file.append(reinterpret_cast<const char*>(bitmap.samples.data()), bitmap.samples.size());
    return file;
}

std::string encodeTiff(const DeepBitmap& bitmap, const Exif& exif)
{
    std::string file = header(exif, bitmap.size(), 16, 2 * bitmap.samples.size());
    std::size_t at = file.size();
    file.resize(at + 2 * bitmap.samples.size());
    // For big-endian files 0x1234 is written as 12 34: shifted by 8, then by 0. Otherwise the
    // shifts swap, giving 34 12.
    const int firstShift = exif.byteOrder() == ByteOrder::Big ? 8 : 0;
    for (const std::uint16_t sample : bitmap.samples) {
        file[at++] = static_cast<char>(sample >> firstShift);
        file[at++] = static_cast<char>(sample >> (8 - firstShift));
    }
    return file;
}

} // namespace Simulator

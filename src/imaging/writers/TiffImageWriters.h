#pragma once

#include "imaging/tiff/TiffStripWriter.h"
#include "imaging/writers/ExifImageWriter.h"

// Writes one uncompressed TIFF with Exif into an empty stream: Begin; tags; one Prepare operation; a
// thumbnail if wanted; one strip operation; End. WriteRGB bundles the three steps in the middle.
template <typename StripWriter>
class TiffImageWriter : public ExifImageWriter {
public:
    ImageStatus Begin();
    ImageStatus End();

    ImageStatus PrepareForSize(int32_t width, int32_t height);
    ImageStatus PrepareForBitmap(const Image_RGBBitmap* image);
    ImageStatus PrepareForImage(const void* dibOrPixelMap);

    // The GPS IFD must be filled before the Prepare operation, which then writes it already.
    ImageStatus WriteGpsIfd();

    ImageStatus WriteStripsFromRGB(const Image_RGBBitmap* image);
    ImageStatus WriteImageStrips(const void* dibOrPixelMap);
    ImageStatus WriteRGB(const Image_RGBBitmap* image, const Image_RGBBitmap* thumbnail);

protected:
    TiffImageWriter(ByteStream& destination, TiffByteOrder byteOrder, TagList ifd0Tags,
                    std::optional<TagList> exifTags);

    ImageStatus RequireBegun() const { return Require(m_stripWriter.has_value(), ImageStatus::WrongState); }
    ImageStatus PrepareAround(const std::function<ImageStatus()>& placeIfd0);
    ImageStatus Finish();

    std::optional<StripWriter> m_stripWriter;

private:
    TiffStream m_tiff;
    TiffByteOrder m_byteOrder;
};

template <typename StripWriter>
class BasicTiffRgbWriter : public TiffImageWriter<StripWriter> {
public:
    explicit BasicTiffRgbWriter(ByteStream& destination, TiffByteOrder byteOrder = TiffByteOrder::None,
                                std::optional<TagList> ifd0Tags = {}, std::optional<TagList> exifTags = {})
        : TiffImageWriter<StripWriter>(destination, byteOrder, ifd0Tags.value_or(ResolutionTags), exifTags)
    {
    }

    ImageStatus WriteStrips(const Image_RGBBitmap* image) { return this->WriteStripsFromRGB(image); }

    // A strip operation: it converts, and prepares nothing.
    ImageStatus WriteYCC(const Image_YCCImage* image);
};

using TiffRgbWriter = BasicTiffRgbWriter<RgbStripWriter>;
using TiffPlanarRgbWriter = BasicTiffRgbWriter<PlanarRgbStripWriter>;

// The picture's size is rounded up to the factors. Luma weights other than the default reach the file
// only if the caller adds their tag to IFD0.
class TiffYccWriter : public TiffImageWriter<YccStripWriter> {
public:
    explicit TiffYccWriter(ByteStream& destination, TiffByteOrder byteOrder = TiffByteOrder::None,
                           TagList ifd0Tags = {}, std::optional<TagList> exifTags = {})
        : TiffImageWriter(destination, byteOrder, ifd0Tags, exifTags)
    {
    }

    ImageStatus SetYCCParameters(uint16_t h, uint16_t v, ChromaPositioning positioning,
                                 const LumaCoefficients* coefficients);
    ImageStatus PrepareForYCC(const Image_YCCImage* image);
    ImageStatus WriteStrips(const Image_YCCImage* image);

    // Like WriteRGB.
    ImageStatus WriteYCC(const Image_YCCImage* image, const Image_RGBBitmap* thumbnail);
};

#pragma once

#include "imaging/image/CallerImages.h"
#include "imaging/image/Image_YCCImage.h"
#include "imaging/tiff/TiffIfd.h"

// Reads the picture that IFD1 describes, for the JPEG reader and the TIFF reader alike: RGB strips,
// YCbCr strips, or a JPEG stream. Without IFD1 the picture operations succeed and produce nothing.
class ExifThumbnail {
public:
    static constexpr uint32_t kLongestJpeg = 65535;

    explicit ExifThumbnail(const TiffIfd* ifd1) : m_ifd1(ifd1) {}

    // From the tag, else from the JPEG's frame header. The status says why a value is 0, if anything does.
    struct Dimension {
        uint32_t value = 0;
        ImageStatus status = ImageStatus::Ok;
    };
    Dimension GetWidth() const { return GetDimension(TiffTag::ImageWidth); }
    Dimension GetHeight() const { return GetDimension(TiffTag::ImageLength); }

    // For a JPEG thumbnail only. Without IFD1 these two fail.
    ImageStatus ReadJpeg(uint8_t* buffer, uint32_t size) const;
    ImageStatus DecodeJpeg(std::unique_ptr<Image_YCCImage>& image) const;

    // For an uncompressed thumbnail only.
    ImageStatus ReadStrips(std::unique_ptr<Image_RGBBitmap>& bitmap) const;

    ImageStatus ReadRgb(std::unique_ptr<Image_RGBBitmap>& bitmap) const;
    ImageStatus ReadYcc(std::unique_ptr<Image_YCCImage>& image, uint16_t subSamplingV) const;

    // These take YCC thumbnails as co-sited with BT.601 weights, whatever the directory says.
    ImageStatus ReadDib(uint8_t* buffer, uint32_t size) const;
    ImageStatus ReadPixels(const Image_PixelMap* map) const;

private:
    enum class Kind { Rgb, YCbCr, Jpeg };

    Dimension GetDimension(uint16_t tag) const;
    ImageStatus ReadKind(Kind& kind) const;
    ImageStatus ReadOptionalLong(uint16_t tag, uint32_t& value) const;
    ImageStatus LoadJpeg(std::vector<uint8_t>& bytes) const;
    ImageStatus ReadAsStored(Kind kind, std::unique_ptr<Image_YCCImage>& image) const;
    ImageStatus ReadInto(Kind kind, Image_RGBBitmap& bitmap) const;

    const TiffIfd* m_ifd1;
};

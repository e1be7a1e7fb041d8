#pragma once

#include "imaging/exif/ExifIfdSet.h"
#include "imaging/exif/ExifThumbnail.h"
#include "imaging/tiff/TiffStripReader.h"

// Reads a TIFF file: its directories, and its picture if that is uncompressed 8-bit RGB or YCbCr.
// The picture operations need the Exif IFD; the strip readers over ifd0 do without it.
class TiffExifReader : public ExifIfdSet {
public:
    explicit TiffExifReader(ByteStream& stream) : ExifIfdSet(stream), m_tiff(stream) {}
    TiffExifReader(const TiffExifReader&) = delete;
    TiffExifReader& operator=(const TiffExifReader&) = delete;

    // One of these, once.
    ImageStatus ParseExif() { return Parse(m_tiff, false); }
    ImageStatus ParseTiff() { return Parse(m_tiff, true); }

    bool IsRgb() const { return HasPhotometric(Photometric::Rgb); }
    bool IsYcc() const { return HasPhotometric(Photometric::YCbCr); }
    int16_t GetWidth() const
    {
        return ifd0 ? static_cast<int16_t>(Dimension(TiffTag::ImageWidth)) : kNotParsed;
    }
    int16_t GetHeight() const
    {
        return ifd0 ? static_cast<int16_t>(Dimension(TiffTag::ImageLength)) : kNotParsed;
    }

    ImageStatus ReadImage(std::unique_ptr<Image_RGBBitmap>& bitmap) const;
    ImageStatus ReadYccImage(std::unique_ptr<Image_YCCImage>& image) const;
    ImageStatus ReadDib(uint8_t* buffer, uint32_t size) const;
    ImageStatus ReadPixels(const Image_PixelMap* map) const;

    // Band by band. After the last band, or a failure, the next call starts at the top.
    ImageStatus ReadRgbRows(std::unique_ptr<Image_RGBBitmap>& band, uint32_t maximumRows);
    ImageStatus ReadYccRows(std::unique_ptr<Image_YCCImage>& band, uint32_t maximumRows);

    // The thumbnail: see ExifThumbnail. A damaged JPEG gives the number of its status in place of a size.
    uint32_t GetThumbnailWidth() const;
    uint32_t GetThumbnailHeight() const;
    ImageStatus ReadThumbnailJpeg(uint8_t* buffer, uint32_t size) const
    {
        return Thumbnail().ReadJpeg(buffer, size);
    }
    ImageStatus DecodeThumbnailJpeg(std::unique_ptr<Image_YCCImage>& image) const
    {
        return Thumbnail().DecodeJpeg(image);
    }
    ImageStatus ReadThumbnailRgb(std::unique_ptr<Image_RGBBitmap>& bitmap) const
    {
        return Thumbnail().ReadRgb(bitmap);
    }
    ImageStatus ReadThumbnailYcc(std::unique_ptr<Image_YCCImage>& image, uint16_t subSamplingV) const
    {
        return Thumbnail().ReadYcc(image, subSamplingV);
    }
    ImageStatus ReadThumbnailDib(uint8_t* buffer, uint32_t size) const
    {
        return Thumbnail().ReadDib(buffer, size);
    }
    ImageStatus ReadThumbnailPixels(const Image_PixelMap* map) const { return Thumbnail().ReadPixels(map); }

private:
    ExifThumbnail Thumbnail() const { return ExifThumbnail(ifd1.get()); }
    ImageStatus RequireParsed() const { return Require(ifd0 && exifIfd, ImageStatus::WrongState); }
    bool HasPhotometric(Photometric photometric) const;
    uint32_t Dimension(uint16_t tag) const { return ifd0->FindInteger(tag).value_or(0); }
    ImageStatus ReadInto(Image_RGBBitmap& bitmap, uint8_t* dibHeader) const;

    TiffStream m_tiff;
    std::optional<TiffRgbStripReader> m_rgbBands;
    std::optional<TiffYccStripReader> m_yccBands;
};

#pragma once

#include "imaging/jpeg/JpegTables.h"
#include "imaging/stream/MemoryByteStream.h"
#include "imaging/writers/ExifIfdSetWriter.h"

enum class ThumbnailMode : uint16_t { Rgb = 1, Ycc422 = 2, Ycc420 = 3, Jpeg422 = 4, Jpeg420 = 5 };

// What the writers of new JPEG and TIFF files share: a thumbnail in any mode, from any kind of image.
// A file takes at most one, after its main directories and before its picture.
class ExifImageWriter : public ExifIfdSetWriter {
public:
    ImageStatus WriteThumbnailFromRGB(const Image_RGBBitmap* thumbnail, ThumbnailMode mode);
    ImageStatus WriteThumbnailFromYCC(const Image_YCCImage* thumbnail, ThumbnailMode mode);
    ImageStatus WriteThumbnailFromImage(const void* dibOrPixelMap, ThumbnailMode mode);

    // The JPEG declares its size rounded up to whole MCUs.
    ImageStatus WriteJpegThumbnail(const Image_YCCImage* thumbnail);

    ImageStatus SetThumbnailQuantScale(int32_t scale) { return SetScale(m_thumbnailQuantScale, scale); }

protected:
    // Without lists of the caller's, IFD0 gets the subclass's tags and the Exif IFD the library's.
    ExifImageWriter(ByteStream& destination, TagList ifd0Tags, std::optional<TagList> exifTags);

    // In 1024ths. A scale below 1 is refused, and restores the unscaled tables.
    static ImageStatus SetScale(uint32_t& setting, int32_t scale);

    // In a TIFF file IFD1 is an image directory like IFD0, and TIFF 6.0 asks each for its size, samples
    // and strips. Exif forbids them in the IFD1 of a JPEG file.
    bool m_describesJpegThumbnailAsImage = false;

private:
    ImageStatus WriteSampledThumbnail(const Image_YCCImage& thumbnail, ThumbnailMode mode);
    ImageStatus EncodeThumbnail(const Image_YCCImage& thumbnail, ByteStream& jpeg) const;
    ImageStatus PlaceJpegThumbnail(const MemoryByteStream& jpeg, const Image_YCCImage& thumbnail);
    ImageStatus DescribeJpegThumbnail(uint32_t offset, uint32_t length, const Image_YCCImage& thumbnail);

    uint32_t m_thumbnailQuantScale = kUnitQuantScale;
};

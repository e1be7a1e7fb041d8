/*
 * Checks a caller's pixel map or DIB and attaches an Image_RGBBitmap to its pixels without copying
 * them, so the caller's memory must outlive the bitmap. A source brings its own size in its
 * record, whereas a target gets the size of the picture that is to fill it. For a DIB target,
 * AttachDib comes first and WriteDibHeader then takes the size from the attached bitmap.
 */
#include "imaging/image/CallerImages.h"

#include <cstddef>
#include <cstring>

using enum ImageStatus;

namespace {

// Compares bytes, so the record needs no alignment. The type of the expected value sets how many
// bytes are compared and must be the field's own.
template <typename Field>
bool FieldIs(const void* record, size_t offset, Field expected)
{
    return std::memcmp(static_cast<const uint8_t*>(record) + offset, &expected, sizeof expected) == 0;
}

// Field by field, in order: the smallest DIB is shorter than a pixel map's record.
bool IsPixelMap(const void* image)
{
    // The first three fields tested end within 40 bytes, the size of a DibHeader. The others start
    // at byte 40 and are read only if those three match.
    constexpr Image_PixelMap kWanted;
    return FieldIs(image, offsetof(Image_PixelMap, packType), kWanted.packType) &&
           FieldIs(image, offsetof(Image_PixelMap, pixelType), kWanted.pixelType) &&
           FieldIs(image, offsetof(Image_PixelMap, pixelSize), kWanted.pixelSize) &&
           FieldIs(image, offsetof(Image_PixelMap, componentCount), kWanted.componentCount) &&
           FieldIs(image, offsetof(Image_PixelMap, componentSize), kWanted.componentSize) &&
           FieldIs(image, offsetof(Image_PixelMap, planeBytes), kWanted.planeBytes);
}

ImageStatus AttachRowsOf(Image_RGBBitmap& bitmap, const Image_PixelMap& map, int32_t width, int32_t height)
{
    IMAGING_TRY(bitmap.Attach(map.baseAddress, width, height, BitmapFormat::Pixels));
    // Attach has set a stride computed from the width, which the map's own now replaces. It may be
    // too short, hence the check: 100 pixels need at least 400 bytes.
    bitmap.SetStride(map.rowBytes);
    return Require(bitmap.IsUsable(), BadArgument);
}

} // namespace

ImageStatus AttachSourceImage(Image_RGBBitmap& bitmap, const void* dibOrPixelMap)
{
    IMAGING_TRY(Require(dibOrPixelMap, BadArgument));
    if (IsPixelMap(dibOrPixelMap)) {
        Image_PixelMap map;
        std::memcpy(&map, dibOrPixelMap, sizeof map);
        // The bounds are subtracted as int, so 16-bit values cannot overflow: left -5 and right 10
        // give 15. Attach refuses an empty or reversed rectangle.
        return AttachRowsOf(bitmap, map, map.right - map.left, map.bottom - map.top);
    }

    constexpr DibHeader kWanted;
    DibHeader header;
    std::memcpy(&header, dibOrPixelMap, sizeof header);
    IMAGING_TRY(Require(header.headerSize == kWanted.headerSize && header.planes == kWanted.planes &&
                            header.bitsPerPixel == kWanted.bitsPerPixel,
                        BadArgument));
    // A bitmap cannot promise not to write, but the encoders only read theirs.
    uint8_t* rows = static_cast<uint8_t*>(const_cast<void*>(dibOrPixelMap)) + sizeof header;
    // A negative height, by which a DIB declares top-down rows, is refused by Attach.
    return bitmap.Attach(rows, header.width, header.height, BitmapFormat::Dib);
}

ImageStatus CheckPixelMap(const Image_PixelMap* map)
{
    return Require(map && map->baseAddress && map->packSize == 0 && IsPixelMap(map), BadArgument);
}

ImageStatus AttachPixelMap(Image_RGBBitmap& bitmap, const Image_PixelMap* map, uint32_t width,
                           uint32_t height)
{
    IMAGING_TRY(CheckPixelMap(map));
    return AttachRowsOf(bitmap, *map, static_cast<int32_t>(width), static_cast<int32_t>(height));
}

ImageStatus AttachDib(Image_RGBBitmap& bitmap, uint8_t* buffer, uint32_t size, uint32_t width,
                      uint32_t height)
{
    IMAGING_TRY(Require(buffer && size >= sizeof(DibHeader) && height > 0, BadArgument));
    // Division avoids a product that could overflow, and needs the height checked first. With 100
    // bytes and 5 rows, (100 - 40) / 5 leaves 12 for each: 4 pixels fit, but 5 need 16 with
    // padding.
    const uint64_t roomForEachRow = (size - sizeof(DibHeader)) / height;
    IMAGING_TRY(Require(Image_RGBBitmap::StrideFor(width, BitmapFormat::Dib) <= roomForEachRow, BadArgument));
    return bitmap.Attach(buffer + sizeof(DibHeader), static_cast<int32_t>(width),
                         static_cast<int32_t>(height), BitmapFormat::Dib);
}

void WriteDibHeader(uint8_t* buffer, const Image_RGBBitmap& bitmap)
{
    const DibHeader header{.width = bitmap.GetWidth(), .height = bitmap.GetHeight()};
    std::memcpy(buffer, &header, sizeof header);
}

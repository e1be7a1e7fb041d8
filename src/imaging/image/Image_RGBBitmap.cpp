/*
 * Keeps interleaved pixels in one of three layouts and moves them between layouts and sizes.
 * Create allocates the pixels and Attach borrows them; both have Describe set the size, format and
 * stride. m_data tells whether there are pixels, and m_owned whether the bitmap must free them.
 * PixelLayout and Row hide component order and row direction, so one loop copies between any two
 * formats. Resizing, downsampling and rotating differ only in the function that names a source
 * pixel for each target pixel; Resample does the copying.
 */
#include "imaging/image/Image_RGBBitmap.h"

#include "imaging/Arithmetic.h"

#include <new>
#include <optional>

using enum ImageStatus;

namespace {

constexpr uint32_t kRowBytesMask = 0x3FFF;

struct Point {
    int32_t x;
    int32_t y;
};

// A packed bitmap whose every pixel is the source's at locate(x, y), or black where that gives none.
template <typename Locate>
std::unique_ptr<Image_RGBBitmap> Resample(const Image_RGBBitmap& source, int32_t width, int32_t height,
                                          Locate locate)
{
    constexpr size_t kSize = PixelLayout::Of(BitmapFormat::Packed).size;
    auto target = std::make_unique<Image_RGBBitmap>();
    // Pixels are copied as whole groups of three bytes with no reordering, so the source must be
    // packed as well.
    if (!source.IsUsable() || source.GetFormat() != BitmapFormat::Packed ||
        target->Create(width, height, BitmapFormat::Packed) != Ok)
        return nullptr;
    for (int32_t y = 0; y < height; ++y) {
        uint8_t* pixel = target->Row(y);
        for (int32_t x = 0; x < width; ++x, pixel += kSize) {
            // The optional takes both kinds of locate, those that may give no point and those that
            // always give one. The point is not checked here: locate has to stay inside the
            // source.
            if (const std::optional<Point> from = locate(x, y))
                std::copy_n(source.Row(from->y) + from->x * kSize, kSize, pixel);
            else
                std::fill_n(pixel, kSize, 0);
        }
    }
    return target;
}

} // namespace

uint64_t Image_RGBBitmap::StrideFor(uint64_t width, BitmapFormat format)
{
    const uint64_t alignment = format == BitmapFormat::Pixels ? 8 : format == BitmapFormat::Dib ? 4 : 1;
    // Rounds the row up to the alignment. A width of 5 gives 15 bytes when packed, 16 in a DIB (15
    // padded to 4) and 24 for Pixels (20 padded to 8).
    return (width * PixelLayout::Of(format).size + alignment - 1) / alignment * alignment;
}

ImageStatus Image_RGBBitmap::Describe(int32_t width, int32_t height, BitmapFormat format)
{
    // Tested before any field changes, so a refused format leaves the description as it was.
    IMAGING_TRY(Require(format <= BitmapFormat::Pixels, WrongState));
    m_width = width;
    m_height = height;
    m_format = format;
    m_stride = StrideFor(width, format);
    return Ok;
}

ImageStatus Image_RGBBitmap::Create(int32_t width, int32_t height, BitmapFormat format)
{
    IMAGING_TRY(Require(width > 0 && height > 0, BadArgument));
    // A bitmap on a caller's buffer has to be detached first. One that owns its pixels may be
    // created anew.
    IMAGING_TRY(Require(!m_data || m_owned, WrongState));
    // Frees the old pixels before the new ones are requested, so the two never take up memory
    // together.
    Detach();
    IMAGING_TRY(Describe(width, height, format));
    // Keeps stride times height within PTRDIFF_MAX. The division is defined because the height was
    // checked above.
    IMAGING_TRY(Require(m_stride <= static_cast<size_t>(PTRDIFF_MAX / height), OutOfMemory));
    // With nothrow a failed allocation gives null, which the last line turns into OutOfMemory.
    m_owned.reset(new (std::nothrow) uint8_t[m_stride * height]);
    m_data = m_owned.get();
    return Require(m_data, OutOfMemory);
}

ImageStatus Image_RGBBitmap::Attach(void* buffer, int32_t width, int32_t height, BitmapFormat format)
{
    IMAGING_TRY(Require(buffer && width > 0 && height > 0, BadArgument));
    // Stricter than Create: pixels of either kind must be detached before another buffer is
    // attached.
    IMAGING_TRY(Require(!m_data, WrongState));
    IMAGING_TRY(Describe(width, height, format));
    m_data = static_cast<uint8_t*>(buffer);
    return Ok;
}

ImageStatus Image_RGBBitmap::ClearPadding()
{
    IMAGING_TRY(Require(m_data && m_format != BitmapFormat::Packed, WrongState));
    // A DIB row of 5 pixels uses 15 of its 16 bytes, so one byte is zeroed. The loop does not run
    // when the rows have no padding.
    const size_t used = m_width * PixelLayout::Of(m_format).size;
    for (int32_t y = 0; y < m_height && used < m_stride; ++y)
        std::fill(Row(y) + used, Row(y) + m_stride, 0);
    return Ok;
}

void Image_RGBBitmap::SetStride(uint32_t rowBytes)
{
    // Other formats keep their computed stride. The new one may be too short for the width, so
    // callers test IsUsable afterwards. For example, 0x8190 loses its flag bit and becomes 400.
    if (m_format == BitmapFormat::Pixels)
        m_stride = rowBytes & kRowBytesMask;
}

ImageStatus Image_RGBBitmap::CopyPixelsFrom(const Image_RGBBitmap& source, int32_t firstRow)
{
    IMAGING_TRY(Require(IsUsable() && source.IsUsable() && source.m_width == m_width, BadArgument));
    // Subtracting from the height cannot overflow, as adding a large firstRow to the source's
    // height could.
    IMAGING_TRY(Require(firstRow >= 0 && source.m_height <= m_height - firstRow, BadArgument));
    const PixelLayout from = PixelLayout::Of(source.m_format);
    const PixelLayout to = PixelLayout::Of(m_format);
    for (int32_t y = 0; y < source.m_height; ++y) {
        const uint8_t* in = source.Row(y);
        uint8_t* out = Row(firstRow + y);
        for (int32_t x = 0; x < m_width; ++x, in += from.size, out += to.size) {
            // Must come before the components: in the three-byte formats byte 0 is red or blue and
            // is overwritten just below.
            out[0] = 0; // The spare byte of a four-byte pixel.
            out[to.red] = in[from.red];
            out[to.green] = in[from.green];
            out[to.blue] = in[from.blue];
        }
    }
    return Ok;
}

std::unique_ptr<Image_RGBBitmap> Image_RGBBitmap::ResizeToFit(const Image_RGBBitmap& source, int32_t width,
                                                              int32_t height)
{
    if (width < 1 || height < 1 || !source.IsUsable())
        return nullptr;
    const double sourceWidth = source.m_width;
    const double sourceHeight = source.m_height;
    const bool fitsToWidth = sourceWidth / sourceHeight > static_cast<double>(width) / height;
    // Source pixels per target pixel, taken from the side that fills the frame. A 400 x 200 source
    // in 100 x 100 fits to the width: the scale is 4, the scaled picture 100 x 50 and its corner
    // (0, 25).
    const double scale = fitsToWidth ? sourceWidth / width : sourceHeight / height;
    const int32_t scaledWidth = fitsToWidth ? width : static_cast<int32_t>(sourceWidth / scale);
    const int32_t scaledHeight = fitsToWidth ? static_cast<int32_t>(sourceHeight / scale) : height;
    const Point corner{(width - scaledWidth) / 2, (height - scaledHeight) / 2};

    return Resample(source, width, height, [&](int32_t x, int32_t y) -> std::optional<Point> {
        x -= corner.x;
        y -= corner.y;
        // Outside the scaled picture there is no source pixel, which gives the black bars.
        if (x < 0 || x >= scaledWidth || y < 0 || y >= scaledHeight)
            return std::nullopt;
        // Truncates to a single source pixel. In the example, target row 74 is scaled row 49 and
        // reads source row 196 of 200.
        return Point{static_cast<int32_t>(x * scale), static_cast<int32_t>(y * scale)};
    });
}

std::unique_ptr<Image_RGBBitmap> Image_RGBBitmap::Downsample(const Image_RGBBitmap& source, int32_t factor)
{
    // An empty source has a width of 0, so every factor from 1 up exceeds it and is refused here.
    if (factor < 1 || factor > source.m_width || factor > source.m_height)
        return nullptr;
    // Rounding up keeps a partial last step: 10 columns at factor 4 give 3, read from columns 0, 4
    // and 8.
    return Resample(source, DivideRoundingUp(source.m_width, factor),
                    DivideRoundingUp(source.m_height, factor), [factor](int32_t x, int32_t y) {
                        return Point{x * factor, y * factor};
                    });
}

std::unique_ptr<Image_RGBBitmap> Image_RGBBitmap::Rotate(const Image_RGBBitmap& source,
                                                         uint16_t clockwiseQuarterTurns)
{
    const int32_t width = source.m_width;
    const int32_t height = source.m_height;
    switch (clockwiseQuarterTurns) {
    case 0:
        return Resample(source, width, height, [](int32_t x, int32_t y) { return Point{x, y}; });
    case 1:
        // Width and height change places. For a source 3 wide and 2 high, the target's top left
        // pixel comes from (0, 1), the bottom left of the source.
        return Resample(source, height, width, [=](int32_t x, int32_t y) {
            return Point{y, height - 1 - x};
        });
    case 2:
        return Resample(source, width, height, [=](int32_t x, int32_t y) {
            return Point{width - 1 - x, height - 1 - y};
        });
    case 3:
        // The same source turned three times takes its top left pixel from (2, 0), the top right.
        return Resample(source, height, width, [=](int32_t x, int32_t y) { return Point{width - 1 - y, x}; });
    default:
        return nullptr;
    }
}

#pragma once

#include "imaging/ImageStatus.h"

#include <memory>

enum class BitmapFormat : uint32_t {
    Packed = 0, // R, G, B; rows top-down, not padded.
    Dib = 1,    // B, G, R; rows bottom-up, padded to 4 bytes.
    Pixels = 2, // 0, R, G, B; rows top-down, padded to 8 bytes or as SetStride says.
};

// Where a format keeps the components of a pixel.
struct PixelLayout {
    size_t size;
    size_t red;
    size_t green;
    size_t blue;

    static constexpr PixelLayout Of(BitmapFormat format)
    {
        if (format == BitmapFormat::Pixels)
            return {4, 1, 2, 3};
        return format == BitmapFormat::Dib ? PixelLayout{3, 2, 1, 0} : PixelLayout{3, 0, 1, 2};
    }
};

// Interleaved 8-bit pixels, in a buffer of its own (Create) or of the caller's (Attach).
class Image_RGBBitmap {
public:
    ImageStatus Create(int32_t width, int32_t height, BitmapFormat format); // Not cleared.
    ImageStatus Attach(void* buffer, int32_t width, int32_t height, BitmapFormat format);
    void Detach() { *this = {}; }

    ImageStatus ClearPadding();
    void SetStride(uint32_t rowBytes); // For BitmapFormat::Pixels only; the low 14 bits count.

    int32_t GetWidth() const { return m_width; }
    int32_t GetHeight() const { return m_height; }
    size_t GetStride() const { return m_stride; }
    BitmapFormat GetFormat() const { return m_format; }
    uint8_t* GetData() const { return m_data; }
    static uint64_t StrideFor(uint64_t width, BitmapFormat format);

    // True when there are pixels, and a row is long enough for its own.
    bool IsUsable() const { return m_data && m_stride >= m_width * PixelLayout::Of(m_format).size; }

    // Counted from the top of the picture, whichever way the format stores its rows.
    uint8_t* Row(int32_t y) const
    {
        return m_data + m_stride * (m_format == BitmapFormat::Dib ? m_height - 1 - y : y);
    }

    // Copies a bitmap of the same width and any format into the rows from firstRow on.
    ImageStatus CopyPixelsFrom(const Image_RGBBitmap& source, int32_t firstRow = 0);

    // Each gives a new packed bitmap, or null for an argument out of range. None of them averages.
    static std::unique_ptr<Image_RGBBitmap> ResizeToFit(const Image_RGBBitmap& source, int32_t width,
                                                        int32_t height);
    static std::unique_ptr<Image_RGBBitmap> Downsample(const Image_RGBBitmap& source, int32_t factor);
    static std::unique_ptr<Image_RGBBitmap> Rotate(const Image_RGBBitmap& source,
                                                   uint16_t clockwiseQuarterTurns);

private:
    ImageStatus Describe(int32_t width, int32_t height, BitmapFormat format);

    int32_t m_width = 0;
    int32_t m_height = 0;
    size_t m_stride = 0;
    BitmapFormat m_format = BitmapFormat::Packed;
    uint8_t* m_data = nullptr;
    std::unique_ptr<uint8_t[]> m_owned;
};

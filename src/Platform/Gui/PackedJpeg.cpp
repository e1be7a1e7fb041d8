#include "Platform/Gui/PackedJpeg.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace Platform {
namespace {

// How many rows are decoded between two questions whether the picture is still wanted, and how many are
// handed on together: at 6,000 pixels a row, well under a millisecond's work and a megabyte.
constexpr JDIMENSION kBandRows = 64;

// The decoder reports a fatal error by calling error_exit, which must not return. It jumps back to the
// frame that set `jump`.
struct ErrorExit {
    jpeg_error_mgr manager; // First, so that the decoder's pointer to it is one to the whole.
    std::jmp_buf jump;
};

[[noreturn]] void jumpBack(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorExit*>(info->err)->jump, 1);
}

// A warning, such as a corrupt stretch of data that the decoder worked around, still gives a picture.
void ignoreMessage(j_common_ptr, int) {}

enum class Outcome { Decoded, OtherColorSpace, Damaged, Cancelled };

// Where the rows go: into the whole image, or into one band that is handed on once it is full.
struct Rows {
    const RowBands* take;
    QImage image;
    QSize fullSize;

    bool begin(int width, int height)
    {
        fullSize = {width, height};
        image = QImage(width, take ? std::min(height, static_cast<int>(kBandRows)) : height,
                       QImage::Format_RGB888);
        return !image.isNull();
    }

    std::uint8_t* row(int y) { return image.scanLine(take ? y % image.height() : y); }

    void finishRow(int y)
    {
        const int count = y % image.height() + 1;
        if (take && (count == image.height() || y == fullSize.height() - 1))
            (*take)(count == image.height() ? image : image.copy(0, 0, image.width(), count), y + 1 - count);
    }
};

// An error jumps back into this frame, past the frames of the decoder, so no object here or below it may
// need a destructor; the rows live in the caller's frame.
Outcome decodeInto(Rows& rows, std::span<const std::uint8_t> bytes, const std::function<bool()>& isWanted)
{
    jpeg_decompress_struct info{};
    ErrorExit error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jumpBack;
    error.manager.emit_message = ignoreMessage;
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return Outcome::Damaged;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    if (info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK) {
        jpeg_destroy_decompress(&info);
        return Outcome::OtherColorSpace;
    }
    // The library's defaults, named because the pixels must not depend on them.
    info.out_color_space = JCS_RGB;
    info.dct_method = JDCT_ISLOW;
    info.do_fancy_upsampling = TRUE;
    jpeg_start_decompress(&info);

    if (!rows.begin(static_cast<int>(info.output_width), static_cast<int>(info.output_height))) {
        jpeg_destroy_decompress(&info);
        return Outcome::Damaged;
    }
    while (info.output_scanline < info.output_height) {
        const auto y = static_cast<int>(info.output_scanline);
        if (info.output_scanline % kBandRows == 0 && isWanted && !isWanted()) {
            jpeg_destroy_decompress(&info);
            return Outcome::Cancelled;
        }
        JSAMPROW row = rows.row(y);
        jpeg_read_scanlines(&info, &row, 1);
        rows.finishRow(y);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return Outcome::Decoded;
}

} // namespace

std::optional<DecodedImage> decodePackedJpeg(std::span<const std::uint8_t> bytes,
                                             const std::function<bool()>& isWanted, const RowBands* take)
{
    Rows rows{take, {}, {}};
    switch (decodeInto(rows, bytes, isWanted)) {
    case Outcome::Decoded:
        return DecodedImage{take ? QImage() : std::move(rows.image), rows.fullSize};
    case Outcome::OtherColorSpace:
        return std::nullopt;
    case Outcome::Damaged:
        return DecodedImage{{}, {}, DecodeError::Damaged};
    case Outcome::Cancelled:
        return DecodedImage{{}, {}, DecodeError::Cancelled};
    }
    return std::nullopt;
}

} // namespace Platform

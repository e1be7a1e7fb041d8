/*
 * Converts between JPEG bytes and Bitmap with libjpeg, and turns the library's fatal errors into
 * DamagedFile. Both directions take the same path: an ErrorTrap is set as the codec's error
 * manager, a unique_ptr takes over the codec's cleanup, and groups of libjpeg calls then go
 * through ErrorTrap::run. The Bitmap and the output buffer are created outside those groups,
 * because a long jump skips destructors. Decoding is strict: warnings that mean lost pixels count
 * as errors.
 */
#include "simulator/picture/JpegCodec.h"

#include "simulator/picture/Bytes.h"

#include <csetjmp>
#include <cstdio>
#include <memory>

#include <jpeglib.h>

#include <jerror.h>

namespace Simulator {
namespace {

/// Turns libjpeg's errors, which must not return, into DamagedFile.
class ErrorTrap : public jpeg_error_mgr {
public:
    ErrorTrap()
    {
        // Fills in the whole table of handlers, so our own two must be set after it.
        jpeg_std_error(this);
        error_exit = jump;
        emit_message = jumpIfPixelsAreLost;
    }

    /// The calls are left by a long jump, so they must own nothing that has a destructor.
    template <typename Calls>
    void run(const Calls& calls)
    {
        // A long jump lands here a second time with 1, so the exception starts in this frame and
        // needn't unwind through libjpeg's C frames. The landing is valid only while run() is
        // active.
        if (setjmp(m_landing) != 0)
            throw DamagedFile(m_message);
        calls();
    }

private:
    [[noreturn]] static void jump(j_common_ptr codec)
    {
        // codec->err points to the base part of the trap. The message goes into a member, which
        // outlives the jump.
        auto* trap = static_cast<ErrorTrap*>(codec->err);
        trap->format_message(codec, trap->m_message);
        std::longjmp(trap->m_landing, 1);
    }

    static void jumpIfPixelsAreLost(j_common_ptr codec, int level)
    {
        const int code = codec->err->msg_code;
        const bool scanIsDamaged =
            code == JWRN_HIT_MARKER || code == JWRN_HUFF_BAD_CODE || code == JWRN_MUST_RESYNC;
        // A file of one scan may lack its end marker and be whole. A progressive one may lack further scans.
        const bool scansAreMissing =
            code == JWRN_JPEG_EOF && reinterpret_cast<j_decompress_ptr>(codec)->progressive_mode;
        // Warnings have level -1, trace messages 0 and up. The cast above is reached only for
        // JWRN_JPEG_EOF, which the reading side raises.
        if (level < 0 && (scanIsDamaged || scansAreMissing))
            jump(codec);
    }

    std::jmp_buf m_landing{};
    char m_message[JMSG_LENGTH_MAX] = {};
};

// Files with CMYK hold it inverted: 255 is no ink.
Bitmap rgbFromCmyk(const Bitmap& cmyk)
{
    Bitmap rgb(cmyk.size());
    std::uint8_t* out = rgb.samples.data();
    for (std::size_t at = 0; at < cmyk.samples.size(); at += 4) {
        // Inverted ink multiplies directly: a sample of 200 with a black sample of 128 gives 200 *
        // 128 / 255 = 100.
        for (std::size_t channel = 0; channel < 3; ++channel)
            *out++ = static_cast<std::uint8_t>(cmyk.samples[at + channel] * cmyk.samples[at + 3] / 255);
    }
    return rgb;
}

/// Collects what libjpeg writes.
class StringDestination : public jpeg_destination_mgr {
public:
    explicit StringDestination(std::size_t expectedSize) : m_bytes(expectedSize, '\0')
    {
        next_output_byte = reinterpret_cast<JOCTET*>(m_bytes.data());
        free_in_buffer = m_bytes.size();
        init_destination = [](j_compress_ptr) {};
        term_destination = [](j_compress_ptr) {};
        empty_output_buffer = grow;
    }

    std::string take()
    {
        // Needs jpeg_finish_compress first, which flushes the last bytes; free_in_buffer is then
        // the unused tail.
        m_bytes.resize(m_bytes.size() - free_in_buffer);
        return std::move(m_bytes);
    }

private:
    static boolean grow(j_compress_ptr codec)
    {
        auto* self = static_cast<StringDestination*>(codec->dest);
        // libjpeg calls this when the buffer is full, so all of it counts as filled: 1024 bytes
        // become 2048, and writing goes on at 1024. Resizing may move the storage, hence the new
        // pointer.
        const std::size_t filled = self->m_bytes.size();
        self->m_bytes.resize(2 * filled);
        self->next_output_byte = reinterpret_cast<JOCTET*>(self->m_bytes.data()) + filled;
        self->free_in_buffer = filled;
        return TRUE;
    }

    std::string m_bytes;
};

} // namespace

Bitmap decodeJpeg(std::string_view jpeg, Channels channels, int divisor)
{
    ErrorTrap trap;
    jpeg_decompress_struct codec{};
    codec.err = &trap;
    // Set up before the first call that can fail. Destroying a zeroed codec does nothing, so a
    // failure during creation is covered too.
    const std::unique_ptr<jpeg_decompress_struct, void (*)(j_decompress_ptr)> owner(&codec,
                                                                                    jpeg_destroy_decompress);
    trap.run([&] {
        jpeg_create_decompress(&codec);
        jpeg_mem_src(&codec, reinterpret_cast<const unsigned char*>(jpeg.data()), jpeg.size());
        jpeg_read_header(&codec, TRUE);
    });
    // Tests the stored size before any pixels are allocated, whatever the divisor.
    if (std::int64_t{codec.image_width} * codec.image_height > kMostPixels)
        throw DamagedFile("the picture is too large");

    // libjpeg proposes CMYK output for four-component files and can't turn it into RGB, so that
    // step follows after decoding.
    const bool isCmyk = codec.out_color_space == JCS_CMYK;
    if (channels == Channels::Rgb && !isCmyk)
        codec.out_color_space = JCS_RGB;
    codec.scale_num = 1;
    codec.scale_denom = divisor;
    trap.run([&] { jpeg_start_decompress(&codec); });

    Bitmap bitmap({static_cast<int>(codec.output_width), static_cast<int>(codec.output_height)},
                  codec.output_components);
    trap.run([&] {
        while (codec.output_scanline < codec.output_height) {
            JSAMPROW row = bitmap.pixel(0, static_cast<int>(codec.output_scanline));
            jpeg_read_scanlines(&codec, &row, 1);
        }
    });
    if (channels == Channels::Rgb && isCmyk)
        return rgbFromCmyk(bitmap);
    return bitmap;
}

std::string encodeJpeg(const Bitmap& bitmap, int quality, Chroma chroma)
{
    ErrorTrap trap;
    // A guess that grow() corrects. The added 1024 keeps the buffer from being empty, which
    // doubling could never enlarge.
    StringDestination destination(bitmap.samples.size() / 16 + 1024);
    jpeg_compress_struct codec{};
    codec.err = &trap;
    const std::unique_ptr<jpeg_compress_struct, void (*)(j_compress_ptr)> owner(&codec,
                                                                                jpeg_destroy_compress);
    trap.run([&] {
        jpeg_create_compress(&codec);
        codec.dest = &destination;
        codec.image_width = bitmap.width;
        codec.image_height = bitmap.height;
        codec.input_components = bitmap.channels;
        codec.in_color_space = bitmap.channels == 1   ? JCS_GRAYSCALE
                               : bitmap.channels == 4 ? JCS_CMYK
                                                      : JCS_RGB;
        // Depends on the input colour space and overwrites quality and sampling, so it stands
        // between them.
        jpeg_set_defaults(&codec);
        jpeg_set_quality(&codec, quality, TRUE);
        // By default the first component of a YCbCr file is sampled 2x2 against 1x1 for chroma;
        // 1x1 here gives all of them full resolution.
        if (chroma == Chroma::Full) {
            codec.comp_info[0].h_samp_factor = 1;
            codec.comp_info[0].v_samp_factor = 1;
        }
        jpeg_start_compress(&codec, TRUE);
        while (codec.next_scanline < codec.image_height) {
            auto row = const_cast<JSAMPROW>(bitmap.pixel(0, static_cast<int>(codec.next_scanline)));
            jpeg_write_scanlines(&codec, &row, 1);
        }
        jpeg_finish_compress(&codec);
    });
    return destination.take();
}

} // namespace Simulator

/*
 * Times the project's JPEG encoder and decoder against libjpeg on one synthetic 24-megapixel
 * picture. The encoder leaves its last output in a shared stream, which both decoders then read,
 * so encoding has to be measured first. The process runs without SIMD and enforces limits, then
 * starts itself again with an argument to report the figures with SIMD, which have no limit.
 */
#include "imaging/jpeg/JpegDecoder.h"
#include "imaging/stream/MemoryByteStream.h"
#include "imaging/writers/JpegExifWriter.h"
#include "support/Figures.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

#include <jpeglib.h>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr int kQuality = 90;
constexpr int kQuantScale = 205; // The same tables, as a scale.

Image_RGBBitmap makePicture()
{
    Image_RGBBitmap picture;
    picture.Create(kWidth, kHeight, BitmapFormat::Packed);
    // The fixed seed gives the same grain, and so the same picture, in every process.
    std::minstd_rand grain(1);
    for (int y = 0; y < kHeight; ++y) {
        uint8_t* next = picture.Row(y);
        for (int x = 0; x < kWidth; ++x) {
            // The values stay within a byte, so the cast never wraps: light runs from 60 to 196,
            // and the tints add at most 30 and take away at most 27, which gives about 33 to 226.
            const double light = 120 + 60 * std::sin(x / 31.0 + y / 47.0) + static_cast<double>(grain() % 17);
            for (const double tint : {x / 200.0, 10.0, -y / 150.0})
                *next++ = static_cast<uint8_t>(light + tint);
        }
    }
    return picture;
}

// 4:2:2, like our writer.
void encodeWithLibjpeg(const Image_RGBBitmap& picture)
{
    jpeg_compress_struct encoder{};
    jpeg_error_mgr errors{};
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    // With a null buffer and a size of 0, libjpeg allocates the output itself and leaves it to the
    // caller to free; destroying the encoder does not release it.
    jpeg_mem_dest(&encoder, &bytes, &size);
    encoder.image_width = kWidth;
    encoder.image_height = kHeight;
    encoder.input_components = 3;
    encoder.in_color_space = JCS_RGB;
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, kQuality, TRUE);
    // The defaults sample luma 2 by 2, so lowering the vertical factor to 1 leaves chroma halved
    // in width only. It has to follow jpeg_set_defaults, which would overwrite it.
    encoder.comp_info[0].v_samp_factor = 1;
    jpeg_start_compress(&encoder, TRUE);
    for (int y = 0; y < kHeight; ++y) {
        JSAMPROW row = picture.Row(y);
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    std::free(bytes);
}

void decodeWithLibjpeg(std::span<const uint8_t> jpeg)
{
    jpeg_decompress_struct decoder{};
    jpeg_error_mgr errors{};
    decoder.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, jpeg.data(), jpeg.size());
    jpeg_read_header(&decoder, TRUE);
    // Takes effect only between reading the header and starting to decompress.
    decoder.do_fancy_upsampling = FALSE;
    jpeg_start_decompress(&decoder);
    Image_RGBBitmap picture;
    picture.Create(kWidth, kHeight, BitmapFormat::Packed);
    for (int y = 0; y < kHeight; ++y) {
        JSAMPROW row = picture.Row(y);
        jpeg_read_scanlines(&decoder, &row, 1);
    }
    jpeg_finish_decompress(&decoder);
    jpeg_destroy_decompress(&decoder);
}

void check(ImageStatus status)
{
    if (status != ImageStatus::Ok)
        std::abort();
}

} // namespace

int main(int argumentCount, char** arguments)
{
    // libjpeg-turbo reads this variable once, so the figures with its SIMD come from a second process.
    const bool withSimd = argumentCount > 1;
    setenv("JSIMD_FORCENONE", withSimd ? "0" : "1", 1);

    const Image_RGBBitmap picture = makePicture();
    OwnedMemoryByteStream jpeg(kWidth * kHeight);
    // Resetting the stream makes each run replace the JPEG before it, so exactly one is left for
    // decoding.
    const auto encode = [&] {
        jpeg.Reset();
        JpegExifWriter writer(jpeg);
        check(writer.Begin());
        check(writer.SetQuantScale(kQuantScale));
        check(writer.EncodeRGBWithThumbnail(&picture, nullptr));
        check(writer.End());
    };
    const auto decode = [&] {
        JpegDecoder decoder(jpeg);
        std::unique_ptr<Image_RGBBitmap> decoded;
        check(decoder.ReadHeader());
        check(decoder.DecodeToRGB(decoded));
    };
    const double encoding = Bench::ratio(encode, [&] { encodeWithLibjpeg(picture); });
    const double decoding = Bench::ratio(decode, [&] { decodeWithLibjpeg(jpeg.Bytes()); });

    if (withSimd) {
        Bench::report("codecs: encoding 24 megapixels / libjpeg-turbo with SIMD", encoding);
        Bench::report("codecs: decoding 24 megapixels / libjpeg-turbo with SIMD", decoding);
        return 0;
    }
    Bench::expectAtMost("codecs: encoding 24 megapixels / libjpeg-turbo without SIMD", encoding, 1.5);
    Bench::expectAtMost("codecs: decoding 24 megapixels / libjpeg-turbo without SIMD", decoding, 1.5);
    // Only the presence of the argument counts, not its text. The second process returns 0 once it
    // has reported; if it fails, this one returns 1 whatever its own limits gave.
    return std::system(("'" + std::string(arguments[0]) + "' simd").c_str()) == 0 ? Bench::exitStatus() : 1;
}

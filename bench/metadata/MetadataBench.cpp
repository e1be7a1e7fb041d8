/*
 * Times reading metadata in two ways: size and orientation from a JPEG in memory, against libjpeg
 * reading its header, and all tags from files on disk of very different lengths. One generated
 * JPEG serves both. The work in each comparison is repeated many times per run, since a single
 * call is too short to time well.
 */
#include "imaging/exif/CExifMetaInfo.h"
#include "imaging/exif/ExifReader.h"
#include "support/Figures.h"
#include "support/Sandbox.h"

#include <cstdio>
#include <filesystem>

#include <jpeglib.h>

namespace {

constexpr int kRepeats = 5000;

// 24 megapixels, with as many tags as a camera writes.
std::string makeJpeg(const std::string& folder)
{
    // The pixels are 6000 x 4000 x 3 = 72,000,000 zero bytes behind a PPM header, so the picture
    // is black. The -n option makes exiftool take plain numbers, such as 6 for the orientation.
    // Both cjpeg and exiftool must be on the path.
    Testing::runCommand("cd '" + folder +
                        "' && (echo P6 6000 4000 255; head -c 72000000 /dev/zero) | cjpeg >a.jpg && "
                        "exiftool -n -overwrite_original -Make=Kestravo -Model=Simulator -Orientation=6 "
                        "-Software=1.00 -Artist=Maren "
                        "-Copyright=Maren -AllDates='2026:05:04 03:02:01' -ExposureTime=0.004 -FNumber=4 "
                        "-ISO=200 -ExposureProgram=3 "
                        "-ShutterSpeedValue=0.004 -ApertureValue=4 -BrightnessValue=6 "
                        "-ExposureCompensation=0 -MeteringMode=5 -Flash=0 "
                        "-LightSource=0 -FocalLength=23 -ExifImageWidth=6000 -ExifImageHeight=4000 "
                        "-ExposureMode=0 -WhiteBalance=0 "
                        "-LensModel=23mm -InteropIndex=R98 a.jpg");
    return folder + "/a.jpg";
}

void readHeaderWithLibjpeg(const std::string& jpeg)
{
    jpeg_decompress_struct decoder{};
    jpeg_error_mgr errors{};
    decoder.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(jpeg.data()), jpeg.size());
    // Makes libjpeg keep the APP1 segment, where Exif data lives, instead of skipping over it. It
    // must be requested before the header is read.
    jpeg_save_markers(&decoder, JPEG_APP0 + 1, 0xFFFF);
    jpeg_read_header(&decoder, TRUE);
    jpeg_destroy_decompress(&decoder);
}

Bench::Work repeated(Bench::Work work)
{
    return [work = std::move(work)] {
        for (int i = 0; i < kRepeats; ++i)
            work();
    };
}

} // namespace

int main()
{
    const Testing::Sandbox sandbox;
    const std::string path = makeJpeg(Testing::makeFolder());
    const std::string jpeg = Testing::readFile(path);

    CExifMetaInfo info;
    info.LoadBuffer(jpeg.data(), jpeg.size());
    // The buffer is loaded once, outside the timing, but each call parses and clears again so that
    // no run profits from the one before. The values start at 0, so a read that finds nothing
    // aborts.
    const auto readSizeAndOrientation = [&] {
        uint32_t width = 0;
        uint32_t height = 0;
        uint32_t orientation = 0;
        info.GetImageSize(width, height);
        info.Parse();
        info.GetIfd0Integer(TiffTag::Orientation, orientation);
        info.ClearParse();
        if (width != 6000 || orientation != 6)
            std::abort();
    };
    Bench::expectAtMost(
        "metadata: size and orientation / jpeg_read_header",
        Bench::ratio(repeated(readSizeAndOrientation), repeated([&] { readHeaderWithLibjpeg(jpeg); }), 15),
        2);

    // Makes a copy of the given length under a name of its own; the added tail reads as zeros. The
    // path is captured by value because the work outlives this call. Reading whole files would
    // give a ratio near 50, not 1.2.
    const auto readingTagsOf = [&](uintmax_t size) {
        const std::string copy = path + std::to_string(size);
        std::filesystem::copy_file(path, copy);
        std::filesystem::resize_file(copy, size);
        return repeated([copy] { benchmark::DoNotOptimize(Quillon::Exif::ExifReader::ReadFile(copy)); });
    };
    Bench::expectAtMost("metadata: tags of a 50 MB file / of a 1 MB file",
                        Bench::ratio(readingTagsOf(50'000'000), readingTagsOf(1'000'000)), 1.2);
    return Bench::exitStatus();
}

/*
 * Decodes JPEG files made by cjpeg, jpegtran and exiftool and compares the pictures with what
 * djpeg makes of them. The plain decoder is driven by the decode helpers, header first and pixels
 * second; JpegExifReader must scan the file before it decodes. Tolerances are narrow where only
 * rounding can differ, and equality is demanded where two files hold the same coefficients.
 * Damaged and unsupported files must each end in the expected status.
 */
#include "Fixtures.h"

#include "imaging/colour/YccTables.h"
#include "imaging/exif/JpegExifReader.h"
#include "imaging/jpeg/JpegDct.h"

using namespace Fixtures;
using enum ImageStatus;

namespace {

// Passes on the status of the step that failed and assigns the picture only on success. The
// overload below records a failure instead and then returns an empty picture, which
// largestDifference answers with 999.
ImageStatus decode(const Bytes& jpeg, Picture& picture)
{
    MemoryByteStream stream(jpeg);
    JpegDecoder decoder(stream);
    std::unique_ptr<Image_RGBBitmap> bitmap;
    IMAGING_TRY(decoder.ReadHeader());
    IMAGING_TRY(decoder.DecodeToRGB(bitmap));
    picture = Picture::of(*bitmap);
    return Ok;
}

Picture decode(const Bytes& jpeg)
{
    Picture picture;
    EXPECT_OK(decode(jpeg, picture));
    return picture;
}

// Reads the plane as one run from its first row to the end of its last, which relies on rows that
// follow each other without a gap. Samples beyond the frame are included, so callers crop with
// topLeft.
Picture lumaOf(const Image_YCCImage& image)
{
    Picture picture{image.GetWidth(), image.GetHeight(), {}};
    for (const uint8_t sample : std::span(image.Row(kPlaneY, 0), image.Row(kPlaneY, image.GetHeight())))
        picture.rgb.insert(picture.rgb.end(), 3, sample);
    return picture;
}

} // namespace

TEST(JpegDecoding, EverySamplingAndSizeAgreesWithDjpeg)
{
    for (const auto& [width, height] : {std::pair{1, 1}, {17, 9}, {101, 75}, {640, 427}}) {
        const Picture picture = Picture::photoLike(width, height);
        // A scan of one component has one block to an MCU whatever its sampling factors say, so
        // "-grayscale -sample 2x2" must decode like plain "-grayscale".
        for (const std::string layout : {"-grayscale", "-grayscale -sample 2x2", "-sample 1x1", "-sample 2x1",
                                         "-sample 2x2", "-sample 1x2"}) {
            SCOPED_TRACE(layout + " " + std::to_string(width));
            const Bytes jpeg = cjpeg(picture, "-quality 92 " + layout);
            EXPECT_LE(largestDifference(decode(jpeg), djpeg(jpeg)), 4);

            MemoryByteStream stream(jpeg);
            JpegDecoder decoder(stream);
            std::unique_ptr<Image_YCCImage> image;
            ASSERT_OK(decoder.ReadHeader());
            ASSERT_OK(decoder.DecodeImage(image));
            // Luma passes through neither chroma upsampling nor colour conversion, hence a limit
            // of 1 here against 4 for the colours.
            EXPECT_LE(largestDifference(lumaOf(*image).topLeft(width, height), djpeg(jpeg, "-grayscale")), 1);
            // Index -1 of the row past the end is the plane's bottom right sample. It must equal
            // the frame's own last sample, so the padding has to repeat the edge.
            EXPECT_EQ(image->Row(kPlaneY, image->GetHeight())[-1],
                      image->Row(kPlaneY, height - 1)[width - 1]);
        }
    }
}

// In a process of its own, since the tables stay once they are built.
TEST(JpegDecodingDeathTest, TheTableConvertersAgreeWithDjpegAlsoInSaturatedColours)
{
    Picture picture = Picture::photoLike(640, 427);
    // Bands of 40 pixels raise one channel by 150 and lower the other two by 100: pixels 0 to 39
    // favour red, 40 to 79 green, 80 to 119 blue. Since 640 leaves 40 when divided by 120, each
    // row starts one band further on.
    for (size_t i = 0; i < picture.rgb.size(); ++i)
        picture.rgb[i] = std::clamp(picture.rgb[i] + (i / 3 / 40 % 3 == i % 3 ? 150 : -100), 0, 255);
    const Bytes jpeg = cjpeg(picture, "-quality 92");
    const Picture expected = djpeg(jpeg);
    EXPECT_GE(psnr(decode(jpeg), expected), 34); // Every pixel clips, so the computed green is at its worst.

    const auto check = [&] {
        BuildYccTables();
        EXPECT_LE(largestDifference(decode(jpeg), expected), 3);
        EXPECT_GE(psnr(decode(jpeg), expected), 55);
        // Expectations that fail in the child process do not reach the parent's results, so the
        // exit code carries them: 1 after a failure, 0 otherwise.
        std::_Exit(testing::Test::HasFailure());
    };
    EXPECT_EXIT(check(), testing::ExitedWithCode(0), "");
}

TEST(JpegDecoding, TheEntropyCodingMakesNoDifference)
{
    const Bytes jpeg = cjpeg(Picture::photoLike(400, 301), "-quality 98");
    const Picture expected = decode(jpeg);
    // jpegtran keeps the coefficients, so the pictures must be equal to the last bit. "-restart 1"
    // counts MCU rows and "3B" counts MCUs; three does not divide the 25 MCUs of a row, so
    // restarts also fall inside rows.
    for (const std::string option : {"-optimize", "-restart 1", "-restart 3B"})
        EXPECT_EQ(decode(filter(jpeg, "jpegtran " + option + " -outfile out in")), expected) << option;

    const Bytes restarted = filter(jpeg, "jpegtran -restart 1 -outfile out in");
    // JPEG allows fill bytes of 0xFF before a marker, so FF FF FF D1 is still the same restart.
    EXPECT_EQ(decode(inserted(restarted, find(restarted, {0xFF, 0xD1}), {0xFF, 0xFF})), expected);
}

TEST(JpegDecoding, WhatCannotBeDecodedIsRefusedByName)
{
    const Picture picture = Picture::photoLike(64, 64);
    const Bytes good = cjpeg(picture, "-restart 1");
    const size_t scan = find(good, {0xFF, 0xDA});
    const auto changed = [&](size_t position, const Bytes& replacement) {
        Bytes bytes = good;
        std::copy(replacement.begin(), replacement.end(), bytes.begin() + position);
        return bytes;
    };
    // Offsets count from the marker's 0xFF. In the scan header, 5 is the first component's id; in
    // the frame header, it is the height, followed by the width. In the Huffman segment it is the
    // number of one-bit codes, of which there can be only two. The counts 3, 1, 2 replace 0, 1, 5
    // of the standard table, so the sum and the segment's length still agree and only the code
    // itself is impossible.
    const std::tuple<const char*, Bytes, ImageStatus> cases[] = {
        {"progressive", cjpeg(picture, "-progressive"), NotBaselineJpeg},
        {"arithmetic", cjpeg(picture, "-arithmetic"), NotBaselineJpeg},
        {"4x1", cjpeg(picture, "-sample 4x1"), UnsupportedLayout},
        {"half a scan", Bytes(good.begin(), good.begin() + (scan + good.size()) / 2), CorruptScan},
        {"wrong restart marker", changed(find(good, {0xFF, 0xD0}), {0xFF, 0xD1}), RestartOutOfSequence},
        {"unknown component", changed(scan + 5, {9}), BadJpegSegment},
        {"three codes of one bit", changed(find(good, {0xFF, 0xC4}) + 5, {3, 1, 2}), BadHuffmanTable},
        {"13 gigabytes in a kilobyte", changed(find(good, {0xFF, 0xC0}) + 5, {0xFF, 0xFF, 0xFF, 0xFF}),
         CorruptScan},
    };
    for (const auto& [name, bytes, expected] : cases) {
        Picture ignored;
        EXPECT_EQ(decode(bytes, ignored), expected) << name;
    }
}

TEST(JpegDecoding, EveryTargetOfTheExifReaderGetsTheSamePictureAtTheExifSize)
{
    for (const std::string layout : {"-grayscale", "-sample 1x1", "-sample 2x2"}) {
        SCOPED_TRACE(layout);
        const Bytes jpeg =
            withExif(cjpeg(Picture::photoLike(50, 70), layout), "-ExifImageWidth=45 -ExifImageHeight=37");
        const Picture expected = decode(jpeg).topLeft(45, 37);
        MemoryByteStream stream(jpeg);
        JpegExifReader reader(stream);
        std::unique_ptr<Image_RGBBitmap> bitmap;
        EXPECT_EQ(reader.DecodeToRGB(bitmap), WrongState);
        ASSERT_OK(reader.Scan());

        // Each decode stops short of the frame's end, and the next must start at the top all the same.
        ASSERT_OK(reader.DecodeToRGB(bitmap));
        EXPECT_EQ(Picture::of(*bitmap), expected);

        Bytes dib(expected.dib().size());
        EXPECT_EQ(reader.DecodeToDIB(dib.data(), dib.size() - 1), BadArgument);
        ASSERT_OK(reader.DecodeToDIB(dib.data(), dib.size()));
        EXPECT_EQ(Picture::ofDib(dib), expected);

        // The map points into this bitmap, so decoding to the map fills the bitmap that is
        // compared next.
        ASSERT_OK(bitmap->Create(45, 37, BitmapFormat::Pixels));
        const Image_PixelMap map = pixelMapOf(*bitmap);
        ASSERT_OK(reader.DecodeToPixels(&map));
        EXPECT_EQ(Picture::of(*bitmap), expected);

        std::unique_ptr<Image_YCCImage> image;
        ASSERT_OK(reader.DecodeToYCC(image));
        // The width of 45 is rounded up to an even number in all three layouts.
        EXPECT_EQ(image->GetWidth(), 46);
        EXPECT_LE(
            largestDifference(lumaOf(*image).topLeft(45, 37), djpeg(jpeg, "-grayscale").topLeft(45, 37)), 1);

        // A limit of 39 rows holds four MCU rows of 8 or two of 16, which is 32 either way. The
        // second call gives 38, the Exif height of 37 made even, and the third begins again with
        // 32.
        std::vector<int> heights;
        for (int i = 0; i < 4; ++i) {
            ASSERT_OK(reader.ReadMCURows(image, 39));
            // Moving the stream between calls checks that the reader finds its own place again.
            ASSERT_OK(stream.Seek(0));
            heights.push_back(image->GetHeight());
        }
        EXPECT_THAT(heights, testing::ElementsAre(32, 38, 32, 38));
    }
}

TEST(JpegDecoding, AnUnusableColourDescriptionStopsTheDecodeBeforeItStarts)
{
    const Bytes jpeg = cjpeg(Picture::photoLike(16, 16));
    // Green's coefficient is a divisor on the way back to RGB, so it cannot be 0. Exif defines
    // positionings 1 and 2 only, and components 4 5 6 mean red, green and blue.
    const std::pair<const char*, ImageStatus> cases[] = {
        {"-YCbCrCoefficients='0.5 0 0.5'", InvalidTagValue},
        {"-YCbCrCoefficients='4000 0.5 0.1'", InvalidTagValue},
        {"-YCbCrPositioning=3", InvalidTagValue},
        {"-ComponentsConfiguration='4 5 6 0'", UnsupportedLayout},
    };
    for (const auto& [assignment, expected] : cases) {
        const Bytes bytes = withExif(jpeg, assignment);
        MemoryByteStream stream(bytes);
        JpegExifReader reader(stream);
        std::unique_ptr<Image_RGBBitmap> bitmap;
        ASSERT_OK(reader.Scan());
        EXPECT_EQ(reader.DecodeToRGB(bitmap), expected) << assignment;
    }
}

TEST(JpegDecoding, ExifSaysWhichPlaneEachComponentFills)
{
    const auto decodeAs = [](const Bytes& jpeg, const std::string& order,
                             std::unique_ptr<Image_YCCImage>& image) {
        const Bytes bytes = withExif(jpeg, "-ComponentsConfiguration='" + order + "'");
        MemoryByteStream stream(bytes);
        JpegExifReader reader(stream);
        IMAGING_TRY(reader.Scan());
        return reader.DecodeToYCC(image);
    };
    const auto samples = [](const Image_YCCImage& image, YccPlane plane) {
        return Bytes(image.Row(plane, 0), image.Row(plane, image.GetHeight(plane)));
    };
    const Picture picture = Picture::photoLike(24, 16);
    const Bytes jpeg = cjpeg(picture, "-sample 1x1");
    std::unique_ptr<Image_YCCImage> usual;
    std::unique_ptr<Image_YCCImage> moved;
    ASSERT_OK(decodeAs(jpeg, "1 2 3 0", usual));
    // Exif numbers Y, Cb and Cr as 1, 2 and 3. This order sends the file's first component to Cb,
    // the second to Cr and the third to Y; sampling of 1x1 gives the planes the same size.
    ASSERT_OK(decodeAs(jpeg, "2 3 1 0", moved));
    EXPECT_EQ(samples(*moved, kPlaneCb), samples(*usual, kPlaneY));
    EXPECT_EQ(samples(*moved, kPlaneCr), samples(*usual, kPlaneCb));
    EXPECT_EQ(samples(*moved, kPlaneY), samples(*usual, kPlaneCr));

    // Four blocks in an MCU have no room in a chroma plane.
    EXPECT_EQ(decodeAs(cjpeg(picture, "-sample 2x2"), "2 3 1 0", moved), UnsupportedLayout);
}

// The flat block's shortcut must wrap as the full transform does. The sanitizers watch the second half.
TEST(JpegDecoding, HostileCoefficientsWrapInsteadOfOverflowing)
{
    std::array<int16_t, kBlockSize> block{};
    for (const int16_t dc : {8, -1024, 8191, 8192, INT16_MAX, INT16_MIN}) {
        // The transform works in place, so the block is set anew for each value, with zeros behind
        // the first coefficient.
        block = {dc};
        InverseDCT(block.data());
        EXPECT_THAT(block, testing::Each(InverseDCTOfFlatBlock(dc))) << dc;
    }
    block.fill(INT16_MAX);
    InverseDCT(block.data());
}

/*
 * Checks bitmaps, YCC planes and colour converters, mostly on tiny pictures whose results can be
 * worked out by hand. Picture and imageOf build the input, a converter or geometry call runs, and
 * planeOf, toRgb, toYcc or digits turn the result into bytes or text to compare. The conversion
 * tables would outlast the test that builds them and change some results by a few steps, so that
 * test runs in a child process and the others see the computed values.
 */
#include "Fixtures.h"

#include "imaging/Arithmetic.h"
#include "imaging/colour/FromYccConverter.h"
#include "imaging/colour/ToYccConverter.h"
#include "imaging/colour/YccTables.h"

#include <random>

using namespace Fixtures;
using enum ImageStatus;
using enum ChromaPositioning;

namespace {

Image_YCCImage imageOf(YccParameters parameters, int width, int height, std::array<Bytes, 3> planes)
{
    Image_YCCImage image(parameters);
    EXPECT_OK(image.Allocate(width, height));
    for (const YccPlane plane : kYccPlanes) {
        // Missing samples take the last value given: {9} fills a whole plane with 9, while {100,
        // 200, 40} stays as it is in a plane of three. Each plane therefore needs at least one
        // value.
        planes[plane].resize(image.GetWidth(plane) * image.GetHeight(plane), planes[plane].back());
        std::copy(planes[plane].begin(), planes[plane].end(), image.Row(plane, 0));
    }
    return image;
}

Bytes planeOf(const Image_YCCImage& image, YccPlane plane)
{
    // The row after the last one serves as the end pointer, which spans the plane only if its rows
    // lie together without gaps.
    return {image.Row(plane, 0), image.Row(plane, image.GetHeight(plane))};
}

Bytes toRgb(uint8_t y, uint8_t cb, uint8_t cr)
{
    return Picture::of(*Image_YCC2DIBConverter::ConvertImage(imageOf({1, 1}, 1, 1, {{{y}, {cb}, {cr}}}))).rgb;
}

// The first sample of each plane.
Bytes toYcc(const Bytes& row)
{
    const auto width = static_cast<uint16_t>(row.size() / 3);
    const Image_RGBBitmap bitmap = Picture{width, 1, row}.bitmap(BitmapFormat::Pixels);
    // The horizontal sampling factor is the width of the row, so two pixels share one chroma
    // sample.
    Image_YCCImage image(YccParameters{width, 1, Centred});
    EXPECT_OK(ToYccConverter::ConvertWhole(image, &bitmap));
    return {*image.Row(kPlaneY, 0), *image.Row(kPlaneCb, 0), *image.Row(kPlaneCr, 0)};
}

// With these weights blue is Y + 2 * (Cb - 128), so blue shows the chroma that each pixel was given.
constexpr LumaCoefficients kAllGreen{{{0, 1}, {1, 1}, {0, 1}}};

} // namespace

TEST(ImageBuffers, BitmapsKeepTheirRulesOfOwnershipAndSize)
{
    Image_RGBBitmap bitmap;
    uint8_t borrowed[48];
    for (const auto& [format, stride] :
         {std::pair{BitmapFormat::Packed, 15u}, {BitmapFormat::Dib, 16u}, {BitmapFormat::Pixels, 24u}}) {
        ASSERT_OK(bitmap.Create(5, 2, format));
        // Five pixels of three bytes make 15; a DIB row is rounded up to a multiple of four, 16.
        EXPECT_EQ(bitmap.GetStride(), stride);
    }
    EXPECT_EQ(bitmap.Attach(borrowed, 5, 2, BitmapFormat::Dib), WrongState);
    EXPECT_EQ(bitmap.Create(INT32_MAX, INT32_MAX, BitmapFormat::Pixels), OutOfMemory);
    // The same Attach was refused while the bitmap held its own pixels. It succeeds now, so the
    // Create that ran out of memory must have given them up.
    ASSERT_OK(bitmap.Attach(borrowed, 5, 2, BitmapFormat::Dib));
    EXPECT_EQ(bitmap.Create(1, 1, BitmapFormat::Dib), WrongState);

    // In 32 bits the size of this DIB would wrap round to something small.
    Image_RGBBitmap target;
    // A row of 65535 pixels takes 196608 bytes, so the whole needs 12884705280. Modulo 2^32 that
    // is 4294770688, which would pass as less than 0xFFFFFFFF.
    EXPECT_EQ(AttachDib(target, borrowed, 0xFFFFFFFF, 65535, 65535), BadArgument);
    const Image_PixelMap narrow{.baseAddress = borrowed, .rowBytes = 0x4000 + 16};
    EXPECT_EQ(AttachPixelMap(target, &narrow, 4100, 1), BadArgument);
    // 4000000000 would be negative as a signed 32-bit integer, so the reduction must not go
    // through one.
    EXPECT_EQ(Image_Rational::Reduce({4000000000, 2}), (Image_Rational{2000000000, 1}));
}

TEST(ImageBuffers, GeometryPicksTheRightPixels)
{
    Picture source{3, 2, {}};
    for (uint8_t value = 1; value <= 6; ++value)
        source.rgb.insert(source.rgb.end(), 3, value);
    const Image_RGBBitmap bitmap = source.bitmap();
    // Writes the first byte of each pixel as a digit, which is enough for grey pixels, and ends
    // each row with a slash. A null result gives an empty string, so that is how a refusal shows.
    const auto digits = [](const std::unique_ptr<Image_RGBBitmap>& result) {
        std::string text;
        for (int y = 0; result && y < result->GetHeight(); ++y, text += '/') {
            for (int x = 0; x < result->GetWidth(); ++x)
                text += std::to_string(result->Row(y)[3 * x]);
        }
        return text;
    };
    // The source reads 123 over 456. One turn is clockwise: the left column, read from the bottom,
    // becomes the top row 41. Four turns are refused, not taken as none.
    EXPECT_EQ(digits(Image_RGBBitmap::Rotate(bitmap, 1)), "41/52/63/");
    EXPECT_EQ(digits(Image_RGBBitmap::Rotate(bitmap, 2)), "654/321/");
    EXPECT_EQ(digits(Image_RGBBitmap::Rotate(bitmap, 3)), "36/25/14/");
    EXPECT_EQ(digits(Image_RGBBitmap::Rotate(bitmap, 4)), "");
    // Pixels are picked, not averaged: 1 and 3 stay, 2 and the second row go.
    EXPECT_EQ(digits(Image_RGBBitmap::Downsample(bitmap, 2)), "13/");
    EXPECT_EQ(digits(Image_RGBBitmap::Downsample(bitmap, 3)), "");
    // The proportions are kept and black fills the rest. In 3 by 4 the picture stays 3 by 2
    // between two black rows; in 8 by 4 it doubles to 6 by 4 between two black columns.
    EXPECT_EQ(digits(Image_RGBBitmap::ResizeToFit(bitmap, 3, 4)), "000/123/456/000/");
    EXPECT_EQ(digits(Image_RGBBitmap::ResizeToFit(bitmap, 8, 4)), "01122330/01122330/04455660/04455660/");
}

TEST(ImageBuffers, BandsRepeatTheEdgeAndSamplingIsConverted)
{
    const Image_YCCImage source = imageOf({2, 2}, 6, 2, {{{9}, {100, 200, 40}, {1}}});
    Image_YCCImage band(2, 2);
    ASSERT_OK(band.Allocate(8, 4));
    ASSERT_OK(Image_YCCImage::CopyBand(band, &source, 0));
    EXPECT_EQ(planeOf(band, kPlaneCb), (Bytes{100, 200, 40, 40, 100, 200, 40, 40}));
    // Runs from column 5 of row 1, the last real sample, over two added columns to the start of
    // row 2, which the source does not have.
    EXPECT_EQ(Bytes(band.Row(kPlaneY, 1) + 5, band.Row(kPlaneY, 2) + 1), (Bytes{9, 9, 9, 9}));

    // The first sample has no left neighbour and stays 100. The others take a quarter of theirs:
    // (100 + 3 * 200) / 4 = 175 and (200 + 3 * 40) / 4 = 80. Both rows get the same chroma.
    EXPECT_EQ(planeOf(*Image_YCCImage::ConvertSampling(source, 1), kPlaneCb),
              (Bytes{100, 175, 80, 100, 175, 80}));
    const Image_YCCImage tall = imageOf({2, 1}, 4, 3, {{{9}, {100, 201, 50, 0, 7, 8}, {1}}});
    // Rows are averaged in pairs: (100 + 50) / 2 = 75, and (201 + 0) / 2 = 100 with the half
    // dropped. The third row has no partner and is kept.
    EXPECT_EQ(planeOf(*Image_YCCImage::ConvertSampling(tall, 2), kPlaneCb), (Bytes{75, 100, 7, 8}));
    const Image_YCCImage full = imageOf({1, 1}, 3, 1, {{{9}, {10, 20, 50}, {1}}});
    EXPECT_EQ(planeOf(*Image_YCCImage::ConvertSampling(full, 2), kPlaneCb), (Bytes{15, 50}));
}

TEST(Colour, TheComputingClassesGiveTheirKnownValues)
{
    EXPECT_EQ(toRgb(100, 200, 50), (Bytes{0, 126, 228}));
    EXPECT_EQ(toRgb(128, 0, 255), (Bytes{255, 88, 0}));
    EXPECT_EQ(toRgb(76, 85, 255), (Bytes{254, 0, 0}));
    EXPECT_EQ(toYcc({255, 0, 0}), (Bytes{76, 85, 255}));
    EXPECT_EQ(toYcc({0, 255, 0}), (Bytes{150, 44, 22}));
    EXPECT_EQ(toYcc({0, 0, 255}), (Bytes{29, 255, 108}));
    EXPECT_EQ(toYcc({100, 150, 200}), (Bytes{141, 161, 99}));
    // Red has Cr 255 and blue 108; their mean, 181.5, is rounded up to 182.
    EXPECT_EQ(toYcc({255, 0, 0, 0, 0, 255}), (Bytes{76, 170, 182}));

    // Green is found by dividing by its weight, which is zero here, so there must be no picture.
    const Image_YCCImage noGreen =
        imageOf({1, 1, Centred, {{{1, 2}, {0, 1}, {1, 2}}}}, 1, 1, {{{1}, {1}, {1}}});
    EXPECT_FALSE(Image_YCC2RGBConverter::ConvertImage(noGreen));
}

// In a process of its own, since the tables stay once they are built.
TEST(ColourDeathTest, TheTableClassesGiveTheirKnownValues)
{
    const auto check = [] {
        BuildYccTables();
        // These are 0.299, 0.587 and 0.114 as unreduced fractions, so the weights must be compared
        // by value, not by numerator and denominator.
        const LumaCoefficients same{{{598, 2000}, {587, 1000}, {57, 500}}};
        EXPECT_TRUE(Image_YCC2RGBConverter::UsesTables(&same));
        EXPECT_FALSE(Image_RGB2YCCConverter::UsesTables(&kAllGreen));
        EXPECT_EQ(toRgb(100, 200, 50), (Bytes{0, 131, 228}));
        EXPECT_EQ(toRgb(128, 0, 255), (Bytes{255, 81, 0}));
        EXPECT_EQ(toYcc({0, 255, 0}), (Bytes{149, 44, 22}));
        EXPECT_EQ(toYcc({0, 0, 255}), (Bytes{29, 255, 107}));
        EXPECT_EQ(toYcc({100, 150, 200}), (Bytes{140, 162, 99}));
        EXPECT_EQ(toYcc({255, 0, 0, 0, 0, 255}), (Bytes{76, 170, 181}));
        // A failed EXPECT in the child does not reach the parent by itself. The exit code carries
        // it over: 0 without failures, 1 with any.
        std::_Exit(testing::Test::HasFailure());
    };
    EXPECT_EXIT(check(), testing::ExitedWithCode(0), "");
}

TEST(Colour, TheReciprocalDividesExactly)
{
    std::mt19937 random(3);
    for (int i = 0; i < 100000; ++i) {
        const auto divisor = static_cast<int32_t>(random() % 65536 + 1);
        // The shift keeps the number within 2^26 of zero, and dividing and multiplying again
        // brings it to a multiple of the divisor, negative ones included.
        const int32_t multiple = (static_cast<int32_t>(random()) >> 5) / divisor * divisor;
        // Quotients change at multiples, so an inexact reciprocal shows there first: with divisor
        // 7 and multiple 21, 20 must give 2 and 21 must give 3.
        for (const int32_t value : {multiple - 1, multiple, multiple + 1})
            ASSERT_EQ(ExactDivisor(divisor).Divide(value), value / divisor) << value << " / " << divisor;
    }
}

TEST(Colour, CoSitedChromaIsInterpolatedAlsoFromBandToBand)
{
    const YccParameters parameters{2, 2, CoSited, kAllGreen};
    Image_RGBBitmap bitmap;
    ASSERT_OK(bitmap.Create(4, 4, BitmapFormat::Packed));
    const auto converter = Image_YCC2RGBConverter::Create(&kAllGreen);
    ASSERT_OK(converter->SetWholeTarget(bitmap));
    // Each band holds two rows of luma but one row of chroma. Row 1 of the picture lies between
    // the chroma of both bands, so it depends on the second.
    for (const Bytes& cb : {Bytes{138, 141}, Bytes{140, 151}}) {
        const Image_YCCImage band = imageOf(parameters, 4, 2, {{{0}, cb, {128}}});
        ASSERT_OK(converter->Convert(&band));
    }
    Bytes chroma;
    for (size_t i = 0; i < 16; ++i)
        chroma.push_back(bitmap.GetData()[3 * i + 2] / 2);
    // The chroma above neutral is 10 and 13, then 12 and 23. Row 1 begins with (10 + 12) / 2 = 11,
    // then the mean of all four, 14.5, as 14. The last column and the last row have nothing beyond
    // them and repeat their neighbours.
    EXPECT_EQ(chroma, (Bytes{10, 12, 13, 13, 11, 14, 18, 18, 12, 18, 23, 23, 12, 18, 23, 23}));
}

TEST(Colour, ChromaFiltersWeighTheRightPixels)
{
    // One blue pixel in row 1, column 1 of a black picture: 64 above neutral when it stands alone.
    Picture picture{5, 5, Bytes(75)};
    picture.rgb[(5 + 1) * 3 + 2] = 128;
    const Image_RGBBitmap bitmap = picture.bitmap(BitmapFormat::Dib);
    const auto cbOf = [&](uint16_t h, uint16_t v, ChromaPositioning positioning) {
        Image_YCCImage image(YccParameters{h, v, positioning, kAllGreen});
        EXPECT_OK(ToYccConverter::ConvertWhole(image, &bitmap));
        return Bytes{image.Row(kPlaneCb, 0)[0], image.Row(kPlaneCb, 1)[0], image.Row(kPlaneCb, 1)[1]};
    };
    // A centred sample is the plain mean of its pixels: 64 / 2 = 32 above neutral for two, 64 / 4
    // = 16 for four.
    EXPECT_EQ(cbOf(2, 1, Centred), (Bytes{128, 160, 128}));
    EXPECT_EQ(cbOf(2, 2, Centred), (Bytes{144, 128, 128}));
    // A co-sited sample sits on column 2 and gives the pixel beside it a quarter, 16. With both
    // directions halved the diagonal neighbour counts a sixteenth, 4.
    EXPECT_EQ(cbOf(2, 1, CoSited), (Bytes{128, 128, 144}));
    EXPECT_EQ(cbOf(1, 2, CoSited), (Bytes{128, 128, 144}));
    EXPECT_EQ(cbOf(2, 2, CoSited), (Bytes{128, 128, 132}));

    // A smaller source is placed near the middle, on a whole chroma sample.
    Image_YCCImage frame = imageOf({2, 2}, 10, 10, {{{200}, {0}, {0}}});
    ASSERT_OK(ToYccConverter::ConvertInto(frame, &bitmap));
    // The five columns start at 2, the even number below (10 - 5) / 2, and are widened to six to
    // fill whole chroma samples. The same holds for rows, so row 7 is an added one and row 8 is
    // untouched.
    EXPECT_EQ(Bytes(frame.Row(kPlaneY, 7), frame.Row(kPlaneY, 8) + 3),
              (Bytes{200, 200, 0, 0, 0, 0, 0, 0, 200, 200, 200, 200, 200}));
}

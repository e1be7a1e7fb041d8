/*
 * Checks counting and statistics on tiny hand-made buffers whose results can be worked out on
 * paper. Calc goes over a whole buffer and GetPixelValue reads one pixel; the five results of each
 * run luminance, red, green, blue and all colours together.
 */
#include "Views/LeftPain/HIstogramPain/QLNCtrlHistogram.h"

#include <gmock/gmock.h>

#include <cmath>
#include <vector>

using testing::Each;
using testing::ElementsAre;

namespace {

using Bytes = std::vector<std::uint8_t>;

PixelBuffer rowOf(const Bytes& bytes, std::uint64_t width, PixelLayout layout = PixelLayout::RGB)
{
    // The buffer points into the vector, which must outlive its use.
    return {bytes.data(), width, 1, bytes.size(), layout};
}

TEST(HistogramCalculator, ReadsEveryLayoutAndSkipsRowPadding)
{
    // Each entry encodes 10, 20, 30. The 99 is filler to be ignored, alpha is divided out and cut
    // off (15 * 255 / 125 = 30.6 gives 30), and of 16 bits the second byte is the level.
    const std::pair<PixelLayout, Bytes> pixels[] = {
        {PixelLayout::RGB, {10, 20, 30}},
        {PixelLayout::XRGB, {99, 10, 20, 30}},
        {PixelLayout::RGBX, {10, 20, 30, 99}},
        {PixelLayout::BGR, {30, 20, 10}},
        {PixelLayout::BGRX, {30, 20, 10, 99}},
        {PixelLayout::XBGR, {99, 30, 20, 10}},
        {PixelLayout::ARGB, {125, 5, 10, 15}},
        {PixelLayout::BGRA, {15, 10, 5, 125}},
        {PixelLayout::RGB16, {0xFF, 10, 0xFF, 20, 0xFF, 30}},
    };
    for (const auto& [layout, pixel] : pixels) {
        SCOPED_TRACE(static_cast<int>(layout));
        // Two by two, black but for the last pixel, with two white bytes after each row.
        const std::size_t bytesPerRow = 2 * pixel.size() + 2;
        // For RGB a row takes 8 bytes: padding at 6, 7, 14 and 15, the coloured pixel at 11 to 13.
        Bytes bytes(2 * bytesPerRow, 0);
        std::fill_n(&bytes[bytesPerRow - 2], 2, 0xFF);
        std::fill_n(bytes.end() - 2, 2, 0xFF);
        std::copy(pixel.begin(), pixel.end(), &bytes[bytesPerRow + pixel.size()]);
        const PixelBuffer buffer{bytes.data(), 2, 2, bytesPerRow, layout};

        QLNCtrlHistogram histogram;
        histogram.Calc(buffer);
        histogram.GetPixelValue(buffer, 1, 1);
        EXPECT_THAT(histogram.sums, ElementsAre(18, 10, 20, 30, 60));
        // Three black pixels with three colours each.
        EXPECT_EQ(histogram.counts[QLNCtrlHistogram::kAllColors][0], 9u);
        EXPECT_THAT(histogram.values, ElementsAre(18, 10, 20, 30, 60));
    }
}

TEST(HistogramCalculator, DerivesTheStatistics)
{
    QLNCtrlHistogram histogram;
    histogram.Calc(rowOf({10, 0, 7, 10, 0, 7, 20, 0, 7, 40, 0, 255}, 4));
    // Green has four pixels at level 0 and still a maximum of 0: the end levels do not count, as
    // white shows below.
    EXPECT_THAT(histogram.maxima, ElementsAre(2, 2, 0, 3));
    EXPECT_EQ(histogram.overallMax, 3u);
    EXPECT_DOUBLE_EQ(histogram.means[QLNCtrlHistogram::kRed], 20);
    EXPECT_DOUBLE_EQ(histogram.means[QLNCtrlHistogram::kAllColors], 356.0 / 12);
    // Squared distances from 20 are 100, 100, 0 and 400, and 600 / 4 is 150.
    EXPECT_DOUBLE_EQ(histogram.deviations[QLNCtrlHistogram::kRed], std::sqrt(150));
    EXPECT_THAT(histogram.medians, ElementsAre(3, 10, 0, 7, 7));

    histogram.Calc(rowOf({255, 255, 255}, 1));
    EXPECT_THAT(histogram.maxima, Each(0u));
    // Stays at 1 although all the maxima are 0.
    EXPECT_EQ(histogram.overallMax, 1u);
    EXPECT_THAT(histogram.means, Each(255));
    EXPECT_THAT(histogram.deviations, Each(0));
    EXPECT_THAT(histogram.medians, ElementsAre(0, 0, 0, 0, 255));
}

TEST(HistogramCalculator, BadArgumentsReadNothing)
{
    const Bytes bytes = {10, 20, 30};
    QLNCtrlHistogram histogram;
    histogram.Calc(rowOf(bytes, 1));
    histogram.GetPixelValue(rowOf(bytes, 1), 0, 0);

    // A width of 0 and coordinates just outside leave the earlier results standing.
    histogram.Calc(rowOf(bytes, 0));
    histogram.GetPixelValue(rowOf(bytes, 1), 1, 0);
    histogram.GetPixelValue(rowOf(bytes, 1), 0, 1);
    EXPECT_EQ(histogram.countedTotal, 1u);
    EXPECT_THAT(histogram.values, ElementsAre(18, 10, 20, 30, 60));

    histogram.Calc(rowOf(bytes, 1, static_cast<PixelLayout>(10)));
    EXPECT_EQ(histogram.countedTotal, 0u);
    EXPECT_EQ(histogram.pixelCount, 1u);
    // With nothing counted the means are 0, not a division by zero.
    EXPECT_THAT(histogram.means, Each(0));
}

} // namespace

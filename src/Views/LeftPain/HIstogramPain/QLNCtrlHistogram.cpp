/*
 * Counts how many pixels have each level in luminance, red, green and blue, and derives totals,
 * means, deviations and medians from the counts. Calc handles a whole buffer; an image in bands
 * goes through BeginCalc, one AddRows a band and EndCalc, in that order, since AddRows only adds
 * to the counts. WithLayout picks the pixel reader once a buffer, outside the loops. GetPixelValue
 * uses the same readers, so a pixel's values agree with the levels it was counted under.
 */
#include "Views/LeftPain/HIstogramPain/QLNCtrlHistogram.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>

namespace {

struct Color {
    std::uint32_t red;
    std::uint32_t green;
    std::uint32_t blue;

    // The weights add up to 10000, so the result stays within 0 to 255 and can index the counts.
    // The division drops the fraction: pure red gives 2989 * 255 / 10000 = 76.
    std::uint32_t Luminance() const { return (2989 * red + 5866 * green + 1145 * blue) / 10000; }
};

// A pixel layout as a type, so that each gets a counting loop of its own.
template <std::size_t Size, int Red, int Green, int Blue>
struct Plain {
    static constexpr std::size_t kSize = Size;

    static Color Read(const std::uint8_t* pixel) { return {pixel[Red], pixel[Green], pixel[Blue]}; }
};

// Divides the alpha out again: a stored 64 under alpha 128 becomes 64 / (128 / 255) = 127.5, cut
// to 127.
template <int Alpha, int Red, int Green, int Blue>
struct Premultiplied {
    static constexpr std::size_t kSize = 4;

    static Color Read(const std::uint8_t* pixel)
    {
        // Avoids a division by zero; a fully transparent pixel counts as black.
        if (pixel[Alpha] == 0)
            return {};
        const float opacity = static_cast<float>(pixel[Alpha]) / 255;
        const auto restore = [&](int index) {
            // The mask keeps the level below 256, and so inside the counts, even where a colour is
            // greater than its alpha.
            return static_cast<std::uint32_t>(static_cast<float>(pixel[index]) / opacity) & 0xFF;
        };
        return {restore(Red), restore(Green), restore(Blue)};
    }
};

// Calls the visitor with the layout's type, or not at all for an unknown layout.
template <typename Visitor>
void WithLayout(PixelLayout layout, Visitor visit)
{
    // RGB16 holds each colour in two bytes of the machine's own order, of which only the high one
    // is read: 0x1234 counts as level 0x12.
    constexpr int kHighByte = std::endian::native == std::endian::little ? 1 : 0;
    switch (layout) {
    case PixelLayout::RGB:
        return visit(Plain<3, 0, 1, 2>());
    case PixelLayout::XRGB:
        return visit(Plain<4, 1, 2, 3>());
    case PixelLayout::RGBX:
        return visit(Plain<4, 0, 1, 2>());
    case PixelLayout::BGR:
        return visit(Plain<3, 2, 1, 0>());
    case PixelLayout::BGRX:
        return visit(Plain<4, 2, 1, 0>());
    case PixelLayout::XBGR:
        return visit(Plain<4, 3, 2, 1>());
    case PixelLayout::ARGB:
        return visit(Premultiplied<0, 1, 2, 3>());
    case PixelLayout::BGRA:
        return visit(Premultiplied<3, 2, 1, 0>());
    case PixelLayout::RGB16:
        return visit(Plain<6, kHighByte, 2 + kHighByte, 4 + kHighByte>());
    }
}

} // namespace

void QLNCtrlHistogram::Calc(const PixelBuffer& buffer)
{
    if (!buffer.pixels || buffer.width == 0 || buffer.height == 0 || buffer.bytesPerRow == 0)
        return;
    BeginCalc();
    AddRows(buffer);
    EndCalc();
}

void QLNCtrlHistogram::BeginCalc()
{
    const bool wasValid = valuesValid;
    Reset();
    valuesValid = wasValid;
}

void QLNCtrlHistogram::AddRows(const PixelBuffer& buffer)
{
    if (!buffer.pixels)
        return;
    WithLayout(buffer.layout, [&]<typename Layout>(Layout) {
        for (std::uint64_t row = 0; row < buffer.height; ++row) {
            // Rows start bytesPerRow apart but end after width pixels, so padding behind a row is
            // not counted.
            const std::uint8_t* pixel = buffer.pixels + row * buffer.bytesPerRow;
            const std::uint8_t* const end = pixel + buffer.width * Layout::kSize;
            for (; pixel != end; pixel += Layout::kSize) {
                const Color color = Layout::Read(pixel);
                ++counts[kLuminance][color.Luminance()];
                ++counts[kRed][color.red];
                ++counts[kGreen][color.green];
                ++counts[kBlue][color.blue];
            }
        }
    });
}

void QLNCtrlHistogram::CalcStatistics()
{
    for (std::size_t level = 0; level < kLevelCount; ++level)
        counts[kAllColors][level] = counts[kRed][level] + counts[kGreen][level] + counts[kBlue][level];

    // Starts at 1 so that it is never 0, even when all pixels lie at levels 0 and 255, which the
    // maxima skip.
    overallMax = 1;
    for (std::size_t channel = 0; channel < maxima.size(); ++channel) {
        maxima[channel] = *std::max_element(counts[channel].begin() + 1, counts[channel].end() - 1);
        overallMax = std::max(overallMax, maxima[channel]);
    }

    // Each pixel adds exactly one to luminance, so this channel's counts add up to the number of
    // pixels read.
    countedTotal = std::accumulate(counts[kLuminance].begin(), counts[kLuminance].end(), std::uint64_t{0});
    pixelCount = std::max<std::uint64_t>(countedTotal, 1);
    if (countedTotal == 0)
        return;
    for (std::size_t channel = 0; channel < kChannelCount; ++channel)
        CalcChannelStatistics(channel, channel == kAllColors ? 3 * countedTotal : countedTotal);
}

// Adds onto sums, squaredDeviationSums and cumulative, which must be zero on entry; BeginCalc sees
// to that. With one pixel each at levels 10 and 20, the sum is 30, the mean 15, the squared
// distances add up to 50 and the deviation is the root of 25, which is 5.
void QLNCtrlHistogram::CalcChannelStatistics(std::size_t channel, std::uint64_t total)
{
    const Levels& levels = counts[channel];
    for (std::size_t level = 0; level < kLevelCount; ++level)
        sums[channel] += level * levels[level];
    means[channel] = static_cast<double>(sums[channel]) / static_cast<double>(total);

    for (std::size_t level = 0; level < kLevelCount; ++level) {
        const double distance = static_cast<double>(level) - means[channel];
        squaredDeviationSums[channel] += static_cast<double>(levels[level]) * distance * distance;
    }
    deviations[channel] = std::sqrt(squaredDeviationSums[channel] / static_cast<double>(total));

    // Stops at the first level where the running count reaches half the total. With 1, 2 and 1
    // pixels at levels 10, 20 and 30, half is 2 and the count runs 1, 3, so the median is 20 and
    // cumulative keeps 3.
    for (std::size_t level = 0; level < kLevelCount; ++level) {
        cumulative[channel] += levels[level];
        if (cumulative[channel] >= total / 2) {
            medians[channel] = level;
            break;
        }
    }
}

void QLNCtrlHistogram::GetPixelValue(const PixelBuffer& buffer, std::uint64_t x, std::uint64_t y)
{
    if (!buffer.pixels || x >= buffer.width || y >= buffer.height)
        return;
    values = {};
    valuesValid = true;
    WithLayout(buffer.layout, [&]<typename Layout>(Layout) {
        const Color color = Layout::Read(buffer.pixels + y * buffer.bytesPerRow + x * Layout::kSize);
        // The order has to follow the Channel enum, by which the values are indexed.
        values = {color.Luminance(), color.red, color.green, color.blue,
                  color.red + color.green + color.blue};
    });
}

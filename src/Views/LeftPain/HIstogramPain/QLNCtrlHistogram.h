#pragma once

#include <array>
#include <cstdint>

// The bytes of a pixel in memory order. X is ignored; A is an alpha that the colours were multiplied by.
enum class PixelLayout { RGB = 1, XRGB, RGBX, BGR, BGRX, XBGR, ARGB, BGRA, RGB16 };

// A bitmap that belongs to someone else.
struct PixelBuffer {
    const std::uint8_t* pixels = nullptr;
    std::uint64_t width = 0;
    std::uint64_t height = 0;
    std::uint64_t bytesPerRow = 0;
    PixelLayout layout = PixelLayout::RGB;
};

// How many pixels of one image have each level, and the statistics of those counts. A plain value.
struct QLNCtrlHistogram {
    // kAllColors counts every pixel three times: as red, as green and as blue.
    enum Channel { kLuminance, kRed, kGreen, kBlue, kAllColors, kChannelCount };
    static constexpr std::size_t kLevelCount = 256;

    template <typename T>
    using PerChannel = std::array<T, kChannelCount>;
    using Levels = std::array<std::uint64_t, kLevelCount>;

    void Reset() { *this = {}; }
    // An empty buffer leaves the record as it is.
    void Calc(const PixelBuffer& buffer);
    // The same for an image that comes a band of rows at a time: begin, add each band, end.
    void BeginCalc();
    void AddRows(const PixelBuffer& buffer);
    void EndCalc() { CalcStatistics(); }
    // Reads one pixel into `values`, with y counted from the top. One outside the buffer changes nothing.
    void GetPixelValue(const PixelBuffer& buffer, std::uint64_t x, std::uint64_t y);

    PerChannel<Levels> counts{};
    PerChannel<std::uint64_t> values{};
    bool valuesValid = false;

    // The highest counts, leaving out the two levels at which clipped pixels pile up.
    std::array<std::uint64_t, kAllColors> maxima{};
    std::uint64_t overallMax = 0;
    PerChannel<std::uint64_t> sums{};
    // As countedTotal, but never 0 after a calculation.
    std::uint64_t pixelCount = 0;
    std::uint64_t countedTotal = 0;
    // The running count at the median.
    PerChannel<std::uint64_t> cumulative{};
    PerChannel<double> means{};
    PerChannel<double> squaredDeviationSums{};
    PerChannel<double> deviations{};
    PerChannel<std::uint64_t> medians{};

private:
    void CalcStatistics();
    void CalcChannelStatistics(std::size_t channel, std::uint64_t total);
};

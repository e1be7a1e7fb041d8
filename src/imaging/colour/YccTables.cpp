/*
 * Precomputes the BT.601 conversions in both directions and hands them out once they exist.
 * BuildYccTables fills one static set and publishes its address; FindYccTables returns that
 * address only for matching coefficients. Until the first build every lookup yields null, which
 * makes the factories choose computing classes.
 */
#include "imaging/colour/YccTables.h"

#include "imaging/Arithmetic.h"

#include <atomic>

namespace {

constexpr double kRed = 0.299;
constexpr double kGreen = 0.587;
constexpr double kBlue = 0.114;
constexpr double kCrToRed = 1.402;
constexpr double kCbToBlue = 1.772;
constexpr double kCrToGreen = kRed * kCrToRed / kGreen;
constexpr double kCbToGreen = kBlue * kCbToBlue / kGreen;
constexpr double kRedRange = 2 - 2 * kRed; // Not quite kCrToRed, in the last bit.

std::atomic<const YccTables*> builtTables;

int32_t Truncate(double value)
{
    return static_cast<int32_t>(value);
}

bool Fill(YccTables& tables)
{
    for (int row = 0; row < 256; ++row) {
        for (int column = 0; column < 256; ++column) {
            // Truncation goes towards zero, so the added half rounds properly only above zero;
            // negative results are clamped to 0 anyway.
            tables.YccTableR[row][column] = ClampToByte(Truncate((column - 128) * kCrToRed + row + 0.5));
            tables.YccTableB[row][column] = ClampToByte(Truncate((column - 128) * kCbToBlue + row + 0.5));
            // The bias keeps the sum positive, so truncating rounds to nearest. It runs from about
            // 0.04 to 269.9, which fills the 270 steps. Neutral chroma gives step 135, and green
            // then equals luma.
            const double step =
                (row - 128) * kCrToGreen + (column - 128) * kCbToGreen + (YccTables::kGreenBias + 0.5);
            tables.YccTableGIndex[row][column] = std::clamp(Truncate(step), 0, YccTables::kGreenSteps - 1);
        }
    }
    for (int step = 0; step < YccTables::kGreenSteps; ++step) {
        for (int luma = 0; luma < 256; ++luma)
            tables.YccTableGClamp[step][luma] = ClampToByte(luma + YccTables::kGreenBias - step);
    }

    auto& fromRgb = tables.YccTableRgb;
    for (int value = 0; value < 256; ++value) {
        fromRgb.lumaOfRed[value] = Truncate(value * kRed * 256.0 + 0.5);
        fromRgb.lumaOfGreen[value] = Truncate(value * kGreen * 256.0 + 0.5);
        fromRgb.lumaOfBlue[value] = Truncate(value * kBlue * 256.0 + 0.5);
    }
    for (int difference = -255; difference <= 255; ++difference) {
        // Extreme differences leave the byte range and are clamped: -255 would give about -15.
        fromRgb.cb[difference + YccTables::kDifferenceBias] =
            ClampToByte(Truncate(difference / kCbToBlue + 128.5));
        fromRgb.cr[difference + YccTables::kDifferenceBias] =
            ClampToByte(Truncate(difference / kRedRange + 128.5));
    }
    return true;
}

} // namespace

const YccTables& BuildYccTables()
{
    static YccTables tables;
    // A static initialiser runs once, and concurrent callers wait for it, so the address is
    // published only after the tables are full.
    [[maybe_unused]] static const bool filledOnce = Fill(tables);
    builtTables = &tables;
    return tables;
}

const YccTables* FindYccTables(const LumaCoefficients* coefficients)
{
    const bool fits = coefficients && std::equal(coefficients->begin(), coefficients->end(),
                                                 kBt601Coefficients.begin(), Image_Rational::Equals);
    return fits ? builtTables.load() : nullptr;
}

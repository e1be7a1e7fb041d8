/*
 * Holds the constants that describe each Stockmode and finds them by code; `Look` does the
 * arithmetic with them.
 */
#include "simulator/develop/Stockmodes.h"

#include "QDEV.h"

namespace Simulator {
namespace {

// The weights of each filter add up to 1, so white and greys keep their brightness. Pure red comes
// out at 0.30 unfiltered and at 0.85 through the red filter.
constexpr Rgb kUnfiltered = {0.30f, 0.59f, 0.11f};
constexpr Rgb kYellowFilter = {0.45f, 0.55f, 0.00f};
constexpr Rgb kRedFilter = {0.85f, 0.20f, -0.05f};
constexpr Rgb kGreenFilter = {0.10f, 0.85f, 0.05f};

// Tints are added to red, green and blue, with full effect at middle brightness and none at black
// or white.
constexpr Rgb kPlain = {0, 0, 0};
constexpr Rgb kWarm = {0.04f, 0.01f, -0.04f};
constexpr Rgb kAmber = {0.08f, 0.03f, -0.07f};
constexpr Rgb kRose = {0.04f, -0.015f, 0.015f};
constexpr Rgb kCool = {-0.03f, 0.00f, 0.04f};
constexpr Rgb kTeal = {-0.07f, 0.025f, 0.04f};
constexpr Rgb kSepia = {0.13f, 0.01f, -0.15f};

// The rows follow the order of the codes, starting at QDEV_STOCKMODE_ORVANE, so a row must not be
// moved. The first changes nothing: saturation 1, no contrast, fade or tint.
constexpr std::array<Stockmode, QDEV_STOCKMODE_VERNISH> kStockmodes = {{
    {Palette::Color, 1.00f, 0.00f, 0.00f, kUnfiltered, kPlain, kPlain},  // Orvane
    {Palette::Color, 1.40f, 0.35f, 0.00f, kUnfiltered, kPlain, kPlain},  // Tarsil
    {Palette::Color, 1.12f, -0.18f, 0.00f, kUnfiltered, kPlain, kRose},  // Mirell
    {Palette::Color, 0.90f, 0.25f, 0.00f, kUnfiltered, kPlain, kWarm},   // Caldra
    {Palette::Color, 0.82f, -0.20f, 0.02f, kUnfiltered, kPlain, kPlain}, // Bentor
    {Palette::Grey, 0, 0.05f, 0.00f, kUnfiltered, kPlain, kPlain},       // Grisant
    {Palette::Grey, 0, 0.05f, 0.00f, kYellowFilter, kPlain, kPlain},
    {Palette::Grey, 0, 0.05f, 0.00f, kRedFilter, kPlain, kPlain},
    {Palette::Grey, 0, 0.05f, 0.00f, kGreenFilter, kPlain, kPlain},
    {Palette::Toned, 0, 0.10f, 0.02f, kUnfiltered, kSepia, kSepia},   // Umbrell
    {Palette::Color, 0.68f, 0.28f, 0.01f, kUnfiltered, kCool, kWarm}, // Duskette
    {Palette::Grey, 0, 0.50f, 0.00f, kUnfiltered, kPlain, kPlain},    // Grenlo
    {Palette::Grey, 0, 0.50f, 0.00f, kYellowFilter, kPlain, kPlain},
    {Palette::Grey, 0, 0.50f, 0.00f, kRedFilter, kPlain, kPlain},
    {Palette::Grey, 0, 0.50f, 0.00f, kGreenFilter, kPlain, kPlain},
    {Palette::Color, 0.72f, -0.32f, 0.05f, kUnfiltered, kTeal, kPlain}, // Solvade
    {Palette::Color, 0.88f, 0.45f, 0.03f, kUnfiltered, kTeal, kRose},   // Palmetro
    {Palette::Color, 0.35f, 0.60f, 0.01f, kUnfiltered, kCool, kPlain},  // Ashveil
    {Palette::Color, 1.05f, 0.05f, 0.04f, kUnfiltered, kWarm, kAmber},  // Vernish
}};

} // namespace

const Stockmode& stockmode(std::int64_t code)
{
    // `at` throws std::out_of_range for a code past the table. One below the first wraps to a huge
    // index and throws too.
    return kStockmodes.at(static_cast<std::size_t>(code - QDEV_STOCKMODE_ORVANE));
}

} // namespace Simulator

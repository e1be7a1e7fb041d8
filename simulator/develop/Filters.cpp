/*
 * Applies the settings that depend on a pixel's place or neighbours, changing the picture in
 * place, so each filter works on what the last one left. Noise reduction, clarity and sharpness
 * are one operation with different radii and strengths: it scales the difference between a pixel
 * and its blurred surroundings. Skin smoothing uses the same blur, while the corner and grain
 * filters need only the pixel's position. Nothing is kept between calls, and even the grain is
 * computed from the position, so the same input gives the same picture.
 */
#include "simulator/develop/Filters.h"

#include "QDEV.h"

#include <algorithm>
#include <cmath>

namespace Simulator {
namespace {

std::uint8_t clamped(int value)
{
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

// A share of the picture's long side, so that a preview and the converted file look alike.
int radiusFor(const Bitmap& picture, int parts)
{
    // With 70 parts, a 6000-pixel side gives 85 and a 1200-pixel preview 17. The minimum is 1
    // because a radius of 0 would make the blur equal to the picture.
    return std::max(1, std::max(picture.width, picture.height) / parts);
}

// The mean of a square around each pixel. Running sums make the cost independent of the radius.
Bitmap blurred(const Bitmap& picture, int radius)
{
    const int side = 2 * radius + 1;
    const float share = 1.0f / static_cast<float>(side * side);
    const std::size_t length = picture.rowLength();
    const auto row = [&](int y) { return picture.pixel(0, std::clamp(y, 0, picture.height - 1)); };

    // The sums of the columns, with room for the edge to be repeated on either side.
    const std::size_t margin = 3 * static_cast<std::size_t>(radius + 1);
    std::vector<int> padded(length + 2 * margin);
    int* columns = padded.data() + margin;
    // Sums the window for the row just above the picture, from -radius - 1 to radius - 1. Row 0
    // can then be handled like the others: one row enters and one leaves.
    for (int y = -radius - 1; y < radius; ++y)
        std::transform(columns, columns + length, row(y), columns, std::plus<>());

    Bitmap result(picture.size());
    std::vector<int> squares(length);
    for (int y = 0; y < picture.height; ++y) {
        const std::uint8_t* entering = row(y + radius);
        const std::uint8_t* leaving = row(y - radius - 1);
        for (std::size_t at = 0; at < length; ++at)
            columns[at] += entering[at] - leaving[at];
        // Repeats the first and last pixel's sums outwards for the sideways window. This must
        // follow the column update, as the margins copy this row's sums.
        for (std::size_t at = 0; at < margin; ++at) {
            padded[at] = columns[at % 3];
            columns[length + at] = columns[length - 3 + at % 3];
        }

        // The window starts centred one pixel left of the row. For radius 2 it covers pixels -3 to
        // 1; the first step adds pixel 2 and drops pixel -3.
        std::array<int, 3> sums{};
        for (int at = 0; at < 3 * side; ++at)
            sums[at % 3] += padded[at];
        for (std::size_t at = 0; at < length; at += 3) {
            for (std::size_t channel = 0; channel < 3; ++channel) {
                sums[channel] += columns[at + channel + margin - 3] - padded[at + channel];
                squares[at + channel] = sums[channel];
            }
        }
        std::transform(squares.begin(), squares.end(), result.pixel(0, y), [share](int sum) {
            // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative; std::lround costs a call.
            return static_cast<std::uint8_t>(static_cast<float>(sum) * share + 0.5f);
        });
    }
    return result;
}

// Strengthens (above 0) or weakens the detail finer than the radius. Differences well beyond the threshold
// are edges, and are left alone.
void scaleDetail(Bitmap& picture, int radius, float amount, float threshold)
{
    if (amount == 0)
        return;
    // Holds the change for each possible difference between a sample and its mean. With amount -1
    // and threshold 16, a difference of 4 gives -4, so the sample becomes the mean; 160 gives only
    // -2, so the edge survives.
    std::array<int, 511> changes{};
    for (int difference = -255; difference <= 255; ++difference) {
        const float edge = static_cast<float>(difference) / threshold;
        changes[difference + 255] =
            static_cast<int>(std::lround(amount * static_cast<float>(difference) / (1 + edge * edge)));
    }
    const Bitmap smooth = blurred(picture, radius);
    std::transform(picture.samples.begin(), picture.samples.end(), smooth.samples.begin(),
                   picture.samples.begin(),
                   [&](int sample, int mean) { return clamped(sample + changes[sample - mean + 255]); });
}

// From -4 to 4. The codes themselves are in no order, but their list is.
float noiseReductionLevel(std::int64_t code)
{
    const std::vector<std::int64_t>& codes = possibleValues(Parameter::NoiseReduction);
    // P4 is first in the list and 0 is fifth, so P4 gives 4 - 0 = 4 and M4 gives 4 - 8 = -4.
    // Reordering the menu would change the strengths.
    return static_cast<float>(std::find(codes.begin(), codes.end(), QDEV_NOISEREDUCTION_0) -
                              std::find(codes.begin(), codes.end(), code));
}

void smoothSkin(Bitmap& picture, int strength)
{
    constexpr int kFullWarmth = 40;
    const Bitmap smooth = blurred(picture, radiusFor(picture, 400));
    for (std::size_t at = 0; at < picture.samples.size(); at += 3) {
        const std::uint8_t* mean = &smooth.samples[at];
        // Only places where red leads both other channels are smoothed. At strength 1, a mean of
        // 200, 170, 150 has warmth 30, and a red sample of 190 rises by 10 * 30 / 80 = 3.
        const int warmth = std::clamp(mean[0] - std::max(mean[1], mean[2]), 0, kFullWarmth);
        for (std::size_t channel = 0; channel < 3; ++channel) {
            std::uint8_t& sample = picture.samples[at + channel];
            sample = clamped(sample + (mean[channel] - sample) * warmth * strength / (2 * kFullWarmth));
        }
    }
}

// Tessaline makes up for the lens, which loses light towards the corners.
void brightenCorners(Bitmap& picture)
{
    constexpr float kCornerGain = 0.22f;
    const float centreX = static_cast<float>(picture.width) / 2;
    const float centreY = static_cast<float>(picture.height) / 2;
    // The gain grows with the squared distance from the centre: 1 there, 1.055 halfway to a corner
    // and 1.22 at it.
    const float gainPerSquare = kCornerGain / (centreX * centreX + centreY * centreY);
    for (int y = 0; y < picture.height; ++y) {
        std::uint8_t* sample = picture.pixel(0, y);
        const float down = static_cast<float>(y) - centreY;
        for (int x = 0; x < picture.width; ++x) {
            const float across = static_cast<float>(x) - centreX;
            const float gain = 1 + gainPerSquare * (across * across + down * down);
            for (int channel = 0; channel < 3; ++channel, ++sample)
                // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative; std::lround costs a call.
                *sample = clamped(static_cast<int>(*sample * gain + 0.5f));
        }
    }
}

// From -255 to 255, mostly near 0, and always the same for a place.
int noiseAt(std::uint32_t x, std::uint32_t y)
{
    std::uint32_t bits = x * 0x9E3779B1u ^ y * 0x85EBCA77u;
    bits = (bits ^ bits >> 15) * 0xC2B2AE3Du;
    bits = (bits ^ bits >> 13) * 0x27D4EB2Fu;
    return static_cast<int>(bits >> 24) - static_cast<int>(bits >> 16 & 0xFF);
}

void addGrain(Bitmap& picture, int strength, int grainSize)
{
    for (int y = 0; y < picture.height; ++y) {
        std::uint8_t* sample = picture.pixel(0, y);
        for (int x = 0; x < picture.width; ++x) {
            // At grain size 2, each block of 2 by 2 pixels shares one value. The three channels
            // share it too, so the grain is grey; at strength 1 it stays within 12 either way.
            const int grain = noiseAt(x / grainSize, y / grainSize) * strength / 20;
            for (int channel = 0; channel < 3; ++channel, ++sample)
                *sample = clamped(*sample + grain);
        }
    }
}

} // namespace

void applyFilters(Bitmap& picture, const Settings& settings)
{
    const auto number = [&](Parameter parameter) { return static_cast<float>(settings[parameter]); };
    const auto strength = [&](Parameter effect) {
        return static_cast<int>(settings[effect] - QDEV_EFFECT_OFF);
    };

    // This runs before clarity and sharpness, which would otherwise strengthen the noise. Level 4
    // gives amount -1, which levels fine detail, and level -4 gives 1, which doubles it.
    scaleDetail(picture, 2, -noiseReductionLevel(settings[Parameter::NoiseReduction]) / 4, 16);
    if (const int skin = strength(Parameter::SmoothSkinEffect))
        smoothSkin(picture, skin);
    scaleDetail(picture, radiusFor(picture, 70), number(Parameter::Clarity) / 55, 35);
    const float sharpness = number(Parameter::Sharpness);
    // 40 gives an amount of 2, but -40 only -1: beyond that, fine detail would come back inverted.
    scaleDetail(picture, 1, sharpness / (sharpness > 0 ? 20.0f : 40.0f), 80);
    if (settings[Parameter::Tessaline] == QDEV_SWITCH_ON)
        brightenCorners(picture);
    // Grain comes last, so that no other filter blurs or sharpens it.
    if (const int grain = strength(Parameter::GrainEffect))
        addGrain(picture, grain, settings[Parameter::GrainEffectSize] == QDEV_GRAINSIZE_LARGE ? 2 : 1);
}

} // namespace Simulator

/*
 * Turns, mirrors, scales and cuts bitmaps. upright undoes a stored orientation by walking the
 * source with signed steps, resample scales with a triangle filter along one axis after the other,
 * and turnAndCut looks up a source position for each pixel of the result. Positions count from the
 * picture's edge, so the centre of pixel 0 lies at 0.5, which explains the halves that are added
 * and subtracted throughout.
 */
#include "simulator/picture/Geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Simulator {
namespace {

std::uint8_t toSample(float value)
{
    // Adding 0.5 before the cast rounds to the nearest value. The clamp is needed because the
    // negative weights of the cubic spline can lead below 0 or above 255.
    return static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f));
}

/// The source pixels, along one axis, that make one pixel of the result.
struct Footprint {
    // Includes the start passed to footprints, while the weights follow from this pixel onwards.
    int first;
    std::vector<float> weights;
};

// A triangle filter, widened when shrinking so that every source pixel counts.
std::vector<Footprint> footprints(int start, int length, int resultLength)
{
    // Shrinking 4 pixels to 2 gives a step and a reach of 2. The first centre is 0.5, and pixels 0
    // to 2 get 0.75, 0.75 and 0.25, which are then divided by their total of 1.75.
    const double step = static_cast<double>(length) / resultLength;
    const double reach = std::max(step, 1.0);
    std::vector<Footprint> all;
    for (int index = 0; index < resultLength; ++index) {
        const double centre = (index + 0.5) * step - 0.5;
        const int first = std::max(0, static_cast<int>(std::floor(centre - reach)) + 1);
        const int last = std::min(length - 1, static_cast<int>(std::ceil(centre + reach)) - 1);
        Footprint footprint{start + first};
        float total = 0;
        for (int at = first; at <= last; ++at)
            total += footprint.weights.emplace_back(static_cast<float>(1 - std::abs(at - centre) / reach));
        // Without this, results at the edges would turn darker, because part of the triangle lies
        // outside the picture there.
        for (float& weight : footprint.weights)
            weight /= total;
        all.push_back(std::move(footprint));
    }
    return all;
}

/// The four neighbours of a position along one axis, weighted by the Catmull-Rom spline.
struct CubicTaps {
    CubicTaps(double position, int length)
    {
        // Finds the last pixel centre at or before the position; t is the distance from it.
        // Position 2.5 gives t = 0 and the weights 0, 1, 0, 0, which is pixel 2 itself. Position
        // 3.0 gives t = 0.5 and -0.0625, 0.5625, 0.5625, -0.0625.
        const double before = std::floor(position - 0.5);
        const auto t = static_cast<float>(position - 0.5 - before);
        weights = {((2 - t) * t - 1) * t / 2, ((3 * t - 5) * t * t + 2) / 2, ((4 - 3 * t) * t + 1) * t / 2,
                   (t - 1) * t * t / 2};
        // Clamping repeats the edge pixel for neighbours that lie outside.
        for (int tap = 0; tap < 4; ++tap)
            indices[tap] = std::clamp(static_cast<int>(before) - 1 + tap, 0, length - 1);
    }

    std::array<int, 4> indices{};
    std::array<float, 4> weights{};
};

void interpolate(const Bitmap& source, double x, double y, std::uint8_t* result)
{
    const CubicTaps columns(x, source.width);
    const CubicTaps rows(y, source.height);
    for (int channel = 0; channel < source.channels; ++channel) {
        float sum = 0;
        for (int row = 0; row < 4; ++row) {
            const std::uint8_t* line = source.pixel(0, rows.indices[row]) + channel;
            float across = 0;
            for (int column = 0; column < 4; ++column)
                across += columns.weights[column] * line[columns.indices[column] * source.channels];
            sum += rows.weights[row] * across;
        }
        result[channel] = toSample(sum);
    }
}

void copyNearest(const Bitmap& source, double x, double y, std::uint8_t* result)
{
    const int column = std::clamp(static_cast<int>(x), 0, source.width - 1);
    const int row = std::clamp(static_cast<int>(y), 0, source.height - 1);
    std::copy_n(source.pixel(column, row), source.channels, result);
}

bool isQuarterTurn(double degrees)
{
    // std::remainder measures the distance to the nearest multiple, so 0, -90 and 450 count too,
    // as does an angle just short of 90.
    return std::abs(std::remainder(degrees, 90)) < 1e-9;
}

} // namespace

Size uprightSize(Size stored, int orientation)
{
    return orientation >= 5 ? Size{stored.height, stored.width} : stored;
}

Bitmap upright(Bitmap stored, int orientation)
{
    if (orientation == 1)
        return stored;

    // The corner is the stored pixel that ends up at the top left, and the two steps lead from
    // there across and down the result. For orientation 6, it is the bottom left pixel: going
    // across climbs a stored column, going down moves one column to the right.
    const bool transposed = orientation >= 5;
    const bool fromRight = orientation == 2 || orientation == 3 || orientation == 7 || orientation == 8;
    const bool fromBottom = orientation == 3 || orientation == 4 || orientation == 6 || orientation == 7;
    const std::ptrdiff_t columnStep = (fromRight ? -1 : 1) * stored.channels;
    // The row length is made signed so that the step can be negative.
    const std::ptrdiff_t rowStep = (fromBottom ? -1 : 1) * static_cast<std::ptrdiff_t>(stored.rowLength());
    const std::ptrdiff_t stepAcross = transposed ? rowStep : columnStep;
    const std::ptrdiff_t stepDown = transposed ? columnStep : rowStep;
    const std::uint8_t* corner =
        stored.pixel(fromRight ? stored.width - 1 : 0, fromBottom ? stored.height - 1 : 0);

    Bitmap result(uprightSize(stored.size(), orientation), stored.channels);
    const auto [width, height] = result.size();
    const int channels = stored.channels;
    std::uint8_t* out = result.samples.data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* in = corner + y * stepDown + x * stepAcross;
            for (int channel = 0; channel < channels; ++channel)
                *out++ = in[channel];
        }
    }
    return result;
}

int turnedOrientation(int orientation, int quarterTurns)
{
    // Entry n - 1 is the orientation that follows n after one clockwise turn. Upright pictures run
    // through 1, 6, 3, 8 and mirrored ones through 2, 7, 4, 5, so the orientation has to be from 1
    // to 8. Three turns amount to one counter-clockwise.
    constexpr int kAfterQuarterTurn[] = {6, 7, 8, 5, 2, 3, 4, 1};
    for (int turn = 0; turn < quarterTurns; ++turn)
        orientation = kAfterQuarterTurn[orientation - 1];
    return orientation;
}

Bitmap resample(Bitmap source, Rectangle part, Size size)
{
    const bool keepsScale = size == Size{part.width, part.height};
    if (keepsScale && size == source.size())
        return source;

    const int channels = source.channels;
    Bitmap result(size, channels);
    if (keepsScale) {
        for (int y = 0; y < size.height; ++y)
            std::copy_n(source.pixel(part.x, part.y + y), result.rowLength(), result.pixel(0, y));
        return result;
    }

    // Columns start at 0 because they index the line buffer, which begins at part.x. Rows start at
    // part.y because they index the source itself.
    const std::vector<Footprint> columns = footprints(0, part.width, size.width);
    std::vector<float> line(static_cast<std::size_t>(part.width) * channels);
    std::uint8_t* out = result.samples.data();
    // Each result row first sums its source rows into one line of floats, then filters that line
    // across. Samples are rounded only once, at the end.
    for (const Footprint& rows : footprints(part.y, part.height, size.height)) {
        std::fill(line.begin(), line.end(), 0.0f);
        for (int y = rows.first; const float weight : rows.weights) {
            const std::uint8_t* in = source.pixel(part.x, y++);
            for (float& sum : line)
                sum += weight * *in++;
        }
        for (const Footprint& column : columns) {
            for (int channel = 0; channel < channels; ++channel) {
                float sum = 0;
                for (int x = column.first; const float weight : column.weights)
                    sum += weight * line[x++ * channels + channel];
                *out++ = toSample(sum);
            }
        }
    }
    return result;
}

// The initializers of width and height use cosine and sine, which therefore have to be declared
// first. A 4 by 3 picture turned by 90 degrees gets a box of 3 by 4.
BoundingBox::BoundingBox(Size picture, double degrees)
    : cosine(std::cos(degrees * std::numbers::pi / 180)),
      sine(std::sin(degrees * std::numbers::pi / 180)),
      width(picture.width * std::abs(cosine) + picture.height * std::abs(sine)),
      height(picture.width * std::abs(sine) + picture.height * std::abs(cosine))
{
}

Bitmap turnAndCut(const Bitmap& source, double degrees, Rectangle area)
{
    const BoundingBox box(source.size(), degrees);
    // At quarter turns each position falls on a pixel centre apart from tiny rounding errors, so
    // taking the nearest pixel copies it unchanged.
    const auto sample = isQuarterTurn(degrees) ? copyNearest : interpolate;
    Bitmap result({area.width, area.height}, source.channels);
    for (int y = 0; y < area.height; ++y) {
        const double down = area.y + y + 0.5 - box.height / 2;
        for (int x = 0; x < area.width; ++x) {
            const double across = area.x + x + 0.5 - box.width / 2;
            // Turns the offset from the box's centre back, counter-clockwise, and adds it to the
            // source's centre. With a 4 by 3 picture at 90 degrees, result pixel (0, 0) has across
            // -1 and down -1.5. That leads to 0.5 and 2.5, the bottom left pixel.
            sample(source, source.width / 2.0 + across * box.cosine + down * box.sine,
                   source.height / 2.0 - across * box.sine + down * box.cosine, result.pixel(x, y));
        }
    }
    return result;
}

} // namespace Simulator

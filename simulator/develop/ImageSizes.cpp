/*
 * Translates between image-size codes and pixel sizes through one table, in which a row is a shape
 * and a column a scale. A picture is first cut to a code's shape and the result then scaled.
 * Portrait pictures use the same rows, because shapes are compared as long side to short side.
 */
#include "simulator/develop/ImageSizes.h"

#include "QDEV.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Simulator {
namespace {

struct Shape {
    double ratio;
    std::array<std::int64_t, 3> codes; // In the order of kScales.
};

constexpr std::array<double, 3> kScales = {1.0, 0.7, 0.5};

constexpr Shape kShapes[] = {
    {3.0 / 2, {QDEV_IMAGESIZE_L_3_2, QDEV_IMAGESIZE_M_3_2, QDEV_IMAGESIZE_S_3_2}},
    {16.0 / 9, {QDEV_IMAGESIZE_L_16_9, QDEV_IMAGESIZE_M_16_9, QDEV_IMAGESIZE_S_16_9}},
    {1.0, {QDEV_IMAGESIZE_L_1_1, QDEV_IMAGESIZE_M_1_1, QDEV_IMAGESIZE_S_1_1}},
    {4.0 / 3, {QDEV_IMAGESIZE_L_4_3, QDEV_IMAGESIZE_M_4_3, QDEV_IMAGESIZE_S_4_3}},
    {65.0 / 24, {QDEV_IMAGESIZE_L_65_24, QDEV_IMAGESIZE_M_65_24, QDEV_IMAGESIZE_S_65_24}},
    {5.0 / 4, {QDEV_IMAGESIZE_L_5_4, QDEV_IMAGESIZE_M_5_4, QDEV_IMAGESIZE_S_5_4}},
    {7.0 / 6, {QDEV_IMAGESIZE_L_7_6, QDEV_IMAGESIZE_M_7_6, QDEV_IMAGESIZE_S_7_6}},
};

const Shape& shapeOf(std::int64_t code)
{
    // The code must be in the table, as the search result is used unchecked.
    return *std::find_if(std::begin(kShapes), std::end(kShapes), [&](const Shape& shape) {
        return std::count(shape.codes.begin(), shape.codes.end(), code) != 0;
    });
}

const Shape& nearestShape(Size picture)
{
    const double ratio = static_cast<double>(std::max(picture.width, picture.height)) /
                         std::min(picture.width, picture.height);
    return *std::min_element(std::begin(kShapes), std::end(kShapes),
                             [&](const Shape& left, const Shape& right) {
                                 return std::abs(left.ratio - ratio) < std::abs(right.ratio - ratio);
                             });
}

int wholePixels(double length)
{
    return std::max(1, static_cast<int>(std::lround(length)));
}

} // namespace

std::vector<std::int64_t> imageSizeCodes()
{
    std::vector<std::int64_t> codes;
    for (std::size_t scale = 0; scale < kScales.size(); ++scale) {
        for (const Shape& shape : kShapes)
            codes.push_back(shape.codes[scale]);
    }
    // All L codes come first, then M, then S; the settings use this as the menu order.
    return codes;
}

std::int64_t wholeImageSize(Size picture)
{
    return nearestShape(picture).codes.front();
}

Size shapedSize(Size picture, std::int64_t code)
{
    const Shape& shape = shapeOf(code);
    // Both references point into the one table, so equal addresses mean the same row. The picture
    // is then kept whole, even if its ratio is slightly off.
    if (&shape == &nearestShape(picture))
        return picture;
    const double ratio = picture.width >= picture.height ? shape.ratio : 1 / shape.ratio;
    // One side keeps its length and the other shrinks. For 6000 x 4000 and 16:9, the width would
    // be 7111 and stays 6000, while the height becomes 3375.
    return {std::min(picture.width, wholePixels(picture.height * ratio)),
            std::min(picture.height, wholePixels(picture.width / ratio))};
}

Size scaledSize(Size shaped, std::int64_t code)
{
    const auto& codes = shapeOf(code).codes;
    const double scale = kScales[std::find(codes.begin(), codes.end(), code) - codes.begin()];
    // The code's column picks the scale: M makes 4200 x 2800 of 6000 x 4000.
    return {wholePixels(shaped.width * scale), wholePixels(shaped.height * scale)};
}

} // namespace Simulator

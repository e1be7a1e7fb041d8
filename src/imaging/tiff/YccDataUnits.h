#pragma once

#include "imaging/image/Image_YCCImage.h"

// A data unit is its H x V luma samples row by row, then one Cb and one Cr (TIFF 6.0, section 21).
// A row of units covers V rows of the picture.

constexpr uint64_t BytesInUnitRow(const YccParameters& parameters, uint64_t width)
{
    return width * (parameters.subSamplingV + 2 / parameters.subSamplingH);
}

// Calls visit(sample) for each sample of a row of units, in the file's order.
template <typename Visit>
void ForEachSampleOfUnitRow(const Image_YCCImage& image, int32_t unitRow, Visit visit)
{
    const int32_t h = image.subSamplingH;
    const int32_t v = image.subSamplingV;
    uint8_t* const luma[] = {image.Row(kPlaneY, unitRow * v), image.Row(kPlaneY, unitRow * v + v - 1)};
    uint8_t* const cb = image.Row(kPlaneCb, unitRow);
    uint8_t* const cr = image.Row(kPlaneCr, unitRow);
    const int32_t units = image.GetWidth(kPlaneCb);
    for (int32_t unit = 0; unit < units; ++unit) {
        for (int32_t row = 0; row < v; ++row) {
            for (int32_t column = 0; column < h; ++column)
                visit(luma[row][unit * h + column]);
        }
        visit(cb[unit]);
        visit(cr[unit]);
    }
}

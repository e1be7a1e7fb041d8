#pragma once

#include "imaging/image/Image_RGBBitmap.h"
#include "imaging/image/YccParameters.h"

#include <memory>

// What the table-driven converters look up in place of computing. The weights are BT.601's.
struct YccTables {
    static constexpr int kGreenBias = 135;
    static constexpr int kGreenSteps = 270;
    static constexpr int kDifferenceBias = 255;

    uint8_t YccTableR[256][256];              // [Y][Cr]
    uint8_t YccTableB[256][256];              // [Y][Cb]
    uint16_t YccTableGIndex[256][256];        // [Cr][Cb]
    uint8_t YccTableGClamp[kGreenSteps][256]; // [YccTableGIndex][Y]

    struct {
        uint16_t lumaOfRed[256]; // With 8 fractional bits.
        uint16_t lumaOfGreen[256];
        uint16_t lumaOfBlue[256];
        uint8_t cb[2 * kDifferenceBias + 1]; // [B - Y + kDifferenceBias]
        uint8_t cr[2 * kDifferenceBias + 1]; // [R - Y + kDifferenceBias]
    } YccTableRgb;
};

// From this call on the factories make table classes, for good and in the whole process. Their pixels
// differ slightly from those of the computing classes.
const YccTables& BuildYccTables();

// The tables if they have been built and fit these coefficients, else null.
const YccTables* FindYccTables(const LumaCoefficients* coefficients);

template <class Base, template <BitmapFormat> class Table, template <BitmapFormat> class Calc,
          BitmapFormat kFormat>
std::unique_ptr<Base> MakeYccConverterFor(const YccTables* tables)
{
    if (tables)
        return std::make_unique<Table<kFormat>>(*tables);
    return std::make_unique<Calc<kFormat>>();
}

// A converter family's table class where the tables fit the coefficients, else its computing class, in
// the variant for the format.
template <class Base, template <BitmapFormat> class Table, template <BitmapFormat> class Calc>
std::unique_ptr<Base> MakeYccConverter(BitmapFormat format, const LumaCoefficients* coefficients)
{
    const YccTables* tables = FindYccTables(coefficients);
    if (format == BitmapFormat::Dib)
        return MakeYccConverterFor<Base, Table, Calc, BitmapFormat::Dib>(tables);
    return format == BitmapFormat::Pixels
               ? MakeYccConverterFor<Base, Table, Calc, BitmapFormat::Pixels>(tables)
               : MakeYccConverterFor<Base, Table, Calc, BitmapFormat::Packed>(tables);
}

#pragma once

#include "imaging/colour/Image_ColorConverter.h"

#include <vector>

struct YccTables;

// What the converters into YCC share: the filters that make chroma samples of the pixels' colour
// differences. Centred samples are means; co-sited ones weigh their neighbours 1, 2, 1.
class ToYccConverter : public Image_ColorConverter {
public:
    // The computing or the table class of the family that reads this format.
    static std::unique_ptr<ToYccConverter> CreateFor(BitmapFormat format,
                                                     const LumaCoefficients* coefficients);
    static bool UsesTables(const LumaCoefficients* coefficients);

    // Converts where the two overlap when centred on each other; the rest of the destination stays.
    static ImageStatus ConvertInto(Image_YCCImage& destination, const Image_RGBBitmap* source);

    // Allocates the destination to cover the source, and fills it.
    static ImageStatus ConvertWhole(Image_YCCImage& destination, const Image_RGBBitmap* source);

    // A new image of even width; 2x2 chroma is centred, any other co-sited. Null on any failure.
    static std::unique_ptr<Image_YCCImage> ConvertImage(const Image_RGBBitmap& source, uint16_t h,
                                                        uint16_t v);

    ImageStatus SetTarget(const Image_RGBBitmap* target, int32_t x, int32_t y, int32_t width,
                          int32_t height) override;
    void ConvertRowsSited(int32_t rows) override;

protected:
    using Image_ColorConverter::Image_ColorConverter;

    // A difference is twice the distance of the pixel's own chroma from neutral.
    virtual void ReadPixels(const uint8_t* pixels, uint8_t* luma, int16_t* blueDifference,
                            int16_t* redDifference) const = 0;

private:
    struct Differences {
        std::vector<int16_t> blue;
        std::vector<int16_t> red;
    };

    void ConvertRow() override;
    void ConvertRowPair() override;
    void FinishOddRow() override;
    void ConvertRowSited();
    void ConvertRowPairSited();

    void ConvertLumaRow(Differences& differences, int32_t bandOffset = 0);
    void ConvertLumaRowPair();
    void WriteChroma(const Differences& first, const Differences& middle, const Differences& last,
                     ChromaPositioning positioning);

    Differences m_above;
    Differences m_upper;
    Differences m_lower;
    std::vector<int16_t> m_columnSums;
    std::vector<uint8_t> m_discardedLuma;
    bool m_firstBand = true;
};

template <BitmapFormat kFormat>
class ToYccFamily : public ToYccConverter {
public:
    static std::unique_ptr<ToYccConverter> Create(const LumaCoefficients* coefficients)
    {
        return CreateFor(kFormat, coefficients);
    }

protected:
    ToYccFamily() : ToYccConverter(kFormat) {}
};

// Works in fixed point with each band's own weights, and rounds luma.
template <BitmapFormat kFormat>
class CalcToYcc final : public ToYccFamily<kFormat> {
public:
    ImageStatus Begin(const Image_YCCImage* band, int32_t x, int32_t y, int32_t& rows) override;

private:
    void ReadPixels(const uint8_t* pixels, uint8_t* luma, int16_t* blueDifference,
                    int16_t* redDifference) const override;

    LumaWeights m_weights;
};

// Truncates luma.
template <BitmapFormat kFormat>
class TableToYcc final : public ToYccFamily<kFormat> {
public:
    explicit TableToYcc(const YccTables& tables) : m_tables(tables) {}

private:
    void ReadPixels(const uint8_t* pixels, uint8_t* luma, int16_t* blueDifference,
                    int16_t* redDifference) const override;

    const YccTables& m_tables;
};

using Image_RGB2YCCConverter = ToYccFamily<BitmapFormat::Packed>;
using Image_DIB2YCCConverter = ToYccFamily<BitmapFormat::Dib>;
using Image_Pix2YCCConverter = ToYccFamily<BitmapFormat::Pixels>;
using Image_CalcRGB2YCC = CalcToYcc<BitmapFormat::Packed>;
using Image_CalcDIB2YCC = CalcToYcc<BitmapFormat::Dib>;
using Image_CalcPix2YCC = CalcToYcc<BitmapFormat::Pixels>;
using Image_TableRGB2YCC = TableToYcc<BitmapFormat::Packed>;
using Image_TableDIB2YCC = TableToYcc<BitmapFormat::Dib>;
using Image_TablePix2YCC = TableToYcc<BitmapFormat::Pixels>;

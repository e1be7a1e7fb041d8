#pragma once

#include "imaging/colour/Image_ColorConverter.h"

#include <vector>

struct YccTables;

// What the converters out of YCC share: they give every pixel its own chroma, by repeating centred
// samples or interpolating co-sited ones, and leave the pixels' arithmetic to the concrete class.
class FromYccConverter : public Image_ColorConverter {
public:
    // The computing or the table class of the family that writes this format.
    static std::unique_ptr<FromYccConverter> CreateFor(BitmapFormat format,
                                                       const LumaCoefficients* coefficients);
    static bool UsesTables(const LumaCoefficients* coefficients);

    // Fills the whole bitmap from the image's top left.
    static ImageStatus ConvertInto(const Image_RGBBitmap& bitmap, const Image_YCCImage& image);

    ImageStatus SetTarget(const Image_RGBBitmap* target, int32_t x, int32_t y, int32_t width,
                          int32_t height) override;
    ImageStatus Begin(const Image_YCCImage* band, int32_t x, int32_t y, int32_t& rows) override;
    void ConvertRowsSited(int32_t rows) override;

protected:
    using Image_ColorConverter::Image_ColorConverter;

    static std::unique_ptr<Image_RGBBitmap> ConvertImageTo(BitmapFormat format, const Image_YCCImage& image);

    virtual void WritePixels(const uint8_t* luma, const uint8_t* cb, const uint8_t* cr,
                             uint8_t* pixels) const = 0;

private:
    struct ChromaRows {
        const uint8_t* cb;
        const uint8_t* cr;
    };

    void ConvertRow() override;
    void ConvertRowPair() override;
    ChromaRows BandChroma(int32_t offset = 0) const
    {
        return {BandRow(kPlaneCb, offset), BandRow(kPlaneCr, offset)};
    }
    ChromaRows RepeatChroma();
    void ConvertRowBetween(const uint8_t* luma, ChromaRows upper, ChromaRows lower);
    void ConvertRowAt(const uint8_t* luma, ChromaRows chroma);
    void SaveRow();
    void ConvertSavedRow(const ChromaRows* below);

    std::vector<uint8_t> m_fullCb;
    std::vector<uint8_t> m_fullCr;

    // A band's last row waits here for the next band's first chroma row. Empty when none is pending.
    std::vector<uint8_t> m_savedLuma;
    std::vector<uint8_t> m_savedCb;
    std::vector<uint8_t> m_savedCr;
};

template <BitmapFormat kFormat>
class FromYccFamily : public FromYccConverter {
public:
    static std::unique_ptr<FromYccConverter> Create(const LumaCoefficients* coefficients)
    {
        return CreateFor(kFormat, coefficients);
    }

    // Null on any failure.
    static std::unique_ptr<Image_RGBBitmap> ConvertImage(const Image_YCCImage& image)
    {
        return ConvertImageTo(kFormat, image);
    }

protected:
    FromYccFamily() : FromYccConverter(kFormat) {}
};

// Works in fixed point with each band's own weights. Green follows from the clamped red and blue.
template <BitmapFormat kFormat>
class CalcFromYcc final : public FromYccFamily<kFormat> {
public:
    ImageStatus Begin(const Image_YCCImage* band, int32_t x, int32_t y, int32_t& rows) override;

private:
    void WritePixels(const uint8_t* luma, const uint8_t* cb, const uint8_t* cr,
                     uint8_t* pixels) const override;

    LumaWeights m_weights;
};

template <BitmapFormat kFormat>
class TableFromYcc final : public FromYccFamily<kFormat> {
public:
    explicit TableFromYcc(const YccTables& tables) : m_tables(tables) {}

private:
    void WritePixels(const uint8_t* luma, const uint8_t* cb, const uint8_t* cr,
                     uint8_t* pixels) const override;

    const YccTables& m_tables;
};

using Image_YCC2RGBConverter = FromYccFamily<BitmapFormat::Packed>;
using Image_YCC2DIBConverter = FromYccFamily<BitmapFormat::Dib>;
using Image_YCC2PixConverter = FromYccFamily<BitmapFormat::Pixels>;
using Image_CalcYCC2RGB = CalcFromYcc<BitmapFormat::Packed>;
using Image_CalcYCC2DIB = CalcFromYcc<BitmapFormat::Dib>;
using Image_CalcYCC2Pix = CalcFromYcc<BitmapFormat::Pixels>;
using Image_TableYCC2RGB = TableFromYcc<BitmapFormat::Packed>;
using Image_TableYCC2DIB = TableFromYcc<BitmapFormat::Dib>;
using Image_TableYCC2Pix = TableFromYcc<BitmapFormat::Pixels>;

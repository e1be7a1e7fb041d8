#include "imaging/colour/FromYccConverter.h"

#include "imaging/Arithmetic.h"
#include "imaging/colour/YccTables.h"

using enum ImageStatus;

namespace {

IMAGING_VECTORISED void Repeat(const uint8_t* __restrict half, size_t samples, uint8_t* __restrict full)
{
    for (size_t i = 0; i < samples; ++i) {
        full[2 * i] = half[i];
        full[2 * i + 1] = half[i];
    }
}

IMAGING_VECTORISED void Average(const uint8_t* upper, const uint8_t* lower, size_t samples,
                                uint8_t* __restrict full)
{
    for (size_t i = 0; i < samples; ++i)
        full[i] = ShiftHalfToEven(upper[i] + lower[i], 1);
}

// Samples sit on the even columns. The last column has no sample to its right.
IMAGING_VECTORISED void AverageAndInterpolate(const uint8_t* upper, const uint8_t* lower, size_t samples,
                                              uint8_t* __restrict full)
{
    const size_t last = samples - 1;
    for (size_t i = 0; i < last; ++i) {
        const int32_t left = upper[i] + lower[i];
        full[2 * i] = ShiftHalfToEven(left, 1);
        full[2 * i + 1] = ShiftHalfToEven(left + upper[i + 1] + lower[i + 1], 2);
    }
    full[2 * last] = ShiftHalfToEven(upper[last] + lower[last], 1);
    full[2 * last + 1] = full[2 * last];
}

template <BitmapFormat kFormat>
inline void StorePixel(uint8_t* pixels, size_t x, uint8_t red, uint8_t green, uint8_t blue)
{
    constexpr PixelLayout kLayout = PixelLayout::Of(kFormat);
    uint8_t* pixel = pixels + x * kLayout.size;
    if constexpr (kFormat == BitmapFormat::Pixels)
        pixel[0] = 0;
    pixel[kLayout.red] = red;
    pixel[kLayout.green] = green;
    pixel[kLayout.blue] = blue;
}

template <BitmapFormat kFormat>
IMAGING_VECTORISED void ComputePixels(LumaWeights weights, const uint8_t* luma, const uint8_t* cb,
                                      const uint8_t* cr, size_t width, uint8_t* __restrict pixels)
{
    const int32_t crToRed = 2 * (LumaWeights::kOne - weights.weightR);
    const int32_t cbToBlue = 2 * (LumaWeights::kOne - weights.weightB);
    const ExactDivisor byGreenWeight(weights.weightG);
    for (size_t x = 0; x < width; ++x) {
        const int32_t y = luma[x] * LumaWeights::kOne;
        const int32_t red = ClampToByte(ShiftHalfToEven(crToRed * (cr[x] - kNeutralChroma) + y, 16));
        const int32_t blue = ClampToByte(ShiftHalfToEven(cbToBlue * (cb[x] - kNeutralChroma) + y, 16));
        const int32_t greenShare = weights.weightG / 2 + y - (weights.weightR * red + weights.weightB * blue);
        StorePixel<kFormat>(pixels, x, red, ClampToByte(byGreenWeight.Divide(greenShare)), blue);
    }
}

} // namespace

std::unique_ptr<FromYccConverter> FromYccConverter::CreateFor(BitmapFormat format,
                                                              const LumaCoefficients* coefficients)
{
    return MakeYccConverter<FromYccConverter, TableFromYcc, CalcFromYcc>(format, coefficients);
}

bool FromYccConverter::UsesTables(const LumaCoefficients* coefficients)
{
    return FindYccTables(coefficients) != nullptr;
}

ImageStatus FromYccConverter::ConvertInto(const Image_RGBBitmap& bitmap, const Image_YCCImage& image)
{
    IMAGING_TRY(Require(image.GetHeight() >= bitmap.GetHeight(), BadArgument));
    const auto converter = CreateFor(bitmap.GetFormat(), &image.coefficients);
    IMAGING_TRY(converter->SetWholeTarget(bitmap));
    return converter->Convert(&image);
}

std::unique_ptr<Image_RGBBitmap> FromYccConverter::ConvertImageTo(BitmapFormat format,
                                                                  const Image_YCCImage& image)
{
    auto bitmap = std::make_unique<Image_RGBBitmap>();
    if (bitmap->Create(image.GetWidth(), image.GetHeight(), format) != Ok ||
        ConvertInto(*bitmap, image) != Ok)
        return nullptr;
    if (format != BitmapFormat::Packed)
        bitmap->ClearPadding();
    return bitmap;
}

ImageStatus FromYccConverter::SetTarget(const Image_RGBBitmap* target, int32_t x, int32_t y, int32_t width,
                                        int32_t height)
{
    IMAGING_TRY(Image_ColorConverter::SetTarget(target, x, y, width, height));
    m_fullCb.resize(width + size_t{1});
    m_fullCr.resize(width + size_t{1});
    m_savedLuma.clear();
    return Ok;
}

ImageStatus FromYccConverter::Begin(const Image_YCCImage* band, int32_t x, int32_t y, int32_t& rows)
{
    const bool continuesTheLastBand = band && band->HasFactors(m_halfWidthChroma ? 2 : 1, 2) &&
                                      band->positioning != ChromaPositioning::Centred &&
                                      y < band->GetHeight();
    if (!continuesTheLastBand)
        ConvertSavedRow(nullptr);
    return Image_ColorConverter::Begin(band, x, y, rows);
}

void FromYccConverter::ConvertRow()
{
    ConvertRowAt(BandRow(kPlaneY), RepeatChroma());
}

void FromYccConverter::ConvertRowPair()
{
    const ChromaRows chroma = RepeatChroma();
    ConvertRowAt(BandRow(kPlaneY), chroma);
    ConvertRowAt(BandRow(kPlaneY, 1), chroma);
}

FromYccConverter::ChromaRows FromYccConverter::RepeatChroma()
{
    if (!m_halfWidthChroma)
        return BandChroma();
    Repeat(BandRow(kPlaneCb), ChromaWidth(), m_fullCb.data());
    Repeat(BandRow(kPlaneCr), ChromaWidth(), m_fullCr.data());
    return {m_fullCb.data(), m_fullCr.data()};
}

void FromYccConverter::ConvertRowsSited(int32_t rows)
{
    if (!m_savedLuma.empty()) {
        const ChromaRows below = BandChroma();
        ConvertSavedRow(&below);
    }
    for (int32_t row = 0; row < rows; ++row, ++m_bandRow) {
        const bool liesBetweenChromaRows = m_halfHeightChroma && row % 2 == 1;
        const bool isLast = row == rows - 1;
        if (liesBetweenChromaRows && isLast && m_rowsLeft > 0)
            SaveRow();
        else
            ConvertRowBetween(BandRow(kPlaneY), BandChroma(),
                              BandChroma(liesBetweenChromaRows && !isLast ? 1 : 0));
    }
}

// A row that lies on a chroma row passes that row twice.
void FromYccConverter::ConvertRowBetween(const uint8_t* luma, ChromaRows upper, ChromaRows lower)
{
    const auto spread = m_halfWidthChroma ? AverageAndInterpolate : Average;
    spread(upper.cb, lower.cb, ChromaWidth(), m_fullCb.data());
    spread(upper.cr, lower.cr, ChromaWidth(), m_fullCr.data());
    ConvertRowAt(luma, {m_fullCb.data(), m_fullCr.data()});
}

void FromYccConverter::ConvertRowAt(const uint8_t* luma, ChromaRows chroma)
{
    WritePixels(luma, chroma.cb, chroma.cr, TargetRow());
    ++m_targetRow;
}

void FromYccConverter::SaveRow()
{
    const ChromaRows chroma = BandChroma();
    m_savedLuma.assign(BandRow(kPlaneY), BandRow(kPlaneY) + m_width);
    m_savedCb.assign(chroma.cb, chroma.cb + ChromaWidth());
    m_savedCr.assign(chroma.cr, chroma.cr + ChromaWidth());
}

void FromYccConverter::ConvertSavedRow(const ChromaRows* below)
{
    if (m_savedLuma.empty())
        return;
    const ChromaRows saved{m_savedCb.data(), m_savedCr.data()};
    ConvertRowBetween(m_savedLuma.data(), saved, below ? *below : saved);
    m_savedLuma.clear();
}

template <BitmapFormat kFormat>
ImageStatus CalcFromYcc<kFormat>::Begin(const Image_YCCImage* band, int32_t x, int32_t y, int32_t& rows)
{
    IMAGING_TRY(TakeWeights(band, m_weights));
    return FromYccConverter::Begin(band, x, y, rows);
}

template <BitmapFormat kFormat>
void CalcFromYcc<kFormat>::WritePixels(const uint8_t* luma, const uint8_t* cb, const uint8_t* cr,
                                       uint8_t* pixels) const
{
    ComputePixels<kFormat>(m_weights, luma, cb, cr, this->m_width, pixels);
}

template <BitmapFormat kFormat>
void TableFromYcc<kFormat>::WritePixels(const uint8_t* luma, const uint8_t* cb, const uint8_t* cr,
                                        uint8_t* pixels) const
{
    for (int32_t x = 0; x < this->m_width; ++x) {
        const uint8_t green = m_tables.YccTableGClamp[m_tables.YccTableGIndex[cr[x]][cb[x]]][luma[x]];
        StorePixel<kFormat>(pixels, x, m_tables.YccTableR[luma[x]][cr[x]], green,
                            m_tables.YccTableB[luma[x]][cb[x]]);
    }
}

template class CalcFromYcc<BitmapFormat::Packed>;
template class CalcFromYcc<BitmapFormat::Dib>;
template class CalcFromYcc<BitmapFormat::Pixels>;
template class TableFromYcc<BitmapFormat::Packed>;
template class TableFromYcc<BitmapFormat::Dib>;
template class TableFromYcc<BitmapFormat::Pixels>;

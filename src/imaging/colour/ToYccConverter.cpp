/*
 * Turns bitmap rows into luma and subsampled chroma. For each row ReadPixels writes luma straight
 * into the band and leaves colour differences in a row buffer; WriteChroma then adds up three such
 * rows, filters the sums across and stores the samples. Luma must therefore be converted before
 * the chroma that depends on it. Reading a row advances the bitmap position, while the drivers
 * advance the band position only after the chroma is written.
 */
#include "imaging/colour/ToYccConverter.h"

#include "imaging/Arithmetic.h"
#include "imaging/colour/YccTables.h"

#include <utility>

using enum ImageStatus;

namespace {

// Every filter's weights add up to 4 down and 4 across, so one rounding serves them all.
inline uint8_t ChromaSample(int32_t weightedSum)
{
    // The differences are doubled and the weights multiply to 16, so the shift by 5 takes out both
    // factors. A flat difference of 100 gives column sums of 400 and a weighted sum of 1600, which
    // is 50 away from neutral.
    return ClampToByte(ShiftHalfToEven(weightedSum, 5) + kNeutralChroma);
}

// The three inputs may be the same row, so only the output is declared free of overlap.
// Differences stay near 255 in size, so a sum of four fits 16 bits.
IMAGING_VECTORISED void SumColumns(const int16_t* first, const int16_t* middle, const int16_t* last,
                                   size_t width, int16_t* __restrict sums)
{
    for (size_t x = 0; x < width; ++x)
        sums[x] = static_cast<int16_t>(first[x] + 2 * middle[x] + last[x]);
}

IMAGING_VECTORISED void SampleEachColumn(const int16_t* sums, size_t width, uint8_t* __restrict samples)
{
    // With no filtering across, the factor 4 stands in for the horizontal weights.
    for (size_t x = 0; x < width; ++x)
        samples[x] = ChromaSample(4 * sums[x]);
}

// Needs a width of at least 1, which SetTarget ensures. A width of 5 gives two samples from the
// loops and a third from column 4 alone.
IMAGING_VECTORISED void SampleColumnPairs(const int16_t* sums, size_t width, ChromaPositioning positioning,
                                          uint8_t* __restrict samples)
{
    const size_t pairs = width / 2;
    if (positioning == ChromaPositioning::Centred) {
        for (size_t k = 0; k < pairs; ++k)
            samples[k] = ChromaSample(2 * (sums[2 * k] + sums[2 * k + 1]));
    } else {
        // The first column has no left neighbour, so it stands alone. At width 1 the odd-width
        // step below stores the same value again.
        samples[0] = ChromaSample(4 * sums[0]);
        for (size_t k = 1; k < pairs; ++k)
            samples[k] = ChromaSample(sums[2 * k - 1] + 2 * sums[2 * k] + sums[2 * k + 1]);
    }
    if (width % 2 == 1)
        samples[pairs] = ChromaSample(4 * sums[width - 1]);
}

template <BitmapFormat kFormat>
IMAGING_VECTORISED void ComputePixels(LumaWeights weights, const uint8_t* pixels, size_t width,
                                      uint8_t* __restrict luma, int16_t* __restrict blueDifference,
                                      int16_t* __restrict redDifference)
{
    constexpr PixelLayout kLayout = PixelLayout::Of(kFormat);
    constexpr int32_t kOne = LumaWeights::kOne;
    // Dividing by one minus the weight, not by twice that, is what makes a difference twice the
    // chroma. For pure blue at 255 the weight cancels and the difference is 255, or 127.5 from
    // neutral.
    const ExactDivisor byBlueRange(kOne - weights.weightB);
    const ExactDivisor byRedRange(kOne - weights.weightR);
    for (size_t x = 0; x < width; ++x) {
        const uint8_t* pixel = pixels + x * kLayout.size;
        const int32_t red = pixel[kLayout.red];
        const int32_t blue = pixel[kLayout.blue];
        const int32_t lumaSum =
            red * weights.weightR + pixel[kLayout.green] * weights.weightG + blue * weights.weightB;
        luma[x] = ClampToByte((lumaSum + kOne / 2) >> 16);
        // Uses the unrounded sum, so the rounding of luma does not carry over into chroma.
        blueDifference[x] = static_cast<int16_t>(byBlueRange.Divide(blue * kOne - lumaSum));
        redDifference[x] = static_cast<int16_t>(byRedRange.Divide(red * kOne - lumaSum));
    }
}

} // namespace

// The table class does not look at the coefficients of the bands it is given later, so those
// passed here must hold for all of them. Null coefficients select the computing class.
std::unique_ptr<ToYccConverter> ToYccConverter::CreateFor(BitmapFormat format,
                                                          const LumaCoefficients* coefficients)
{
    return MakeYccConverter<ToYccConverter, TableToYcc, CalcToYcc>(format, coefficients);
}

bool ToYccConverter::UsesTables(const LumaCoefficients* coefficients)
{
    return FindYccTables(coefficients) != nullptr;
}

ImageStatus ToYccConverter::ConvertInto(Image_YCCImage& destination, const Image_RGBBitmap* source)
{
    IMAGING_TRY(Require(source && destination.HasPlanes(), BadArgument));
    // In each direction at least one of the two sizes equals the overlap, so only the larger side
    // gets a margin.
    const int32_t columns = std::min(destination.GetWidth(), source->GetWidth());
    const int32_t rows = std::min(destination.GetHeight(), source->GetHeight());
    const auto margin = [](int32_t spare, int32_t factor) {
        // About half the spare room, rounded down to a multiple of the factor because Begin
        // refuses any other start. At factor 2 a spare of 5 gives 2. A spare below the factor
        // gives 0, so a destination merely rounded up to whole chroma samples is filled from its
        // corner.
        return (spare + factor - 1) / 2 / factor * factor;
    };

    const auto converter = CreateFor(source->GetFormat(), &destination.coefficients);
    IMAGING_TRY(converter->SetTarget(source, (source->GetWidth() - columns) / 2,
                                     (source->GetHeight() - rows) / 2, columns, rows));
    return converter->Convert(&destination,
                              margin(destination.GetWidth() - columns, destination.subSamplingH),
                              margin(destination.GetHeight() - rows, destination.subSamplingV));
}

ImageStatus ToYccConverter::ConvertWhole(Image_YCCImage& destination, const Image_RGBBitmap* source)
{
    IMAGING_TRY(Require(source, BadArgument));
    IMAGING_TRY(destination.AllocateCovering(source->GetWidth(), source->GetHeight()));
    return ConvertInto(destination, source);
}

std::unique_ptr<Image_YCCImage> ToYccConverter::ConvertImage(const Image_RGBBitmap& source, uint16_t h,
                                                             uint16_t v)
{
    auto image = std::make_unique<Image_YCCImage>(h, v);
    // Must be settled before ConvertInto, since Convert picks its driver by the positioning.
    if (image->HasFactors(2, 2))
        image->positioning = ChromaPositioning::Centred;
    if (image->AllocateCovering(RoundUp(source.GetWidth(), 2), source.GetHeight()) != Ok ||
        ConvertInto(*image, &source) != Ok)
        return nullptr;
    // At full chroma width nothing fills the column that rounding up added to an odd source: a
    // width of 5 leaves column 5 unset in every plane. With halved chroma, ConvertLumaRow repeats
    // the luma and the last chroma sample already spans both columns.
    if (image->subSamplingH == 1) {
        for (const YccPlane plane : kYccPlanes)
            image->RepeatEdgeOutside(plane, source.GetWidth(), image->GetHeight());
    }
    return image;
}

ImageStatus ToYccConverter::SetTarget(const Image_RGBBitmap* target, int32_t x, int32_t y, int32_t width,
                                      int32_t height)
{
    // Comes first, so the buffers are sized only with a width that has been checked.
    IMAGING_TRY(Image_ColorConverter::SetTarget(target, x, y, width, height));
    for (Differences* differences : {&m_above, &m_upper, &m_lower}) {
        differences->blue.resize(width);
        differences->red.resize(width);
    }
    m_columnSums.resize(width);
    m_discardedLuma.resize(width);
    // A new rectangle has no converted row above it, even if the converter was used before.
    m_firstBand = true;
    return Ok;
}

void ToYccConverter::ConvertRow()
{
    ConvertLumaRow(m_upper);
    // One row in all three places counts four times, which keeps the scale of the filter.
    WriteChroma(m_upper, m_upper, m_upper, ChromaPositioning::Centred);
}

void ToYccConverter::ConvertRowPair()
{
    ConvertLumaRowPair();
    // The upper row stands twice with weight 1 and the lower once with weight 2, so both count
    // equally.
    WriteChroma(m_upper, m_lower, m_upper, ChromaPositioning::Centred);
}

void ToYccConverter::FinishOddRow()
{
    // The last chroma row spans two luma rows, so the row below is filled with a copy. It includes
    // the repeated column: a width of 5 copies 6 values.
    std::copy_n(BandRow(kPlaneY), m_halfWidthChroma ? RoundUp(m_width, 2) : m_width, BandRow(kPlaneY, 1));
}

void ToYccConverter::ConvertRowsSited(int32_t rows)
{
    // An empty band must not use up the first-band state, or the next one would look for a row
    // above the rectangle.
    if (rows == 0)
        return;
    const bool startsAtTheTop = std::exchange(m_firstBand, false);
    if (!m_halfHeightChroma) {
        for (; rows > 0; --rows, ++m_bandRow)
            ConvertRowSited();
        return;
    }
    if (startsAtTheTop && rows >= 2) {
        // With no row above it, the first chroma row comes from the first row alone.
        ConvertRowSited();
        // Only the luma of this row is needed now. Its differences are read again as the row above
        // the next pair: of six rows, the chroma rows come from row 0, then rows 1 to 3, then rows
        // 3 to 5.
        ConvertLumaRow(m_lower, 1);
        rows -= 2;
        m_bandRow += 2;
    }
    for (; rows >= 2; rows -= 2, m_bandRow += 2)
        ConvertRowPairSited();
    if (rows == 1) {
        ConvertRowSited();
        FinishOddRow();
    }
}

void ToYccConverter::ConvertRowSited()
{
    ConvertLumaRow(m_upper);
    WriteChroma(m_upper, m_upper, m_upper, ChromaPositioning::CoSited);
}

void ToYccConverter::ConvertRowPairSited()
{
    // Must precede ConvertLumaRowPair, which moves the target position on by two. Reading the row
    // above from the bitmap also works across bands, with nothing saved between them. Its luma is
    // already written, hence the throwaway buffer.
    ReadPixels(TargetRow(-1), m_discardedLuma.data(), m_above.blue.data(), m_above.red.data());
    ConvertLumaRowPair();
    WriteChroma(m_above, m_upper, m_lower, ChromaPositioning::CoSited);
}

// Leaves the row's colour differences for WriteChroma.
void ToYccConverter::ConvertLumaRow(Differences& differences, int32_t bandOffset)
{
    uint8_t* luma = BandRow(kPlaneY, bandOffset);
    ReadPixels(TargetRow(), luma, differences.blue.data(), differences.red.data());
    ++m_targetRow;
    // The last chroma sample of an odd width covers one more luma column, so the plane needs room
    // for it.
    if (m_halfWidthChroma && m_width % 2 == 1)
        luma[m_width] = luma[m_width - 1];
}

void ToYccConverter::ConvertLumaRowPair()
{
    ConvertLumaRow(m_upper);
    ConvertLumaRow(m_lower, 1);
    // Replaces the value ConvertLumaRow has just put there, so both rows end in the upper row's
    // last luma.
    if (m_halfWidthChroma && m_width % 2 == 1)
        BandRow(kPlaneY, 1)[m_width] = BandRow(kPlaneY)[m_width];
}

// The three rows weigh 1, 2, 1; a row may stand more than once.
void ToYccConverter::WriteChroma(const Differences& first, const Differences& middle, const Differences& last,
                                 ChromaPositioning positioning)
{
    for (const YccPlane plane : kChromaPlanes) {
        // Blue differences make Cb and red ones Cr. Both passes share m_columnSums, so each plane
        // is sampled before the next is summed.
        const auto row = plane == kPlaneCb ? &Differences::blue : &Differences::red;
        SumColumns((first.*row).data(), (middle.*row).data(), (last.*row).data(), m_width,
                   m_columnSums.data());
        if (m_halfWidthChroma)
            SampleColumnPairs(m_columnSums.data(), m_width, positioning, BandRow(plane));
        else
            SampleEachColumn(m_columnSums.data(), m_width, BandRow(plane));
    }
}

template <BitmapFormat kFormat>
ImageStatus CalcToYcc<kFormat>::Begin(const Image_YCCImage* band, int32_t x, int32_t y, int32_t& rows)
{
    // Runs for every band, as each may bring its own coefficients. Unusable ones stop here, before
    // the band is bound or any rows are taken.
    IMAGING_TRY(TakeWeights(band, m_weights));
    return ToYccConverter::Begin(band, x, y, rows);
}

template <BitmapFormat kFormat>
void CalcToYcc<kFormat>::ReadPixels(const uint8_t* pixels, uint8_t* luma, int16_t* blueDifference,
                                    int16_t* redDifference) const
{
    ComputePixels<kFormat>(m_weights, pixels, this->m_width, luma, blueDifference, redDifference);
}

template <BitmapFormat kFormat>
void TableToYcc<kFormat>::ReadPixels(const uint8_t* pixels, uint8_t* luma, int16_t* blueDifference,
                                     int16_t* redDifference) const
{
    constexpr PixelLayout kLayout = PixelLayout::Of(kFormat);
    const auto& table = m_tables.YccTableRgb;
    for (int32_t x = 0; x < this->m_width; ++x, pixels += kLayout.size) {
        const uint8_t red = pixels[kLayout.red];
        const uint8_t blue = pixels[kLayout.blue];
        // No clamp is needed: for white the three entries add up to 65280, which is exactly 255
        // after the shift.
        const int32_t y =
            (table.lumaOfRed[red] + table.lumaOfGreen[pixels[kLayout.green]] + table.lumaOfBlue[blue]) >> 8;
        luma[x] = static_cast<uint8_t>(y);
        // Doubled to match the unit that WriteChroma expects. Pure blue at 255 has luma 29 and
        // difference 226, for which the table holds 255; that makes 254 here, where the computing
        // class gets 255.
        blueDifference[x] =
            static_cast<int16_t>(2 * (table.cb[blue - y + YccTables::kDifferenceBias] - kNeutralChroma));
        redDifference[x] =
            static_cast<int16_t>(2 * (table.cr[red - y + YccTables::kDifferenceBias] - kNeutralChroma));
    }
}

// The member templates are defined in this source file, so each format used elsewhere has to be
// instantiated here to link.
template class CalcToYcc<BitmapFormat::Packed>;
template class CalcToYcc<BitmapFormat::Dib>;
template class CalcToYcc<BitmapFormat::Pixels>;
template class TableToYcc<BitmapFormat::Packed>;
template class TableToYcc<BitmapFormat::Dib>;
template class TableToYcc<BitmapFormat::Pixels>;

/*
 * Keeps track of where the bitmap and the bands meet while a picture is converted band by band,
 * and leaves the pixels to the derived classes. SetTarget fixes the rectangle, Convert binds a
 * band through Begin, and a driver then walks its rows, in pairs where two share a chroma row. The
 * position in the bitmap carries on from band to band, while the position in the band is set
 * afresh by each Begin.
 */
#include "imaging/colour/Image_ColorConverter.h"

using enum ImageStatus;

ImageStatus Image_ColorConverter::SetTarget(const Image_RGBBitmap* target, int32_t x, int32_t y,
                                            int32_t width, int32_t height)
{
    IMAGING_TRY(Require(target && target->IsUsable() && target->GetFormat() == m_format, BadArgument));
    // Taking x from the target's width, not adding it to the rectangle's, keeps large arguments
    // from overflowing.
    IMAGING_TRY(Require(x >= 0 && width > 0 && width <= target->GetWidth() - x, BadArgument));
    IMAGING_TRY(Require(y >= 0 && height > 0 && height <= target->GetHeight() - y, BadArgument));
    m_target = target;
    m_targetColumn = x;
    m_targetRow = y;
    m_width = width;
    m_rowsLeft = height;
    return Ok;
}

ImageStatus Image_ColorConverter::SetWholeTarget(const Image_RGBBitmap& target)
{
    return SetTarget(&target, 0, 0, target.GetWidth(), target.GetHeight());
}

ImageStatus Image_ColorConverter::Begin(const Image_YCCImage* band, int32_t x, int32_t y, int32_t& rows)
{
    IMAGING_TRY(Require(m_target, WrongState));
    IMAGING_TRY(Require(band && band->HasPlanes() && x >= 0 && y >= 0, BadArgument));
    // Negative when y lies below the band, which the last check refuses. Zero passes.
    rows = std::min(band->GetHeight() - y, m_rowsLeft);
    IMAGING_TRY(Require(x % band->subSamplingH == 0 && y % band->subSamplingV == 0, BadArgument));
    IMAGING_TRY(Require(rows >= 0 && m_width <= band->GetWidth() - x, BadArgument));

    m_band = band;
    m_halfWidthChroma = band->subSamplingH == 2;
    m_halfHeightChroma = band->subSamplingV == 2;
    m_bandColumn = x;
    m_bandRow = y;
    m_boundRows = rows;
    m_rowsLeft -= rows;
    return Ok;
}

ImageStatus Image_ColorConverter::Convert(const Image_YCCImage* band, int32_t x, int32_t y)
{
    int32_t rows = 0;
    IMAGING_TRY(Begin(band, x, y, rows));
    if (band->positioning == ChromaPositioning::Centred)
        ConvertRows(rows);
    else
        ConvertRowsSited(rows);
    return Ok;
}

void Image_ColorConverter::ConvertRows(int32_t rows)
{
    if (!m_halfHeightChroma) {
        for (; rows > 0; --rows, ++m_bandRow)
            ConvertRow();
        return;
    }
    for (; rows >= 2; rows -= 2, m_bandRow += 2)
        ConvertRowPair();
    // m_bandRow stays on the leftover row, so FinishOddRow can still address it. Five rows make
    // two pairs and this one.
    if (rows == 1) {
        ConvertRow();
        FinishOddRow();
    }
}

ImageStatus Image_ColorConverter::PadBand(Image_YCCImage& band) const
{
    band.RepeatEdgesOutside(m_width, m_boundRows);
    return Ok;
}

uint8_t* Image_ColorConverter::BandRow(YccPlane plane, int32_t offset) const
{
    // With a vertical factor of 2, luma rows 4 and 5 both lead to chroma row 2.
    return m_band->Row(plane, (m_bandRow + offset) / m_band->FactorV(plane)) +
           m_bandColumn / m_band->FactorH(plane);
}

uint8_t* Image_ColorConverter::TargetRow(int32_t offset) const
{
    return m_target->Row(m_targetRow + offset) + m_targetColumn * PixelLayout::Of(m_format).size;
}

ImageStatus TakeWeights(const Image_YCCImage* band, LumaWeights& weights)
{
    // A missing band passes here, so that Begin's own checks report it.
    if (!band)
        return Ok;
    const LumaWeights taken(band->coefficients);
    IMAGING_TRY(Require(taken.AreUsable(), BadArgument));
    weights = taken;
    return Ok;
}

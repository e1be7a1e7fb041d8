/*
 * Reads an uncompressed, chunky YCbCr TIFF picture, either as YCC bands or converted to RGB.
 * OpenWith comes first: it fills m_parameters and the strip layout, which the later reads divide
 * by and index with. ReadYccRows does the reading; it starts at m_currentRow and moves it on, so
 * repeated calls walk down the picture. ReadYccImage, ReadRgbImage and ReadInto go back to row 0
 * first, and ReadInto feeds one band after another to a converter.
 */
#include "imaging/tiff/TiffStripReader.h"

#include "imaging/colour/FromYccConverter.h"
#include "imaging/tiff/YccDataUnits.h"

using enum ImageStatus;

ImageStatus TiffYccStripReader::OpenWith(RequiredTags required, TagList yccTags)
{
    IMAGING_TRY(ReadLayout(Photometric::YCbCr, required));
    IMAGING_TRY(ReadYccTags(yccTags));
    IMAGING_TRY(CheckUncompressedBytes());
    IMAGING_TRY(Require(m_configuration == PlanarConfiguration::Chunky, UnsupportedLayout));
    IMAGING_TRY(LoadStrips());
    // A strip must hold whole rows of data units, since ReadYccRows fetches each unit row from a
    // single strip. With V = 2, 8 rows per strip pass and 5 are refused.
    IMAGING_TRY(
        Require(m_stripOffsets.size() >= StripsInPlane() && m_rowsPerStrip % m_parameters.subSamplingV == 0,
                InvalidTagValue));
    m_isOpen = true;
    return Ok;
}

ImageStatus TiffYccStripReader::ReadYccTags(TagList yccTags)
{
    uint16_t factors[2] = {};
    std::array<Image_Rational, 6> referenceBlackWhite;
    IMAGING_TRY(m_ifd.GetListed(yccTags, TiffTag::YCbCrCoefficients, m_parameters.coefficients.data()));
    IMAGING_TRY(m_ifd.GetListed(yccTags, TiffTag::YCbCrSubSampling, factors));
    IMAGING_TRY(m_ifd.GetListed(yccTags, TiffTag::YCbCrPositioning, &m_parameters.positioning));
    IMAGING_TRY(m_ifd.GetListed(yccTags, TiffTag::ReferenceBlackWhite, referenceBlackWhite.data()));

    const auto [h, v] = factors;
    const auto isLegal = [](uint16_t factor) { return IsSubSamplingFactor(factor) || factor == 4; };
    // The factors are tested before they serve as divisors, so the order of the conditions
    // matters. A factor of 4 is accepted here, but CheckRows refuses to read such a picture.
    IMAGING_TRY(Require(isLegal(h) && isLegal(v) && h >= v && m_width % h == 0 && m_height % v == 0,
                        InvalidTagValue));
    m_parameters.subSamplingH = h;
    m_parameters.subSamplingV = v;

    IMAGING_TRY(Require(HaveDenominators(m_parameters.coefficients) &&
                            LumaWeights(m_parameters.coefficients).AreUsable(),
                        InvalidTagValue));
    return Require(IsValid(m_parameters.positioning) && HaveDenominators(referenceBlackWhite),
                   InvalidTagValue);
}

// The last strip may be padded to the size of the others.
ImageStatus TiffYccStripReader::CheckRows(uint32_t rows) const
{
    const uint32_t v = m_parameters.subSamplingV;
    // Testing H is enough, as ReadYccTags made sure that V is no larger. It has to come before
    // BytesInUnitRow, whose 2 / H is an integer division and would count no chroma for H = 4.
    IMAGING_TRY(Require(IsSubSamplingFactor(m_parameters.subSamplingH), UnsupportedLayout));
    const uint64_t unitRowSize = BytesInUnitRow(m_parameters, m_width);
    // Covers each strip that the rows touch: from row 16, 16 rows at 8 per strip give strips 2 and
    // 3. The count must be at least 1, because rows - 1 is unsigned.
    for (uint32_t strip = m_currentRow / m_rowsPerStrip; strip <= (m_currentRow + rows - 1) / m_rowsPerStrip;
         ++strip)
        IMAGING_TRY(
            CheckStrip(strip, RowsInStrip(strip) / v * unitRowSize, m_rowsPerStrip / v * unitRowSize));
    return CheckStreamHolds(rows / v, unitRowSize);
}

ImageStatus TiffYccStripReader::ReadYccImage(std::unique_ptr<Image_YCCImage>& image)
{
    m_currentRow = 0;
    return ReadYccRows(image, UINT32_MAX);
}

ImageStatus TiffYccStripReader::ReadYccRows(std::unique_ptr<Image_YCCImage>& image, uint32_t maximumRows)
{
    image.reset();
    const uint32_t v = m_parameters.subSamplingV;
    uint32_t rows = 0;
    IMAGING_TRY(NextBandRows(maximumRows, v, rows));
    IMAGING_TRY(CheckRows(rows));

    auto band = std::make_unique<Image_YCCImage>(m_parameters);
    IMAGING_TRY(band->Allocate(static_cast<int32_t>(m_width), static_cast<int32_t>(rows)));
    std::vector<uint8_t> units(BytesInUnitRow(m_parameters, m_width));
    for (int32_t unitRow = 0; unitRow < band->GetHeight(kPlaneCb); ++unitRow, m_currentRow += v) {
        // With V = 2, 8 rows per strip and a width of 160, a unit row has 160 * (2 + 1) = 480
        // bytes. Row 10 then lies in strip 1, at 10 % 8 / 2 = 1 unit row, or byte 480.
        IMAGING_TRY(ReadFromStrip(m_currentRow / m_rowsPerStrip,
                                  m_currentRow % m_rowsPerStrip / v * units.size(), units));
        ForEachSampleOfUnitRow(*band, unitRow,
                               [next = units.data()](uint8_t& sample) mutable { sample = *next++; });
    }
    image = std::move(band);
    return Ok;
}

ImageStatus TiffYccStripReader::ReadRgbImage(std::unique_ptr<Image_RGBBitmap>& bitmap)
{
    bitmap.reset();
    IMAGING_TRY(RequireOpen());
    m_currentRow = 0;
    // The whole picture is checked before the bitmap is created, so a file that is too short costs
    // no allocation.
    IMAGING_TRY(CheckRows(m_height));
    auto whole = std::make_unique<Image_RGBBitmap>();
    IMAGING_TRY(
        whole->Create(static_cast<int32_t>(m_width), static_cast<int32_t>(m_height), BitmapFormat::Packed));
    IMAGING_TRY(ReadInto(*whole));
    bitmap = std::move(whole);
    return Ok;
}

ImageStatus TiffYccStripReader::ReadInto(const Image_RGBBitmap& bitmap)
{
    IMAGING_TRY(RequireOpen());
    const auto converter = FromYccConverter::CreateFor(bitmap.GetFormat(), &m_parameters.coefficients);
    IMAGING_TRY(converter->SetWholeTarget(bitmap));
    for (m_currentRow = 0; !IsFinished();) {
        std::unique_ptr<Image_YCCImage> band;
        IMAGING_TRY(ReadYccRows(band, kBandRows));
        IMAGING_TRY(converter->Convert(band.get()));
    }
    return Ok;
}

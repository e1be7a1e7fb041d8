#include "imaging/tiff/TiffStripReader.h"

#include "imaging/colour/FromYccConverter.h"
#include "imaging/tiff/YccDataUnits.h"

using enum ImageStatus;

namespace {

constexpr uint32_t kBandRows = 16;
constexpr uint16_t kSamplesInPixel = 3;
constexpr uint16_t kUncompressed = 1;

} // namespace

ImageStatus TiffStripReader::ReadLayout(Photometric photometric, RequiredTags required)
{
    m_isOpen = false;
    m_currentRow = 0;
    IMAGING_TRY(CheckPhotometric(photometric));
    for (const uint16_t tag : required)
        IMAGING_TRY(Require(m_ifd.FindEntry(tag), TagAbsent));
    IMAGING_TRY(ReadImageTags());
    return ReadBitsPerSample();
}

ImageStatus TiffStripReader::CheckPhotometric(Photometric expected) const
{
    Photometric photometric{};
    IMAGING_TRY(m_ifd.GetListed(RgbReaderTags, TiffTag::PhotometricInterpretation, &photometric));
    return Require(photometric == expected, WrongPhotometric);
}

ImageStatus TiffStripReader::ReadImageTags()
{
    uint16_t resolutionUnit = 0;
    const std::pair<uint16_t, void*> fields[] = {
        {TiffTag::ImageWidth, &m_width},
        {TiffTag::ImageLength, &m_height},
        {TiffTag::Compression, &m_compression},
        {TiffTag::XResolution, nullptr},
        {TiffTag::YResolution, nullptr},
        {TiffTag::PlanarConfiguration, &m_configuration},
        {TiffTag::ResolutionUnit, &resolutionUnit},
    };
    for (const auto& [tag, value] : fields)
        IMAGING_TRY(m_ifd.GetListed(RgbReaderTags, tag, value));

    IMAGING_TRY(
        Require(m_width > 0 && m_height > 0 && resolutionUnit >= 1 && resolutionUnit <= 3, InvalidTagValue));
    return Require(m_configuration == PlanarConfiguration::Chunky ||
                       m_configuration == PlanarConfiguration::Planar,
                   InvalidTagValue);
}

ImageStatus TiffStripReader::ReadBitsPerSample()
{
    uint16_t samples = 0;
    IMAGING_TRY(m_ifd.GetListed(RgbReaderTags, TiffTag::SamplesPerPixel, &samples));
    IMAGING_TRY(Require(samples == kSamplesInPixel, UnsupportedLayout));
    IMAGING_TRY(Require(m_ifd.FindEntry(TiffTag::BitsPerSample), WrongTagCount));
    return m_ifd.GetDescribed({TiffTag::BitsPerSample, TiffType::Short, samples}, m_bitsPerSample.data());
}

ImageStatus TiffStripReader::CheckUncompressedBytes() const
{
    return Require(m_compression == kUncompressed && m_bitsPerSample == std::array<uint16_t, 3>{8, 8, 8},
                   UnsupportedLayout);
}

ImageStatus TiffStripReader::LoadStrips()
{
    IMAGING_TRY(Require(m_ifd.FindEntry(TiffTag::StripOffsets) && m_ifd.FindEntry(TiffTag::StripByteCounts),
                        TagAbsent));
    IMAGING_TRY(Require(m_ifd.GetCount(TiffTag::StripOffsets) == m_ifd.GetCount(TiffTag::StripByteCounts),
                        WrongTagCount));
    IMAGING_TRY(m_ifd.ReadInteger(TiffTag::StripOffsets, m_stripOffsets));
    IMAGING_TRY(m_ifd.ReadInteger(TiffTag::StripByteCounts, m_stripByteCounts));
    IMAGING_TRY(m_ifd.GetListed(RgbReaderTags, TiffTag::RowsPerStrip, &m_rowsPerStrip));
    m_rowsPerStrip = std::min(m_rowsPerStrip, m_height);
    return Require(m_rowsPerStrip > 0, InvalidTagValue);
}

ImageStatus TiffStripReader::CheckStrip(size_t index, uint64_t least, uint64_t most) const
{
    const uint32_t byteCount = m_stripByteCounts[index];
    IMAGING_TRY(Require(byteCount >= least && byteCount <= most, InvalidTagValue));
    return Require(m_ifd.GetTiff().GetStream().Contains(m_stripOffsets[index], byteCount), BadArgument);
}

ImageStatus TiffStripReader::CheckStreamHolds(uint64_t rows, uint64_t bytesInRow) const
{
    return Require(rows <= m_ifd.GetTiff().GetStream().Size() / bytesInRow, InvalidTagValue);
}

ImageStatus TiffStripReader::ReadFromStrip(size_t index, uint64_t offset, std::span<uint8_t> bytes) const
{
    ByteStream& stream = m_ifd.GetTiff().GetStream();
    IMAGING_TRY(stream.SeekWide(m_stripOffsets[index] + offset));
    return stream.Read(static_cast<uint32_t>(bytes.size()), bytes.data());
}

ImageStatus TiffRgbStripReader::OpenWith(RequiredTags required)
{
    IMAGING_TRY(ReadLayout(Photometric::Rgb, required));
    IMAGING_TRY(CheckUncompressedBytes());
    IMAGING_TRY(LoadStrips());
    IMAGING_TRY(Require(m_stripOffsets.size() == uint64_t{StripsInPlane()} * PlaneCount(), InvalidTagValue));
    m_isOpen = true;
    return Ok;
}

ImageStatus TiffRgbStripReader::ReadImage(std::unique_ptr<Image_RGBBitmap>& bitmap)
{
    m_currentRow = 0;
    return ReadRows(bitmap, UINT32_MAX);
}

ImageStatus TiffRgbStripReader::ReadRows(std::unique_ptr<Image_RGBBitmap>& bitmap, uint32_t maximumRows)
{
    bitmap.reset();
    IMAGING_TRY(RequireOpen());
    IMAGING_TRY(Require(maximumRows > 0, BadArgument));
    IMAGING_TRY(Require(!IsFinished(), WrongState));
    const uint32_t rows = std::min(m_height - m_currentRow, maximumRows);
    IMAGING_TRY(CheckRows(rows));

    auto band = std::make_unique<Image_RGBBitmap>();
    IMAGING_TRY(
        band->Create(static_cast<int32_t>(m_width), static_cast<int32_t>(rows), BitmapFormat::Packed));
    std::vector<uint8_t> planeRow(m_width);
    for (int32_t y = 0; y < band->GetHeight(); ++y, ++m_currentRow)
        IMAGING_TRY(ReadRow(band->Row(y), planeRow));
    bitmap = std::move(band);
    return Ok;
}

ImageStatus TiffRgbStripReader::CheckRows(uint32_t rows) const
{
    const uint64_t bytesInRow = uint64_t{m_width} * kSamplesInPixel;
    for (uint32_t strip = m_currentRow / m_rowsPerStrip; strip <= (m_currentRow + rows - 1) / m_rowsPerStrip;
         ++strip) {
        const uint64_t bytes = bytesInRow / PlaneCount() * RowsInStrip(strip);
        for (size_t plane = 0; plane < PlaneCount(); ++plane)
            IMAGING_TRY(CheckStrip(plane * StripsInPlane() + strip, bytes, bytes));
    }
    return CheckStreamHolds(rows, bytesInRow);
}

ImageStatus TiffRgbStripReader::ReadRow(uint8_t* pixels, std::span<uint8_t> planeRow) const
{
    const uint32_t strip = m_currentRow / m_rowsPerStrip;
    const uint64_t pixelsBefore = uint64_t{m_currentRow % m_rowsPerStrip} * m_width;
    if (m_configuration == PlanarConfiguration::Chunky)
        return ReadFromStrip(strip, pixelsBefore * kSamplesInPixel,
                             {pixels, size_t{m_width} * kSamplesInPixel});

    for (size_t plane = 0; plane < kSamplesInPixel; ++plane) {
        IMAGING_TRY(ReadFromStrip(plane * StripsInPlane() + strip, pixelsBefore, planeRow));
        for (size_t x = 0; x < m_width; ++x)
            pixels[x * kSamplesInPixel + plane] = planeRow[x];
    }
    return Ok;
}

ImageStatus TiffRgbStripReader::ReadInto(Image_RGBBitmap& bitmap)
{
    IMAGING_TRY(RequireOpen());
    for (m_currentRow = 0; !IsFinished();) {
        const auto firstRow = static_cast<int32_t>(m_currentRow);
        std::unique_ptr<Image_RGBBitmap> band;
        IMAGING_TRY(ReadRows(band, kBandRows));
        IMAGING_TRY(bitmap.CopyPixelsFrom(*band, firstRow));
    }
    return Ok;
}

ImageStatus TiffYccStripReader::OpenWith(RequiredTags required, TagList yccTags)
{
    IMAGING_TRY(ReadLayout(Photometric::YCbCr, required));
    IMAGING_TRY(ReadYccTags(yccTags));
    IMAGING_TRY(CheckUncompressedBytes());
    IMAGING_TRY(Require(m_configuration == PlanarConfiguration::Chunky, UnsupportedLayout));
    IMAGING_TRY(LoadStrips());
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
    IMAGING_TRY(Require(IsSubSamplingFactor(m_parameters.subSamplingH), UnsupportedLayout));
    const uint64_t unitRowSize = BytesInUnitRow(m_parameters, m_width);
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
    IMAGING_TRY(RequireOpen());
    const uint32_t v = m_parameters.subSamplingV;
    IMAGING_TRY(Require(maximumRows >= v, BadArgument));
    IMAGING_TRY(Require(!IsFinished(), WrongState));
    const uint32_t rows = std::min(m_height - m_currentRow, maximumRows - maximumRows % v);
    IMAGING_TRY(CheckRows(rows));

    auto band = std::make_unique<Image_YCCImage>(m_parameters);
    IMAGING_TRY(band->Allocate(static_cast<int32_t>(m_width), static_cast<int32_t>(rows)));
    std::vector<uint8_t> units(BytesInUnitRow(m_parameters, m_width));
    for (int32_t unitRow = 0; unitRow < band->GetHeight(kPlaneCb); ++unitRow, m_currentRow += v) {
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

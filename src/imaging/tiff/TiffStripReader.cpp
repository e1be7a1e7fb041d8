/*
 * Checks what a directory says about an image and gives the derived readers access to the strip
 * bytes. Opening runs ReadLayout, CheckUncompressedBytes and LoadStrips in that order, because the
 * strip table is fitted to the height read first. CheckStrip and CheckStreamHolds then hold the
 * directory's claims against the real stream. NextBandRows sizes each read from m_currentRow,
 * which is only reset here.
 */
#include "imaging/tiff/TiffStripReader.h"

using enum ImageStatus;

namespace {

constexpr uint16_t kUncompressed = 1;

} // namespace

ImageStatus TiffStripReader::ReadLayout(Photometric photometric, RequiredTags required)
{
    // Reopening closes the reader first, so that after a failure in a later step RequireOpen still
    // answers WrongState.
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
    // This must precede the read of BitsPerSample: the count goes into its descriptor, and the
    // array has room for three values.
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
    // TIFF allows a huge RowsPerStrip to mean a single strip. With a height of 100, 4294967295
    // becomes 100 and StripsInPlane gives (100 - 1) / 100 + 1 = 1. Zero is refused because
    // StripsInPlane divides by this value.
    m_rowsPerStrip = std::min(m_rowsPerStrip, m_height);
    return Require(m_rowsPerStrip > 0, InvalidTagValue);
}

ImageStatus TiffStripReader::CheckStrip(size_t index, uint64_t least, uint64_t most) const
{
    const uint32_t byteCount = m_stripByteCounts[index];
    IMAGING_TRY(Require(byteCount >= least && byteCount <= most, InvalidTagValue));
    return Require(m_ifd.GetTiff().GetStream().Contains(m_stripOffsets[index], byteCount), BadArgument);
}

ImageStatus TiffStripReader::NextBandRows(uint32_t maximumRows, uint32_t groupRows, uint32_t& rows) const
{
    IMAGING_TRY(RequireOpen());
    IMAGING_TRY(Require(maximumRows >= groupRows, BadArgument));
    IMAGING_TRY(Require(!IsFinished(), WrongState));
    // With groups of 2 and a maximum of 17, a band has 16 rows, but only 5 if 5 are left. So the
    // last band may end in an incomplete group.
    rows = std::min(m_height - m_currentRow, maximumRows - maximumRows % groupRows);
    return Ok;
}

ImageStatus TiffStripReader::CheckStreamHolds(uint64_t rows, uint64_t bytesInRow) const
{
    // Dividing the size avoids a product that could overflow. A stream of 1000 bytes holds 3 rows
    // of 300. bytesInRow must not be zero.
    return Require(rows <= m_ifd.GetTiff().GetStream().Size() / bytesInRow, InvalidTagValue);
}

ImageStatus TiffStripReader::ReadFromStrip(size_t index, uint64_t offset, std::span<uint8_t> bytes) const
{
    ByteStream& stream = m_ifd.GetTiff().GetStream();
    // The sum is 64 bits wide, so it cannot wrap at 4 GiB. The strip's byte count is not consulted
    // here; staying inside the strip is up to the caller.
    IMAGING_TRY(stream.SeekWide(m_stripOffsets[index] + offset));
    return stream.Read(static_cast<uint32_t>(bytes.size()), bytes.data());
}

#include "imaging/tiff/TiffStripCopier.h"

#include <algorithm>

using enum ImageStatus;
using TiffTag::StripByteCounts;
using TiffTag::StripOffsets;

ImageStatus TiffStripCopier::CopyStrips()
{
    IMAGING_TRY(Require(m_destination.FindEntry(StripOffsets) && m_destination.FindEntry(StripByteCounts),
                        WrongState));
    const uint32_t stripCount = m_source.GetCount(StripOffsets);
    IMAGING_TRY(Require(stripCount > 0, TagAbsent));
    IMAGING_TRY(Require(m_destination.GetCount(StripOffsets) == stripCount, WrongTagCount));
    IMAGING_TRY(Require(m_destination.GetCount(StripByteCounts) == stripCount, WrongTagCount));

    std::vector<uint32_t> offsets;
    std::vector<uint32_t> byteCounts;
    IMAGING_TRY(m_source.ReadInteger(StripOffsets, offsets));
    IMAGING_TRY(m_source.ReadInteger(StripByteCounts, byteCounts));
    IMAGING_TRY(Require(byteCounts.size() == stripCount, WrongTagCount));

    ByteStream& from = m_source.GetTiff().GetStream();
    ByteStream& to = m_destination.GetTiff().GetStream();
    IMAGING_TRY(to.SeekEnd());
    for (uint32_t strip = 0; strip < stripCount; ++strip) {
        IMAGING_TRY(from.Seek(offsets[strip]));
        offsets[strip] = to.Tell();
        IMAGING_TRY(CopyStream(from, to, byteCounts[strip]));
    }

    IMAGING_TRY(CheckIntegersFit(m_destination, StripOffsets, offsets));
    IMAGING_TRY(CheckIntegersFit(m_destination, StripByteCounts, byteCounts));
    IMAGING_TRY(WriteIntegers(m_destination, StripOffsets, offsets));
    return WriteIntegers(m_destination, StripByteCounts, byteCounts);
}

ImageStatus CheckIntegersFit(const TiffIfd& ifd, uint16_t tag, std::span<const uint32_t> values)
{
    const TiffEntry* entry = ifd.FindEntry(tag);
    IMAGING_TRY(Require(entry, TagAbsent));
    IMAGING_TRY(Require(TiffType::IsInteger(entry->type), WrongTagType));
    IMAGING_TRY(Require(entry->count == values.size(), WrongTagCount));
    const auto fitsShort = [](uint32_t value) { return value <= UINT16_MAX; };
    return Require(entry->type == TiffType::Long || std::all_of(values.begin(), values.end(), fitsShort),
                   InvalidTagValue);
}

ImageStatus WriteIntegers(TiffIfd& ifd, uint16_t tag, std::span<const uint32_t> values)
{
    IMAGING_TRY(CheckIntegersFit(ifd, tag, values));
    if (ifd.GetType(tag) == TiffType::Long)
        return ifd.WriteValue(tag, values.data());
    const std::vector<uint16_t> shorts(values.begin(), values.end());
    return ifd.WriteValue(tag, shorts.data());
}

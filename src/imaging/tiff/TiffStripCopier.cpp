/*
 * Appends the raw bytes of each source strip to the destination stream; the destination directory
 * must already have both strip entries with the source's strip count, as only their values change
 * here.
 */
#include "imaging/tiff/TiffStripCopier.h"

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
        // The vector serves twice: the seek has used the source offset by now, so the strip's new
        // position can replace it.
        offsets[strip] = to.Tell();
        IMAGING_TRY(CopyStream(from, to, byteCounts[strip]));
    }

    // Both tables wait for the last strip, so a failed copy leaves the destination's entries as
    // they were.
    IMAGING_TRY(m_destination.WriteIntegers(StripOffsets, offsets));
    return m_destination.WriteIntegers(StripByteCounts, byteCounts);
}

/*
 * Reads a JPEG header in two passes. CheckStructure follows the length fields to the first SOS and
 * rewinds to just after SOI, then ReadSegments parses segment by segment into m_frame and the
 * table arrays. Each segment parser starts at the length field and must leave the stream at the
 * segment's end, because the next marker is read from there. SOS is only located, and its content
 * is left to the decoder. If either pass fails, ReadHeader frees the tables and sets the size to
 * 0, which JpegDecoder takes as having no header.
 */
#include "imaging/jpeg/JpegHeaderParser.h"

#include "imaging/jpeg/JpegMarker.h"

#include <algorithm>
#include <numeric>

using enum ImageStatus;

namespace {

constexpr uint32_t kMarkerSize = 2;
constexpr uint32_t kMarkerAndLengthSize = 4;
constexpr uint8_t kBaselinePrecision = 8;
constexpr uint8_t kLargestSamplingFactor = 4;
constexpr uint8_t kLastQuantTableId = 3;
constexpr uint8_t kHuffmanClassAndIdBits = 0x11;
constexpr uint16_t kDriLength = 4;

bool IsSamplingFactor(uint8_t factor)
{
    return factor >= 1 && factor <= kLargestSamplingFactor;
}

} // namespace

ImageStatus JpegHeaderParser::ReadHeader()
{
    ResetHeader();
    const ImageStatus status = ReadSegments();
    if (status != Ok)
        FreeTables();
    return status;
}

ImageStatus JpegHeaderParser::ReadSegments()
{
    IMAGING_TRY(CheckStructure());
    for (uint16_t marker = 0; marker != JpegMarker::SOS;) {
        IMAGING_TRY(ReadMarkerAfterFill(marker));
        IMAGING_TRY(ParseSegment(marker));
    }
    return CheckQuantTables();
}

// Leaves the tables alone: those of an earlier header stay until a segment replaces them or
// FreeTables clears them.
ImageStatus JpegHeaderParser::ResetHeader()
{
    m_frame.width = 0;
    m_frame.height = 0;
    m_frame.restartInterval = 0;
    return Ok;
}

void JpegHeaderParser::FreeTables()
{
    m_quantTables.fill(std::nullopt);
    m_huffmanTables.fill(std::nullopt);
    m_frame.width = 0;
    m_frame.height = 0;
}

// Walks the chain of length fields without looking into the segments.
ImageStatus JpegHeaderParser::CheckStructure()
{
    uint16_t marker = 0;
    IMAGING_TRY(Require(m_stream.Contains(0, kMarkerSize), NotBaselineJpeg));
    IMAGING_TRY(m_stream.Seek(0));
    IMAGING_TRY(ReadMarker(marker));
    IMAGING_TRY(Require(marker == JpegMarker::SOI, NotBaselineJpeg));

    const uint64_t size = m_stream.Size();
    bool sawBaselineFrame = false;
    for (uint64_t position = kMarkerSize; marker != JpegMarker::SOS;) {
        uint8_t head[kMarkerAndLengthSize];
        IMAGING_TRY(Require(position + sizeof head <= size, NotBaselineJpeg));
        IMAGING_TRY(m_stream.SeekWide(position));
        IMAGING_TRY(m_stream.Read(sizeof head, head));
        marker = static_cast<uint16_t>(head[0] << 8 | head[1]);
        IMAGING_TRY(Require(marker >= JpegMarker::Prefix, NotBaselineJpeg));
        // A progressive file has SOF2 in place of SOF0, so it ends as NotBaselineJpeg.
        sawBaselineFrame = sawBaselineFrame || marker == JpegMarker::SOF0;

        if (marker != JpegMarker::Fill) {
            // The length includes its own two bytes but not the marker. A segment at 2 with length
            // 16 puts the next marker at 2 + 2 + 16 = 20.
            position += kMarkerSize + (head[2] << 8 | head[3]);
            // Ending exactly at the end of the stream is allowed here; the next turn then fails
            // for want of four bytes.
            IMAGING_TRY(Require(position <= size, NotBaselineJpeg));
        } else if (++position + sizeof head > size) {
            break;
        }
    }
    IMAGING_TRY(Require(sawBaselineFrame, NotBaselineJpeg));
    // Past SOI, because ParseSegment refuses that marker.
    return m_stream.Seek(kMarkerSize);
}

ImageStatus JpegHeaderParser::ReadMarkerAfterFill(uint16_t& marker)
{
    IMAGING_TRY(ReadMarker(marker));
    while (marker == JpegMarker::Fill) {
        // One new byte is enough, since the step back supplies the other half of the marker.
        IMAGING_TRY(Require(m_stream.Remaining() > 0, NotBaselineJpeg));
        // The second 0xFF may be the first byte of the real marker. In FF FF DB the first read
        // gives FF FF, and one byte back gives FF DB.
        IMAGING_TRY(m_stream.Seek(m_stream.Tell() - 1));
        IMAGING_TRY(ReadMarker(marker));
    }
    return Ok;
}

ImageStatus JpegHeaderParser::ParseSegment(uint16_t marker)
{
    switch (marker) {
    case JpegMarker::SOF0:
        return ParseSOF0();
    case JpegMarker::DHT:
        return ParseDHT();
    case JpegMarker::DQT:
        return ParseDQT();
    case JpegMarker::DRI:
        return ParseDRI();
    case JpegMarker::SOS:
        // The stream is at the length field now, which is where ParseSOS expects to start for
        // every scan.
        m_scanPosition = m_stream.Tell();
        return Ok;
    // These two have no length field, so they can't be skipped like an unknown segment.
    case JpegMarker::SOI:
    case JpegMarker::EOI:
        return BadJpegSegment;
    default:
        return marker < JpegMarker::Prefix ? BadJpegSegment : SkipSegment();
    }
}

ImageStatus JpegHeaderParser::ReadSegmentEnd(uint64_t& end)
{
    // Taken before the length is read, because the length counts itself. A field at 100 that holds
    // 17 gives 117.
    end = m_stream.Tell();
    uint16_t length = 0;
    IMAGING_TRY(m_stream.ReadBigEndian(length));
    end += length;
    return Ok;
}

ImageStatus JpegHeaderParser::ParseSOF0()
{
    uint64_t end = 0;
    uint8_t precision = 0;
    uint8_t componentCount = 0;
    IMAGING_TRY(ReadSegmentEnd(end));
    IMAGING_TRY(m_stream.Read(1, &precision));
    // Height comes before width in the segment. Both go straight into m_frame, so a caller that
    // runs the steps itself has to call FreeTables after a failure.
    IMAGING_TRY(m_stream.ReadBigEndian(m_frame.height));
    IMAGING_TRY(m_stream.ReadBigEndian(m_frame.width));
    IMAGING_TRY(m_stream.Read(1, &componentCount));
    // A height of 0, which T.81 permits when a DNL segment supplies it later, is refused too.
    IMAGING_TRY(
        Require(precision == kBaselinePrecision && m_frame.width > 0 && m_frame.height > 0, BadJpegSegment));
    IMAGING_TRY(Require(componentCount == 1 || componentCount == 3, UnsupportedLayout));

    m_frame.componentCount = componentCount;
    m_frame.maxH = 1;
    m_frame.maxV = 1;
    for (size_t i = 0; i < componentCount; ++i) {
        uint8_t fields[3];
        IMAGING_TRY(m_stream.Read(sizeof fields, fields));
        JpegFrameComponent& component = m_frame.components[i];
        // The factors share a byte, horizontal in the high half: 0x21 is 2 across and 1 down.
        component = {fields[0], static_cast<uint8_t>(fields[1] >> 4), static_cast<uint8_t>(fields[1] & 0x0F),
                     fields[2]};
        IMAGING_TRY(Require(IsSamplingFactor(component.samplingH) && IsSamplingFactor(component.samplingV),
                            BadJpegSegment));
        IMAGING_TRY(Require(component.quantTableId <= kLastQuantTableId, BadJpegSegment));
        m_frame.maxH = std::max(m_frame.maxH, component.samplingH);
        m_frame.maxV = std::max(m_frame.maxV, component.samplingV);
    }
    return m_stream.SeekWide(end);
}

ImageStatus JpegHeaderParser::ParseDHT()
{
    uint64_t end = 0;
    IMAGING_TRY(ReadSegmentEnd(end));
    // One segment may hold several tables, so this runs until the declared end.
    while (m_stream.Tell() < end) {
        uint8_t classAndId = 0;
        IMAGING_TRY(m_stream.Read(1, &classAndId));
        // Bit 4 is the class and bit 0 the id, which leaves four tables: 0x10 is AC table 0.
        IMAGING_TRY(Require((classAndId & ~kHuffmanClassAndIdBits) == 0, BadJpegSegment));
        JpegHuffmanSpec table;
        IMAGING_TRY(m_stream.Read(table.counts.size(), table.counts.data()));
        // The number of symbols isn't stored. It is the sum of the counts, so counts of 0, 2, 3
        // and then zeros mean 5 symbols.
        table.symbols.resize(std::accumulate(table.counts.begin(), table.counts.end(), 0u));
        IMAGING_TRY(m_stream.Read(table.symbols.size(), table.symbols.data()));
        m_huffmanTables[JpegHuffmanTable::Slot(classAndId)] = std::move(table);
    }
    // A table that runs past the declared length ends the loop as well, and is caught here.
    return Require(m_stream.Tell() == end, BadJpegSegment);
}

ImageStatus JpegHeaderParser::ParseDQT()
{
    uint64_t end = 0;
    IMAGING_TRY(ReadSegmentEnd(end));
    while (m_stream.Tell() < end) {
        uint8_t precisionAndId = 0;
        IMAGING_TRY(m_stream.Read(1, &precisionAndId));
        // The high half is the precision, so one comparison checks both parts. 0x10 announces
        // 16-bit entries and fails as 16 > 3.
        IMAGING_TRY(Require(precisionAndId <= kLastQuantTableId, BadJpegSegment));
        std::array<uint8_t, 64> entries;
        IMAGING_TRY(m_stream.Read(entries.size(), entries.data()));
        // The entries were read into a local array first, so a failed read doesn't disturb the
        // table already in this slot.
        std::copy(entries.begin(), entries.end(), m_quantTables[precisionAndId].emplace().begin());
    }
    return Require(m_stream.Tell() == end, BadJpegSegment);
}

ImageStatus JpegHeaderParser::ParseDRI()
{
    uint16_t length = 0;
    IMAGING_TRY(m_stream.ReadBigEndian(length));
    IMAGING_TRY(m_stream.ReadBigEndian(m_frame.restartInterval));
    return Require(length == kDriLength, BadJpegSegment);
}

ImageStatus JpegHeaderParser::SkipSegment()
{
    uint64_t end = 0;
    IMAGING_TRY(ReadSegmentEnd(end));
    return m_stream.SeekWide(end);
}

ImageStatus JpegHeaderParser::CheckQuantTables() const
{
    // Waits until SOS because a DQT may come after SOF0. Huffman tables are checked in ParseSOS,
    // since the scan selects them.
    for (size_t i = 0; i < m_frame.componentCount; ++i)
        IMAGING_TRY(Require(GetQuantTable(m_frame.components[i].quantTableId), BadJpegSegment));
    return Ok;
}

const JpegHuffmanSpec* JpegHeaderParser::GetHuffmanTable(uint8_t classAndId) const
{
    // The pointer leads into the parser's own storage. It holds until the table is defined again
    // or FreeTables runs.
    const auto& table = m_huffmanTables[JpegHuffmanTable::Slot(classAndId)];
    return table ? &*table : nullptr;
}

const JpegQuantTable* JpegHeaderParser::GetQuantTable(uint8_t id) const
{
    const auto& table = m_quantTables[id & kLastQuantTableId];
    return table ? &*table : nullptr;
}

#pragma once

#include "imaging/jpeg/JpegTables.h"
#include "imaging/stream/ByteStream.h"

#include <optional>

struct JpegFrameComponent {
    uint8_t id = 0;
    uint8_t samplingH = 0;
    uint8_t samplingV = 0;
    uint8_t quantTableId = 0;
};

// What SOF0 and DRI say (T.81, B.2.2 and B.2.4.4).
struct JpegFrame {
    uint16_t width = 0;
    uint16_t height = 0;
    uint16_t componentCount = 0;
    std::array<JpegFrameComponent, 3> components{};
    uint8_t maxH = 0;
    uint8_t maxV = 0;
    uint16_t restartInterval = 0;
};

// The header side of JpegDecoder: the segments of a baseline JPEG from SOI up to the first SOS.
class JpegHeaderParser {
public:
    explicit JpegHeaderParser(ByteStream& stream) : m_stream(stream) {}

    // The whole header. On success the stream stands just after the SOS marker; on failure the size is 0 by
    // 0.
    ImageStatus ReadHeader();

    // The steps of ReadHeader, for a reader that handles some segments itself.
    ImageStatus ResetHeader();
    ImageStatus CheckStructure();
    ImageStatus ReadMarker(uint16_t& marker) { return m_stream.ReadBigEndian(marker); }
    ImageStatus ReadMarkerAfterFill(uint16_t& marker);
    ImageStatus ParseSegment(uint16_t marker);
    ImageStatus CheckQuantTables() const;
    void FreeTables();

    const JpegFrame& GetFrame() const { return m_frame; }
    uint32_t GetScanPosition() const { return m_scanPosition; } // That of the SOS length field.

    // Null until defined.
    const JpegHuffmanSpec* GetHuffmanTable(uint8_t classAndId) const;
    const JpegQuantTable* GetQuantTable(uint8_t id) const;

protected:
    ByteStream& m_stream;

private:
    ImageStatus ReadSegments();
    ImageStatus ReadSegmentEnd(uint64_t& end);
    ImageStatus ParseSOF0();
    ImageStatus ParseDHT();
    ImageStatus ParseDQT();
    ImageStatus ParseDRI();
    ImageStatus SkipSegment();

    JpegFrame m_frame;
    std::array<std::optional<JpegQuantTable>, 4> m_quantTables;
    std::array<std::optional<JpegHuffmanSpec>, 4> m_huffmanTables;
    uint32_t m_scanPosition = 0;
};

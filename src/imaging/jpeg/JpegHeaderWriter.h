#pragma once

#include "imaging/image/Image_YCCImage.h"
#include "imaging/jpeg/JpegTables.h"
#include "imaging/stream/ByteStream.h"

class JpegScanEncoder;

// The settings of one baseline frame of three components, and the segments that carry them (T.81, B.2).
// A file is SOI, the caller's APP segments, DQT, DHT, DRI, SOF0, SOS, one scan, EOI.
// The tables are borrowed, and the stream must allow reading back.
class JpegHeaderWriter {
public:
    explicit JpegHeaderWriter(ByteStream& stream) { Init(stream); }

    void Init(ByteStream& stream);
    void Reset();

    void SetQuantTable(uint8_t id, const JpegQuantTable* table)
    {
        m_quantTables[id % m_quantTables.size()] = table;
    }
    const JpegQuantTable* GetQuantTable(uint8_t id) const { return m_quantTables[id % m_quantTables.size()]; }
    void SetHuffmanTable(uint8_t classAndId, const JpegHuffmanSpec* spec)
    {
        m_huffmanTables[JpegHuffmanTable::Slot(classAndId)] = spec;
    }
    const JpegHuffmanSpec* GetHuffmanTable(uint8_t classAndId) const
    {
        return m_huffmanTables[JpegHuffmanTable::Slot(classAndId)];
    }

    // For Y, Cb and Cr. A Huffman selector has the DC table's id in bit 4, the AC table's in bit 0.
    void SetQuantSelectors(uint8_t y, uint8_t cb, uint8_t cr);
    void SetHuffmanSelectors(uint8_t y, uint8_t cb, uint8_t cr);

    void SetRestartInterval(uint16_t mcus) { m_restartInterval = mcus; }
    uint16_t GetRestartInterval() const { return m_restartInterval; }

    // Fills in the default for each table that is missing, scales the quantisation tables into storage
    // that the caller keeps for the frame, and writes DQT and DHT.
    ImageStatus WriteScaledTables(uint32_t quantScale, std::array<JpegQuantTable, 3>& storage);

    ImageStatus WriteSOI();
    ImageStatus WriteDQT();
    ImageStatus WriteDHT();
    ImageStatus WriteDRI();
    ImageStatus WriteSOF0(int32_t width, int32_t height, uint16_t h, uint16_t v);
    ImageStatus WriteSOF0ForImage(const Image_YCCImage* image);
    ImageStatus WriteSOS();
    ImageStatus WriteEOI(); // Also resets the settings.

    // Of a marker only the low byte counts.
    ImageStatus WriteMarker(uint16_t code);
    ImageStatus WriteMarkerLength(uint16_t code, uint16_t length);
    ImageStatus WriteByte(uint8_t value) { return m_stream->Write(1, &value); }
    ImageStatus WriteWord(uint16_t value) { return m_stream->WriteBigEndian(value); }

    // The scan, from an image or from its DCT blocks. For bands, prepare a scan encoder and feed that.
    ImageStatus PrepareCoders(JpegScanEncoder& encoder) const;
    ImageStatus EncodeImage(const Image_YCCImage& image);
    ImageStatus EncodeCoefficients(const Image_YCCImage& layout, std::span<const int16_t> blocks);

    // What each component took in the last EncodeCoefficients, without stuffed bytes.
    const std::array<uint32_t, 3>& GetCodedBytes() const { return m_codedBytes; }

private:
    ImageStatus WriteSegment(uint16_t marker, const std::vector<uint8_t>& content);

    ByteStream* m_stream = nullptr;
    std::array<uint8_t, 3> m_quantSelectors{};
    std::array<uint8_t, 3> m_huffmanSelectors{};
    std::array<const JpegQuantTable*, 4> m_quantTables{};
    std::array<const JpegHuffmanSpec*, 4> m_huffmanTables{};
    uint16_t m_restartInterval = 0;
    std::array<uint32_t, 3> m_codedBytes{};
};

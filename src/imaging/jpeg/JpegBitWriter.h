#pragma once

#include "imaging/stream/ByteStream.h"

#include <vector>

// Packs entropy-coded data, most significant bit first, with a zero stuffed after each 0xFF, and hands
// it to the stream in large writes. Once a write has failed, GetStatus says so and nothing more is written.
class JpegBitWriter {
public:
    explicit JpegBitWriter(ByteStream& stream);

    // The low bits of the value, up to 32 of them.
    void PutBits(uint32_t count, uint32_t value)
    {
        m_pending = m_pending << count | (value & ((uint64_t{1} << count) - 1));
        m_pendingCount += count;
        m_bitTotal += count;
        if (m_pendingCount >= 32)
            StoreWholeBytes();
    }

    void PadToByte();
    void PutMarker(uint16_t marker);
    ImageStatus Flush();

    ImageStatus GetStatus() const { return m_status; }
    uint64_t GetBitTotal() const { return m_bitTotal; } // Without stuffed bytes and markers.

private:
    void StoreWholeBytes();
    void WriteOut(size_t count);

    ByteStream& m_stream;
    ImageStatus m_status = ImageStatus::Ok;
    uint64_t m_pending = 0;
    uint32_t m_pendingCount = 0;
    uint64_t m_bitTotal = 0;
    std::vector<uint8_t> m_buffer;
    size_t m_position = 0;
};

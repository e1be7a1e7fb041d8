/*
 * Collects bits in a 64-bit word, moves whole bytes with their stuffing into a buffer, and writes
 * that out in chunks. Flush must come last, or up to 31 bits and a part-filled buffer stay behind.
 */
#include "imaging/jpeg/JpegBitWriter.h"

#include <cstring>

namespace {

constexpr size_t kChunkSize = 16384;
constexpr size_t kOverflowRoom = 32; // For one call's bytes, all stuffed, and a marker.

} // namespace

JpegBitWriter::JpegBitWriter(ByteStream& stream) : m_stream(stream), m_buffer(kChunkSize + kOverflowRoom) {}

void JpegBitWriter::StoreWholeBytes()
{
    const uint64_t pending = m_pending;
    uint32_t count = m_pendingCount;
    uint8_t* next = m_buffer.data() + m_position;
    while (count >= 8) {
        count -= 8;
        const auto byte = static_cast<uint8_t>(pending >> count);
        next[0] = byte;
        // Stored after every byte but stepped over only after 0xFF; otherwise the next byte
        // replaces it.
        next[1] = 0;
        next += byte == 0xFF ? 2 : 1;
    }
    m_pendingCount = count;
    m_position = next - m_buffer.data();
    if (m_position > kChunkSize)
        WriteOut(kChunkSize);
}

void JpegBitWriter::WriteOut(size_t count)
{
    if (m_status == ImageStatus::Ok && count > 0)
        m_status = m_stream.Write(static_cast<uint32_t>(count), m_buffer.data());
    // The bytes leave the buffer even after a failed write, so it cannot overflow.
    m_position -= count;
    std::memmove(m_buffer.data(), m_buffer.data() + count, m_position);
}

void JpegBitWriter::PadToByte()
{
    // With 5 bits pending this adds three ones, with 0 or 8 none. They count in m_bitTotal.
    PutBits((8 - m_pendingCount % 8) % 8, UINT32_MAX);
}

void JpegBitWriter::PutMarker(uint16_t marker)
{
    PadToByte();
    StoreWholeBytes();
    m_buffer[m_position++] = static_cast<uint8_t>(marker >> 8);
    m_buffer[m_position++] = static_cast<uint8_t>(marker);
}

ImageStatus JpegBitWriter::Flush()
{
    PadToByte();
    StoreWholeBytes();
    WriteOut(m_position);
    return m_status;
}

#pragma once

#include "imaging/stream/ByteStream.h"

#include <bit>
#include <cstring>
#include <vector>

// Reads entropy-coded data, most significant bit first, without its stuffed zero bytes. Markers pass as
// data. A caller reserves what a block can need, reads without checks, and then asks whether it overran.
class JpegBitReader {
public:
    static constexpr size_t kLongestBlock = 64 * 4; // A 16-bit code and 16 bits for each coefficient.

    // It keeps its own place, so others may use the stream between two bands.
    explicit JpegBitReader(ByteStream& stream);

    // After this, kLongestBlock bytes may be read. Those beyond the data are zeros.
    ImageStatus Reserve() { return m_position / 8 + kLongestBlock <= m_filled ? ImageStatus::Ok : Refill(); }
    bool HasOverrun() const { return m_position > m_filled * 8; }

    // The next 32 bits.
    uint32_t PeekBits() const
    {
        static_assert(std::endian::native == std::endian::little);
        uint64_t bytes;
        std::memcpy(&bytes, m_buffer.data() + m_position / 8, sizeof bytes);
        return static_cast<uint32_t>(__builtin_bswap64(bytes) << m_position % 8 >> 32);
    }

    void SkipBits(size_t count) { m_position += count; }
    void SkipToByte() { m_position = (m_position + 7) / 8 * 8; }

    // Up to 16 bits, checked.
    ImageStatus GetBits(int count, uint16_t& value);

private:
    ImageStatus Refill();
    void Unstuff(size_t count);

    ByteStream& m_stream;
    uint32_t m_streamPosition;
    std::vector<uint8_t> m_buffer;
    size_t m_filled = 0;   // In bytes.
    size_t m_position = 0; // In bits.
    bool m_lastByteWasFF = false;
};

/*
 * Buffers entropy-coded bytes so that the bits of a block can be read without checks. When Reserve
 * finds too little left, Refill moves the remainder to the front, reads a chunk and has Unstuff
 * close the gaps; zeros behind the data serve reads past its end.
 */
#include "imaging/jpeg/JpegBitReader.h"

#include <algorithm>

using enum ImageStatus;

namespace {

constexpr uint32_t kChunkSize = 16384;
constexpr size_t kZerosAfterData = JpegBitReader::kLongestBlock + 16;

} // namespace

JpegBitReader::JpegBitReader(ByteStream& stream)
    : m_stream(stream),
      m_streamPosition(stream.Tell()),
      m_buffer(kLongestBlock + kChunkSize + kZerosAfterData)
{
}

ImageStatus JpegBitReader::Refill()
{
    // Ruling out an overrun first keeps consumed at or below m_filled, so the subtraction cannot
    // wrap.
    IMAGING_TRY(Require(!HasOverrun(), EndOfScanData));
    if (m_streamPosition >= m_stream.Size())
        return Ok;

    const size_t consumed = m_position / 8;
    m_filled -= consumed;
    m_position %= 8;
    std::memmove(m_buffer.data(), m_buffer.data() + consumed, m_filled);

    const uint32_t count = std::min(m_stream.Size() - m_streamPosition, kChunkSize);
    IMAGING_TRY(m_stream.Seek(m_streamPosition));
    IMAGING_TRY(m_stream.Read(count, m_buffer.data() + m_filled));
    m_streamPosition += count;
    Unstuff(count);
    std::fill_n(m_buffer.data() + m_filled, kZerosAfterData, 0);
    return Ok;
}

// Takes in the bytes that lie after the filled part, less each 0x00 that follows a 0xFF (T.81, F.1.2.3).
void JpegBitReader::Unstuff(size_t count)
{
    const uint8_t* next = m_buffer.data() + m_filled;
    const uint8_t* const end = next + count;
    while (next < end) {
        // The flag outlives the call, so a 0xFF that ends one chunk still removes a zero that
        // opens the next.
        if (m_lastByteWasFF && *next == 0)
            ++next;
        const auto* found = static_cast<const uint8_t*>(std::memchr(next, 0xFF, end - next));
        const size_t run = (found ? found + 1 : end) - next;
        std::memmove(m_buffer.data() + m_filled, next, run);
        m_filled += run;
        next += run;
        m_lastByteWasFF = found != nullptr;
    }
}

ImageStatus JpegBitReader::GetBits(int count, uint16_t& value)
{
    IMAGING_TRY(Reserve());
    // Widened to 64 bits so that a count of 0 gives 0; a count of 3 on 0xA0000000 gives 5.
    value = static_cast<uint16_t>(uint64_t{PeekBits()} << count >> 32);
    SkipBits(count);
    return Require(!HasOverrun(), EndOfScanData);
}

/*
 * Reads bytes and numbers at absolute positions straight from a stream's buffer, which must
 * outlive the source. The size is measured once, at construction, and positions at or beyond it
 * are refused. Reads seek first, so several sources can take turns on one stream.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <istream>
#include <optional>

namespace Quillon::Exif {

// Random access to a stream in which whatever lies beyond the end reads as zeros.
class ExifSource {
public:
    ExifSource(std::istream& stream, bool bigEndian) : m_buffer(*stream.rdbuf()), m_bigEndian(bigEndian)
    {
        // A stream that cannot seek reports -1, which becomes size 0, so each later read finds
        // nothing.
        m_size = std::max<std::streamoff>(m_buffer.pubseekoff(0, std::ios::end, std::ios::in), 0);
    }

    uint64_t Size() const { return m_size; }

    // The destination is already zeroed.
    void Read(uint64_t position, void* destination, uint64_t count)
    {
        if (count > 0 && Seek(position))
            m_buffer.sgetn(static_cast<char*>(destination), static_cast<std::streamsize>(count));
    }

    template <typename Number>
    Number Decode(const uint8_t* bytes) const
    {
        // The accumulator limits Number to four bytes. The bytes 01 02 give 258 in big-endian
        // order and 513 in little-endian.
        uint32_t value = 0;
        for (size_t i = 0; i < sizeof(Number); ++i)
            value = value << 8 | bytes[m_bigEndian ? i : sizeof(Number) - 1 - i];
        return static_cast<Number>(value);
    }

    template <typename Number>
    Number NumberAt(uint64_t position)
    {
        uint8_t bytes[sizeof(Number)] = {};
        Read(position, bytes, sizeof bytes);
        return Decode<Number>(bytes);
    }

    // Tests the given number of starting positions, one byte apart. In FF FF D8 the match is at
    // start + 1, because next is carried over as current.
    std::optional<uint64_t> FindSoi(uint64_t start, uint64_t positions)
    {
        if (!Seek(start))
            return std::nullopt;
        int current = m_buffer.sbumpc();
        for (uint64_t i = 0; i < positions && current != std::streambuf::traits_type::eof(); ++i) {
            const int next = m_buffer.sbumpc();
            if (current == 0xFF && next == 0xD8)
                return start + i;
            current = next;
        }
        return std::nullopt;
    }

private:
    bool Seek(uint64_t position)
    {
        return position < m_size &&
               m_buffer.pubseekpos(static_cast<std::streamoff>(position), std::ios::in) >= 0;
    }

    std::streambuf& m_buffer;
    bool m_bigEndian;
    uint64_t m_size = 0;
};

} // namespace Quillon::Exif

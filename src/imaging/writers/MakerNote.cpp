/*
 * Finds a TIFF directory near the front of a maker note and shifts its offsets, in place, by the
 * distance the note has moved. FindOffsets checks a whole candidate and only collects places, so a
 * note is changed after every entry has passed or not at all. NoteBytes reads and writes the
 * caller's bytes in the given byte order.
 */
#include "imaging/writers/MakerNote.h"

#include "imaging/tiff/TiffTag.h"

#include <optional>
#include <vector>

namespace {

// The names that makers put in front of their directories are shorter than this.
constexpr uint32_t kLongestPrefix = 32;
constexpr uint32_t kDirectoryAlignment = 2;
constexpr uint16_t kLargestCount = 512;
// A directory is its count of entries and the entries: tag, type, count, and the value or its offset.
constexpr uint32_t kCountSize = 2;
constexpr uint32_t kEntrySize = 12;
constexpr uint32_t kTypeAt = 2;
constexpr uint32_t kTypeSize = 2;
constexpr uint32_t kValueCountAt = 4;
constexpr uint32_t kValueAt = 8;
constexpr uint32_t kInlineSize = 4;

class NoteBytes {
public:
    NoteBytes(std::span<uint8_t> bytes, TiffByteOrder order)
        : m_bytes(bytes), m_bigEndian(order == TiffByteOrder::BigEndian)
    {
    }

    // Does not check the range; callers compare with Size first. The bytes 12 34 (hex) read as
    // 0x1234 in big-endian order and as 0x3412 in little-endian.
    uint32_t Read(uint32_t at, uint32_t size) const
    {
        uint32_t value = 0;
        for (uint32_t i = 0; i < size; ++i)
            value |= uint32_t{m_bytes[at + i]} << 8 * (m_bigEndian ? size - 1 - i : i);
        return value;
    }

    void WriteLong(uint32_t at, uint32_t value) const
    {
        for (uint32_t i = 0; i < kInlineSize; ++i)
            m_bytes[at + i] = static_cast<uint8_t>(value >> 8 * (m_bigEndian ? kInlineSize - 1 - i : i));
    }

    uint32_t Size() const { return static_cast<uint32_t>(m_bytes.size()); }

private:
    std::span<uint8_t> m_bytes;
    bool m_bigEndian;
};

// The places of the offsets of a directory at start whose outside values all lie in [from, from + size).
std::optional<std::vector<uint32_t>> FindOffsets(const NoteBytes& note, uint32_t start, uint32_t from)
{
    if (uint64_t{start} + kCountSize > note.Size())
        return std::nullopt;
    const uint32_t count = note.Read(start, kCountSize);
    // A count of 0 is refused because two zero bytes anywhere would otherwise pass for a
    // directory.
    if (count == 0 || count > kLargestCount ||
        start + kCountSize + uint64_t{count} * kEntrySize > note.Size())
        return std::nullopt;

    std::vector<uint32_t> places;
    for (uint32_t entry = start + kCountSize; entry < start + kCountSize + count * kEntrySize;
         entry += kEntrySize) {
        const uint16_t type = static_cast<uint16_t>(note.Read(entry + kTypeAt, kTypeSize));
        if (!TiffType::IsKnown(type))
            return std::nullopt;
        // Computed in 64 bits, since a count read from stray bytes could wrap a 32-bit product to
        // a small size.
        const uint64_t size =
            uint64_t{TiffType::SizeOf(type)} * note.Read(entry + kValueCountAt, kInlineSize);
        if (size <= kInlineSize)
            continue;
        const uint32_t offset = note.Read(entry + kValueAt, kInlineSize);
        // With from 1000 and a note of 200 bytes, 40 bytes at offset 1150 end at 190 and fit; 60
        // bytes would end at 210.
        if (offset < from || offset - uint64_t{from} + size > note.Size())
            return std::nullopt;
        places.push_back(entry + kValueAt);
    }
    return places;
}

} // namespace

bool MoveMakerNoteOffsets(std::span<uint8_t> note, TiffByteOrder order, uint32_t from, uint32_t to)
{
    const NoteBytes bytes(note, order);
    for (uint32_t start = 0; start <= kLongestPrefix && start < bytes.Size(); start += kDirectoryAlignment) {
        if (const auto places = FindOffsets(bytes, start, from)) {
            // Unsigned arithmetic wraps, so moving towards the front works too: 1150 with from
            // 1000 and to 400 becomes 550. A directory without outside values has no places, yet
            // counts as found.
            for (const uint32_t place : *places)
                bytes.WriteLong(place, bytes.Read(place, kInlineSize) - from + to);
            return true;
        }
    }
    return false;
}

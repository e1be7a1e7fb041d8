/*
 * Reads big-endian numbers and finds the raw size in a KDW file's directory. One search serves
 * both memory and open files; the two overloads differ only in how they fetch four bytes.
 */
#include "QLN/KdwContainer.h"

#include "QLN/Common/FileHandle.h"

#include <algorithm>
#include <array>

namespace {

constexpr uint16_t kRawSizeTag = 273;

// Everything on the way to the raw size comes in four bytes: an offset, or two 16-bit numbers.
using Quad = std::array<uint8_t, 4>;

template <typename ReadQuad>
bool FindRawSize(uint64_t size, ReadQuad readQuad, int64_t& width, int64_t& height)
{
    // Set first, so that each early exit leaves both at -1.
    width = -1;
    height = -1;
    Quad quad{};
    // This bounds check is the only one, as the memory reader below copies without looking.
    const auto read = [&](uint64_t offset) { return offset + quad.size() <= size && readQuad(offset, quad); };
    const auto first = [&] { return ReadUInt16BE(&quad[0]); };
    const auto second = [&] { return ReadUInt16BE(&quad[2]); };

    if (!read(kKdwDirectoryOffsetField)) {
        return false;
    }
    uint64_t position = ReadUInt32BE(quad.data());
    if (!read(position)) {
        return false;
    }
    // If the field holds 200, the record count is in bytes 202 and 203 and the first record starts
    // at 204. With 8 bytes of data, the next starts at 216.
    position += quad.size();

    // Each record is a tag, a data size and the data.
    for (int remaining = second(); remaining > 0 && read(position); --remaining) {
        position += quad.size();
        if (first() != kRawSizeTag) {
            position += second();
            continue;
        }
        if (!read(position)) {
            return false;
        }
        // The height is stored before the width.
        height = first();
        width = second();
        return true;
    }
    return false;
}

} // namespace

uint16_t ReadUInt16BE(const uint8_t* bytes)
{
    return static_cast<uint16_t>(bytes[0] << 8 | bytes[1]);
}

uint32_t ReadUInt32BE(const uint8_t* bytes)
{
    // Widening before the shift keeps a high top bit out of a signed int.
    return uint32_t{ReadUInt16BE(bytes)} << 16 | ReadUInt16BE(bytes + 2);
}

bool ReadKdwRawSize(std::span<const uint8_t> data, int64_t& width, int64_t& height)
{
    const auto readQuad = [&](uint64_t offset, Quad& quad) {
        std::copy_n(data.data() + offset, quad.size(), quad.data());
        return true;
    };
    return FindRawSize(data.size(), readQuad, width, height);
}

bool ReadKdwRawSize(const FileHandle& file, uint64_t size, int64_t& width, int64_t& height)
{
    return FindRawSize(
        size, [&](uint64_t offset, Quad& quad) { return file.ReadAt(offset, quad); }, width, height);
}

// The model table QCAM.DAT, for its reader and for whoever writes one (C++). The scrambling only keeps the
// file from being edited by accident; it protects nothing.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace QCAMTable {

static_assert(std::endian::native == std::endian::little);

struct Header {
    std::uint64_t magic;
    std::uint64_t random;
    std::uint64_t time;
};

inline constexpr std::uint64_t kMagic = 0xFEDCBA9876543210;
inline constexpr std::uint64_t kMask = 0x6B1F93D427C85AE1;
inline constexpr std::size_t kBlockSize = 8;

/// The blocks take these in turn. Byte i of a block of the text is the byte at place i of the row.
inline constexpr std::uint8_t kPermutations[4][kBlockSize] = {
    {3, 6, 0, 5, 7, 1, 4, 2}, {5, 2, 7, 0, 1, 6, 3, 4}, {1, 4, 6, 7, 2, 0, 5, 3}, {6, 7, 3, 1, 0, 4, 2, 5}};

/// Where a byte of the text lies in the file's body. Those behind the last whole block stay in place.
inline std::size_t placeOf(std::size_t index, std::size_t size)
{
    const std::size_t block = index / kBlockSize;
    if (block == size / kBlockSize)
        return index;
    return block * kBlockSize + kPermutations[block % std::size(kPermutations)][index % kBlockSize];
}

inline char masked(char byte, std::size_t place, const Header& header)
{
    return static_cast<char>(byte ^ static_cast<char>((header.random ^ kMask) >> 8 * (place % kBlockSize)));
}

/// The file for the text "N,model,module,model,module...".
inline std::string encode(std::string_view text, std::uint64_t random, std::uint64_t time)
{
    const Header header{kMagic, random, time};
    std::string body(text.size(), '\0');
    for (std::size_t index = 0; index < text.size(); ++index) {
        const std::size_t place = placeOf(index, text.size());
        body[place] = masked(text[index], place, header);
    }
    return std::string(reinterpret_cast<const char*>(&header), sizeof header) + body;
}

/// The text, or nothing if the file is no model table.
inline std::optional<std::string> decode(std::string_view file)
{
    Header header{};
    if (file.size() < sizeof header)
        return std::nullopt;
    std::memcpy(&header, file.data(), sizeof header);
    if (header.magic != kMagic)
        return std::nullopt;
    const std::string_view body = file.substr(sizeof header);
    std::string text(body.size(), '\0');
    for (std::size_t index = 0; index < text.size(); ++index) {
        const std::size_t place = placeOf(index, body.size());
        text[index] = masked(body[place], place, header);
    }
    return text;
}

} // namespace QCAMTable

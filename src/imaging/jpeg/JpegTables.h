#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// In zigzag order, as DQT stores it.
using JpegQuantTable = std::array<uint16_t, 64>;

// As DHT stores it: how many codes have each length from 1 to 16, then their symbols.
struct JpegHuffmanSpec {
    std::array<uint8_t, 16> counts{};
    std::vector<uint8_t> symbols;
};

// A Huffman table is named as in DHT: its class in bit 4, its id in bit 0.
namespace JpegHuffmanTable {

enum : uint8_t { Dc0 = 0x00, Ac0 = 0x10, Dc1 = 0x01, Ac1 = 0x11 };

inline constexpr uint8_t kAll[] = {Dc0, Ac0, Dc1, Ac1};

constexpr size_t Slot(uint8_t classAndId)
{
    return 2 * (classAndId & 1) + (classAndId >> 4 & 1);
}

// The tables that a component's selector byte in SOS names.
constexpr uint8_t DcOf(uint8_t selector)
{
    return Dc0 | (selector >> 4 & 1);
}

constexpr uint8_t AcOf(uint8_t selector)
{
    return Ac0 | (selector & 1);
}

} // namespace JpegHuffmanTable

// The example tables of T.81 annex K. Id 0 is for luma, any other for chroma.
const JpegQuantTable& DefaultQuantTable(uint8_t id);
const JpegHuffmanSpec& DefaultHuffmanTable(uint8_t classAndId);

inline constexpr uint32_t kUnitQuantScale = 1024;

// Each entry times scale / 1024, rounded, and kept between 1 and 255.
JpegQuantTable ScaleQuantTable(const JpegQuantTable& table, uint32_t scale);

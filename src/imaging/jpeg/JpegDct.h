#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr int32_t kBlockSide = 8;
inline constexpr size_t kBlockSize = 64;

// The natural index of each zigzag position (T.81, figure A.6).
inline constexpr std::array<uint8_t, kBlockSize> kZigzag = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63,
};

// The transforms of T.81 A.3.3 on one block in natural order, level shift included: the factorisation
// of Loeffler, Ligtenberg and Moschytz in 13-bit fixed point, rows first.
void ForwardDCT(const uint8_t* samples, int16_t* coefficients);
void InverseDCT(int16_t* block); // In place, not yet clamped.

// What InverseDCT puts everywhere in a block that has only this DC coefficient.
constexpr int32_t InverseDCTOfFlatBlock(int16_t dc)
{
    return ((static_cast<int16_t>(dc * 4) + 16) >> 5) + 128;
}

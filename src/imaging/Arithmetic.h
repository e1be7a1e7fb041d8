#pragma once

#include <algorithm>
#include <cstdint>

// Compiles a pixel loop a second time for AVX2; the loader picks what the processor can run.
// The sanitizers are not ready yet when it does.
#if defined(__x86_64__) && !defined(__clang__) && !defined(__SANITIZE_THREAD__) &&                           \
    !defined(__SANITIZE_ADDRESS__)
#define IMAGING_VECTORISED __attribute__((target_clones("avx2", "default")))
#else
#define IMAGING_VECTORISED
#endif

constexpr int64_t DivideRoundingUp(int64_t value, int64_t divisor)
{
    return (value + divisor - 1) / divisor;
}

constexpr int32_t RoundUp(int32_t value, int32_t multiple)
{
    return static_cast<int32_t>(DivideRoundingUp(value, multiple) * multiple);
}

constexpr uint8_t ClampToByte(int32_t value)
{
    return static_cast<uint8_t>(std::min(std::max(value, 0), 255));
}

// value / 2^bits to the nearest integer, halves to even.
constexpr int32_t ShiftHalfToEven(int32_t value, int bits)
{
    return (value + (value >> bits & 1) + (1 << (bits - 1)) - 1) >> bits;
}

// Gives exactly the result of integer division, in a form that vectorises.
class ExactDivisor {
public:
    // The excess lifts an exact multiple over its integer, and is too small to lift anything else.
    explicit constexpr ExactDivisor(int32_t divisor) : m_reciprocal((1 + 0x1p-40) / divisor) {}

    constexpr int32_t Divide(int32_t value) const { return static_cast<int32_t>(value * m_reciprocal); }

private:
    double m_reciprocal;
};

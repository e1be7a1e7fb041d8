/*
 * Holds an unsigned fraction and compares, reduces or converts it in integer arithmetic, giving a
 * zero denominator a defined result.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <numeric>

// A TIFF RATIONAL.
struct Image_Rational {
    uint32_t numerator = 0;
    uint32_t denominator = 0;

    // Compares the fields as stored, so 1/2 and 2/4 differ here but agree in Equals.
    bool operator==(const Image_Rational&) const = default;

    static constexpr Image_Rational Reduce(Image_Rational value)
    {
        // For 0/0 the divisor would be 0.
        if (value.numerator == 0 || value.denominator == 0)
            return value;
        const uint32_t divisor = std::gcd(value.numerator, value.denominator);
        return {value.numerator / divisor, value.denominator / divisor};
    }

    // With 16 fractional bits, rounded; a value too large for that saturates.
    static constexpr int32_t ToFixed16(Image_Rational value)
    {
        if (value.denominator == 0)
            return 0;
        // Computes one bit too many, then rounds it away: 2/3 gives 87381, and (87381 + 1) / 2 is
        // 43691.
        const uint64_t rounded = ((uint64_t{value.numerator} << 17) / value.denominator + 1) / 2;
        return static_cast<int32_t>(std::min<uint64_t>(rounded, INT32_MAX));
    }

    static constexpr bool Equals(Image_Rational left, Image_Rational right)
    {
        return Reduce(left) == Reduce(right);
    }
};
static_assert(sizeof(Image_Rational) == 8);

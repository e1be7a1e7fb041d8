#include "imaging/jpeg/JpegDct.h"

#include "imaging/Arithmetic.h"

namespace {

// Unsigned, so that the coefficients of a hostile file wrap instead of overflowing.
using Word = uint32_t;
using Vector = std::array<Word, kBlockSide>;
using Workspace = std::array<int32_t, kBlockSize>;

constexpr int kFractionBits = 13;
constexpr int kFirstPassShift = 11; // Two fractional bits go on to the second pass.
constexpr int kSecondPassShift = 18;
constexpr int32_t kLevelShift = 128;

// The rotation of the even part, the same in both directions.
[[gnu::always_inline]] inline std::array<Word, 2> RotateEven(Word a, Word b)
{
    const Word z = (a + b) * 4433;
    return {z + a * 6270, z - b * 15137};
}

// The odd part, which is its own transpose.
[[gnu::always_inline]] inline std::array<Word, 4> RotateOdd(Word a, Word b, Word c, Word d)
{
    const Word z5 = (a + b + c + d) * 9633;
    const Word z1 = (a + d) * 7373;
    const Word z2 = (b + c) * 20995;
    const Word z3 = z5 - (a + c) * 16069;
    const Word z4 = z5 - (b + d) * 3196;
    return {a * 2446 - z1 + z3, b * 16819 - z2 + z4, c * 25172 - z2 + z3, d * 12299 - z1 + z4};
}

[[gnu::always_inline]] inline Vector Forward(const Vector& x)
{
    const Word t0 = x[0] + x[7];
    const Word t1 = x[1] + x[6];
    const Word t2 = x[2] + x[5];
    const Word t3 = x[3] + x[4];
    const auto even = RotateEven(t0 - t3, t1 - t2);
    const auto odd = RotateOdd(x[3] - x[4], x[2] - x[5], x[1] - x[6], x[0] - x[7]);
    const Word sum = (t0 + t3 + t1 + t2) << kFractionBits;
    const Word difference = (t0 + t3 - t1 - t2) << kFractionBits;
    return {sum, odd[3], even[0], odd[2], difference, odd[1], even[1], odd[0]};
}

[[gnu::always_inline]] inline Vector Inverse(const Vector& d)
{
    const Word sum = (d[0] + d[4]) << kFractionBits;
    const Word difference = (d[0] - d[4]) << kFractionBits;
    const auto even = RotateEven(d[2], d[6]);
    const auto b = RotateOdd(d[7], d[5], d[3], d[1]);
    const Word a[] = {sum + even[0], difference + even[1], difference - even[1], sum - even[0]};
    return {a[0] + b[3], a[1] + b[2], a[2] + b[1], a[3] + b[0],
            a[3] - b[0], a[2] - b[1], a[1] - b[2], a[0] - b[3]};
}

// Transforms each row and stores it as a column, so that two passes leave the block the right way round.
template <Vector transform(const Vector&), int kShift>
[[gnu::always_inline]] inline void Pass(const Workspace& in, Workspace& out)
{
    for (size_t row = 0; row < kBlockSide; ++row) {
        Vector values;
        for (size_t i = 0; i < kBlockSide; ++i)
            values[i] = static_cast<Word>(in[row * kBlockSide + i]);
        const Vector results = transform(values);
        for (size_t i = 0; i < kBlockSide; ++i) {
            const int32_t rounded = static_cast<int32_t>(results[i] + (1u << (kShift - 1))) >> kShift;
            out[i * kBlockSide + row] = (rounded << 16) >> 16; // Results are 16-bit numbers.
        }
    }
}

} // namespace

IMAGING_VECTORISED void ForwardDCT(const uint8_t* samples, int16_t* coefficients)
{
    Workspace block;
    Workspace turned;
    for (size_t i = 0; i < kBlockSize; ++i)
        block[i] = samples[i] - kLevelShift;
    Pass<Forward, kFirstPassShift>(block, turned);
    Pass<Forward, kSecondPassShift>(turned, block);
    for (size_t i = 0; i < kBlockSize; ++i)
        coefficients[i] = static_cast<int16_t>(block[i]);
}

IMAGING_VECTORISED void InverseDCT(int16_t* block)
{
    Workspace wide;
    Workspace turned;
    for (size_t i = 0; i < kBlockSize; ++i)
        wide[i] = block[i];
    Pass<Inverse, kFirstPassShift>(wide, turned);
    Pass<Inverse, kSecondPassShift>(turned, wide);
    for (size_t i = 0; i < kBlockSize; ++i)
        block[i] = static_cast<int16_t>(wide[i] + kLevelShift);
}

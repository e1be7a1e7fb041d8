/*
 * Turns 8x8 blocks into Huffman-coded bits. Samples go through the forward DCT first, coefficients
 * come in directly, and both end in Encode, which quantises, codes the DC value as a difference
 * from the previous block and then the nonzero AC values in zigzag order. The tables must be set
 * before the first block, and blocks must come in scan order because the DC predictor carries
 * over.
 */
#include "imaging/jpeg/JpegComponentCoder.h"

#include "imaging/Arithmetic.h"

#include <bit>
#include <cmath>

using enum ImageStatus;

namespace {

constexpr size_t kChromaPositions = 62;
constexpr uint8_t kEndOfBlock = 0x00;
constexpr uint8_t kSixteenZeros = 0xF0;
constexpr uint32_t kLongestRun = 15;
constexpr uint32_t kLargestAcSize = 15;

// (|c| + q / 2) / q with the sign of c. The half that the rounding term adds keeps every product away
// from a whole number, so single precision gives exactly what integer division would.
IMAGING_VECTORISED void Quantise(const int16_t* coefficients, const float* rounding, const float* reciprocal,
                                 int32_t* __restrict quantised)
{
    for (size_t i = 0; i < kBlockSize; ++i) {
        const auto value = static_cast<float>(coefficients[i]);
        // For a step of 16 the rounding term is 8.5: 24 gives 32.5 / 16, cut to 2, and -24 gives
        // -2.
        quantised[i] = static_cast<int32_t>((value + std::copysign(rounding[i], value)) * reciprocal[i]);
    }
}

inline uint32_t SizeOf(int32_t value)
{
    return std::bit_width(static_cast<uint32_t>(std::abs(value)));
}

// A code, and after it the low bits of the value, or of one less if it is negative.
inline ImageStatus Emit(JpegBitWriter& bits, JpegHuffmanCodeTable::Entry entry, uint32_t size = 0,
                        int32_t value = 0)
{
    // The shift gives -1 for a negative value: -5 with size 3 becomes -6, whose low three bits are
    // 010.
    const uint32_t extra = static_cast<uint32_t>(value + (value >> 31)) & ((1u << size) - 1);
    bits.PutBits(entry.length + size, uint32_t{entry.code} << size | extra);
    return Require(entry.length != 0, BadHuffmanTable);
}

} // namespace

ImageStatus JpegHuffmanCodeTable::Build(const JpegHuffmanSpec* spec)
{
    IMAGING_TRY(Require(spec, BadArgument));
    entries.fill({});
    uint32_t code = 0;
    size_t next = 0;
    // Doubling the code at each new length keeps it from beginning with a shorter code: after 00
    // and 01 of length 2, the first of length 3 is 100.
    for (uint16_t length = 1; length <= spec->counts.size(); ++length, code *= 2) {
        for (int i = 0; i < spec->counts[length - 1]; ++i) {
            IMAGING_TRY(Require(next < spec->symbols.size() && code < 1u << length, BadHuffmanTable));
            entries[spec->symbols[next++]] = {static_cast<uint16_t>(code++), length};
        }
    }
    // Symbols left without a code are refused. A spec with neither codes nor symbols passes here,
    // and Emit then reports the missing symbol.
    return Require(next == spec->symbols.size(), BadHuffmanTable);
}

ImageStatus JpegComponentCoder::SetTables(const JpegHuffmanSpec* dc, const JpegHuffmanSpec* ac)
{
    IMAGING_TRY(m_dcCodes.Build(dc));
    return m_acCodes.Build(ac);
}

ImageStatus JpegComponentCoder::SetQuantTable(const JpegQuantTable& table)
{
    for (size_t k = 0; k < kBlockSize; ++k) {
        IMAGING_TRY(Require(table[k] >= 1 && table[k] <= UINT8_MAX, BadArgument));
        // The table is in zigzag order and the coefficients in natural order, so both arrays are
        // rearranged here once.
        m_rounding[kZigzag[k]] = static_cast<float>(table[k] >> 1) + 0.5f;
        m_reciprocal[kZigzag[k]] = 1.0f / static_cast<float>(table[k]);
    }
    return Ok;
}

ImageStatus JpegComponentCoder::EncodeBlock(const uint8_t* samples, JpegBitWriter& bits)
{
    int16_t coefficients[kBlockSize];
    ForwardDCT(samples, coefficients);
    return EncodeCoefficientBlock(coefficients, bits);
}

ImageStatus JpegComponentCoder::EncodeChromaBlock(const uint8_t* samples, JpegBitWriter& bits)
{
    int16_t coefficients[kBlockSize];
    ForwardDCT(samples, coefficients);
    return EncodeChromaCoefficientBlock(coefficients, bits);
}

ImageStatus JpegComponentCoder::EncodeCoefficientBlock(const int16_t* coefficients, JpegBitWriter& bits)
{
    return Encode(coefficients, kBlockSize, bits);
}

ImageStatus JpegComponentCoder::EncodeChromaCoefficientBlock(const int16_t* coefficients, JpegBitWriter& bits)
{
    return Encode(coefficients, kChromaPositions, bits);
}

ImageStatus JpegComponentCoder::Encode(const int16_t* coefficients, size_t codedPositions,
                                       JpegBitWriter& bits)
{
    const uint64_t bitsBefore = bits.GetBitTotal();
    int32_t quantised[kBlockSize];
    Quantise(coefficients, m_rounding.data(), m_reciprocal.data(), quantised);

    // The difference wraps to 16 bits as the decoder's sum does, so even a step from -32768 to
    // 32767, coded as -1, comes back right.
    const auto difference = static_cast<int16_t>(quantised[0] - m_dcPredictor);
    m_dcPredictor = static_cast<int16_t>(quantised[0]);
    IMAGING_TRY(Emit(bits, m_dcCodes.entries[SizeOf(difference)], SizeOf(difference), difference));

    // One bit for each zigzag position spares a hard-to-predict branch for each zero.
    uint64_t nonZero = 0;
#pragma GCC unroll 64
    for (size_t k = 1; k < kBlockSize; ++k)
        nonZero |= uint64_t{quantised[kZigzag[k]] != 0} << k;
    // 62 coded positions shift the mask right by 2, which drops bits 62 and 63.
    nonZero &= UINT64_MAX >> (kBlockSize - codedPositions);

    uint32_t previous = 0;
    for (; nonZero != 0; nonZero &= nonZero - 1) {
        const uint32_t k = std::countr_zero(nonZero);
        uint32_t run = k - previous - 1;
        // A value at k = 20 with previous = 0 has a run of 19: one code for sixteen zeros, then a
        // run of 3.
        for (; run > kLongestRun; run -= kLongestRun + 1)
            IMAGING_TRY(Emit(bits, m_acCodes.entries[kSixteenZeros]));
        const int32_t value = quantised[kZigzag[k]];
        const uint32_t size = SizeOf(value);
        // A size of 16 would spill into the run's half of the symbol.
        IMAGING_TRY(Require(size <= kLargestAcSize, BadHuffmanTable));
        IMAGING_TRY(Emit(bits, m_acCodes.entries[run << 4 | size], size, value));
        previous = k;
    }
    // A value at position 63 fills the block, and the decoder then expects no end of block.
    if (previous != kBlockSize - 1)
        IMAGING_TRY(Emit(bits, m_acCodes.entries[kEndOfBlock]));

    m_bitTotal += bits.GetBitTotal() - bitsBefore;
    return bits.GetStatus();
}

/*
 * Decodes the Huffman-coded blocks of one component into 8-bit samples in a plane. DecodeBlocks
 * walks the blocks of an MCU; for each, DecodeBlock has the coefficients read and dequantised,
 * inverts the transform and copies the part inside the area. SetTables comes first. The DC
 * predictor links successive blocks, so they must be decoded in stream order, with ResetPredictor
 * where prediction starts anew.
 */
#include "imaging/jpeg/JpegComponentDecoder.h"

#include "imaging/Arithmetic.h"
#include "imaging/jpeg/JpegDct.h"

using enum ImageStatus;

namespace {

constexpr uint8_t kEndOfBlock = 0x00;
constexpr int kLargestDcCategory = 16;

// The signed value whose bits follow a code (T.81, F.2.2.1: RECEIVE and EXTEND).
inline int32_t ValueAfterCode(uint32_t next32Bits, int codeLength, int size)
{
    const uint32_t bits = next32Bits << codeLength;
    // Size 3 with bits 010 gives 2 - 7 = -5, and with 101 it stays 5. The 64-bit shift makes size
    // 0 give 0.
    const auto magnitude = static_cast<int32_t>(uint64_t{bits} << size >> 32);
    const int32_t allOnesIfNegative = ~static_cast<int32_t>(bits) >> 31;
    return magnitude - (allOnesIfNegative & ((1 << size) - 1));
}

inline int16_t Dequantise(int32_t value, uint16_t step)
{
    // Unsigned, so that a large product wraps instead of overflowing before it is cut to 16 bits.
    return static_cast<int16_t>(static_cast<uint32_t>(value) * step);
}

} // namespace

// Canonical codes (T.81, annex C), left-aligned to 16 bits, follow each other without gaps.
ImageStatus JpegHuffmanLookup::Build(const JpegHuffmanSpec* spec)
{
    IMAGING_TRY(Require(spec, BadArgument));
    constexpr int kSpareBits = kLongestCode - kShortBits;
    m_shortCodes.fill({});
    m_longCodes.clear();
    m_firstLongCode = 0;

    uint32_t code = 0;
    size_t next = 0;
    for (uint8_t length = 1; length <= kLongestCode; ++length) {
        // The number of 16-bit patterns that begin with a code of this length: 8192 for length 3,
        // which fill 128 of the 1024 short entries.
        const uint32_t step = 1u << (kLongestCode - length);
        for (int i = 0; i < spec->counts[length - 1]; ++i, code += step) {
            IMAGING_TRY(
                Require(code + step <= 1u << kLongestCode && next < spec->symbols.size(), BadHuffmanTable));
            const Entry entry{spec->symbols[next++], length};
            if (length <= kShortBits) {
                std::fill_n(&m_shortCodes[code >> kSpareBits], step >> kSpareBits, entry);
                // Lengths ascend, so after the last short code this is the first pattern of the
                // longer ones, where m_longCodes begins.
                m_firstLongCode = code + step;
            } else {
                m_longCodes.insert(m_longCodes.end(), step, entry);
            }
        }
    }
    return Require(next > 0, BadHuffmanTable);
}

JpegHuffmanLookup::Entry JpegHuffmanLookup::FindLong(uint32_t next16Bits) const
{
    const uint32_t index = next16Bits - m_firstLongCode;
    // A pattern beyond the last code lies outside the table and gets length 0, which the decoder
    // reports as CorruptScan.
    return index < m_longCodes.size() ? m_longCodes[index] : Entry{};
}

ImageStatus JpegComponentDecoder::SetTables(const JpegHuffmanSpec* dc, const JpegHuffmanSpec* ac,
                                            const JpegQuantTable& quantTable)
{
    m_quantTable = quantTable;
    IMAGING_TRY(m_dcLookup.Build(dc));
    return m_acLookup.Build(ac);
}

// The block is all zeros on entry.
inline ImageStatus JpegComponentDecoder::DecodeCoefficients(JpegBitReader& bits, int16_t* block, bool& isFlat)
{
    // Covers the longest block, so the reads below need no checks; an overrun reads zeros and is
    // reported at the end.
    IMAGING_TRY(bits.Reserve());

    uint32_t next = bits.PeekBits();
    const JpegHuffmanLookup::Entry dc = m_dcLookup.Find(next);
    IMAGING_TRY(Require(dc.length != 0 && dc.symbol <= kLargestDcCategory, CorruptScan));
    m_dcPredictor = static_cast<int16_t>(m_dcPredictor + ValueAfterCode(next, dc.length, dc.symbol));
    block[0] = Dequantise(m_dcPredictor, m_quantTable[0]);
    bits.SkipBits(dc.length + dc.symbol);

    size_t k = 1;
    for (; k < kBlockSize; ++k) {
        next = bits.PeekBits();
        const JpegHuffmanLookup::Entry ac = m_acLookup.Find(next);
        IMAGING_TRY(Require(ac.length != 0, CorruptScan));
        const int size = ac.symbol & 0x0F;
        bits.SkipBits(ac.length + size);
        if (ac.symbol == kEndOfBlock)
            break;
        // Sixteen zeros (0xF0) add 15 here, store a zero, and the loop adds the last one. A run
        // past position 63 must be caught before it indexes kZigzag.
        k += ac.symbol >> 4;
        IMAGING_TRY(Require(k < kBlockSize, CorruptScan));
        block[kZigzag[k]] = Dequantise(ValueAfterCode(next, ac.length, size), m_quantTable[k]);
    }
    // k is still 1 only if the end of block came first, so the DC value alone sets every sample.
    isFlat = k == 1;
    return Require(!bits.HasOverrun(), CorruptScan);
}

ImageStatus JpegComponentDecoder::DecodeBlock(JpegBitReader& bits, const Area& area, int32_t x, int32_t y)
{
    int16_t block[kBlockSize] = {};
    bool isFlat = false;
    // Decoded even if it will be dropped, because the bit position and the predictor must move on
    // for later blocks.
    IMAGING_TRY(DecodeCoefficients(bits, block, isFlat));
    // In an area 20 wide, a block at x = 16 keeps 4 columns, and one at x = 24 gets -4 and is
    // dropped. Only the right and bottom are clipped, so x and y must not be negative.
    const int32_t columns = std::min(area.width - x, kBlockSide);
    const int32_t rows = std::min(area.height - y, kBlockSide);
    if (columns <= 0 || rows <= 0)
        return Ok;

    uint8_t samples[kBlockSize];
    if (isFlat) {
        std::fill_n(samples, kBlockSize, ClampToByte(InverseDCTOfFlatBlock(block[0])));
    } else {
        InverseDCT(block);
        std::transform(block, block + kBlockSize, samples, ClampToByte);
    }

    const size_t stride = area.width;
    uint8_t* corner = area.plane + y * stride + x;
    for (int32_t row = 0; row < rows; ++row) {
        // A copy of constant length is a single move.
        if (columns == kBlockSide)
            std::memcpy(corner + row * stride, samples + row * kBlockSide, kBlockSide);
        else
            std::memcpy(corner + row * stride, samples + row * kBlockSide, columns);
    }
    return Ok;
}

ImageStatus JpegComponentDecoder::DecodeBlocks(JpegBitReader& bits, const Area& area, int32_t x, int32_t y,
                                               int32_t h, int32_t v)
{
    for (int32_t row = 0; row < v; ++row) {
        for (int32_t column = 0; column < h; ++column)
            IMAGING_TRY(DecodeBlock(bits, area, x + column * kBlockSide, y + row * kBlockSide));
    }
    return Ok;
}

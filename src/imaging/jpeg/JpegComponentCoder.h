#pragma once

#include "imaging/jpeg/JpegBitWriter.h"
#include "imaging/jpeg/JpegDct.h"
#include "imaging/jpeg/JpegTables.h"

// The code of each symbol (T.81, annex C).
struct JpegHuffmanCodeTable {
    struct Entry {
        uint16_t code = 0;
        uint16_t length = 0; // 0: the table lacks the symbol.
    };

    ImageStatus Build(const JpegHuffmanSpec* spec);

    std::array<Entry, 256> entries{};
};

// Quantises and codes the blocks of one component of a scan (T.81, F.1.2). Blocks are in natural order.
// A block that needs a symbol which its table lacks gives BadHuffmanTable.
class JpegComponentCoder {
public:
    ImageStatus SetTables(const JpegHuffmanSpec* dc, const JpegHuffmanSpec* ac);
    ImageStatus SetQuantTable(const JpegQuantTable& table);
    void ResetPredictor() { m_dcPredictor = 0; }

    // A chroma block never carries its two highest frequencies, and so always ends with an end of block.
    ImageStatus EncodeBlock(const uint8_t* samples, JpegBitWriter& bits);
    ImageStatus EncodeChromaBlock(const uint8_t* samples, JpegBitWriter& bits);
    ImageStatus EncodeCoefficientBlock(const int16_t* coefficients, JpegBitWriter& bits);
    ImageStatus EncodeChromaCoefficientBlock(const int16_t* coefficients, JpegBitWriter& bits);

    uint64_t GetBitTotal() const { return m_bitTotal; }

private:
    ImageStatus Encode(const int16_t* coefficients, size_t codedPositions, JpegBitWriter& bits);

    JpegHuffmanCodeTable m_dcCodes;
    JpegHuffmanCodeTable m_acCodes;
    std::array<float, kBlockSize> m_rounding{};
    std::array<float, kBlockSize> m_reciprocal{};
    int16_t m_dcPredictor = 0;
    uint64_t m_bitTotal = 0;
};

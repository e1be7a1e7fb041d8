#pragma once

#include "imaging/jpeg/JpegBitReader.h"
#include "imaging/jpeg/JpegTables.h"

// Finds the symbol that the next bits spell. Short codes, which are nearly all, take one look-up in a
// table that stays in the cache.
class JpegHuffmanLookup {
public:
    struct Entry {
        uint8_t symbol = 0;
        uint8_t length = 0; // 0: no code matches.
    };

    ImageStatus Build(const JpegHuffmanSpec* spec);

    Entry Find(uint32_t next32Bits) const
    {
        const Entry entry = m_shortCodes[next32Bits >> (32 - kShortBits)];
        return entry.length != 0 ? entry : FindLong(next32Bits >> (32 - kLongestCode));
    }

private:
    static constexpr int kShortBits = 10;
    static constexpr int kLongestCode = 16;

    Entry FindLong(uint32_t next16Bits) const;

    std::array<Entry, 1 << kShortBits> m_shortCodes{};
    uint32_t m_firstLongCode = 0;
    std::vector<Entry> m_longCodes; // By 16 bits, from m_firstLongCode on.
};

// Decodes the blocks of one component of a scan (T.81, F.2.2).
class JpegComponentDecoder {
public:
    // The part of a plane that blocks go to. What lies outside it is decoded and dropped.
    struct Area {
        uint8_t* plane;
        int32_t width;
        int32_t height;
    };

    ImageStatus SetTables(const JpegHuffmanSpec* dc, const JpegHuffmanSpec* ac,
                          const JpegQuantTable& quantTable);
    void ResetPredictor() { m_dcPredictor = 0; }

    // The component's h by v blocks of one MCU, with their corner at (x, y).
    ImageStatus DecodeBlocks(JpegBitReader& bits, const Area& area, int32_t x, int32_t y, int32_t h,
                             int32_t v);

private:
    ImageStatus DecodeBlock(JpegBitReader& bits, const Area& area, int32_t x, int32_t y);
    ImageStatus DecodeCoefficients(JpegBitReader& bits, int16_t* block, bool& isFlat);

    JpegHuffmanLookup m_dcLookup;
    JpegHuffmanLookup m_acLookup;
    JpegQuantTable m_quantTable{};
    int16_t m_dcPredictor = 0;
};

#pragma once

#include "imaging/image/Image_YCCImage.h"
#include "imaging/jpeg/JpegComponentCoder.h"

// Writes the entropy-coded data of one interleaved scan, from a whole image or band by band.
// JpegHeaderWriter::PrepareCoders gives it its tables. Only whole MCUs are coded.
class JpegScanEncoder {
public:
    explicit JpegScanEncoder(ByteStream& stream) : m_bits(stream) {}

    ImageStatus AllocateCoders(size_t count);
    JpegComponentCoder& GetCoder(size_t index) { return m_coders[index % m_coders.size()]; }

    // A marker follows every so many MCUs, the last of the scan included; WriteEOI removes that one.
    void SetRestartInterval(uint16_t mcus) { m_restartInterval = mcus; }

    ImageStatus EncodeMCURows(const Image_YCCImage& image);

    // The blocks of ImageToCoefficientBlocks, without restart markers. The layout's samples are not read.
    ImageStatus EncodeCoefficientBlocks(const Image_YCCImage& layout, std::span<const int16_t> blocks);

    ImageStatus Finish() { return m_bits.Flush(); }

private:
    void CountMcu();
    void ResetPredictors();

    JpegBitWriter m_bits;
    std::vector<JpegComponentCoder> m_coders;
    uint16_t m_restartInterval = 0;
    uint16_t m_mcusSinceRestart = 0;
    uint16_t m_nextRestart = 0;
};

// The forward DCT of every block, in the order in which a scan codes them.
std::vector<int16_t> ImageToCoefficientBlocks(const Image_YCCImage& image);

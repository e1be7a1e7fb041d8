/*
 * Cuts a YCC image into 8x8 blocks in scan order and hands them to one coder per plane, either as
 * samples or as coefficients transformed beforehand. ForEachBlock fixes the order for both ways
 * and for ImageToCoefficientBlocks, so the coefficient list matches the blocks that
 * EncodeCoefficientBlocks visits. AllocateCoders has to give exactly three coders before anything
 * is encoded.
 */
#include "imaging/jpeg/JpegScanEncoder.h"

#include "imaging/jpeg/JpegMarker.h"

#include <cstring>

using enum ImageStatus;

namespace {

// Calls visit(plane, x, y) for each block of each whole MCU, in the order of T.81 A.2.3.
template <typename Visit>
ImageStatus ForEachBlock(const Image_YCCImage& image, Visit visit)
{
    const int32_t h = image.subSamplingH;
    const int32_t v = image.subSamplingV;
    const int32_t chromaWidth = image.GetWidth(kPlaneCb);
    const int32_t chromaHeight = image.GetHeight(kPlaneCb);
    // A partial MCU at the edge is left out: a chroma width of 20 gives x = 0 and 8, since 16
    // exceeds 20 - 8.
    for (int32_t y = 0; y <= chromaHeight - kBlockSide; y += kBlockSide) {
        for (int32_t x = 0; x <= chromaWidth - kBlockSide; x += kBlockSide) {
            for (int32_t row = 0; row < v; ++row) {
                for (int32_t column = 0; column < h; ++column)
                    IMAGING_TRY(visit(kPlaneY, x * h + column * kBlockSide, y * v + row * kBlockSide));
            }
            IMAGING_TRY(visit(kPlaneCb, x, y));
            IMAGING_TRY(visit(kPlaneCr, x, y));
        }
    }
    return Ok;
}

std::array<uint8_t, kBlockSize> BlockAt(const Image_YCCImage& image, YccPlane plane, int32_t x, int32_t y)
{
    std::array<uint8_t, kBlockSize> samples;
    // Rows of a plane lie one width apart, without padding. The caller keeps the whole block
    // inside the plane.
    const size_t stride = image.GetWidth(plane);
    const uint8_t* corner = image.Row(plane, y) + x;
    for (size_t row = 0; row < kBlockSide; ++row)
        std::memcpy(&samples[row * kBlockSide], corner + row * stride, kBlockSide);
    return samples;
}

} // namespace

ImageStatus JpegScanEncoder::AllocateCoders(size_t count)
{
    IMAGING_TRY(Require(count > 0, BadArgument));
    m_coders.assign(count, {});
    return Ok;
}

ImageStatus JpegScanEncoder::EncodeMCURows(const Image_YCCImage& image)
{
    IMAGING_TRY(Require(m_coders.size() == std::size(kYccPlanes), WrongState));
    IMAGING_TRY(ForEachBlock(image, [&](YccPlane plane, int32_t x, int32_t y) {
        const auto samples = BlockAt(image, plane, x, y);
        JpegComponentCoder& coder = m_coders[plane];
        IMAGING_TRY(plane == kPlaneY ? coder.EncodeBlock(samples.data(), m_bits)
                                     : coder.EncodeChromaBlock(samples.data(), m_bits));
        // Cr is the last block of an MCU, so the MCU is complete here.
        if (plane == kPlaneCr)
            CountMcu();
        return Ok;
    }));
    // CountMcu returns nothing, so the writer is asked for its status at the end.
    return m_bits.GetStatus();
}

ImageStatus JpegScanEncoder::EncodeCoefficientBlocks(const Image_YCCImage& layout,
                                                     std::span<const int16_t> blocks)
{
    IMAGING_TRY(Require(m_coders.size() == std::size(kYccPlanes), WrongState));
    // Each call starts from fresh predictors, whereas EncodeMCURows carries them over from band to
    // band.
    ResetPredictors();
    return ForEachBlock(layout, [&](YccPlane plane, int32_t, int32_t) {
        IMAGING_TRY(Require(blocks.size() >= kBlockSize, BadArgument));
        const int16_t* block = blocks.data();
        // The lambda holds the span by reference, so each visit uses up 64 coefficients. A list
        // that is too short fails only when it runs out, after the earlier blocks were coded.
        blocks = blocks.subspan(kBlockSize);
        JpegComponentCoder& coder = m_coders[plane];
        return plane == kPlaneY ? coder.EncodeCoefficientBlock(block, m_bits)
                                : coder.EncodeChromaCoefficientBlock(block, m_bits);
    });
}

void JpegScanEncoder::CountMcu()
{
    // With an interval of 4, the fourth MCU brings the count to 4 and the marker follows it at
    // once.
    if (m_restartInterval == 0 || ++m_mcusSinceRestart < m_restartInterval)
        return;
    m_bits.PutMarker(JpegMarker::RST0 + m_nextRestart);
    m_nextRestart = (m_nextRestart + 1) % JpegMarker::kRestartMarkerCount;
    m_mcusSinceRestart = 0;
    ResetPredictors();
}

void JpegScanEncoder::ResetPredictors()
{
    for (JpegComponentCoder& coder : m_coders)
        coder.ResetPredictor();
}

std::vector<int16_t> ImageToCoefficientBlocks(const Image_YCCImage& image)
{
    std::vector<int16_t> blocks;
    ForEachBlock(image, [&](YccPlane plane, int32_t x, int32_t y) {
        blocks.resize(blocks.size() + kBlockSize);
        // The address is taken after the resize, which may have moved the earlier blocks.
        ForwardDCT(BlockAt(image, plane, x, y).data(), &blocks[blocks.size() - kBlockSize]);
        return Ok;
    });
    return blocks;
}

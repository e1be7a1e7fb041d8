/*
 * Decodes the entropy-coded data of a scan into the planes of an image, MCU by MCU, and checks the
 * restart markers between them. AllocateDecoders has to come first, since SetPlaneOrder and
 * DecodeMCURows take the number of components from it. The bit reader, the predictors and the
 * restart counters live in the object, so each band goes on where the one before it stopped.
 */
#include "imaging/jpeg/JpegScanDecoder.h"

#include "imaging/jpeg/JpegDct.h"
#include "imaging/jpeg/JpegMarker.h"

using enum ImageStatus;

ImageStatus JpegScanDecoder::AllocateDecoders(size_t count)
{
    IMAGING_TRY(Require(count > 0 && count <= m_planeOfComponent.size(), BadArgument));
    m_decoders.assign(count, {});
    return Ok;
}

ImageStatus JpegScanDecoder::SetPlaneOrder(std::span<const uint8_t> order)
{
    const size_t count = m_decoders.size();
    IMAGING_TRY(
        Require(order.size() >= count && std::is_permutation(kYccPlanes, kYccPlanes + count, order.begin()),
                BadArgument));
    for (size_t i = 0; i < count; ++i)
        m_planeOfComponent[i] = static_cast<YccPlane>(order[i]);
    return Ok;
}

ImageStatus JpegScanDecoder::DecodeMCURows(Image_YCCImage& image)
{
    const bool isGrey = m_decoders.size() == 1;
    const int32_t h = isGrey ? 1 : image.subSamplingH;
    const int32_t v = isGrey ? 1 : image.subSamplingV;
    std::array<JpegComponentDecoder::Area, 3> areas;
    for (const YccPlane plane : kYccPlanes) {
        areas[plane] = {image.Row(plane, 0), image.GetWidth(plane), image.GetHeight(plane)};
        if (isGrey && plane != kPlaneY)
            std::fill(image.Row(plane, 0), image.Row(plane, image.GetHeight(plane)), kNeutralChroma);
    }

    // x and y step through the chroma planes, where an MCU is one block.
    for (int32_t y = 0; y * v < image.GetHeight(); y += kBlockSide, ++m_mcuRowsDone) {
        // An MCU cut by the edge is decoded too: with h = 2 and a width of 20, x takes 0 and 8,
        // and the second MCU starts at column 16.
        for (int32_t x = 0; x * h < image.GetWidth(); x += kBlockSide) {
            IMAGING_TRY(CheckRestart());
            for (size_t i = 0; i < m_decoders.size(); ++i) {
                const YccPlane plane = m_planeOfComponent[i];
                IMAGING_TRY(plane == kPlaneY
                                ? m_decoders[i].DecodeBlocks(m_bits, areas[plane], x * h, y * v, h, v)
                                : m_decoders[i].DecodeBlocks(m_bits, areas[plane], x, y, 1, 1));
            }
        }
    }
    return Ok;
}

ImageStatus JpegScanDecoder::CheckRestart()
{
    if (m_restartInterval == 0)
        return Ok;
    // Checked before an MCU, not after it, so a marker behind the last MCU stays unread. With an
    // interval of 4, the fifth MCU reads RST0.
    if (m_mcusSinceRestart == m_restartInterval) {
        uint16_t code = 0;
        const ImageStatus status = ReadMarkerCode(code);
        // Another MCU is still due here, so the end of the data is an error.
        IMAGING_TRY(status == EndOfScanData ? CorruptScan : status);
        IMAGING_TRY(
            Require((JpegMarker::Prefix | code) == JpegMarker::RST0 + m_nextRestart, RestartOutOfSequence));
        ResetRestart(m_nextRestart + 1);
    }
    ++m_mcusSinceRestart;
    return Ok;
}

ImageStatus JpegScanDecoder::ReadMarkerCode(uint16_t& code)
{
    m_bits.SkipToByte();
    do
        IMAGING_TRY(m_bits.GetBits(8, code));
    while (code != 0xFF);
    // Fill bytes may precede the code: FF FF D3 gives D3.
    while (code == 0xFF)
        IMAGING_TRY(m_bits.GetBits(8, code));
    return Ok;
}

void JpegScanDecoder::ResetRestart(uint16_t nextNumber)
{
    m_mcusSinceRestart = 0;
    m_nextRestart = nextNumber % JpegMarker::kRestartMarkerCount;
    for (JpegComponentDecoder& decoder : m_decoders)
        decoder.ResetPredictor();
}

#pragma once

#include "imaging/image/Image_YCCImage.h"
#include "imaging/jpeg/JpegComponentDecoder.h"

// The state of one interleaved scan while it is being decoded, from band to band.
class JpegScanDecoder {
public:
    // The stream stands at the entropy-coded data.
    JpegScanDecoder(ByteStream& stream, uint16_t restartInterval)
        : m_bits(stream), m_restartInterval(restartInterval)
    {
    }

    ImageStatus AllocateDecoders(size_t count); // One or three.
    JpegComponentDecoder& GetDecoder(size_t index) { return m_decoders[index % m_decoders.size()]; }

    // The plane of each scan component. Anything but a permutation is refused.
    ImageStatus SetPlaneOrder(std::span<const uint8_t> order);

    // Decodes as many MCU rows as cover the image. One component alone leaves the chroma neutral.
    ImageStatus DecodeMCURows(Image_YCCImage& image);

    uint32_t GetMcuRows() const { return m_mcuRowsDone; }

private:
    ImageStatus CheckRestart();
    ImageStatus ReadMarkerCode(uint16_t& code);
    void ResetRestart(uint16_t nextNumber);

    JpegBitReader m_bits;
    std::vector<JpegComponentDecoder> m_decoders;
    std::array<YccPlane, 3> m_planeOfComponent{kPlaneY, kPlaneCb, kPlaneCr};
    uint16_t m_restartInterval;
    uint16_t m_mcusSinceRestart = 0;
    uint16_t m_nextRestart = 0;
    uint32_t m_mcuRowsDone = 0;
};

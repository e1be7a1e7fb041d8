#pragma once

#include "imaging/image/CallerImages.h"
#include "imaging/image/Image_YCCImage.h"
#include "imaging/jpeg/JpegHeaderParser.h"

class JpegScanDecoder;

// The decoder for baseline JPEG (T.81: sequential DCT, Huffman coding, 8-bit samples) with one scan of
// one or three components. Call ReadHeader first; the picture can then be decoded any number of times.
class JpegDecoder : public JpegHeaderParser {
public:
    explicit JpegDecoder(ByteStream& stream);
    ~JpegDecoder();

    // The plane that each component of the scan fills, from the next scan on.
    void SetComponentOrder(std::span<const uint8_t> order);

    // The size is rounded up to the sampling factors; a grey frame comes as 2x2 with neutral chroma.
    ImageStatus DecodeImage(std::unique_ptr<Image_YCCImage>& image);

    // The next whole MCU rows. After the last band, or a failure, the next call starts at the top.
    ImageStatus DecodeStripe(std::unique_ptr<Image_YCCImage>& band, uint32_t maxRows);
    bool IsScanOpen() const { return m_scan != nullptr; }
    void ReleaseScan();

    // With BT.601 weights and centred chroma. On a failure the rows decoded so far stay.
    ImageStatus DecodeToRGB(std::unique_ptr<Image_RGBBitmap>& bitmap);
    ImageStatus DecodeToDIB(uint8_t* buffer, uint32_t size);
    ImageStatus DecodeToPixels(const Image_PixelMap* map);

    // Fills a bitmap of any format from the frame's top left, holding one band at a time.
    ImageStatus DecodeInto(const Image_RGBBitmap& bitmap, ChromaPositioning positioning,
                           const LumaCoefficients& coefficients);

    // Ask before allocating: CorruptScan if the stream is too short to hold that many rows.
    ImageStatus CheckDataForRows(uint32_t rows) const;

    static constexpr uint32_t kBandRows = 16;

private:
    struct ScanComponent {
        const JpegFrameComponent* frameComponent = nullptr;
        uint8_t huffmanSelector = 0;
    };

    ImageStatus RequireHeader() const { return Require(GetFrame().width != 0, ImageStatus::WrongState); }
    bool IsGrey() const { return GetFrame().componentCount == 1; }
    ImageStatus StartScan();
    ImageStatus ParseSOS(std::span<ScanComponent> components);
    Image_YCCImage MakeBand() const;
    ImageStatus DecodeBand(Image_YCCImage& band, uint32_t maxRows);
    ImageStatus DecodeNextRows(Image_YCCImage& band, uint32_t maxRows, bool& wasLast);

    std::array<uint8_t, 3> m_outputPlanes{kPlaneY, kPlaneCb, kPlaneCr};
    std::unique_ptr<JpegScanDecoder> m_scan;
};

#pragma once

#include "imaging/jpeg/JpegHeaderWriter.h"
#include "imaging/writers/App2Segments.h"
#include "imaging/writers/ExifImageWriter.h"

#include <functional>

// Writes one Exif JPEG into an empty stream: Begin; settings and tags; WriteMainIfds; a thumbnail if
// wanted; one Encode operation; End. The Encode operations "WithThumbnail" do the middle steps themselves.
class JpegExifWriter : public ExifImageWriter {
public:
    enum class WidthMode : uint16_t {
        Exact = 0, // The width must be a multiple of the MCU's.
        PadToMcu = 1,
        PadTo64WithRestarts = 2, // The frame declares the padded width if that adds a whole MCU.
    };

    // What EncodeCoefficients wrote: the coded bytes of Y, Cb and Cr, and those of the Exif segment.
    struct Report {
        std::array<uint32_t, 3> codedBytes{};
        uint32_t exifBytes = 0;
    };

    explicit JpegExifWriter(ByteStream& destination, TiffByteOrder byteOrder = TiffByteOrder::None,
                            std::optional<TagList> ifd0Tags = {}, std::optional<TagList> exifTags = {});

    ImageStatus Begin();
    ImageStatus End();

    ImageStatus SetYCCParameters(uint16_t h, uint16_t v, ChromaPositioning positioning,
                                 const LumaCoefficients* coefficients);
    ImageStatus SetYCCParametersFrom(const Image_YCCImage* image); // Ends with WriteMainIfds.
    ImageStatus SetQuantScale(int32_t scale) { return SetScale(m_quantScale, scale); }
    ImageStatus SetWidthMode(WidthMode mode);
    ImageStatus AddAPP2Segment(std::span<const uint8_t> data) { return m_app2Segments.Add(data); }

    // For tables of the caller's own, and a restart interval.
    JpegHeaderWriter& GetHeaderWriter() { return m_headerWriter; }

    // Both need the GPS IFD filled first, since IFD0 takes no pointer once it is placed.
    ImageStatus WriteMainIfds();
    ImageStatus WriteGpsIfd();

    ImageStatus EncodeImage(const void* dibOrPixelMap);
    ImageStatus EncodeRGB(const Image_RGBBitmap* image);
    ImageStatus EncodeYCC(const Image_YCCImage* image); // With the writer's factors.
    ImageStatus EncodeRGBWithThumbnail(const Image_RGBBitmap* image, const Image_RGBBitmap* thumbnail);
    ImageStatus EncodeYCCWithThumbnail(const Image_YCCImage* image, const Image_RGBBitmap* thumbnail);

    // The layout is whole MCUs. Neither APP2 segments nor restart markers are written.
    ImageStatus EncodeCoefficients(const Image_YCCImage* layout, std::span<const int16_t> blocks,
                                   Report* report);

    // The steps between the directories and the frame, which each Encode operation takes itself.
    ImageStatus FinishAPP1();
    ImageStatus WriteAPP2Segments();
    ImageStatus PrepareTables();

private:
    using FillBand = std::function<ImageStatus(Image_YCCImage& band, int32_t firstRow)>;

    ImageStatus WriteAPP1Header();
    ImageStatus Finish();
    ImageStatus PlaceMainIfds();
    ImageStatus EncodeCoefficientBlocks(const Image_YCCImage* layout, std::span<const int16_t> blocks,
                                        Report* report);
    ImageStatus EncodeBands(int32_t width, int32_t height, const FillBand& fill);
    ImageStatus WriteFrameHeaders(int32_t width, int32_t height);

    JpegHeaderWriter m_headerWriter;
    WindowByteStream m_window;
    TiffStream m_tiff;
    TiffByteOrder m_byteOrder;
    YccParameters m_parameters;
    App2Segments m_app2Segments;
    uint32_t m_quantScale = kUnitQuantScale;
    std::array<JpegQuantTable, 3> m_scaledTables{};
    WidthMode m_widthMode = WidthMode::PadToMcu;
};

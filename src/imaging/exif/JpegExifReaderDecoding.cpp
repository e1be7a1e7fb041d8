// The side of JpegExifReader that decodes the picture.

#include "imaging/exif/JpegExifReader.h"

#include "imaging/Arithmetic.h"

using enum ImageStatus;

// Splits the colour data of the tags in two: the component order goes into the decoder, while the
// coefficients and positioning stay in members that the methods below hand to DecodeInto or copy
// into a band.
ImageStatus JpegExifReader::SetUpColour()
{
    std::array<uint8_t, 4> componentOrder{};
    IMAGING_TRY(GetYCbCrParameters(componentOrder, m_ycbcrCoefficients, m_ycbcrPositioning));
    m_decoder.SetComponentOrder(componentOrder);
    return Ok;
}

ImageStatus JpegExifReader::DecodeToRGB(std::unique_ptr<Image_RGBBitmap>& bitmap)
{
    // Cleared first, and set only after the last step has succeeded, so a failure leaves the
    // caller with null and not with an earlier picture.
    bitmap.reset();
    IMAGING_TRY(SetUpColour());
    const Size size = GetSize();
    // Stands before the allocation, so that a failed check costs no pixel buffer.
    IMAGING_TRY(m_decoder.CheckDataForRows(size.height));
    auto decoded = std::make_unique<Image_RGBBitmap>();
    IMAGING_TRY(decoded->Create(size.width, size.height, BitmapFormat::Packed));
    IMAGING_TRY(m_decoder.DecodeInto(*decoded, m_ycbcrPositioning, m_ycbcrCoefficients));
    bitmap = std::move(decoded);
    return Ok;
}

ImageStatus JpegExifReader::DecodeToDIB(uint8_t* buffer, uint32_t size)
{
    Image_RGBBitmap bitmap;
    IMAGING_TRY(RequireScanned());
    IMAGING_TRY(AttachDib(bitmap, buffer, size, GetSize().width, GetSize().height));
    IMAGING_TRY(SetUpColour());
    // Waits until AttachDib has found the buffer large enough and the colour data has been read.
    // The rows begin behind the header, so writing it touches no pixel.
    WriteDibHeader(buffer, bitmap);
    return m_decoder.DecodeInto(bitmap, m_ycbcrPositioning, m_ycbcrCoefficients);
}

ImageStatus JpegExifReader::DecodeToPixels(const Image_PixelMap* map)
{
    Image_RGBBitmap bitmap;
    IMAGING_TRY(RequireScanned());
    IMAGING_TRY(AttachPixelMap(bitmap, map, GetSize().width, GetSize().height));
    IMAGING_TRY(SetUpColour());
    return m_decoder.DecodeInto(bitmap, m_ycbcrPositioning, m_ycbcrCoefficients);
}

ImageStatus JpegExifReader::DecodeToYCC(std::unique_ptr<Image_YCCImage>& image)
{
    image.reset();
    IMAGING_TRY(SetUpColour());
    const JpegFrame& frame = m_decoder.GetFrame();
    const Size size = GetSize();
    auto decoded = std::make_unique<Image_YCCImage>(
        YccParameters{frame.maxH, frame.maxV, m_ycbcrPositioning, m_ycbcrCoefficients});
    IMAGING_TRY(m_decoder.CheckDataForRows(size.height));
    // The width is made even before AllocateCovering rounds it to the sampling factor: 5 columns
    // become 6, and with a horizontal factor of 4 then 8.
    IMAGING_TRY(decoded->AllocateCovering(RoundUp(size.width, 2), size.height));

    // The bands have to begin at the top, even if ReadMCURows has left a scan open halfway. The
    // status is looked at only after the second release, so a failed copy leaves no scan open
    // either.
    m_decoder.ReleaseScan();
    const ImageStatus status = CopyBandsInto(*decoded);
    m_decoder.ReleaseScan();
    IMAGING_TRY(status);

    // The bands fill just the picture's own columns and rows. The rest of the allocation is unset
    // until the edge is repeated into it.
    for (const YccPlane plane : kYccPlanes)
        decoded->RepeatEdgeOutside(plane, size.width, size.height);
    image = std::move(decoded);
    return Ok;
}

ImageStatus JpegExifReader::CopyBandsInto(Image_YCCImage& image)
{
    const Size size = GetSize();
    const bool isGrey = m_decoder.GetFrame().componentCount == 1;
    for (int32_t top = 0; top < size.height; top += JpegDecoder::kBandRows) {
        std::unique_ptr<Image_YCCImage> band;
        IMAGING_TRY(m_decoder.DecodeStripe(band, JpegDecoder::kBandRows));
        const int32_t lumaRows = std::min<int32_t>(size.height - top, JpegDecoder::kBandRows);
        for (const YccPlane plane : kYccPlanes) {
            // Rounded up, so that an odd edge keeps its chroma: 5 luma columns at factor 2 have 3
            // chroma columns.
            const int64_t columns = DivideRoundingUp(size.width, image.FactorH(plane));
            for (int32_t y = 0; y < DivideRoundingUp(lumaRows, image.FactorV(plane)); ++y) {
                uint8_t* row = image.Row(plane, top / image.FactorV(plane) + y);
                // The bands of a grey frame have other factors than the frame.
                if (isGrey && plane != kPlaneY)
                    std::fill_n(row, columns, kNeutralChroma);
                else
                    std::copy_n(band->Row(plane, y), columns, row);
            }
        }
    }
    return Ok;
}

ImageStatus JpegExifReader::ReadMCURows(std::unique_ptr<Image_YCCImage>& band, uint32_t maxRows)
{
    band.reset();
    // The colour data is fetched when a scan begins. Later bands of that scan find it in the
    // members.
    IMAGING_TRY(m_decoder.IsScanOpen() ? RequireScanned() : SetUpColour());
    IMAGING_TRY(m_decoder.DecodeStripe(band, maxRows));
    band->positioning = m_ycbcrPositioning;
    band->coefficients = m_ycbcrCoefficients;
    return Ok;
}

/*
 * Writes a baseline JPEG from front to back: SOI, an APP1 segment holding a TIFF structure, then
 * tables, frame header and scan. m_headerWriter and m_tiff share one destination, the latter
 * through a window that begins at the TIFF header, so the directories and the thumbnail must be in
 * place before the first table goes out. Begin opens both, PlaceMainIfds lays out the directories,
 * and the Encode methods close the segment and code the picture. Steps wrapped in Keep leave their
 * failure for End, which writes the EOI and frees the directories.
 */
#include "imaging/writers/JpegExifWriter.h"

#include "imaging/Arithmetic.h"
#include "imaging/colour/ToYccConverter.h"
#include "imaging/image/CallerImages.h"
#include "imaging/jpeg/JpegScanEncoder.h"

using enum ImageStatus;
using TiffTag::PixelXDimension;
using TiffTag::PixelYDimension;

namespace {

constexpr uint32_t kSoiSize = 2;
constexpr uint32_t kApp1LengthPosition = 4;
// 2 bytes of SOI, 2 of the APP1 marker, 2 of its length and 6 of the identifier come first.
constexpr uint32_t kTiffHeaderPosition = 12;
// Four letters and two zero bytes; the array's size supplies the second zero, and sizeof writes
// all six.
constexpr char kExifIdentifier[6] = "Exif";
constexpr uint8_t kYCbCrOrder[] = {1, 2, 3, 0};
constexpr int32_t kRestartWidth = 64;

} // namespace

// Offsets in a TIFF structure count from its header, hence the window. m_window must stay declared
// before m_tiff, which is built on it.
JpegExifWriter::JpegExifWriter(ByteStream& destination, TiffByteOrder byteOrder,
                               std::optional<TagList> ifd0Tags, std::optional<TagList> exifTags)
    : ExifImageWriter(destination, ifd0Tags.value_or(ResolutionTags), exifTags),
      m_headerWriter(destination),
      m_window(destination, kTiffHeaderPosition),
      m_tiff(m_window),
      m_byteOrder(byteOrder)
{
}

ImageStatus JpegExifWriter::Begin()
{
    IMAGING_TRY(Require(m_tiff.GetByteOrder() == TiffByteOrder::None, WrongState));
    Conclude(Ok);
    IMAGING_TRY(Keep([&] { return m_headerWriter.WriteSOI(); }));
    // YCC parameters set before Begin are lost here, whereas the quantisation scale, the width
    // mode and added APP2 segments stay.
    m_parameters = {};
    const ImageStatus status = Keep([&] { return WriteAPP1Header(); });
    if (status != Ok)
        Finish(); // The failure stays for End to report.
    return status;
}

ImageStatus JpegExifWriter::WriteAPP1Header()
{
    // The length is still unknown and goes out as 0; FinishAPP1 returns to it at
    // kApp1LengthPosition.
    IMAGING_TRY(m_headerWriter.WriteMarkerLength(JpegMarker::APP1, 0));
    IMAGING_TRY(GetStream().Write(sizeof kExifIdentifier, kExifIdentifier));
    IMAGING_TRY(CreateIfds(m_tiff));
    return m_tiff.WriteHeader(m_byteOrder);
}

ImageStatus JpegExifWriter::End()
{
    return Conclude(Finish());
}

ImageStatus JpegExifWriter::Finish()
{
    // The EOI belongs behind the last byte, wherever earlier writes left the position. RewriteAll
    // and Free run even if this fails, and the first failure is the one returned.
    ImageStatus status = GetStream().SeekEnd();
    if (status == Ok)
        status = m_headerWriter.WriteEOI();
    const ImageStatus rewritten = RewriteAll();
    Free();
    return status == Ok ? rewritten : status;
}

// Must precede WriteMainIfds, which copies positioning and coefficients into the directories; a
// later change would reach the encoder but not the tags.
ImageStatus JpegExifWriter::SetYCCParameters(uint16_t h, uint16_t v, ChromaPositioning positioning,
                                             const LumaCoefficients* coefficients)
{
    return m_parameters.Set(h, v, positioning, coefficients);
}

ImageStatus JpegExifWriter::SetYCCParametersFrom(const Image_YCCImage* image)
{
    IMAGING_TRY(Keep([&] { return Require(image && image->HasPlanes(), BadArgument); }));
    m_parameters = *image;
    return WriteMainIfds();
}

ImageStatus JpegExifWriter::SetWidthMode(WidthMode mode)
{
    m_widthMode = mode;
    return Ok;
}

ImageStatus JpegExifWriter::WriteMainIfds()
{
    return Keep([&] { return PlaceMainIfds(); });
}

ImageStatus JpegExifWriter::PlaceMainIfds()
{
    IMAGING_TRY(RequireIfds());
    IMAGING_TRY(ifd0->EnsureListed(Ifd0ExifTags, TiffTag::YCbCrPositioning));
    // The pointers' entries must exist before Write gives IFD0 its place; their values follow
    // afterwards.
    IMAGING_TRY(AddIfd0Pointers());
    IMAGING_TRY(ifd0->Write());
    IMAGING_TRY(WriteIfd0Pointers(m_tiff));
    IMAGING_TRY(ifd0->SetListed(Ifd0ExifTags, TiffTag::YCbCrPositioning, &m_parameters.positioning));
    // Unlike the positioning, the coefficients are optional: they are entered only where IFD0
    // already has the tag.
    if (ifd0->FindEntry(TiffTag::YCbCrCoefficients))
        IMAGING_TRY(
            ifd0->SetListed(Ifd0ExifTags, TiffTag::YCbCrCoefficients, m_parameters.coefficients.data()));

    // The two dimensions get no value here, since the picture's size is not known until an Encode
    // method runs.
    for (const uint16_t tag : {PixelXDimension, PixelYDimension, TiffTag::ComponentsConfiguration})
        IMAGING_TRY(exifIfd->EnsureListed(ExifTags, tag));
    IMAGING_TRY(WriteExifIfd());
    return exifIfd->SetListed(ExifTags, TiffTag::ComponentsConfiguration, kYCbCrOrder);
}

// The qualified call reaches the base class's version; without the qualifier this method would
// call itself.
ImageStatus JpegExifWriter::WriteGpsIfd()
{
    return Keep([&] {
        IMAGING_TRY(AddGpsPointer());
        IMAGING_TRY(WriteGpsPointer(m_tiff));
        return ExifIfdSetWriter::WriteGpsIfd();
    });
}

// The length field has 16 bits and counts itself, so 65533 bytes can follow it. The identifier
// takes 6, which leaves 65527 for the TIFF header, the directories and the thumbnail.
ImageStatus JpegExifWriter::FinishAPP1()
{
    return Keep([&] { return FinishExifSegment(kApp1LengthPosition); });
}

ImageStatus JpegExifWriter::WriteAPP2Segments()
{
    return Keep([&] { return m_app2Segments.Write(GetStream()); });
}

ImageStatus JpegExifWriter::PrepareTables()
{
    return Keep([&] { return m_headerWriter.WriteScaledTables(m_quantScale, m_scaledTables); });
}

ImageStatus JpegExifWriter::EncodeImage(const void* dibOrPixelMap)
{
    Image_RGBBitmap bitmap;
    IMAGING_TRY(Keep([&] { return AttachSourceImage(bitmap, dibOrPixelMap); }));
    return EncodeRGB(&bitmap);
}

ImageStatus JpegExifWriter::EncodeRGB(const Image_RGBBitmap* image)
{
    return Keep([&] {
        IMAGING_TRY(Require(image, BadArgument));
        const auto converter = ToYccConverter::CreateFor(image->GetFormat(), &m_parameters.coefficients);
        IMAGING_TRY(converter->SetWholeTarget(*image));
        // Convert is not told the row: the converter keeps its own place in the picture, so the
        // bands must be asked for in order, from the top.
        return EncodeBands(image->GetWidth(), image->GetHeight(), [&](Image_YCCImage& band, int32_t) {
            IMAGING_TRY(converter->Convert(&band));
            return converter->PadBand(band);
        });
    });
}

ImageStatus JpegExifWriter::EncodeYCC(const Image_YCCImage* image)
{
    return Keep([&] {
        // The frame header and the band take their factors from m_parameters, so the image's
        // planes must be sampled in the same way.
        IMAGING_TRY(Require(image && image->HasFactors(m_parameters.subSamplingH, m_parameters.subSamplingV),
                            BadArgument));
        return EncodeBands(image->GetWidth(), image->GetHeight(),
                           [&](Image_YCCImage& band, int32_t firstRow) {
                               return Image_YCCImage::CopyBand(band, image, firstRow);
                           });
    });
}

ImageStatus JpegExifWriter::EncodeRGBWithThumbnail(const Image_RGBBitmap* image,
                                                   const Image_RGBBitmap* thumbnail)
{
    IMAGING_TRY(WriteMainIfds());
    IMAGING_TRY(WriteThumbnail(thumbnail));
    return EncodeRGB(image);
}

ImageStatus JpegExifWriter::EncodeYCCWithThumbnail(const Image_YCCImage* image,
                                                   const Image_RGBBitmap* thumbnail)
{
    IMAGING_TRY(SetYCCParametersFrom(image));
    IMAGING_TRY(WriteThumbnail(thumbnail));
    return EncodeYCC(image);
}

// One band is one row of MCUs.
ImageStatus JpegExifWriter::EncodeBands(int32_t width, int32_t height, const FillBand& fill)
{
    IMAGING_TRY(RequireIfds());
    IMAGING_TRY(Require(width > 0 && width <= UINT16_MAX && height > 0 && height <= UINT16_MAX, BadArgument));
    const int32_t mcuWidth = kBlockSide * m_parameters.subSamplingH;
    const int32_t mcuHeight = kBlockSide * m_parameters.subSamplingV;
    const bool hasRestarts = m_widthMode == WidthMode::PadTo64WithRestarts;
    // With an MCU 16 wide, a width of 100 becomes 112, and the frame still declares 100. With
    // restarts it becomes 128; the 28 added columns exceed one MCU, so the frame declares 128.
    // Exact refuses 100, as it differs from 112.
    const int32_t paddedWidth = RoundUp(width, hasRestarts ? kRestartWidth : mcuWidth);
    IMAGING_TRY(
        Require(hasRestarts || m_widthMode == WidthMode::PadToMcu || paddedWidth == width, BadArgument));
    // Padding of a whole MCU or more is coded as picture, so the frame declares it, in 16 bits.
    const int32_t frameWidth = paddedWidth - width >= mcuWidth ? paddedWidth : width;
    // A width of 65500 passes the first check, but with restarts it pads to 65536, one more than
    // the frame header can hold.
    IMAGING_TRY(Require(frameWidth <= UINT16_MAX, BadArgument));
    // An MCU 16 wide gives an interval of 4. The padded width is a multiple of 64, so each MCU row
    // ends where an interval does. In the other modes an interval set through GetHeaderWriter
    // stays in force.
    if (hasRestarts)
        m_headerWriter.SetRestartInterval(kRestartWidth / mcuWidth);

    // The directory records the picture's own width even when the frame declares the padded one.
    IMAGING_TRY(exifIfd->WriteInteger(PixelXDimension, width));
    IMAGING_TRY(exifIfd->WriteInteger(PixelYDimension, height));
    Image_YCCImage band(m_parameters);
    IMAGING_TRY(band.Allocate(paddedWidth, mcuHeight));
    IMAGING_TRY(WriteFrameHeaders(frameWidth, height));

    JpegScanEncoder encoder(GetStream());
    encoder.SetRestartInterval(m_headerWriter.GetRestartInterval());
    IMAGING_TRY(m_headerWriter.PrepareCoders(encoder));
    // The last band may reach below the picture: with a height of 100 and MCUs 16 high, the
    // seventh band starts at row 96 and has 12 rows to spare, which fill must supply.
    for (int32_t firstRow = 0; firstRow < height; firstRow += mcuHeight) {
        IMAGING_TRY(fill(band, firstRow));
        IMAGING_TRY(encoder.EncodeMCURows(band));
    }
    return encoder.Finish();
}

ImageStatus JpegExifWriter::WriteFrameHeaders(int32_t width, int32_t height)
{
    IMAGING_TRY(FinishAPP1());
    IMAGING_TRY(WriteAPP2Segments());
    IMAGING_TRY(PrepareTables());
    IMAGING_TRY(m_headerWriter.WriteDRI());
    IMAGING_TRY(
        m_headerWriter.WriteSOF0(width, height, m_parameters.subSamplingH, m_parameters.subSamplingV));
    return m_headerWriter.WriteSOS();
}

ImageStatus JpegExifWriter::EncodeCoefficients(const Image_YCCImage* layout, std::span<const int16_t> blocks,
                                               Report* report)
{
    return Keep([&] { return EncodeCoefficientBlocks(layout, blocks, report); });
}

ImageStatus JpegExifWriter::EncodeCoefficientBlocks(const Image_YCCImage* layout,
                                                    std::span<const int16_t> blocks, Report* report)
{
    IMAGING_TRY(Require(layout && !blocks.empty(), BadArgument));
    // An MCU spans one Cb block, so a Cb plane of whole blocks means whole MCUs. With factors of 2
    // and 2, a width of 48 gives 24 and passes; 40 gives 20 and is refused.
    IMAGING_TRY(
        Require(layout->GetWidth(kPlaneCb) % kBlockSide == 0 && layout->GetHeight(kPlaneCb) % kBlockSide == 0,
                BadArgument));
    IMAGING_TRY(RequireIfds());
    // A dimension that is already entered and not zero is kept, so a caller can record the true
    // size of a picture whose layout includes padding.
    if (exifIfd->FindInteger(PixelXDimension).value_or(0) == 0)
        IMAGING_TRY(exifIfd->WriteInteger(PixelXDimension, layout->GetWidth()));
    if (exifIfd->FindInteger(PixelYDimension).value_or(0) == 0)
        IMAGING_TRY(exifIfd->WriteInteger(PixelYDimension, layout->GetHeight()));

    IMAGING_TRY(FinishAPP1());
    // The stream stands at the end of APP1 here, so the count includes the segment's marker and
    // length but not the SOI. It stays filled in if a later step fails.
    if (report)
        report->exifBytes = GetStream().Tell() - kSoiSize;
    IMAGING_TRY(PrepareTables());
    IMAGING_TRY(m_headerWriter.WriteSOF0ForImage(layout));
    IMAGING_TRY(m_headerWriter.WriteSOS());
    IMAGING_TRY(m_headerWriter.EncodeCoefficients(*layout, blocks));
    if (report)
        report->codedBytes = m_headerWriter.GetCodedBytes();
    return Ok;
}

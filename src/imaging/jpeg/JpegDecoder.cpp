/*
 * Turns the single scan of a parsed JPEG into YCC bands or RGB pixels. The decoding entry points
 * all end in DecodeBand, which has DecodeNextRows open a scan if none is held, choose a row count
 * and decode that many rows. They share m_scan, which keeps the place in the picture between
 * calls, and DecodeBand drops it after the last band or a failure. Frame and tables come from the
 * base class, so ReadHeader has to succeed first.
 */
#include "imaging/jpeg/JpegDecoder.h"

#include "imaging/Arithmetic.h"
#include "imaging/colour/FromYccConverter.h"
#include "imaging/jpeg/JpegDct.h"
#include "imaging/jpeg/JpegScanDecoder.h"

using enum ImageStatus;

JpegDecoder::JpegDecoder(ByteStream& stream) : JpegHeaderParser(stream) {}
JpegDecoder::~JpegDecoder() = default;

void JpegDecoder::SetComponentOrder(std::span<const uint8_t> order)
{
    // A short order changes only the first planes, and entries past the third are ignored.
    std::copy_n(order.begin(), std::min(order.size(), m_outputPlanes.size()), m_outputPlanes.begin());
}

void JpegDecoder::ReleaseScan()
{
    m_scan.reset();
}

ImageStatus JpegDecoder::StartScan()
{
    std::vector<ScanComponent> components(GetFrame().componentCount);
    // Seeking to the stored position for each new scan is what lets the same picture be decoded
    // again.
    IMAGING_TRY(m_stream.Seek(GetScanPosition()));
    IMAGING_TRY(ParseSOS(components));

    auto scan = std::make_unique<JpegScanDecoder>(m_stream, GetFrame().restartInterval);
    IMAGING_TRY(scan->AllocateDecoders(components.size()));
    for (size_t i = 0; i < components.size(); ++i) {
        const auto& [frameComponent, selector] = components[i];
        const JpegQuantTable* quantTable = GetQuantTable(frameComponent->quantTableId);
        IMAGING_TRY(Require(quantTable, BadJpegSegment));
        IMAGING_TRY(scan->GetDecoder(i).SetTables(GetHuffmanTable(JpegHuffmanTable::DcOf(selector)),
                                                  GetHuffmanTable(JpegHuffmanTable::AcOf(selector)),
                                                  *quantTable));
        // Only the component that fills the luma plane may have several blocks in an MCU. With
        // three components, a Cb of 2x1 gives UnsupportedLayout.
        const bool isOneBlock =
            IsGrey() || (frameComponent->samplingH == 1 && frameComponent->samplingV == 1);
        IMAGING_TRY(Require(m_outputPlanes[i] == kPlaneY || isOneBlock, UnsupportedLayout));
    }
    scan->SetPlaneOrder(m_outputPlanes); // An order that it refuses leaves the usual one.
    // Stored only once every step has succeeded, so a failed start leaves no scan open.
    m_scan = std::move(scan);
    return Ok;
}

ImageStatus JpegDecoder::ParseSOS(std::span<ScanComponent> components)
{
    // The length counts its own two bytes, so the end is measured from here. For three components
    // it is 2 + 1 + 3 * 2 + 3 = 12, and the final seek passes over the last three bytes unread.
    const uint64_t start = m_stream.Tell();
    uint16_t length = 0;
    uint8_t count = 0;
    IMAGING_TRY(m_stream.ReadBigEndian(length));
    IMAGING_TRY(m_stream.Read(1, &count));
    IMAGING_TRY(Require(count == components.size(), UnsupportedLayout));

    for (ScanComponent& component : components) {
        uint8_t id = 0;
        IMAGING_TRY(m_stream.Read(1, &id));
        IMAGING_TRY(m_stream.Read(1, &component.huffmanSelector));
        // The scan names its components by id, so they are matched by id and not by position. If
        // two frame components share an id, the later one is taken.
        for (const JpegFrameComponent& candidate : std::span(GetFrame().components).first(count)) {
            if (candidate.id == id)
                component.frameComponent = &candidate;
        }
        const uint8_t selector = component.huffmanSelector;
        IMAGING_TRY(
            Require(component.frameComponent && (selector & ~JpegHuffmanTable::Ac1) == 0, BadJpegSegment));
        // Looked up here so that a missing table fails before StartScan creates a decoder and
        // passes the pointers on.
        IMAGING_TRY(Require(GetHuffmanTable(JpegHuffmanTable::DcOf(selector)) &&
                                GetHuffmanTable(JpegHuffmanTable::AcOf(selector)),
                            BadJpegSegment));
    }
    return m_stream.SeekWide(start + length);
}

ImageStatus JpegDecoder::CheckDataForRows(uint32_t rows) const
{
    // The shortest block is a one-bit DC code and a one-bit end of block.
    constexpr int64_t kBlocksInAByte = 4;
    IMAGING_TRY(RequireHeader());
    // Counts luma only and rounds the bytes down, so the result is a lower bound. For 640 x 480 it
    // is 80 * 60 = 4800 blocks, or 1200 bytes.
    const int64_t lumaBlocks =
        DivideRoundingUp(GetFrame().width, kBlockSide) * DivideRoundingUp(rows, kBlockSide);
    return Require(m_stream.Contains(GetScanPosition(), lumaBlocks / kBlocksInAByte), CorruptScan);
}

Image_YCCImage JpegDecoder::MakeBand() const
{
    return IsGrey() ? Image_YCCImage(2, 2) : Image_YCCImage(GetFrame().maxH, GetFrame().maxV);
}

ImageStatus JpegDecoder::DecodeBand(Image_YCCImage& band, uint32_t maxRows)
{
    bool wasLast = false;
    const ImageStatus status = DecodeNextRows(band, maxRows, wasLast);
    if (status != Ok || wasLast)
        ReleaseScan();
    return status;
}

ImageStatus JpegDecoder::DecodeNextRows(Image_YCCImage& band, uint32_t maxRows, bool& wasLast)
{
    IMAGING_TRY(RequireHeader());
    if (!m_scan)
        IMAGING_TRY(StartScan());

    // The MCU of a scan with one component is one block, whatever its factors say (T.81, A.2.2).
    const uint32_t mcuHeight = kBlockSide * (IsGrey() ? 1 : GetFrame().maxV);
    // Unsigned, so it must not be reached with a finished scan: at height 100 and MCU rows of 16,
    // seven rows cover 112 and the difference would wrap. DecodeBand prevents that by releasing
    // the scan after the last band.
    const uint32_t remaining = GetFrame().height - m_scan->GetMcuRows() * mcuHeight;
    wasLast = remaining <= maxRows;
    // Bands before the last are cut to whole MCU rows. With height 100, MCU rows of 16 and maxRows
    // 40, the bands are 32, 32 and 36 rows. A maxRows below one MCU row gives 0, and so
    // BadArgument, unless the rest of the picture fits in it.
    const uint32_t rows = wasLast ? remaining : maxRows - maxRows % mcuHeight;
    IMAGING_TRY(Require(rows > 0, BadArgument));
    // Comes before the allocation, so a large size declared by a short stream costs no memory.
    IMAGING_TRY(CheckDataForRows(rows));
    IMAGING_TRY(band.AllocateCovering(GetFrame().width, static_cast<int32_t>(rows)));
    return m_scan->DecodeMCURows(band);
}

ImageStatus JpegDecoder::DecodeStripe(std::unique_ptr<Image_YCCImage>& band, uint32_t maxRows)
{
    // Cleared first and set only on success, so after a failure the caller holds null.
    band.reset();
    Image_YCCImage decoded = MakeBand();
    IMAGING_TRY(DecodeBand(decoded, maxRows));
    band = std::make_unique<Image_YCCImage>(std::move(decoded));
    return Ok;
}

ImageStatus JpegDecoder::DecodeImage(std::unique_ptr<Image_YCCImage>& image)
{
    // A stripe sequence in progress would otherwise make the image start in the middle. Passing
    // the full height makes this band the last one, which closes the scan again.
    ReleaseScan();
    IMAGING_TRY(DecodeStripe(image, GetFrame().height));
    image->RepeatEdgeOutside(kPlaneY, GetFrame().width, GetFrame().height);
    return Ok;
}

ImageStatus JpegDecoder::DecodeInto(const Image_RGBBitmap& bitmap, ChromaPositioning positioning,
                                    const LumaCoefficients& coefficients)
{
    // The bitmap may be shorter than the frame, in which case only the top rows are decoded.
    IMAGING_TRY(Require(bitmap.GetHeight() <= GetFrame().height, BadArgument));
    const auto converter = FromYccConverter::CreateFor(bitmap.GetFormat(), &coefficients);
    IMAGING_TRY(converter->SetWholeTarget(bitmap));
    Image_YCCImage band = MakeBand();
    band.positioning = positioning;
    IMAGING_TRY(band.SetCoefficients(coefficients));

    ReleaseScan();
    ImageStatus status = Ok;
    while (status == Ok && converter->GetRowsLeft() > 0) {
        status = DecodeBand(band, kBandRows);
        if (status == Ok)
            status = converter->Convert(&band);
    }
    // Needed when the bitmap is full before the frame ends, since DecodeBand has then not seen the
    // last band.
    ReleaseScan();
    return status;
}

ImageStatus JpegDecoder::DecodeToRGB(std::unique_ptr<Image_RGBBitmap>& bitmap)
{
    bitmap.reset();
    // Also refuses a missing header, and does both before the bitmap is allocated.
    IMAGING_TRY(CheckDataForRows(GetFrame().height));
    auto created = std::make_unique<Image_RGBBitmap>();
    IMAGING_TRY(created->Create(GetFrame().width, GetFrame().height, BitmapFormat::Packed));
    // Handed over before decoding, so the caller keeps the partial picture if that fails.
    bitmap = std::move(created);
    return DecodeInto(*bitmap, ChromaPositioning::Centred, kBt601Coefficients);
}

ImageStatus JpegDecoder::DecodeToDIB(uint8_t* buffer, uint32_t size)
{
    Image_RGBBitmap bitmap;
    IMAGING_TRY(RequireHeader());
    IMAGING_TRY(AttachDib(bitmap, buffer, size, GetFrame().width, GetFrame().height));
    // Written before the pixels, so the header is in place even if decoding fails.
    WriteDibHeader(buffer, bitmap);
    return DecodeInto(bitmap, ChromaPositioning::Centred, kBt601Coefficients);
}

ImageStatus JpegDecoder::DecodeToPixels(const Image_PixelMap* map)
{
    Image_RGBBitmap bitmap;
    IMAGING_TRY(CheckPixelMap(map));
    IMAGING_TRY(RequireHeader());
    IMAGING_TRY(AttachPixelMap(bitmap, map, GetFrame().width, GetFrame().height));
    return DecodeInto(bitmap, ChromaPositioning::Centred, kBt601Coefficients);
}

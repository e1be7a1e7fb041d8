/*
 * Walks a JPEG's segments up to SOS, keeping the directories of the first Exif segment and the
 * place of each APP2 segment, and leaves other segments to the decoder. Scan or Rescan comes
 * first; the getters then combine the directories with the frame header. The directories read
 * through a TIFF stream, which reads through a window on the caller's stream, so the three are
 * built in one order and released in the reverse. The handlers here end by moving the stream to
 * the next marker, wherever their own reading stopped.
 */
#include "imaging/exif/JpegExifReader.h"

#include "imaging/jpeg/JpegMarker.h"
#include "imaging/tiff/TagLists.h"

#include <cstring>

using enum ImageStatus;

namespace {

// Applies to all scans of one reader together, as the list keeps the entries of earlier scans.
constexpr size_t kMaximumApp2Segments = 512;
// Two bytes of length and six of identifier make 8, so 9 leaves at least one byte of content.
constexpr uint16_t kShortestExifSegment = 9;

// The two resolutions may be missing but must be readable if present. The unit is requested either
// way, and only 1 to 3 pass.
ImageStatus CheckResolution(const TiffIfd& ifd0)
{
    for (const uint16_t tag : {TiffTag::XResolution, TiffTag::YResolution}) {
        if (ifd0.FindEntry(tag))
            IMAGING_TRY(ifd0.GetListed(Ifd0ExifTags, tag, nullptr));
    }
    uint16_t unit = 0;
    IMAGING_TRY(ifd0.GetListed(Ifd0ExifTags, TiffTag::ResolutionUnit, &unit));
    return Require(unit >= 1 && unit <= 3, InvalidTagValue);
}

// Accepts Y, Cb and Cr in any order followed by 0, and turns the numbers from 1-based to 0-based:
// {1, 3, 2, 0} becomes {0, 2, 1, 0xFF}. An RGB configuration such as {4, 5, 6, 0} is refused.
ImageStatus ReadComponentOrder(const TiffIfd& exifIfd, std::array<uint8_t, 4>& order)
{
    constexpr uint8_t kYCbCr[] = {1, 2, 3};
    IMAGING_TRY(Require(exifIfd.FindEntry(TiffTag::ComponentsConfiguration), TagAbsent));
    IMAGING_TRY(exifIfd.GetListed(ExifTags, TiffTag::ComponentsConfiguration, order.data()));
    IMAGING_TRY(Require(order[3] == 0 && std::is_permutation(kYCbCr, std::end(kYCbCr), order.begin()),
                        UnsupportedLayout));
    for (uint8_t& component : order)
        --component;
    return Ok;
}

} // namespace

ImageStatus JpegExifReader::Scan()
{
    // Each scan drops an earlier SetUseFrameSize, so that setting has to be made afterwards.
    m_useFrameSize = 0;
    const ImageStatus status = ScanSegments(true);
    if (status != Ok)
        Close();
    return status;
}

// When an Exif segment is already held, its directories are kept and not parsed again, because
// ParseAPP1 passes over further ones. A failure drops them, and CheckExif then no longer succeeds.
ImageStatus JpegExifReader::Rescan()
{
    if (ScanSegments(false) != Ok)
        Close();
    return Ok;
}

ImageStatus JpegExifReader::ScanSegments(bool stepOverFill)
{
    IMAGING_TRY(m_decoder.ResetHeader());
    IMAGING_TRY(m_decoder.CheckStructure());
    // The starting 0 merely lets the loop begin. SOS is itself parsed before the loop ends.
    for (uint16_t marker = 0; marker != JpegMarker::SOS;) {
        IMAGING_TRY(stepOverFill ? m_decoder.ReadMarkerAfterFill(marker) : m_decoder.ReadMarker(marker));
        IMAGING_TRY(ParseSegment(marker));
    }
    return CheckExif();
}

// The tables are checked first, so their failure is reported even if Exif is missing too.
ImageStatus JpegExifReader::CheckExif() const
{
    IMAGING_TRY(m_decoder.CheckQuantTables());
    return Require(m_exifWindow.has_value(), NoExif);
}

void JpegExifReader::Close()
{
    // The directories go before the TIFF stream they use, and that stream before its window.
    Free();
    m_exifTiff.reset();
    m_exifWindow.reset();
    m_decoder.ReleaseScan();
    m_decoder.FreeTables();
    m_useFrameSize = 0;
}

ImageStatus JpegExifReader::ParseSegment(uint16_t marker)
{
    switch (marker) {
    case JpegMarker::APP1:
        return ParseAPP1();
    case JpegMarker::APP2:
        return ParseAPP2();
    default:
        return m_decoder.ParseSegment(marker);
    }
}

ImageStatus JpegExifReader::ParseAPP1()
{
    ByteStream& stream = GetStream();
    // The length counts its own two bytes, so start + length is the next marker: a start of 4 and
    // a length of 100 give 104.
    const uint64_t start = stream.Tell();
    uint16_t length = 0;
    IMAGING_TRY(stream.ReadBigEndian(length));
    if (!m_exifWindow && length >= kShortestExifSegment) {
        char identifier[6];
        IMAGING_TRY(stream.Read(sizeof identifier, identifier));
        // The comparison covers five bytes, the four letters and a NUL; the sixth byte of the
        // identifier may be anything.
        if (std::memcmp(identifier, "Exif", sizeof "Exif") == 0) {
            // The window begins right after the identifier, at the TIFF header, because offsets in
            // the directories count from there. It is set before parsing, so a failed parse relies
            // on the scan's caller to close the reader.
            m_exifWindow.emplace(stream, stream.Tell());
            IMAGING_TRY(Parse(m_exifTiff.emplace(*m_exifWindow), false));
        }
    }
    return stream.SeekWide(start + length);
}

ImageStatus JpegExifReader::ParseAPP2()
{
    ByteStream& stream = GetStream();
    const uint64_t start = stream.Tell();
    uint16_t length = 0;
    IMAGING_TRY(stream.ReadBigEndian(length));
    // A length below 2 would wrap in the subtraction below: 1 would be stored as 65535.
    IMAGING_TRY(
        Require(m_app2Segments.size() < kMaximumApp2Segments && length >= sizeof length, BadArgument));
    m_app2Segments.push_back({stream.Tell(), static_cast<uint16_t>(length - sizeof length)});
    return stream.SeekWide(start + length);
}

ImageStatus JpegExifReader::ReadAPP2Segment(int index, uint8_t* buffer, uint32_t size)
{
    IMAGING_TRY(Require(index >= 0 && static_cast<size_t>(index) < m_app2Segments.size(), BadArgument));
    const App2Segment& segment = m_app2Segments[index];
    IMAGING_TRY(Require(segment.length <= size, BadArgument));

    ByteStream& stream = GetStream();
    // Remembered so that a successful call leaves the stream where it was, for whatever else reads
    // from it.
    const uint32_t position = stream.Tell();
    IMAGING_TRY(stream.Seek(segment.offset));
    IMAGING_TRY(stream.Read(segment.length, buffer));
    return stream.Seek(position);
}

// Widths above 32767 turn negative in the cast: 40000 becomes -25536. GetSize gives the full
// value.
int16_t JpegExifReader::GetWidth() const
{
    return exifIfd ? static_cast<int16_t>(GetSize().width) : kNotParsed;
}

int16_t JpegExifReader::GetHeight() const
{
    return exifIfd ? static_cast<int16_t>(GetSize().height) : kNotParsed;
}

JpegExifReader::Size JpegExifReader::GetSize() const
{
    const Size frame{GetFrameWidth(), GetFrameHeight()};
    const uint32_t width = FindDimension(TiffTag::PixelXDimension).value_or(frame.width);
    const uint32_t height = FindDimension(TiffTag::PixelYDimension).value_or(frame.height);
    // The Exif size is taken as a whole or not at all. In a 640 x 480 frame, 600 x 400 is used,
    // but 600 x 500 gives 640 x 480. A missing dimension is filled from the frame.
    const bool insideFrame = width >= 1 && width <= frame.width && height >= 1 && height <= frame.height;
    if (!insideFrame || m_useFrameSize == 1)
        return frame;
    return {static_cast<uint16_t>(width), static_cast<uint16_t>(height)};
}

int32_t JpegExifReader::GetPixelXDimension() const
{
    return static_cast<int32_t>(FindDimension(TiffTag::PixelXDimension).value_or(UINT32_MAX));
}

int32_t JpegExifReader::GetPixelYDimension() const
{
    return static_cast<int32_t>(FindDimension(TiffTag::PixelYDimension).value_or(UINT32_MAX));
}

std::optional<uint32_t> JpegExifReader::FindDimension(uint16_t tag) const
{
    return exifIfd ? exifIfd->FindInteger(tag) : std::nullopt;
}

// Checks run in sequence and the outputs are filled on the way, so after a failure some may
// already be overwritten. Use them only on Ok.
ImageStatus JpegExifReader::GetYCbCrParameters(std::array<uint8_t, 4>& componentOrder,
                                               LumaCoefficients& coefficients,
                                               ChromaPositioning& positioning) const
{
    IMAGING_TRY(RequireScanned());
    IMAGING_TRY(CheckResolution(*ifd0));

    IMAGING_TRY(Require(ifd0->FindEntry(TiffTag::YCbCrPositioning), TagAbsent));
    IMAGING_TRY(ifd0->GetListed(Ifd0ExifTags, TiffTag::YCbCrPositioning, &positioning));
    IMAGING_TRY(Require(IsValid(positioning), InvalidTagValue));

    IMAGING_TRY(ifd0->GetListed(Ifd0ExifTags, TiffTag::YCbCrCoefficients, coefficients.data()));
    IMAGING_TRY(
        Require(LumaWeights(coefficients).AreUsable() && HaveDenominators(coefficients), InvalidTagValue));

    // Read only to be validated: a black and a white value for each of three components, not
    // handed to the caller.
    std::array<Image_Rational, 6> referenceBlackWhite;
    IMAGING_TRY(ifd0->GetListed(Ifd0ExifTags, TiffTag::ReferenceBlackWhite, referenceBlackWhite.data()));
    IMAGING_TRY(Require(HaveDenominators(referenceBlackWhite), InvalidTagValue));

    return ReadComponentOrder(*exifIfd, componentOrder);
}

/*
 * Walks the marker segments in front of a JPEG file's first scan, and builds new files from them
 * without recoding the picture. JpegLayout::read collects the segments, which the Exif and profile
 * getters then search. In the other direction segmentBytes frames a payload, the Exif and profile
 * functions put their signatures in front, and withSegments joins such segments with the picture's
 * own tables and scans.
 */
#include "simulator/picture/JpegSegments.h"

namespace Simulator {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kStartOfImage = "\xFF\xD8";
// The sv suffix keeps the zero bytes, which a conversion from a plain C string would cut off.
constexpr std::string_view kExifSignature = "Exif\0\0"sv;
constexpr std::string_view kProfileSignature = "ICC_PROFILE\0"sv;
// The signature's 12 bytes, then one for the chunk's number and one for the count.
constexpr std::size_t kProfileHeaderSize = kProfileSignature.size() + 2;
// The 16-bit length field counts its own two bytes, which leaves 65533.
constexpr std::size_t kLargestPayload = 0xFFFF - 2;

constexpr std::uint8_t kMarkerPrefix = 0xFF;
constexpr std::uint8_t kMarkerBaselineFrame = 0xC0;
constexpr std::uint8_t kMarkerStartOfScan = 0xDA;

// Far beyond any real file; without it, a file of nothing but padding would be read byte by byte.
constexpr int kMostSteps = 1 << 16;

// Among 0xC0 to 0xCF, three are tables or reserved (T.81, table B.1).
bool isFrameHeader(std::uint8_t marker)
{
    return (marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

} // namespace

std::optional<ByteReader> JpegSegment::exifBlock() const
{
    if (marker != kMarkerApp1 || !payload.matches(0, kExifSignature))
        return std::nullopt;
    return payload.window(kExifSignature.size(), payload.size() - kExifSignature.size());
}

bool JpegSegment::isColorProfile() const
{
    return marker == kMarkerApp2 && payload.size() > kProfileHeaderSize &&
           payload.matches(0, kProfileSignature);
}

JpegLayout JpegLayout::read(const ByteReader& jpeg)
{
    if (!jpeg.matches(0, kStartOfImage))
        throw DamagedFile("not a JPEG file");

    JpegLayout layout;
    std::uint64_t offset = kStartOfImage.size();
    for (int step = 0; step < kMostSteps && layout.scanOffset == 0; ++step) {
        const std::string head = jpeg.read(offset, 4);
        const auto marker = static_cast<std::uint8_t>(head[1]);
        const std::uint32_t length = decodeNumber(head.substr(2), ByteOrder::Big);
        // With FF FF E1, the first FF is passed over, so that the next step sees the prefix
        // directly in front of its marker.
        if (static_cast<std::uint8_t>(head[0]) != kMarkerPrefix || marker == kMarkerPrefix || marker == 0) {
            ++offset; // Fill bytes, or the stray ones that decoders pass over.
        } else if (marker == kMarkerStartOfScan) {
            // Ends the loop. Zero can stand for "not found", since offsets start at 2.
            layout.scanOffset = offset;
        } else {
            // A length of 16 means 14 bytes of payload, and the next marker 18 bytes after this
            // one.
            const ByteReader payload = jpeg.window(offset + 4, length - 2);
            if (isFrameHeader(marker)) {
                // A frame header holds the sample precision in byte 0, the height in 1 and 2, the
                // width in 3 and 4, and the component count in 5.
                layout.size = {static_cast<int>(payload.number(3, 2)),
                               static_cast<int>(payload.number(1, 2))};
                layout.components = static_cast<int>(payload.number(5, 1));
                layout.isBaseline = marker == kMarkerBaselineFrame;
            }
            layout.segments.push_back({marker, payload});
            offset += 2 + length;
        }
    }
    // The scan is also missing when the steps ran out.
    if (layout.scanOffset == 0 || layout.size.width == 0 || layout.size.height == 0)
        throw DamagedFile("the JPEG file has no picture");
    return layout;
}

std::optional<ByteReader> JpegLayout::exifBlock() const
{
    for (const JpegSegment& segment : segments) {
        if (std::optional<ByteReader> block = segment.exifBlock())
            return block;
    }
    return std::nullopt;
}

Exif JpegLayout::exif() const
{
    const std::optional<ByteReader> block = exifBlock();
    return block ? Exif::parse(ByteReader(block->readAll())) : Exif();
}

std::string JpegLayout::colorProfile() const
{
    std::string profile;
    for (const JpegSegment& segment : segments) {
        if (segment.isColorProfile())
            profile += segment.payload.readAll().substr(kProfileHeaderSize);
    }
    return profile;
}

std::string segmentBytes(std::uint8_t marker, std::string_view payload)
{
    std::string bytes{static_cast<char>(kMarkerPrefix), static_cast<char>(marker)};
    bytes += encodeNumber(static_cast<std::uint32_t>(payload.size() + 2), 2, ByteOrder::Big);
    return bytes.append(payload);
}

std::string exifSegment(std::string_view block)
{
    return segmentBytes(kMarkerApp1, std::string(kExifSignature).append(block));
}

std::string exifSegment(const Exif& exif)
{
    return exifSegment(exif.serializeWithin(kLargestPayload - kExifSignature.size()));
}

// ICC.1, annex B.4: each chunk carries its number and the number of chunks.
std::string colorProfileSegments(std::string_view profile)
{
    constexpr std::size_t kChunkSize = kLargestPayload - kProfileHeaderSize;
    // Rounds up: a profile of 100000 bytes makes two chunks, of 65519 and 34481 bytes. An empty
    // profile makes none, and the result is empty.
    const std::size_t count = (profile.size() + kChunkSize - 1) / kChunkSize;
    std::string segments;
    for (std::size_t index = 0; index < count; ++index) {
        std::string payload(kProfileSignature);
        // Chunk numbers start at 1.
        payload += {static_cast<char>(index + 1), static_cast<char>(count)};
        segments += segmentBytes(kMarkerApp2, payload.append(profile.substr(index * kChunkSize, kChunkSize)));
    }
    return segments;
}

std::string withSegments(std::string_view jpeg, std::string_view segments)
{
    const JpegLayout layout = JpegLayout::read(ByteReader(jpeg));
    std::string result = std::string(kStartOfImage).append(segments);
    // Tables and the frame header must stay, as the scans can't be decoded without them.
    for (const JpegSegment& segment : layout.segments) {
        // APP14 tells a decoder how the components are coded.
        if (!segment.isMetadata() || segment.marker == kMarkerApp14)
            result += segmentBytes(segment.marker, segment.payload.readAll());
    }
    // Everything from the first scan marker on is copied unchanged, later scans included.
    return result.append(jpeg.substr(layout.scanOffset));
}

} // namespace Simulator

/*
 * Wraps a JPEG file in a KDW container and finds it there again. Both directions rely on the same
 * two header fields, the JPEG's offset and length, stored as four-byte big-endian numbers.
 */
#include "simulator/picture/KdwContainer.h"

#include "simulator/picture/JpegSegments.h"

namespace Simulator {
namespace {

constexpr std::string_view kMagic = "KESTRAVOCCD-RAW";
constexpr std::size_t kJpegOffsetField = 84;
constexpr std::size_t kJpegLengthField = 88;
constexpr std::size_t kHeaderSize = 96;
constexpr std::uint16_t kRawSizeRecord = 273;

std::string bigEndian(std::size_t value, std::size_t width)
{
    return encodeNumber(static_cast<std::uint32_t>(value), width, ByteOrder::Big);
}

} // namespace

bool isKdw(const ByteReader& file)
{
    return file.matches(0, kMagic);
}

ByteReader embeddedJpeg(const ByteReader& kdw)
{
    if (!isKdw(kdw))
        throw DamagedFile("not a KDW file");
    return kdw.window(kdw.number(kJpegOffsetField, 4), kdw.number(kJpegLengthField, 4));
}

std::string makeKdw(std::string_view jpeg, std::size_t sensorDataSize)
{
    // Also rejects bytes that aren't a JPEG file with a picture, as read() throws.
    const Size size = JpegLayout::read(ByteReader(jpeg)).size;
    const std::string recordCount = bigEndian(0, 2) + bigEndian(1, 2);
    const std::string directory = recordCount + bigEndian(kRawSizeRecord, 2) + bigEndian(4, 2) +
                                  bigEndian(size.height, 2) + bigEndian(size.width, 2);

    std::string file(kMagic);
    // Pads the magic with zeroes, so that the three numbers appended next fill bytes 84 to 95. The
    // directory's 12 bytes follow at 96, and the JPEG at 108.
    file.resize(kJpegOffsetField);
    file +=
        bigEndian(kHeaderSize + directory.size(), 4) + bigEndian(jpeg.size(), 4) + bigEndian(kHeaderSize, 4);
    file += directory;
    file += jpeg;
    file.append(sensorDataSize, '\0');
    return file;
}

} // namespace Simulator

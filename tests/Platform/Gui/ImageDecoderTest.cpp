/*
 * Feeds pictures encoded in memory, some of them altered byte by byte, to the decoder and checks
 * pixels, sizes, orientation and errors. There are two ways in: decode gives a picture for
 * display, reduced and turned as its options say, while decodeStored keeps the pixels as the file
 * has them and reports the orientation separately. Both ask an isWanted callback as they go and
 * give up with Cancelled once it returns false.
 */
#include "Platform/Gui/ImageDecoder.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Platform;

namespace {

// Red on the left, blue on the right.
QByteArray encode(const char* format, QImage::Format pixels = QImage::Format_RGB32, bool progressive = false,
                  QImageIOHandler::Transformations orientation = {})
{
    // Twice as wide as high and different on either side, so that a turn shows in the size as well
    // as in the colours.
    QImage image(160, 80, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // The temporary painter finishes at the end of this statement, before the image is converted
    // and written.
    QPainter(&image).fillRect(0, 0, 80, 80, Qt::red);

    QBuffer buffer;
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    writer.setTransformation(orientation);
    EXPECT_TRUE(writer.write(image.convertToFormat(pixels))) << format;
    return buffer.data();
}

// Inserts an Exif segment right after the two bytes that start a JPEG. Its length 0x22 is 34: 2
// for the length itself, 6 for the Exif mark, 8 for the TIFF header, 2 for the entry count, 12 for
// the one entry and 4 for the end. The entry sets the orientation (0x0112) to 6, a quarter turn
// clockwise.
QByteArray turnedRight(QByteArray jpeg)
{
    const QByteArray exif = QByteArray::fromHex("ffe1 0022 457869660000 4d4d002a 00000008"
                                                "0001 0112 0003 00000001 00060000 00000000");
    return jpeg.insert(2, exif);
}

QByteArray jpegTurnedRight()
{
    return turnedRight(encode("jpeg"));
}

DecodedImage decode(const QByteArray& bytes, DecodeOptions options = {})
{
    return decodeImage({reinterpret_cast<const std::uint8_t*>(bytes.data()), std::size_t(bytes.size())},
                       options);
}

// A 2 x 2 red TIFF, big-endian, that carries a rating tag and a copyright of photographer and editor.
QByteArray tiffWithRatingAndTwoPartCopyright()
{
    struct Entry {
        std::uint16_t tag, type;
        std::uint32_t count, value;
    };
    constexpr std::uint16_t kShort = 3, kLong = 4, kAscii = 2;
    // The header takes 8 bytes, the entry count 2, the eleven entries 12 each and the closing
    // offset 4, so the bit depths start at 146 and the pixels, 6 bytes later, at 152. A new entry
    // changes both offsets and the count in the header.
    constexpr std::uint32_t kBitsOffset = 8 + 2 + 11 * 12 + 4, kPixelsOffset = kBitsOffset + 6;
    const Entry entries[] = {
        {256, kShort, 1, 2u << 16},    {257, kShort, 1, 2u << 16},     {258, kShort, 3, kBitsOffset},
        {259, kShort, 1, 1u << 16},    {262, kShort, 1, 2u << 16},     {273, kLong, 1, kPixelsOffset},
        {277, kShort, 1, 3u << 16},    {278, kShort, 1, 2u << 16},     {279, kLong, 1, 12},
        {0x4746, kShort, 1, 4u << 16}, {0x8298, kAscii, 4, 0x41004200}};
    // Big-endian mark, the number 42, the first directory at byte 8 and its count of 11 entries.
    QByteArray bytes = QByteArray::fromHex("4d4d002a00000008000b");
    // Writes the most significant byte first: for a size of 2 the shifts are 8 and then 0.
    const auto put = [&bytes](std::uint32_t value, int size) {
        for (int shift = 8 * (size - 1); shift >= 0; shift -= 8)
            bytes.append(char(value >> shift & 0xFF));
    };
    for (const Entry& entry : entries) {
        put(entry.tag, 2);
        put(entry.type, 2);
        put(entry.count, 4);
        put(entry.value, 4);
    }
    // A zero offset says that no further directory follows.
    put(0, 4);
    bytes.append(QByteArray::fromHex("000800080008"));
    for (int pixel = 0; pixel < 4; ++pixel)
        bytes.append(QByteArray::fromHex("ff0000"));
    return bytes;
}

// The bounds are loose because JPEG does not keep colours exactly.
bool isRed(const QImage& image, int x, int y)
{
    return qRed(image.pixel(x, y)) > 200 && qBlue(image.pixel(x, y)) < 50;
}

} // namespace

TEST(ImageDecoder, DecodesEverySupportedKind)
{
    // Baseline and progressive JPEG, then TIFF with 8 and with 16 bits a channel. All must come
    // out in the same 32-bit format.
    for (const QByteArray& bytes : {encode("jpeg"), encode("jpeg", QImage::Format_RGB32, true),
                                    encode("tiff"), encode("tiff", QImage::Format_RGBX64)}) {
        const DecodedImage decoded = decode(bytes);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded.image.size(), QSize(160, 80));
        EXPECT_EQ(decoded.image.format(), QImage::Format_RGB32);
        // Both points lie far from the border at x = 80, where JPEG may blend the colours.
        EXPECT_TRUE(isRed(decoded.image, 10, 40));
        EXPECT_FALSE(isRed(decoded.image, 150, 40));
    }
}

TEST(ImageDecoder, ReducesAndOrientsButNeverEnlarges)
{
    for (const QByteArray& bytes : {jpegTurnedRight(), encode("tiff", QImage::Format_RGB32, false,
                                                              QImageIOHandler::TransformationRotate90)}) {
        const DecodedImage reduced = decode(bytes, {.maxEdge = 40});
        // Turned, the picture is 80 x 160. A longest edge of 40 divides that by 4, which gives 20
        // x 40, while fullSize keeps the turned size before the reduction.
        ASSERT_EQ(reduced.image.size(), QSize(20, 40));
        EXPECT_EQ(reduced.fullSize, QSize(80, 160));
        // The clockwise turn brings the red left half to the top.
        EXPECT_TRUE(isRed(reduced.image, 15, 5));
        EXPECT_FALSE(isRed(reduced.image, 5, 35));
        // A limit of 512 is above the longer edge of 160, so the size stays as it is.
        EXPECT_EQ(decode(bytes, {.maxEdge = 512, .applyOrientation = false}).image.size(), QSize(160, 80));
    }
}

TEST(ImageDecoder, ReportsWhatItCannotDecode)
{
    QByteArray huge = encode("jpeg");
    // After the frame marker come two length bytes and one for the precision, so height and width
    // start 5 bytes in. Both become 0x4000, which is 16384, though the file stays small.
    huge.replace(huge.indexOf("\xFF\xC0") + 5, 4, QByteArray::fromHex("4000 4000"));

    EXPECT_EQ(decode(huge).error, DecodeError::TooLarge);
    EXPECT_EQ(decode({}).error, DecodeError::UnknownFormat);
    EXPECT_EQ(decode(encode("png")).error, DecodeError::UnknownFormat);
    EXPECT_EQ(decode(encode("jpeg").chopped(40)).error, DecodeError::Damaged);
    EXPECT_EQ(decode(encode("tiff").left(2000)).error, DecodeError::Damaged);
    // Missing bytes at the end are damage, but surplus ones after the picture are not.
    EXPECT_TRUE(decode(encode("jpeg") + "padding after the picture"));
}

TEST(ImageDecoder, ReadsValidTiffTagsWithoutWritingToStderr)
{
    // libtiff prints its warnings to stderr unless told otherwise, so the capture has to surround
    // the decode.
    testing::internal::CaptureStderr();
    const DecodedImage decoded = decode(tiffWithRatingAndTwoPartCopyright());
    const std::string printed = testing::internal::GetCapturedStderr();

    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded.image.size(), QSize(2, 2));
    EXPECT_TRUE(isRed(decoded.image, 1, 1));
    EXPECT_EQ(printed, "");
}

TEST(ImageDecoder, StopsQuietlyOnceThePictureIsNoLongerWanted)
{
    // Noise does not compress, so the decoder has to read these bytes in many pieces.
    QImage noise(512, 512, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, qRgb((x * 7919 + y * 104729) % 256, (x * y) % 256, (x ^ y) % 256));
    }
    for (const char* format : {"jpeg", "tiff"}) {
        QBuffer buffer;
        ASSERT_TRUE(QImageWriter(&buffer, format).write(noise));
        int reads = 0;
        // Answers true twice and false from the third question on, so the decode is stopped after
        // it has begun.
        const auto wantedForTwoReads = [&reads] { return ++reads <= 2; };

        testing::internal::CaptureStderr();
        const DecodedImage cancelled = decode(buffer.data(), {.isWanted = wantedForTwoReads});
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << format;
        EXPECT_EQ(cancelled.error, DecodeError::Cancelled) << format;
        EXPECT_TRUE(cancelled.image.isNull()) << format;

        // The same bytes decode when the answer stays true, so the failure above came from the
        // callback and not from the data.
        const DecodedImage wanted = decode(buffer.data(), {.isWanted = [] { return true; }});
        EXPECT_TRUE(wanted) << format;
        EXPECT_EQ(wanted.image.size(), noise.size()) << format;
    }
}

namespace {

// Every pixel a different colour, over a size that is no multiple of the blocks, so that the upsampling of
// the colours at the edges shows.
QImage noise(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y * 5) % 256, (x * 91 ^ y * 53) % 256));
    }
    return image;
}

QByteArray jpegOf(const QImage& image, bool progressive = false)
{
    QBuffer buffer;
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    EXPECT_TRUE(writer.write(image));
    return buffer.data();
}

DecodedImage decodeStored(const QByteArray& bytes, const std::function<bool()>& isWanted = {})
{
    // The view only points into the bytes, which therefore have to outlive the call.
    return decodeStoredImage({reinterpret_cast<const std::uint8_t*>(bytes.data()), std::size_t(bytes.size())},
                             isWanted);
}

} // namespace

TEST(ImageDecoder, StoredJpegHasThePixelsOfTheUsualDecodeInThreeBytes)
{
    // Rows come in bands of 64 from the JPEG decoder, the last one shorter.
    const QImage colors = noise({37, 151});
    const QByteArray turned = turnedRight(jpegOf(colors));
    for (const QByteArray& bytes : {jpegOf(colors), jpegOf(colors, true),
                                    jpegOf(colors.convertToFormat(QImage::Format_Grayscale8)), turned}) {
        QBuffer buffer;
        buffer.setData(bytes);
        QImageReader reader(&buffer);
        // The stored decode does not turn the pixels, so the reference must not be turned either.
        reader.setAutoTransform(false);
        const QImage reference = reader.read().convertToFormat(QImage::Format_RGB32);

        const DecodedImage stored = decodeStored(bytes);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored.image.format(), QImage::Format_RGB888);
        EXPECT_EQ(stored.image.size(), QSize(37, 151));
        EXPECT_EQ(stored.fullSize, QSize(37, 151));
        EXPECT_EQ(stored.image.convertToFormat(QImage::Format_RGB32), reference);

        QImage assembled(stored.image.size(), QImage::Format_RGB888);
        int bands = 0;
        // Here the rows go to the callback band by band, and the result carries no image, only the
        // size and the orientation.
        const DecodedImage read = readStoredImage(
            {reinterpret_cast<const std::uint8_t*>(bytes.data()), std::size_t(bytes.size())}, {},
            [&](const QImage& rows, int top) {
                EXPECT_EQ(rows.format(), QImage::Format_RGB888);
                // The bands must come in order from the top, at 0, 64 and 128.
                EXPECT_EQ(top, 64 * bands++);
                // Copied row by row because QImage pads its lines to four bytes: 37 pixels use 111
                // bytes of 112.
                for (int y = 0; y < rows.height(); ++y)
                    std::copy_n(rows.constScanLine(y), 3 * rows.width(), assembled.scanLine(top + y));
            });
        ASSERT_TRUE(read);
        EXPECT_TRUE(read.image.isNull());
        EXPECT_EQ(read.fullSize, stored.fullSize);
        EXPECT_EQ(read.orientation, stored.orientation);
        EXPECT_EQ(bands, 3);
        EXPECT_EQ(assembled, stored.image);
        EXPECT_EQ(stored.orientation, bytes == turned ? QImageIOHandler::TransformationRotate90
                                                      : QImageIOHandler::TransformationNone);
    }

    // Other pictures keep the depth of the file.
    const DecodedImage deep = decodeStored(encode("tiff", QImage::Format_RGBX64));
    ASSERT_TRUE(deep);
    EXPECT_EQ(deep.image.depth(), 64);
}

TEST(ImageDecoder, StoredJpegReportsDamageAndStopsWhenNoLongerWanted)
{
    // A scan after the first names a component that the frame does not have, which the decoder finds only
    // once it reads the pixels.
    QByteArray damaged = jpegOf(noise({64, 64}), true);
    // The search resumes behind the first scan marker. A progressive file has several scans, and
    // the assertion below catches the -1 of a search that finds none.
    const qsizetype secondScan = damaged.indexOf("\xFF\xDA", damaged.indexOf("\xFF\xDA") + 2);
    ASSERT_GT(secondScan, 0);
    // Marker, length and component count take 5 bytes, so this is the identifier of the scan's
    // first component.
    damaged[secondScan + 5] = 0x77;
    EXPECT_EQ(decodeStored(damaged).error, DecodeError::Damaged);
    EXPECT_EQ(decodeStored(encode("jpeg").chopped(40)).error, DecodeError::Damaged);
    EXPECT_EQ(decodeStored(encode("png")).error, DecodeError::UnknownFormat);

    // It is asked all through the decode, not only before it begins.
    const auto questionsFor = [](const QByteArray& bytes) {
        // Counts the questions while always answering yes, so the decode runs to its end.
        int questions = 0;
        EXPECT_TRUE(decodeStored(bytes, [&questions] { return ++questions > 0; }));
        return questions;
    };
    const QByteArray tall = jpegOf(noise({16, 2048}));
    const int questions = questionsFor(tall);
    // The taller picture must bring more than 8 further questions, which a check made only at the
    // start would not.
    EXPECT_GT(questions, questionsFor(jpegOf(noise({16, 16}))) + 8);
    // Refuses the very first question, one in the middle and the very last. Even the last refusal
    // must leave no image behind.
    for (const int allowed : {0, questions / 2, questions - 1}) {
        int asked = 0;
        const DecodedImage cancelled = decodeStored(tall, [&] { return ++asked <= allowed; });
        EXPECT_EQ(cancelled.error, DecodeError::Cancelled) << allowed;
        EXPECT_TRUE(cancelled.image.isNull());
    }
}

TEST(ImageDecoder, CompressedTiffStopsCleanlyWhereverItIsCancelled)
{
    // In a compressed TIFF the decoder reads each strip into a buffer of its own, and learns from the bytes
    // that it gets how much of that buffer to clear.
    QBuffer buffer;
    QImageWriter writer(&buffer, "tiff");
    writer.setCompression(1);
    ASSERT_TRUE(writer.write(noise({512, 512})));
    // A reference into the buffer, which both lambdas below use, so the buffer must stay alive and
    // unchanged.
    const QByteArray& tiff = buffer.data();

    using Decode = std::function<DecodedImage(const std::function<bool()>&)>;
    const std::pair<const char*, Decode> decodes[] = {
        {"for display", [&tiff](const auto& isWanted) { return decode(tiff, {.isWanted = isWanted}); }},
        {"as stored", [&tiff](const auto& isWanted) { return decodeStored(tiff, isWanted); }},
    };
    for (const auto& [name, decodeWith] : decodes) {
        int questions = 0;
        ASSERT_TRUE(decodeWith([&questions] { return ++questions > 0; })) << name;
        // With more than 8 questions, the three limits below are different numbers and stop the
        // decode at different places.
        ASSERT_GT(questions, 8) << name;
        for (const int allowed : {1, questions / 2, questions - 1}) {
            int asked = 0;
            const DecodedImage cancelled = decodeWith([&] { return ++asked <= allowed; });
            EXPECT_EQ(cancelled.error, DecodeError::Cancelled) << name << allowed;
            EXPECT_TRUE(cancelled.image.isNull()) << name << allowed;
        }
    }
}

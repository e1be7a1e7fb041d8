#include "Platform/Gui/ImageDecoder.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

#include <gtest/gtest.h>

using namespace Platform;

namespace {

// Red on the left, blue on the right.
QByteArray encode(const char* format, QImage::Format pixels = QImage::Format_RGB32, bool progressive = false,
                  QImageIOHandler::Transformations orientation = {})
{
    QImage image(160, 80, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QPainter(&image).fillRect(0, 0, 80, 80, Qt::red);

    QBuffer buffer;
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    writer.setTransformation(orientation);
    EXPECT_TRUE(writer.write(image.convertToFormat(pixels))) << format;
    return buffer.data();
}

QByteArray jpegTurnedRight()
{
    const QByteArray exif = QByteArray::fromHex("ffe1 0022 457869660000 4d4d002a 00000008"
                                                "0001 0112 0003 00000001 00060000 00000000");
    return encode("jpeg").insert(2, exif);
}

DecodedImage decode(const QByteArray& bytes, DecodeOptions options = {})
{
    return decodeImage({reinterpret_cast<const std::uint8_t*>(bytes.data()), std::size_t(bytes.size())},
                       options);
}

bool isRed(const QImage& image, int x, int y)
{
    return qRed(image.pixel(x, y)) > 200 && qBlue(image.pixel(x, y)) < 50;
}

} // namespace

TEST(ImageDecoder, DecodesEverySupportedKind)
{
    for (const QByteArray& bytes : {encode("jpeg"), encode("jpeg", QImage::Format_RGB32, true),
                                    encode("tiff"), encode("tiff", QImage::Format_RGBX64)}) {
        const DecodedImage decoded = decode(bytes);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded.image.size(), QSize(160, 80));
        EXPECT_EQ(decoded.image.format(), QImage::Format_RGB32);
        EXPECT_TRUE(isRed(decoded.image, 10, 40));
        EXPECT_FALSE(isRed(decoded.image, 150, 40));
    }
}

TEST(ImageDecoder, ReducesAndOrientsButNeverEnlarges)
{
    for (const QByteArray& bytes : {jpegTurnedRight(), encode("tiff", QImage::Format_RGB32, false,
                                                              QImageIOHandler::TransformationRotate90)}) {
        const DecodedImage reduced = decode(bytes, {.maxEdge = 40});
        ASSERT_EQ(reduced.image.size(), QSize(20, 40));
        EXPECT_EQ(reduced.fullSize, QSize(80, 160));
        EXPECT_TRUE(isRed(reduced.image, 15, 5));
        EXPECT_FALSE(isRed(reduced.image, 5, 35));
        EXPECT_EQ(decode(bytes, {.maxEdge = 512, .applyOrientation = false}).image.size(), QSize(160, 80));
    }
}

TEST(ImageDecoder, ReportsWhatItCannotDecode)
{
    QByteArray huge = encode("jpeg");
    huge.replace(huge.indexOf("\xFF\xC0") + 5, 4, QByteArray::fromHex("4000 4000"));

    EXPECT_EQ(decode(huge).error, DecodeError::TooLarge);
    EXPECT_EQ(decode({}).error, DecodeError::UnknownFormat);
    EXPECT_EQ(decode(encode("png")).error, DecodeError::UnknownFormat);
    EXPECT_EQ(decode(encode("jpeg").chopped(40)).error, DecodeError::Damaged);
    EXPECT_EQ(decode(encode("tiff").left(2000)).error, DecodeError::Damaged);
    EXPECT_TRUE(decode(encode("jpeg") + "padding after the picture"));
}

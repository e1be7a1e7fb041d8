#include "Views/LeftPain/HIstogramPain/HistogramBitmap.h"

#include "Platform/Gui/ImageDecoder.h"

#include <bit>

namespace {

// Qt's own conversion rounds, which would move half of the samples up a level.
QImage highBytes(const QImage& deep)
{
    QImage shallow(deep.size(), QImage::Format_RGB32);
    const bool isGray = deep.format() == QImage::Format_Grayscale16;
    for (int y = 0; y < shallow.height(); ++y) {
        const auto* source = reinterpret_cast<const std::uint16_t*>(deep.constScanLine(y));
        auto* target = reinterpret_cast<QRgb*>(shallow.scanLine(y));
        for (int x = 0; x < shallow.width(); ++x) {
            const std::uint16_t* pixel = source + (isGray ? x : 4 * x);
            target[x] = isGray ? qRgb(pixel[0] >> 8, pixel[0] >> 8, pixel[0] >> 8)
                               : qRgb(pixel[0] >> 8, pixel[1] >> 8, pixel[2] >> 8);
        }
    }
    return shallow;
}

// One 32-bit word a pixel, not premultiplied.
QImage countable(QImage image)
{
    switch (image.format()) {
    case QImage::Format_RGBA64_Premultiplied:
        return highBytes(std::move(image).convertToFormat(QImage::Format_RGBA64));
    case QImage::Format_RGBX64:
    case QImage::Format_RGBA64:
    case QImage::Format_Grayscale16:
        return highBytes(image);
    case QImage::Format_RGB32:
        return image;
    default:
        return std::move(image).convertToFormat(QImage::Format_ARGB32);
    }
}

} // namespace

std::shared_ptr<const HistogramBitmap> HistogramBitmap::decode(std::span<const std::uint8_t> bytes)
{
    Platform::DecodedImage decoded =
        Platform::decodeImage(bytes, {.applyOrientation = false, .keepFormat = true});
    auto bitmap = std::make_shared<const HistogramBitmap>(std::move(decoded.image), decoded.orientation);
    return bitmap->m_image.isNull() ? nullptr : bitmap;
}

HistogramBitmap::HistogramBitmap(QImage image, QImageIOHandler::Transformations orientation)
    : m_image(countable(std::move(image))), m_orientation(orientation)
{
}

PixelBuffer HistogramBitmap::pixels() const
{
    return {
        .pixels = m_image.constBits(),
        .width = static_cast<std::uint64_t>(m_image.width()),
        .height = static_cast<std::uint64_t>(m_image.height()),
        .bytesPerRow = static_cast<std::uint64_t>(m_image.bytesPerLine()),
        .layout = std::endian::native == std::endian::little ? PixelLayout::BGRX : PixelLayout::XRGB,
    };
}

QSize HistogramBitmap::uprightSize() const
{
    const bool isTurned = m_orientation.testFlag(QImageIOHandler::TransformationRotate90);
    return isTurned ? m_image.size().transposed() : m_image.size();
}

QPoint HistogramBitmap::pixelAt(QPointF position) const
{
    const QSize upright = uprightSize();
    QPoint pixel(static_cast<int>(qBound(0.0, position.x(), upright.width() - 1.0)),
                 static_cast<int>(qBound(0.0, upright.height() - position.y(), upright.height() - 1.0)));

    // The stored image is mirrored, flipped and then turned clockwise; this goes the other way.
    if (m_orientation.testFlag(QImageIOHandler::TransformationRotate90))
        pixel = {pixel.y(), upright.width() - 1 - pixel.x()};
    if (m_orientation.testFlag(QImageIOHandler::TransformationFlip))
        pixel.setY(m_image.height() - 1 - pixel.y());
    if (m_orientation.testFlag(QImageIOHandler::TransformationMirror))
        pixel.setX(m_image.width() - 1 - pixel.x());
    return pixel;
}

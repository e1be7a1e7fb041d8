/*
 * Turns encoded images into 8-bit RGB pixels, or straight into a histogram, and finds the stored
 * pixel under a position. decode() keeps the whole image, while count() wraps each group of rows
 * in a short-lived bitmap, so that both count pixels packed in the same way. The pixels keep their
 * stored orientation; only the upright size and pixelAt() take the turn into account.
 */
#include "Views/LeftPain/HIstogramPain/HistogramBitmap.h"

#include "Platform/Gui/ImageDecoder.h"

#include <algorithm>

namespace {

// Other formats are converted this many rows at a time, so that no second copy of the whole image is made.
constexpr int kBandRows = 64;

// The formats that packHighBytes() can read. The premultiplied 64-bit one is absent because
// packed() converts it first.
bool isDeep(QImage::Format format)
{
    return format == QImage::Format_RGBX64 || format == QImage::Format_RGBA64 ||
           format == QImage::Format_Grayscale16;
}

// The high byte of each 16-bit sample: Qt's own conversion rounds, which would move half of the samples up
// a level.
void packHighBytes(const QImage& deep, int firstRow, QImage& target)
{
    const bool isGray = deep.format() == QImage::Format_Grayscale16;
    for (int y = 0; y < deep.height(); ++y) {
        const auto* source = reinterpret_cast<const std::uint16_t*>(deep.constScanLine(y));
        // A band counts its rows from 0 and the target does not: row 3 of the band that starts at
        // 64 is written to row 67.
        std::uint8_t* pixel = target.scanLine(firstRow + y);
        for (int x = 0; x < deep.width(); ++x, pixel += 3) {
            // Gray has one sample per pixel and the other formats four, so x = 10 starts at sample
            // 10 or 40. The fourth sample is ignored.
            const std::uint16_t* samples = source + (isGray ? x : 4 * x);
            // A sample of 511 gives 1, where rounding would give 2. Gray repeats its one sample in
            // all three channels.
            pixel[0] = static_cast<std::uint8_t>(samples[0] >> 8);
            pixel[1] = static_cast<std::uint8_t>(samples[isGray ? 0 : 1] >> 8);
            pixel[2] = static_cast<std::uint8_t>(samples[isGray ? 0 : 2] >> 8);
        }
    }
}

// Colours that were multiplied by their alpha are divided again.
void packColors(const QImage& colors, int firstRow, QImage& target)
{
    for (int y = 0; y < colors.height(); ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(colors.constScanLine(y));
        // Fetched anew for each row, because QImage pads rows to 4 bytes: 5 pixels take 15 bytes,
        // but the next row starts after 16.
        std::uint8_t* pixel = target.scanLine(firstRow + y);
        for (int x = 0; x < colors.width(); ++x, pixel += 3) {
            pixel[0] = static_cast<std::uint8_t>(qRed(source[x]));
            pixel[1] = static_cast<std::uint8_t>(qGreen(source[x]));
            pixel[2] = static_cast<std::uint8_t>(qBlue(source[x]));
        }
    }
}

QImage packed(QImage image)
{
    // A null image passes through, and decode() later turns it into a null pointer.
    if (image.format() == QImage::Format_RGB888 || image.isNull())
        return image;
    QImage target(image.size(), QImage::Format_RGB888);
    if (target.isNull())
        return target;
    for (int firstRow = 0; firstRow < image.height(); firstRow += kBandRows) {
        // The last band is shorter: 150 rows are taken as 64, 64 and 22.
        QImage band = image.copy(0, firstRow, image.width(), std::min(kBandRows, image.height() - firstRow));
        // The colours are divided by their alpha while still 16 bits deep, before the low bytes
        // are dropped.
        if (band.format() == QImage::Format_RGBA64_Premultiplied)
            band.convertTo(QImage::Format_RGBA64);
        if (isDeep(band.format()))
            packHighBytes(band, firstRow, target);
        else
            packColors(band.convertToFormat(QImage::Format_ARGB32), firstRow, target);
    }
    return target;
}

QSize uprightOf(QSize stored, QImageIOHandler::Transformations orientation)
{
    // Only a quarter turn swaps the sides, so 4000 by 3000 becomes 3000 by 4000. Mirroring and
    // flipping keep the size.
    return orientation.testFlag(QImageIOHandler::TransformationRotate90) ? stored.transposed() : stored;
}

} // namespace

std::shared_ptr<const HistogramBitmap> HistogramBitmap::decode(std::span<const std::uint8_t> bytes,
                                                               const std::function<bool()>& isWanted)
{
    Platform::DecodedImage decoded = Platform::decodeStoredImage(bytes, isWanted);
    auto bitmap = std::make_shared<const HistogramBitmap>(std::move(decoded.image), decoded.orientation);
    return bitmap->m_image.isNull() ? nullptr : bitmap;
}

std::optional<QSize> HistogramBitmap::count(std::span<const std::uint8_t> bytes,
                                            const std::function<bool()>& isWanted,
                                            QLNCtrlHistogram& histogram)
{
    // Counting starts before it is known whether the image can be read. When nullopt is returned,
    // the histogram may hold part of the rows and must not be used.
    histogram.BeginCalc();
    const Platform::DecodedImage decoded =
        Platform::readStoredImage(bytes, isWanted, [&histogram](const QImage& rows, int) {
            // The temporary bitmap, and with it the pixels it lends, lasts until the end of this
            // statement.
            histogram.AddRows(HistogramBitmap(rows).pixels());
        });
    if (!decoded || decoded.fullSize.isEmpty())
        return std::nullopt;
    histogram.EndCalc();
    return uprightOf(decoded.fullSize, decoded.orientation);
}

// Packing here means that m_image is either RGB888 or null, which the fixed layout in pixels()
// relies on.
HistogramBitmap::HistogramBitmap(QImage image, QImageIOHandler::Transformations orientation)
    : m_image(packed(std::move(image))), m_orientation(orientation)
{
}

PixelBuffer HistogramBitmap::pixels() const
{
    // The buffer is borrowed from m_image and may be used only while this bitmap lives. It carries
    // the row length because rows can be padded.
    return {
        .pixels = m_image.constBits(),
        .width = static_cast<std::uint64_t>(m_image.width()),
        .height = static_cast<std::uint64_t>(m_image.height()),
        .bytesPerRow = static_cast<std::uint64_t>(m_image.bytesPerLine()),
        .layout = PixelLayout::RGB,
    };
}

QSize HistogramBitmap::uprightSize() const
{
    return uprightOf(m_image.size(), m_orientation);
}

QPoint HistogramBitmap::pixelAt(QPointF position) const
{
    const QSize upright = uprightSize();
    // Positions count y from the bottom and images from the top. In an image 100 high, y = 100
    // gives row 0, and y = 0 gives 100, which is limited to row 99.
    QPoint pixel(static_cast<int>(qBound(0.0, position.x(), upright.width() - 1.0)),
                 static_cast<int>(qBound(0.0, upright.height() - position.y(), upright.height() - 1.0)));

    // The stored image is mirrored, flipped and then turned clockwise; this goes the other way.
    if (m_orientation.testFlag(QImageIOHandler::TransformationRotate90))
        pixel = {pixel.y(), upright.width() - 1 - pixel.x()};
    // The turn is undone by now, so the stored height and width apply. For a stored image of 4 by
    // 3, upright (0, 0) has become (0, 2) after a quarter turn, and a flip then makes it (0, 0).
    if (m_orientation.testFlag(QImageIOHandler::TransformationFlip))
        pixel.setY(m_image.height() - 1 - pixel.y());
    if (m_orientation.testFlag(QImageIOHandler::TransformationMirror))
        pixel.setX(m_image.width() - 1 - pixel.x());
    return pixel;
}

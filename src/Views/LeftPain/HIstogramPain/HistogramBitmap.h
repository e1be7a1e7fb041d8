#pragma once

#include "Views/LeftPain/HIstogramPain/QLNCtrlHistogram.h"

#include <QImage>
#include <QImageIOHandler>

#include <functional>
#include <memory>
#include <optional>
#include <span>

// A decoded image in the layout that the calculator reads: three bytes a pixel, red first, with the levels
// that the file's own samples have. It stays as the file stores it, since counting needs no turning; the
// pointer is turned instead. Immutable, so any thread may share it.
class HistogramBitmap {
public:
    // Null when the bytes cannot be decoded, or once `isWanted` has answered false.
    static std::shared_ptr<const HistogramBitmap> decode(std::span<const std::uint8_t> bytes,
                                                         const std::function<bool()>& isWanted = {});

    // Counts the image that decode() would give, a band of rows at a time, and keeps none of it. Its upright
    // size; nothing when the bytes cannot be decoded, or once `isWanted` has answered false.
    static std::optional<QSize> count(std::span<const std::uint8_t> bytes,
                                      const std::function<bool()>& isWanted, QLNCtrlHistogram& histogram);

    // Takes a Format_RGB888 image as it is, and converts any other.
    explicit HistogramBitmap(QImage image, QImageIOHandler::Transformations orientation = {});

    PixelBuffer pixels() const;
    QSize uprightSize() const;

    // The stored pixel nearest to a point of the upright image whose y is counted from the bottom.
    QPoint pixelAt(QPointF position) const;

private:
    QImage m_image;
    QImageIOHandler::Transformations m_orientation;
};

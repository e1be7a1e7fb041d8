#pragma once

#include "Views/LeftPain/HIstogramPain/QLNCtrlHistogram.h"

#include <QImage>
#include <QImageIOHandler>

#include <memory>
#include <span>

// A decoded image in a layout that the calculator reads. It stays as the file stores it, since counting
// needs no turning; the pointer is turned instead. Immutable, so any thread may share it.
class HistogramBitmap {
public:
    // Null when the bytes cannot be decoded.
    static std::shared_ptr<const HistogramBitmap> decode(std::span<const std::uint8_t> bytes);

    explicit HistogramBitmap(QImage image, QImageIOHandler::Transformations orientation = {});

    PixelBuffer pixels() const;
    QSize uprightSize() const;

    // The stored pixel nearest to a point of the upright image whose y is counted from the bottom.
    QPoint pixelAt(QPointF position) const;

private:
    QImage m_image;
    QImageIOHandler::Transformations m_orientation;
};

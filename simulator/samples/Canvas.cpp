/*
 * Draws on one image by two routes: QPainter for shapes, in units of the canvas height, and a raw
 * pixel pointer for shaders. Both work in place, so each call sees what earlier calls left. Random
 * numbers come from one seeded generator, so the order of the calls that draw from it is part of
 * the picture.
 */
#include "simulator/samples/Canvas.h"

namespace Simulator::Samples {

Color rgb(QRgb code)
{
    return Color(static_cast<float>(qRed(code)), static_cast<float>(qGreen(code)),
                 static_cast<float>(qBlue(code))) /
           255;
}

QColor paint(Color color, float opacity)
{
    const auto unit = [](float value) { return std::clamp(value, 0.0f, 1.0f); };
    return QColor::fromRgbF(unit(color.x()), unit(color.y()), unit(color.z()), unit(opacity));
}

QLinearGradient gradient(QPointF from, QPointF to, std::initializer_list<QRgb> colors)
{
    QLinearGradient result(from, to);
    double place = 0;
    // Four colours land at 0, 1/3, 2/3 and 1. It takes two or more, as one alone would give 0 / 0.
    for (const QRgb color : colors)
        result.setColorAt(place++ / static_cast<double>(colors.size() - 1), QColor(color));
    return result;
}

// Four bytes a pixel leave no padding between rows, so at() and set() can index the image as one
// array.
Canvas::Canvas(Size size, unsigned seed)
    : m_image(size.width, size.height, QImage::Format_RGB32),
      m_pixels(reinterpret_cast<QRgb*>(m_image.bits())),
      m_columns(size.width),
      m_pixel(1.0f / static_cast<float>(size.height)),
      m_random(seed)
{
    m_image.fill(Qt::black);
    m_painter.begin(&m_image);
    m_painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    m_painter.setPen(Qt::NoPen);
    m_painter.scale(size.height, size.height);
}

float Canvas::random(float low, float high)
{
    // A float holds 24 bits exactly, so the share stays below 1; all 32 could round up to it.
    return mix(low, high, static_cast<float>(m_random() >> 8) / (1 << 24));
}

void Canvas::polygon(const QPolygonF& corners, const QBrush& brush)
{
    m_painter.setBrush(brush);
    m_painter.drawPolygon(corners);
}

void Canvas::ellipse(QPointF centre, double radiusX, double radiusY, const QBrush& brush)
{
    m_painter.setBrush(brush);
    m_painter.drawEllipse(centre, radiusX, radiusY);
}

void Canvas::stroke(QPointF from, QPointF through, QPointF to, double thickness, const QColor& color)
{
    // In pixels: Qt's stroker takes lengths as small as the canvas's own for nothing.
    const double scale = m_image.height();
    QPainterPath path(from * scale);
    path.quadTo(through * scale, to * scale);
    m_painter.save();
    // Cancels the constructor's scale, so that a unit is one pixel until restore().
    m_painter.scale(m_pixel, m_pixel);
    m_painter.strokePath(path, QPen(color, thickness * scale, Qt::SolidLine, Qt::RoundCap));
    m_painter.restore();
}

// Shrinks the picture to 1 / radius rows, 28 for a radius of 0.035, and stretches it again. The
// radius must not pass 0.5: a single row times 3 / 2 is still one row, and the loop would not end.
void Canvas::blur(float radius)
{
    const auto scaled = [](const QImage& image, int height) {
        return image.scaledToHeight(height, Qt::SmoothTransformation);
    };
    // Growing back in steps hides the coarse grid.
    QImage small = scaled(m_image, static_cast<int>(1 / radius));
    while (small.height() * 4 < m_image.height())
        small = scaled(small, small.height() * 3 / 2);
    m_painter.drawImage(QRectF(0, 0, width(), 1), small);
}

Bitmap Canvas::photograph() const
{
    Bitmap bitmap(size());
    for (int row = 0; row < bitmap.height; ++row) {
        for (int column = 0; column < bitmap.width; ++column) {
            const float across = static_cast<float>(column) / static_cast<float>(bitmap.width) - 0.5f;
            const float down = static_cast<float>(row) * m_pixel - 0.5f;
            // A corner keeps 0.85 of its light: 1 - 0.3 * (0.25 + 0.25).
            const Color color = at(column, row) * (255 * (1 - 0.3f * (across * across + down * down)));
            const float grain = 4 * hash(row, column) - 1.5f;
            for (int channel = 0; channel < 3; ++channel) {
                bitmap.pixel(column, row)[channel] =
                    static_cast<std::uint8_t>(std::clamp(color[channel] + grain, 0.0f, 255.0f));
            }
        }
    }
    return bitmap;
}

} // namespace Simulator::Samples

#pragma once

#include "simulator/picture/Bitmap.h"
#include "simulator/samples/Noise.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QVector3D>
#include <random>

namespace Simulator::Samples {

/// Red, green and blue from 0 to 1.
using Color = QVector3D;

Color rgb(QRgb code);
QColor paint(Color color, float opacity = 1);

/// Adds light without ever passing white.
inline Color lighten(Color color, Color light)
{
    return color + light * (Color(1, 1, 1) - color);
}

/// A picture being drawn, with shapes or pixel by pixel. Whatever its size, y runs from 0 at the top to 1 at
/// the bottom and x from 0 to `width()`. It belongs to one thread.
class Canvas {
public:
    Canvas(Size size, unsigned seed);

    Size size() const { return {m_image.width(), m_image.height()}; }
    float width() const { return static_cast<float>(m_image.width()) * m_pixel; }
    float pixel() const { return m_pixel; }
    QPainter& painter() { return m_painter; }

    float random(float low = 0, float high = 1);

    Color at(int column, int row) const;
    void set(int column, int row, Color color);

    /// Replaces each colour between two heights by shader(x, y, colour).
    template <typename Shader>
    void shade(float top, float bottom, const Shader& shader)
    {
        const int last = std::min(m_image.height(), static_cast<int>(std::ceil(bottom / m_pixel)));
        for (int row = std::max(0, static_cast<int>(top / m_pixel)); row < last; ++row) {
            for (int column = 0, columns = m_image.width(); column < columns; ++column) {
                set(column, row,
                    shader(static_cast<float>(column) * m_pixel, static_cast<float>(row) * m_pixel,
                           at(column, row)));
            }
        }
    }

    void fill(const QPainterPath& path, const QBrush& brush) { m_painter.fillPath(path, brush); }
    void fill(const QRectF& box, const QBrush& brush) { m_painter.fillRect(box, brush); }
    void polygon(const QPolygonF& corners, const QBrush& brush);
    void ellipse(QPointF centre, double radiusX, double radiusY, const QBrush& brush);
    void disc(QPointF centre, double radius, const QBrush& brush) { ellipse(centre, radius, radius, brush); }
    void stroke(QPointF from, QPointF through, QPointF to, double thickness, const QColor& color);

    /// Puts all that is drawn so far out of focus.
    void blur(float radius);

    /// The picture as a lens and a sensor would leave it: darker corners and a trace of noise.
    Bitmap photograph() const;

private:
    QImage m_image;
    QRgb* m_pixels;
    std::size_t m_columns;
    float m_pixel;
    QPainter m_painter;
    std::mt19937 m_random;
};

QLinearGradient gradient(QPointF from, QPointF to, std::initializer_list<QRgb> colors);

inline Color Canvas::at(int column, int row) const
{
    const QRgb code = m_pixels[row * m_columns + column];
    return Color(static_cast<float>(qRed(code)), static_cast<float>(qGreen(code)),
                 static_cast<float>(qBlue(code))) *
           (1.0f / 255);
}

// Rounding at random keeps bands out of the skies.
inline void Canvas::set(int column, int row, Color color)
{
    const float dither = 0.01f + 0.98f * hash(column, row);
    const auto level = [&](float value) {
        return std::clamp(static_cast<int>(value * 255 + dither), 0, 255);
    };
    m_pixels[row * m_columns + column] = qRgb(level(color.x()), level(color.y()), level(color.z()));
}

} // namespace Simulator::Samples

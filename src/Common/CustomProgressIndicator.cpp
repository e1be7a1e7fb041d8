/*
 * Paints a rounded track and, over its left part, a bar in proportion to the value; both setters
 * just store a number and schedule a repaint.
 */
#include "Common/CustomProgressIndicator.h"

#include <QPainter>

#include <cmath>

namespace {

constexpr QSize kPreferredSize(160, 16);
constexpr QMarginsF kTrackInset(2.0, 4.0, 2.0, 4.0);
constexpr QColor kTrackColor(93, 93, 93);
constexpr QColor kBarColor(17, 108, 214);

void fillRounded(QPainter& painter, const QRectF& rect, const QColor& color)
{
    // A radius of half the height makes the ends semicircles.
    painter.setBrush(color);
    painter.drawRoundedRect(rect, rect.height() / 2, rect.height() / 2);
}

} // namespace

CustomProgressIndicator::CustomProgressIndicator(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CustomProgressIndicator::setDoubleValue(double value)
{
    m_value = value;
    update();
}

void CustomProgressIndicator::setMaxValue(double maximum)
{
    m_maximum = maximum;
    update();
}

QSize CustomProgressIndicator::sizeHint() const
{
    return kPreferredSize;
}

void CustomProgressIndicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    QRectF area = QRectF(rect()) - kTrackInset;
    fillRounded(painter, area, kTrackColor);
    // Leaves the bare track, and keeps a zero maximum out of the division below.
    if (m_maximum <= 0.0 || m_value <= 0.0)
        return;
    // On a track 156 wide, 33 of 100 gives 51.48, floored to 51. A value above the maximum fills
    // the track and no more.
    area.setWidth(std::floor(std::min(m_value / m_maximum, 1.0) * area.width()));
    fillRounded(painter, area, kBarColor);
}

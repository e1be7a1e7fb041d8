/*
 * Fills the widget with a horizontal ramp whose end follows the current width.
 */
#include "Common/GradientView.h"

#include <QPainter>

void GradientView::paintEvent(QPaintEvent*)
{
    QLinearGradient gradient(0, 0, width(), 0);
    gradient.setColorAt(0.0, Qt::black);
    gradient.setColorAt(1.0, Qt::white);
    QPainter(this).fillRect(rect(), gradient);
}

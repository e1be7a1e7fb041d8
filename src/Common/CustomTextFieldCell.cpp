/*
 * Draws a label's text on one line, cut to the width it has at that moment. The same cut text
 * decides whether a tooltip is due, so the two agree.
 */
#include "Common/CustomTextFieldCell.h"

#include "Platform/Gui/FileNames.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

CustomTextFieldCell::CustomTextFieldCell(QWidget* parent, Qt::TextElideMode elideMode)
    : QLabel(parent), m_elideMode(elideMode)
{
    setTextFormat(Qt::PlainText);
    // Ignored keeps the text's own width out of the layout's sums.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

QSize CustomTextFieldCell::minimumSizeHint() const
{
    return {0, QLabel::minimumSizeHint().height()};
}

bool CustomTextFieldCell::event(QEvent* event)
{
    // The base class answers when the owner set a tooltip or nothing was cut.
    if (event->type() != QEvent::ToolTip || !toolTip().isEmpty() || shownText() == text())
        return QLabel::event(event);
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), Platform::plainToolTip(text()), this);
    return true;
}

void CustomTextFieldCell::paintEvent(QPaintEvent*)
{
    QPainter(this).drawText(contentsRect(), static_cast<int>(alignment()) | Qt::TextSingleLine, shownText());
}

QString CustomTextFieldCell::shownText() const
{
    return fontMetrics().elidedText(text(), m_elideMode, contentsRect().width());
}

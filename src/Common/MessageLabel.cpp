/*
 * Wraps text with its own QTextLayout instead of QLabel's. Measuring and painting share layOut, so
 * the height reserved for a width fits the lines drawn at it.
 */
#include "Common/MessageLabel.h"

#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace {

// Returns the height of the lines.
int layOut(QTextLayout& layout, const QLabel& label, int width)
{
    QTextOption option(label.alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // QTextLayout takes a single paragraph and breaks a line at this separator, not at a newline.
    layout.setText(label.text().replace('\n', QChar::LineSeparator));
    layout.setFont(label.font());
    layout.setTextOption(option);

    qreal height = 0.0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition({0.0, height});
        height += line.height();
    }
    layout.endLayout();
    // Rounded up so that the last line is not clipped: three lines of 15.5 give 46.5, hence 47.
    return static_cast<int>(std::ceil(height));
}

} // namespace

MessageLabel::MessageLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

int MessageLabel::heightForWidth(int width) const
{
    if (text().isEmpty())
        return 0;
    const QMargins margins = contentsMargins();
    QTextLayout layout;
    return layOut(layout, *this, width - margins.left() - margins.right()) + margins.top() + margins.bottom();
}

QSize MessageLabel::sizeHint() const
{
    return minimumSizeHint();
}

QSize MessageLabel::minimumSizeHint() const
{
    // One line high and almost no width; heightForWidth supplies the real height once the width is
    // known.
    return {1, text().isEmpty() ? 0 : fontMetrics().height()};
}

void MessageLabel::paintEvent(QPaintEvent*)
{
    QTextLayout layout;
    layOut(layout, *this, contentsRect().width());
    QPainter painter(this);
    layout.draw(&painter, contentsRect().topLeft());
}

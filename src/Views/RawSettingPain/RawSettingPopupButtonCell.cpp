/*
 * Paints a settings row's value as a rounded button with elided text, and adds an arrow when the
 * row can be edited. The same margins serve the painting and widthForText, so a column sized by
 * the latter shows its text whole.
 */
#include "Views/RawSettingPain/RawSettingPopupButtonCell.h"

#include "Platform/Gui/Pictures.h"
#include "Platform/Gui/Theme.h"

#include <QPainter>

namespace {

using Platform::Colors::gray;

constexpr QColor kDisabledTitle = gray(35);
constexpr QColor kButton = gray(70);
constexpr QColor kButtonUnderPointer = gray(56);
constexpr QColor kDisabledButton = gray(110);
constexpr QMargins kButtonMargins(0, 2, 4, 2);
constexpr int kCornerRadius = 3;
constexpr int kTextIndent = 4;
constexpr int kArrowSize = 14;
// What the arrow leaves of the button at its right.
constexpr int kArrowMargin = 2;

} // namespace

int RawSettingPopupButtonCell::widthForText(int textWidth)
{
    // A text 50 wide needs 0 + 4 + 50 + 14 + 2 + 4 = 74; paint takes the same amounts off again
    // and is left with 50.
    return kButtonMargins.left() + kTextIndent + textWidth + kArrowSize + kArrowMargin +
           kButtonMargins.right();
}

void RawSettingPopupButtonCell::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    const bool isEnabled =
        option.state.testFlag(QStyle::State_Enabled) && index.data(kIsEditableRole).toBool();
    const QRect button = option.rect - kButtonMargins;

    QColor fill = kDisabledButton;
    if (isEnabled)
        fill = option.state.testFlag(QStyle::State_MouseOver) ? kButtonUnderPointer : kButton;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Without a selection the outline has the colour of the fill and so does not show.
    painter->setPen(option.state.testFlag(QStyle::State_Selected) ? Platform::Colors::kAccent : fill);
    painter->setBrush(fill);
    // The pen is centred on the path, so the half-pixel inset keeps the outline on whole pixels
    // inside the button.
    painter->drawRoundedRect(QRectF(button).adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius, kCornerRadius);

    const QRect text = button.adjusted(kTextIndent, 0, -kArrowSize - kArrowMargin, 0);
    painter->setPen(isEnabled ? QColor(Qt::white) : kDisabledTitle);
    painter->setFont(option.font);
    painter->drawText(text, Qt::AlignVCenter,
                      option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, text.width()));

    if (isEnabled) {
        // QRect::right() is the last column of the text, so the arrow starts one further on.
        painter->drawPixmap(text.right() + 1, button.top() + (button.height() - kArrowSize) / 2,
                            Platform::picture("popup_arrow", {kArrowSize, kArrowSize},
                                              painter->device()->devicePixelRatioF()));
    }
    painter->restore();
}

/*
 * Paints a tool button without the style's help: a rounded background when it is pressed, checked
 * or highlighted, then the icon on top. Both are worked out afresh from the button's state at
 * every paint.
 */
#include "Common/IconButton.h"

#include "Platform/Gui/Pictures.h"
#include "Platform/Gui/Text.h"

#include <QPainter>

namespace {

constexpr QSize kIconSize(20, 20);
constexpr QSize kPadding(8, 8);
constexpr qreal kCornerRadius = 4.0;
constexpr QColor kSunkenColor(0, 0, 0, 90);
constexpr QColor kHoverColor(255, 255, 255, 36);

} // namespace

IconButton::IconButton(std::string_view pictureName, std::string_view toolTipKey, QWidget* parent)
    : QToolButton(parent)
{
    // Makes Qt repaint as the pointer enters or leaves, which the underMouse test in paintEvent
    // relies on.
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus);
    setIconSize(kIconSize);
    setPicture(pictureName);
    setToolTipKey(toolTipKey);
}

void IconButton::setPicture(std::string_view pictureName)
{
    setIcon(Platform::icon(pictureName));
}

void IconButton::setToolTipKey(std::string_view toolTipKey)
{
    setToolTip(Platform::text(toolTipKey));
    setAccessibleName(toolTip());
}

QSize IconButton::sizeHint() const
{
    return iconSize() + kPadding;
}

void IconButton::paintEvent(QPaintEvent*)
{
    // The window carries this attribute once the focus was moved by key, so focus gained otherwise
    // shows no highlight.
    const bool hasKeyboardFocus = hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange);
    const bool isHighlighted = isEnabled() && (underMouse() || hasKeyboardFocus);
    const bool isSunken = isDown() || isChecked();

    QPainter painter(this);
    if (isSunken || isHighlighted) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // Pressed or checked wins over hover.
        painter.setBrush(isSunken ? kSunkenColor : kHoverColor);
        painter.drawRoundedRect(rect(), kCornerRadius, kCornerRadius);
    }

    // A button smaller than the icon shrinks the icon instead of cutting it off.
    QRect iconRect(QPoint(), iconSize().boundedTo(size()));
    iconRect.moveCenter(rect().center());
    const QIcon::Mode enabledMode = isHighlighted ? QIcon::Active : QIcon::Normal;
    icon().paint(&painter, iconRect, Qt::AlignCenter, isEnabled() ? enabledMode : QIcon::Disabled,
                 isChecked() ? QIcon::On : QIcon::Off);
}

#include "Platform/Gui/Theme.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QToolTip>
#include <QWidget>

namespace Platform {
namespace {

// Fusion draws a button's focus and a menu's separators in dark shades, which a dark palette swallows.
class DarkStyle final : public QProxyStyle {
public:
    DarkStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

    // Fusion highlights no title of a menu bar that has taken the keys for its arrows, as it would after
    // Alt alone or after Escape has closed one of its menus: the keys would go there unseen. So a menu bar
    // never takes them, and the window keeps them.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        // In a dialog Return acts on the focus, so there it shows before any key was pressed.
        if (element == CE_PushButton && option->state.testFlag(State_HasFocus) && widget &&
            widget->window()->windowType() == Qt::Dialog)
            drawFocusRing(option->rect, *painter);

        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuItem && item && item->menuItemType == QStyleOptionMenuItem::Separator &&
            item->text.isEmpty())
            drawSeparator(item->rect, *painter);
    }

private:
    static constexpr int kSeparatorInset = 5;
    static constexpr qreal kRingRadius = 2.0;

    static void drawFocusRing(const QRect& button, QPainter& painter)
    {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Colors::kAccent);
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(button).adjusted(0.5, 0.5, -0.5, -0.5), kRingRadius, kRingRadius);
        painter.restore();
    }

    static void drawSeparator(const QRect& row, QPainter& painter)
    {
        painter.fillRect(row.x() + kSeparatorInset, row.center().y(), row.width() - 2 * kSeparatorInset, 1,
                         Colors::gray(75));
    }
};

} // namespace

QPalette darkPalette()
{
    using namespace Colors;

    QPalette palette(gray(64), kWindow);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, kText);
        palette.setColor(QPalette::Disabled, role, kDisabledText);
    }
    palette.setColor(QPalette::Base, gray(34));
    palette.setColor(QPalette::AlternateBase, gray(40));
    palette.setColor(QPalette::PlaceholderText, kDisabledText);
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::Highlight, kSelection);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, kAccent);
    palette.setColor(QPalette::LinkVisited, kAccent);
    palette.setColor(QPalette::ToolTipBase, gray(90));
    palette.setColor(QPalette::ToolTipText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, gray(80));
    // Fusion embosses disabled text in this colour, which only blurs it on a dark ground.
    palette.setColor(QPalette::Disabled, QPalette::Light, kWindow);
    return palette;
}

void applyDarkTheme()
{
    QApplication::setStyle(new DarkStyle);
    QApplication::setPalette(darkPalette());
    QToolTip::setPalette(darkPalette());
}

} // namespace Platform

#include "Platform/Gui/Theme.h"

#include <QApplication>
#include <QToolTip>

namespace Platform {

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
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(darkPalette());
    QToolTip::setPalette(darkPalette());
}

} // namespace Platform

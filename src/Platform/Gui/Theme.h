#pragma once

#include <QColor>
#include <QPalette>

namespace Platform {

namespace Colors {

constexpr QColor gray(int level)
{
    return QColor(level, level, level);
}

// Marks the active item or area.
constexpr QColor kAccent(31, 235, 204);
constexpr QColor kText = gray(230);
constexpr QColor kDisabledText = gray(150);
constexpr QColor kWindow = gray(45);
constexpr QColor kSelection(22, 128, 114);
constexpr QColor kWarning(255, 69, 58);

} // namespace Colors

QPalette darkPalette();

// Gives the running application the Fusion style and the dark palette. Main thread, before any window.
void applyDarkTheme();

} // namespace Platform

#pragma once

#include <QRect>

class QWidget;
struct PreferenceLayout;

// The main window's place on the screens, as the layout record keeps it: with the origin at the lower left
// of the main screen. Main thread.
namespace WindowFrame {

bool isFirstStart(const PreferenceLayout& layout);

// Before the window is shown.
void restore(QWidget& window, const PreferenceLayout& layout);
void store(const QWidget& window, PreferenceLayout& layout);

} // namespace WindowFrame

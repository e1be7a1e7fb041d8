#pragma once

#include <QRect>

class QWidget;
struct PreferenceLayout;

// The main window's place on the screens, as the layout record keeps it: with the origin at the lower left
// of the main screen. The desktop tells the size of its title bar only once the window is shown, so the
// record keeps the frame's corner, title bar included, with the content's size; and for the frame that a
// zoomed or full-screen window goes back to, where Qt keeps only the content, the content. Main thread.
namespace WindowFrame {

bool isFirstStart(const PreferenceLayout& layout);

// Before the window is shown.
void restore(QWidget& window, const PreferenceLayout& layout);
void store(const QWidget& window, PreferenceLayout& layout);

} // namespace WindowFrame

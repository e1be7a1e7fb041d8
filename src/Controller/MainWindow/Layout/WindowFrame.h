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

// Into full screen, or out of it to the frame that the window had before, zoomed or not. One that had the
// whole screen for its frame, as a window that opened in full screen has, comes out zoomed.
void toggleFullScreen(QWidget& window);

} // namespace WindowFrame

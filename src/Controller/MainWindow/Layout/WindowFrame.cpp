#include "Controller/MainWindow/Layout/WindowFrame.h"

#include "Common/UIUtility.h"
#include "QLN/PreferenceLayout.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace WindowFrame {

namespace {

// Beyond any screen, yet far from overflowing a sum.
constexpr std::int64_t kLargestCoordinate = 1'000'000;

constexpr double kFirstShareOfScreen = 0.85;

// Its own inverse.
QRect flipped(const QRect& frame)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return {frame.x(), screen.y() + screen.height() - frame.y() - frame.height(), frame.width(),
            frame.height()};
}

QRect storedFrame(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height)
{
    const auto bounded = [](std::int64_t value) {
        return static_cast<int>(std::clamp(value, -kLargestCoordinate, kLargestCoordinate));
    };
    return flipped({bounded(x), bounded(y), bounded(width), bounded(height)});
}

QRect firstFrame(QSize least)
{
    const QRect visible = QGuiApplication::primaryScreen()->availableGeometry();
    QRect frame(QPoint(), (visible.size() * kFirstShareOfScreen).expandedTo(least));
    frame.moveCenter(visible.center());
    return frame;
}

const QScreen& screenFor(const QRect& frame)
{
    const QScreen* screen = QGuiApplication::screenAt(frame.topLeft());
    return screen ? *screen : *QGuiApplication::primaryScreen();
}

} // namespace

// The record's default frame is narrower than the three columns, so no window has ever stored it.
bool isFirstStart(const PreferenceLayout& layout)
{
    const PreferenceLayout defaults;
    return layout.WindowSizeWidth.get() == defaults.WindowSizeWidth.get() &&
           layout.WindowSizeHeight.get() == defaults.WindowSizeHeight.get();
}

void restore(QWidget& window, const PreferenceLayout& layout)
{
    // A zoomed or full-screen window keeps apart the frame that it goes back to.
    const bool hasUserFrame = layout.WindowZoomed || layout.WindowMaximized;
    QRect frame = hasUserFrame ? storedFrame(layout.UserFrameWindowPosX, layout.UserFrameWindowPosY,
                                             layout.UserFrameWindowWidth, layout.UserFrameWindowHeight)
                               : storedFrame(layout.WindowPositionX, layout.WindowPositionY,
                                             layout.WindowSizeWidth, layout.WindowSizeHeight);
    frame.setSize(frame.size().expandedTo(window.minimumSizeHint()));
    if (isFirstStart(layout))
        frame = firstFrame(frame.size());
    window.setGeometry(UIUtility::clampedInto(frame, screenFor(frame).availableGeometry()));
    Qt::WindowStates state;
    state.setFlag(Qt::WindowMaximized, layout.WindowZoomed);
    state.setFlag(Qt::WindowFullScreen, layout.WindowMaximized);
    window.setWindowState(state);
}

void store(const QWidget& window, PreferenceLayout& layout)
{
    const QRect frame = flipped(window.geometry());
    layout.WindowPositionX = frame.x();
    layout.WindowPositionY = frame.y();
    layout.WindowSizeWidth = frame.width();
    layout.WindowSizeHeight = frame.height();
    layout.WindowMaximized = window.isFullScreen();
    layout.WindowZoomed = window.isMaximized();

    if ((window.isMaximized() || window.isFullScreen()) && window.normalGeometry().isValid()) {
        const QRect userFrame = flipped(window.normalGeometry());
        layout.UserFrameWindowPosX = userFrame.x();
        layout.UserFrameWindowPosY = userFrame.y();
        layout.UserFrameWindowWidth = userFrame.width();
        layout.UserFrameWindowHeight = userFrame.height();
    }
}

} // namespace WindowFrame

#include "Controller/MainWindow/Layout/WindowFrame.h"

#include "Common/UIUtility.h"
#include "QLN/PreferenceLayout.h"

#include <QEvent>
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

// The desktop frames a window once it is shown, and only then tells how large the title bar and the borders
// are: the window moves by them. Once the frame is known, the whole of it is brought into the visible area,
// title bar first. Later moves are the user's, or the desktop's on a change of state, which it places itself.
class FitWhenFramed final : public QObject {
public:
    explicit FitWhenFramed(QWidget& window) : QObject(&window), m_window(window)
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        // The geometry of a window that is being shown settles after the event.
        if (event->type() == QEvent::Show)
            QMetaObject::invokeMethod(
                this, [this] { fitOnceFramed(); }, Qt::QueuedConnection);
        else if (event->type() == QEvent::Move)
            fitOnceFramed();
        return false;
    }

private:
    void fitOnceFramed()
    {
        const bool isNormal = m_window.windowState() == Qt::WindowNoState;
        if (!m_window.isVisible() || (isNormal && m_window.frameGeometry() == m_window.geometry()))
            return;
        m_window.removeEventFilter(this);
        deleteLater();
        const QRect frame = m_window.frameGeometry();
        const QRect visible = screenFor(frame).availableGeometry();
        if (isNormal && !visible.contains(frame))
            m_window.move(UIUtility::clampedInto(frame, visible).topLeft());
    }

    QWidget& m_window;
};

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
    const QRect placed = UIUtility::clampedInto(frame, screenFor(frame).availableGeometry());
    if (hasUserFrame) {
        window.setGeometry(placed);
    } else {
        // Before the window is shown, a move places its frame: the desktop puts the title bar below this
        // corner, and so on the screen.
        window.resize(placed.size());
        window.move(placed.topLeft());
        new FitWhenFramed(window);
    }
    Qt::WindowStates state;
    state.setFlag(Qt::WindowMaximized, layout.WindowZoomed);
    state.setFlag(Qt::WindowFullScreen, layout.WindowMaximized);
    window.setWindowState(state);
}

void store(const QWidget& window, PreferenceLayout& layout)
{
    const QRect frame = flipped({window.pos(), window.size()});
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

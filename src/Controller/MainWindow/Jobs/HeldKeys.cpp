#include "Controller/MainWindow/Jobs/HeldKeys.h"

#include "Common/AppShell.h"
#include "Controller/MainWindow/BusyIndicator.h"
#include "Controller/MainWindow/MainWindow.h"
#include "Controller/MainWindow/WindowContext.h"

#include <QApplication>

#include <utility>

HeldKeys::HeldKeys(WindowContext& context) : m_context(context)
{
    qApp->installEventFilter(this);
}

HeldKeys::~HeldKeys()
{
    qApp->removeEventFilter(this);
}

bool HeldKeys::isHolding()
{
    return AppShell::shared().getProcessingStatus() == ProcessingStatus::Rating;
}

// The rating digits and Delete are shortcuts of the menus. Qt finds a shortcut only for the active window,
// and passes over a command that the menus have disabled, as they do while anything is written. So a key is
// given once the end of the write has been applied in full: the window enabled and active again, and the
// menus looked at anew.
bool HeldKeys::canGive() const
{
    return !isHolding() && m_context.busy->isMainWindowEnabled() && m_context.window.isActiveWindow();
}

// The progress window that closes at the end of a write may leave no window of the program active, and the
// window system then gives the activation back to none. The keys were typed at this program a moment ago.
bool HeldKeys::isReadyToGive() const
{
    if (!isHolding() && !QApplication::activeWindow())
        m_context.window.activateWindow();
    return canGive();
}

// A key goes to the window that is active, which during a write may be the progress window of several held
// ratings, for the moment that it shows; such a key was meant for the files too. A question that waits for an
// answer takes its own keys.
bool HeldKeys::isForMainWindow(const QObject& watched) const
{
    if (!watched.isWidgetType())
        return false;
    const QWidget* window = static_cast<const QWidget&>(watched).window();
    return window == &m_context.window ||
           (isHolding() && !QApplication::activeModalWidget() && window->isVisible());
}

// Qt announces a press with a ShortcutOverride event before it looks for a shortcut. Claimed here, no
// shortcut acts, and the press itself follows to be held.
bool HeldKeys::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::WindowActivate && watched == &m_context.window && !m_keys.empty())
        m_context.tasks.reconsiderWaitingTasks();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    if (!isForMainWindow(*watched))
        return false;
    // What was held comes first, also when the write has just ended and it is still to be given.
    if (m_isGiving || (!isHolding() && m_keys.empty()))
        return false;

    event->accept();
    if (type != QEvent::ShortcutOverride) {
        m_keys.push_back(Platform::KeyStroke::of(*static_cast<QKeyEvent*>(event)));
        giveWhenFree();
    }
    return true;
}

void HeldKeys::giveWhenFree()
{
    if (std::exchange(m_isGiveWaiting, true))
        return;
    m_context.tasks.runWhen([this] { return isReadyToGive(); },
                            [this] {
                                m_isGiveWaiting = false;
                                give();
                            });
}

// A key given here may start another rating, which holds the keys after it in turn.
void HeldKeys::give()
{
    AppShell::shared().updateMenuState();
    while (!m_keys.empty() && canGive()) {
        const Platform::KeyStroke stroke = m_keys.front();
        m_keys.pop_front();
        // The window's own focus, also when another window, such as a progress window, is still active.
        QWidget* focus = m_context.window.focusWidget();
        QWidget& target = focus ? *focus : m_context.window;
        m_isGiving = true;
        Platform::deliverKey(target, stroke);
        m_isGiving = false;
    }
    if (!m_keys.empty())
        giveWhenFree();
}

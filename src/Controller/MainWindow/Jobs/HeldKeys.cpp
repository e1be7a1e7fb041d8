#include "Controller/MainWindow/Jobs/HeldKeys.h"

#include "Common/AppShell.h"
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

// Qt announces a press with a ShortcutOverride event before it looks for a shortcut. Claimed here, no
// shortcut acts, and the press itself follows to be held.
bool HeldKeys::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != &m_context.window)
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
    m_context.tasks.runWhen([] { return !isHolding(); },
                            [this] {
                                m_isGiveWaiting = false;
                                give();
                            });
}

// A key given here may start another rating, which holds the keys after it in turn.
void HeldKeys::give()
{
    while (!m_keys.empty() && !isHolding()) {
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

/*
 * Filters the events of the whole application and takes Return and Escape in two stages: a
 * shortcut override is accepted so that the key comes back as a press, and the press then goes to
 * its handler. Return always travels on, while the answer of Escape's handler decides whether that
 * key does.
 */
#include "Views/PreviewPain/Crop/CropKeyMonitor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

CropKeyMonitor::CropKeyMonitor(const QWidget& view, Handlers handlers)
    : m_view(view), m_handlers(std::move(handlers))
{
}

void CropKeyMonitor::addEventMonitor()
{
    qApp->installEventFilter(this);
}

void CropKeyMonitor::removeEventMonitor()
{
    qApp->removeEventFilter(this);
}

bool CropKeyMonitor::eventFilter(QObject* receiver, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    const auto* widget = qobject_cast<QWidget*>(receiver);
    // This cast relies on the test of the type above, as both types let through are delivered as
    // QKeyEvent.
    const auto& key = static_cast<QKeyEvent&>(*event);
    if (!widget || widget->window() != m_view.window() || key.isAutoRepeat())
        return false;
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return false;

    const bool isReturn = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    if (!isReturn && key.key() != Qt::Key_Escape)
        return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // Makes it arrive as a key press, even if it is some command's shortcut.
        event->accept();
        return true;
    }
    if (!isReturn)
        return m_handlers.didPressEscape();
    m_handlers.didPressReturn();
    return false;
}

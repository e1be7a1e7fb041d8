#include "Platform/Gui/KeyDelivery.h"

#include <QApplication>
#include <QWidget>

// Qt's own step between a key from the window system and its delivery: it announces the key with a
// ShortcutOverride event and, unless a widget claims it, lets the shortcut map act on it. True when a
// shortcut took the key. Exported by Qt Gui for its test library, and stable since Qt 5.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

namespace Platform {

KeyStroke KeyStroke::of(const QKeyEvent& event)
{
    return {event.type(), event.key(), event.modifiers(), event.text(), event.isAutoRepeat()};
}

void deliverKey(QWidget& target, const KeyStroke& stroke)
{
    if (stroke.type == QEvent::KeyPress &&
        qt_sendShortcutOverrideEvent(&target, 0, stroke.key, stroke.modifiers, stroke.text,
                                     stroke.isAutoRepeat, 1))
        return;
    QKeyEvent event(stroke.type, stroke.key, stroke.modifiers, stroke.text, stroke.isAutoRepeat);
    QApplication::sendEvent(&target, &event);
}

} // namespace Platform

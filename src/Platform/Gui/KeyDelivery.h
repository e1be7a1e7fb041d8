#pragma once

#include <QKeyEvent>

class QWidget;

namespace Platform {

// A key as the window system gave it, kept to be given again later.
struct KeyStroke {
    QEvent::Type type = QEvent::KeyPress;
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;
    bool isAutoRepeat = false;

    static KeyStroke of(const QKeyEvent& event);
};

// Gives the key to the widget as the window system would: a press goes to the shortcuts first, which a
// widget that takes the key, such as a text field, may keep for itself, and to the widget when none takes
// it. Main thread.
void deliverKey(QWidget& target, const KeyStroke& stroke);

} // namespace Platform

#pragma once

#include <QObject>

#include <functional>

class QWidget;

// While it is installed, sees Return and Escape wherever the focus is in the view's window. Keys of other
// windows, and all keys while a dialog or a menu is open, pass unseen. Main thread.
class CropKeyMonitor : public QObject {
public:
    struct Handlers {
        // The key goes on to the focus, and may come here again as it travels up the widgets.
        std::function<void()> didPressReturn;
        // Answers whether it used the key up.
        std::function<bool()> didPressEscape;
    };

    CropKeyMonitor(const QWidget& view, Handlers handlers);

    // Installing it again leaves one in place.
    void addEventMonitor();
    void removeEventMonitor();

private:
    bool eventFilter(QObject* receiver, QEvent* event) override;

    const QWidget& m_view;
    Handlers m_handlers;
};

#pragma once

#include "Common/DialogWindow.h"

#include <QLabel>

// A dialog that begins with a heading and a message, both plain text. The three setters may be called from
// any thread; the rest belongs to the main thread.
class MessageWindow : public DialogWindow {
public:
    void setTitleTextValue(const QString& text);
    void setAlertTitleTextValue(const QString& text);
    void setAlertMessageTextValue(const QString& text);

    QLabel* alertTitleText() const { return m_alertTitleText; }
    QLabel* alertMessageText() const { return m_alertMessageText; }

protected:
    MessageWindow();

    // Runs the task on the main thread: at once when already there, and never after the window is gone.
    void onMainThread(std::function<void()> task);

private:
    QLabel* m_alertTitleText;
    QLabel* m_alertMessageText;
};

#pragma once

#include "Common/Alerts/OKCancelWindow.h"

// A modal confirmation with one message. Main thread.
class QLNConfirmWindowController : public OKCancelWindow {
public:
    QLNConfirmWindowController() { setObjectName("QLNConfirmWindowController"); }

    QLabel* messageText() const { return alertMessageText(); }
    // Any thread.
    void setMessageTextValue(const QString& text) { setAlertMessageTextValue(text); }
};

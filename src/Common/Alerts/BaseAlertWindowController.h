#pragma once

#include "Common/Alerts/AlertWindowControllerDelegate.h"
#include "Common/Alerts/MessageWindow.h"

// A message window that answers through a delegate, which it does not own. Main thread.
class BaseAlertWindowController : public MessageWindow {
public:
    AlertWindowControllerDelegate* delegate() const { return m_delegate; }
    void setDelegate(AlertWindowControllerDelegate* delegate) { m_delegate = delegate; }

    // A code of the owner's, handed back with the answer.
    std::int64_t errorStatus() const { return m_errorStatus; }
    void setErrorStatus(std::int64_t status) { m_errorStatus = status; }

protected:
    BaseAlertWindowController() = default;

private:
    AlertWindowControllerDelegate* m_delegate = nullptr;
    std::int64_t m_errorStatus = 0;
};

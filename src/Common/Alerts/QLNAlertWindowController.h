#pragma once

#include "Common/Alerts/OKCancelWindow.h"

class QLNAlertWindowController;

class QLNAlertWindowControllerDelegate {
public:
    virtual ~QLNAlertWindowControllerDelegate() = default;

    // The moment to fill in the title and the texts, and to retitle or hide buttons.
    virtual void didInitalized_AlertWindowController(QLNAlertWindowController* alert) = 0;
    // Once, as the alert appears. It is already centred on the main window.
    virtual void setWindowPos_AlertWindowController(QLNAlertWindowController*) {}
};

// The general modal alert. Its owner fills it in, through the delegate or directly before doModal.
// Main thread.
class QLNAlertWindowController : public OKCancelWindow {
public:
    explicit QLNAlertWindowController(QLNAlertWindowControllerDelegate* delegate = nullptr);

    void setDelegate(QLNAlertWindowControllerDelegate* delegate) { m_delegate = delegate; }

protected:
    void windowDidLoad() override;
    void windowDidBecomeKey() override;

private:
    QLNAlertWindowControllerDelegate* m_delegate;
};

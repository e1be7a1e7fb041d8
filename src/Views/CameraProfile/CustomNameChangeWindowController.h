#pragma once

#include "Common/DialogWindow.h"

#include <cstdint>
#include <optional>

class CustomNameChangeWindowControllerDelegate;
class QLineEdit;

// Asks for the name of a camera slot and writes it, or has the delegate write it. doModal answers OK only
// after a write that succeeded. Main thread.
class CustomNameChangeWindowController : public DialogWindow {
public:
    // Without a name to propose, the slot's present one is offered.
    CustomNameChangeWindowController(std::int64_t customNo, const std::optional<QString>& profileName,
                                     CustomNameChangeWindowControllerDelegate* delegate = nullptr);

    // For a lost camera, call both. The dialog closes once a running write and an open alert have ended.
    void setDisconnected(bool disconnected) { m_disconnected = disconnected; }
    void closeAlertWindow();

protected:
    void windowDidLoad() override;
    void didPressReturn() override;
    void didPushCloseBox() override;

private:
    void onPushOK();
    bool writeName(const QString& name);
    void setBusy(bool isBusy);

    const std::int64_t m_customNo;
    CustomNameChangeWindowControllerDelegate* m_delegate;
    bool m_disconnected = false;
    bool m_isBusy = false;
    QLineEdit* m_txtCustomName;
    QPushButton* m_btnCancelConfirm;
    QPushButton* m_btnOKConfirm;
};

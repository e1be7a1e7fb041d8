#pragma once

#include "Common/Alerts/BaseAlertWindowController.h"

// Asks whether to stop the running conversion, copy or delete. OK sends the job's Stop message; Cancel and
// the close box send its Continue. The delegate closes the window. Main thread.
class ConfirmAlertWindowController : public BaseAlertWindowController {
public:
    // The title of the window that asks, which names the job.
    explicit ConfirmAlertWindowController(const QString& title);

    // Set before the window shows. Copy takes precedence; neither means a conversion.
    void setIsCopyProcess(bool isCopyProcess) { m_isCopyProcess = isCopyProcess; }
    void setIsDeleteProcess(bool isDeleteProcess) { m_isDeleteProcess = isDeleteProcess; }

    QPushButton* btnOKConfirm() const { return m_btnOKConfirm; }
    QPushButton* btnCancelConfirm() const { return m_btnCancelConfirm; }

protected:
    void windowDidLoad() override;
    void didPushCloseBox() override { didPushCancelButton(); }

private:
    struct Job;

    const Job& job() const;
    void didPushOKButton();
    void didPushCancelButton();

    bool m_isCopyProcess = false;
    bool m_isDeleteProcess = false;
    QPushButton* m_btnCancelConfirm;
    QPushButton* m_btnOKConfirm;
};

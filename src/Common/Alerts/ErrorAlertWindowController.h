#pragma once

#include "Common/Alerts/BaseAlertWindowController.h"

class QListWidget;

// An alert with only OK, shown with showWindow. OK and the close box tell the delegate, which closes it.
// Main thread.
class ErrorAlertWindowController : public BaseAlertWindowController {
public:
    ErrorAlertWindowController();

    // Shows the lines in the message's place. Any thread.
    void setWarningList(const QStringList& lines);

    QPushButton* btnOKErrorAlert() const { return m_btnOKErrorAlert; }
    QListWidget* warnListView() const { return m_warnListView; }

protected:
    void didPushCloseBox() override { didPushOKButton(); }

private:
    void didPushOKButton();

    QPushButton* m_btnOKErrorAlert;
    QListWidget* m_warnListView;
};

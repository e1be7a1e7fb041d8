#pragma once

#include "Common/Alerts/OKCancelWindow.h"

// The modal windows of start-up. Main thread.

// A warning that only has to be acknowledged.
class WarningWindow : public MessageWindow {
public:
    QPushButton* btnOK() const { return m_btnOK; }

protected:
    explicit WarningWindow(const QString& message);

private:
    QPushButton* m_btnOK;
};

// The one system version on which the camera connection is unreliable.
class OSAlertWindowController final : public WarningWindow {
public:
    OSAlertWindowController();
};

// The application may not use the Photos library.
class PhotoAppAccessDeniedWindowController final : public WarningWindow {
public:
    PhotoAppAccessDeniedWindowController();
};

// After a crash: OK loads the last folder again, Cancel takes another.
class FolderLodingAlertWindowController final : public OKCancelWindow {
public:
    FolderLodingAlertWindowController();
};

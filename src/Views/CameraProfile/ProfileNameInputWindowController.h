#pragma once

#include "Common/DialogWindow.h"

#include <string>

class QLineEdit;

// Asks for the name of a user profile. doModal answers OK once there is a usable name that is new in the
// folder, or that the user has agreed to use again. Main thread.
class ProfileNameInputWindowController : public DialogWindow {
public:
    ProfileNameInputWindowController(const QString& windowTitle, const QString& proposedName,
                                     std::string saveProfilePath);

    std::string profileName() const;

protected:
    void windowWillClose() override;
    void didPressReturn() override;

private:
    void controlTextDidChange();
    void onOK();
    bool confirmDuplicate();

    const std::string m_saveProfilePath;
    QLineEdit* m_txtProfileName;
    QPushButton* m_btnCancel;
    QPushButton* m_btnOK;
    DialogWindow* m_confirmAlertWindow = nullptr;
};

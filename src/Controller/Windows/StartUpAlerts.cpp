/*
 * Sets the texts and buttons of the start-up alerts. Two of them pass their message to
 * WarningWindow, which supplies the title and an OK button that closes the window; the third keeps
 * the two buttons of OKCancelWindow and changes their captions.
 */
#include "Controller/Windows/StartUpAlerts.h"

#include "Platform/Gui/Text.h"

WarningWindow::WarningWindow(const QString& message)
    : m_btnOK(addButton("BUTTON_OK", "btnOK", [this] { closeWindow(ModalResult::OK); }))
{
    setTitleTextValue(Platform::text("WARN_TITLE_MSG"));
    setAlertMessageTextValue(message);
    // There is nothing to cancel, so no button is given for that key.
    setKeyButtons(m_btnOK, nullptr);
}

OSAlertWindowController::OSAlertWindowController()
    : WarningWindow(Platform::text("ERROR_ALERT_MESSAGE_WARN_OS_10_15_2"))
{
    setObjectName("OSAlertWindowController");
}

PhotoAppAccessDeniedWindowController::PhotoAppAccessDeniedWindowController()
    : WarningWindow(Platform::text("ERROR_ALERT_MESSAGE_WARN_PERMISSIONS") + "\n\n" +
                    Platform::text("ERROR_ALERT_MESSAGE_WARN_PERMISSIONS2"))
{
    setObjectName("PhotoAppAccessDeniedWindowController");
}

FolderLodingAlertWindowController::FolderLodingAlertWindowController()
{
    setObjectName("FolderLodingAlertWindowController");
    // Only the captions change; what each button does stays with the base class.
    btnOKConfirm()->setText(Platform::text("ERROR_ALERT_MESSAGE_FOLDER_LOAD_CRASH_CONTINUE"));
    btnCancelConfirm()->setText(Platform::text("ERROR_ALERT_MESSAGE_FOLDER_LOAD_CRASH_CANCEL"));
}

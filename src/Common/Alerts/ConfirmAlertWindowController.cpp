/*
 * Asks whether to stop a running job and passes the answer to the delegate. Two flags pick one of
 * three table entries, each holding a message key and the calls for Stop and Continue. The entry
 * is looked up when the window loads and again when a button is pushed, so the flags must not
 * change while the question is open.
 */
#include "Common/Alerts/ConfirmAlertWindowController.h"

#include "Platform/Gui/Text.h"

#include <QPushButton>

using Delegate = AlertWindowControllerDelegate;

struct ConfirmAlertWindowController::Job {
    const char* messageKey;
    void (Delegate::*stop)();
    void (Delegate::*resume)();
};

ConfirmAlertWindowController::ConfirmAlertWindowController(const QString& title)
    : m_btnCancelConfirm(addButton("BUTTON_CANCEL", "btnCancelConfirm", [this] { didPushCancelButton(); })),
      m_btnOKConfirm(addButton("BUTTON_OK", "btnOKConfirm", [this] { didPushOKButton(); }))
{
    setObjectName("ConfirmAlertWindowController");
    setTitleTextValue(title);
    setKeyButtons(m_btnOKConfirm, m_btnCancelConfirm);
    m_btnCancelConfirm->setFocus();
}

const ConfirmAlertWindowController::Job& ConfirmAlertWindowController::job() const
{
    static constexpr Job kCopy{"IMAGE_COPY_CANCEL", &Delegate::delegateAlertWindowControllerStopCopyImage,
                               &Delegate::delegateAlertWindowControllerContinueCopyImage};
    static constexpr Job kDelete{"ERROR_ALERT_MESSAGE_CONFIRM_CANCEL",
                                 &Delegate::delegateAlertWindowControllerStopDeleteImage,
                                 &Delegate::delegateAlertWindowControllerContinueDeleteImage};
    static constexpr Job kConversion{"CONFIRM_ALERT_TITLE_MSG",
                                     &Delegate::delegateAlertWindowControllerStopConvert,
                                     &Delegate::delegateAlertWindowControllerContinueConvert};
    // With both flags set the copy entry wins, whatever the delete flag says.
    if (m_isCopyProcess)
        return kCopy;
    return m_isDeleteProcess ? kDelete : kConversion;
}

void ConfirmAlertWindowController::windowDidLoad()
{
    // The text waits until now because the flags are set after construction.
    setAlertMessageTextValue(Platform::text(job().messageKey));
}

void ConfirmAlertWindowController::didPushOKButton()
{
    if (delegate())
        (delegate()->*job().stop)();
}

void ConfirmAlertWindowController::didPushCancelButton()
{
    // The delegate may destroy this window during the call, as the RAW delete question does, so no
    // member may be used after it.
    if (delegate())
        (delegate()->*job().resume)();
}

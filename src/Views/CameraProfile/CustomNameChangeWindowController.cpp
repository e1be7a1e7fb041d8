/*
 * Asks for the name of a camera slot and writes it. With a delegate, OK hands the name over and
 * the delegate does the writing and the alerts; without one, the dialog sets the slot's name
 * through the core itself. onPushOK brackets the write with setBusy, because events still arrive
 * meanwhile, and decides only afterwards whether to close. A failed write leaves the dialog open
 * for another try unless m_disconnected is set.
 */
#include "Views/CameraProfile/CustomNameChangeWindowController.h"

#include "Common/MessageLabel.h"
#include "QLN/MainController.h"
#include "Views/CameraProfile/CameraSlots.h"
#include "Views/CameraProfile/CustomNameChangeWindowControllerDelegate.h"
#include "Views/CameraProfile/Names.h"
#include "Views/CameraProfile/NoticeAlert.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace {

QLabel* makeLabel(const char* objectName, const QString& text)
{
    auto* label = new MessageLabel;
    label->setObjectName(objectName);
    label->setText(text);
    return label;
}

} // namespace

CustomNameChangeWindowController::CustomNameChangeWindowController(
    std::int64_t customNo, const std::optional<QString>& profileName,
    CustomNameChangeWindowControllerDelegate* delegate)
    : m_customNo(customNo),
      m_delegate(delegate),
      m_txtCustomName(new QLineEdit(this)),
      m_btnCancelConfirm(
          addButton("BUTTON_CANCEL", "btnCancelConfirm", [this] { closeWindow(ModalResult::Cancel); })),
      m_btnOKConfirm(addButton("BUTTON_OK", "btnOKConfirm", [this] { onPushOK(); }))
{
    setObjectName("CustomNameChangeWindowController");
    setWindowTitle(Platform::text("CUSTOM_PROFILE_NAME_CHANGE_TITLE"));
    setKeyButtons(m_btnOKConfirm, m_btnCancelConfirm);

    // Empty for a slot without a name or a number out of range; the prompt then has no brackets.
    const QString presentName = cameraSlotName(customNo);
    QString prompt = Platform::text("CUSTOM_PROFILE_NAME_CHANGE_MESSAGE");
    if (!presentName.isEmpty())
        prompt += " (" + presentName + ")";

    m_txtCustomName->setObjectName("txtCustomName");
    m_txtCustomName->setAccessibleName(prompt);
    // Only a proposed profile name is adapted, first by replaceUmlautString and then by
    // checkInputString. The slot's present name goes in as it is.
    m_txtCustomName->setText(
        profileName ? SlotName::checkInputString(SlotName::replaceUmlautString(*profileName)) : presentName);
    m_txtCustomName->selectAll();
    m_txtCustomName->setFocus();

    contentLayout()->addWidget(makeLabel("lblMessage", prompt));
    contentLayout()->addWidget(m_txtCustomName);
    contentLayout()->addWidget(
        makeLabel("lblLimitMessage", Platform::text("CUSTOM_PROFILE_NAME_CHANGE_LIMIT_MESSAGE")));
    contentLayout()->addWidget(
        makeLabel("lblValueNotify", Platform::text("CUSTOM_PROFILE_NAME_CHANGE_NOTE")));
}

void CustomNameChangeWindowController::closeAlertWindow()
{
    // During a write the request is dropped; onPushOK closes the dialog afterwards if
    // m_disconnected is set.
    if (!m_isBusy)
        closeWindow();
}

void CustomNameChangeWindowController::windowDidLoad()
{
    if (m_delegate) {
        // The delegate places the dialog by its height, so the final size must be settled first.
        adjustSize();
        m_delegate->delegateCustomNameChangeSetWindowPos(*this);
    }
}

void CustomNameChangeWindowController::didPressReturn()
{
    // Return in the text field means OK; anywhere else the base class decides.
    if (focusWidget() == m_txtCustomName)
        m_btnOKConfirm->click();
    else
        DialogWindow::didPressReturn();
}

void CustomNameChangeWindowController::didPushCloseBox()
{
    // A click on the disabled button does nothing, so the close box cannot end the dialog during a
    // write.
    m_btnCancelConfirm->click();
}

void CustomNameChangeWindowController::onPushOK()
{
    setBusy(true);
    const bool isWritten = writeName(m_txtCustomName->text());
    setBusy(false);

    // Success is tested first, so a name that was written counts as OK even if the camera was lost
    // meanwhile.
    if (isWritten)
        closeWindow(ModalResult::OK);
    else if (m_disconnected)
        closeWindow();
    else
        m_txtCustomName->setFocus();
}

bool CustomNameChangeWindowController::writeName(const QString& name)
{
    // A bad name ends here, before the delegate or the camera is involved.
    if (!SlotName::isValid(name)) {
        NoticeAlert("ERROR_TITLE_MSG", "CUSTOM_PROFILE_NAME_VALUE_NOTIFY", NoticeAlert::Width::Wide)
            .doModal();
        return false;
    }
    if (m_delegate)
        return m_delegate->delegateCustomNameChangeCopyToCustomSettings(name) == CoreResult::kOk;

    // Slot and name are copied into the task, and the conversion runs here on the main thread, so
    // the background thread touches neither the dialog nor its text field.
    const std::int64_t result = waitForCamera([slot = m_customNo, bytes = SlotName::forCamera(name)] {
        return MainController::GetInstance()->SetCustomName(slot, bytes);
    });
    if (result != CoreResult::kOk)
        NoticeAlert("ERROR_TITLE_MSG", "ERROR_ALERT_MESSAGE_ERROR_CAMERA_PROFILE_NAMECHANGE_FAILED")
            .doModal();
    return result == CoreResult::kOk;
}

void CustomNameChangeWindowController::setBusy(bool isBusy)
{
    m_isBusy = isBusy;
    // Read-only instead of disabled, so the field can keep the focus during the write.
    m_txtCustomName->setReadOnly(isBusy);
    m_btnOKConfirm->setEnabled(!isBusy);
    m_btnCancelConfirm->setEnabled(!isBusy);
}

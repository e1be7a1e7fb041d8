/*
 * Lets the user edit a proposed name and closes with OK once the name passes. Each edit is
 * filtered and switches the OK button; onOK() then cleans the text again, writes it back and asks
 * about a name that is taken. The field is the only store of the name, so profileName() gives the
 * accepted text after OK.
 */
#include "Views/CameraProfile/ProfileNameInputWindowController.h"

#include "Common/Alerts/QLNAlertWindowController.h"
#include "Common/MessageLabel.h"
#include "Platform/Gui/FileNames.h"
#include "Platform/Gui/Text.h"
#include "QLN/MainController.h"
#include "Views/CameraProfile/Names.h"

#include <QLineEdit>
#include <QScopedValueRollback>
#include <QVBoxLayout>

ProfileNameInputWindowController::ProfileNameInputWindowController(const QString& windowTitle,
                                                                   const QString& proposedName,
                                                                   std::string saveProfilePath)
    : m_saveProfilePath(std::move(saveProfilePath)),
      m_txtProfileName(new QLineEdit(proposedName, this)),
      m_btnCancel(addButton("BUTTON_CANCEL", "btnCancel", [this] { closeWindow(ModalResult::Cancel); })),
      m_btnOK(addButton("BUTTON_OK", "btnOK", [this] { onOK(); }))
{
    setObjectName("ProfileNameInputWindowController");
    setWindowTitle(windowTitle);
    setKeyButtons(m_btnOK, m_btnCancel);

    auto* prompt = new MessageLabel(this);
    prompt->setText(Platform::text("RawProfile_SAVE_PROFILE_MSG"));
    contentLayout()->addWidget(prompt);
    contentLayout()->addWidget(m_txtProfileName);

    m_txtProfileName->setObjectName("txtProfileName");
    m_txtProfileName->setAccessibleName(prompt->text());
    m_txtProfileName->selectAll();
    m_txtProfileName->setFocus();
    // The proposed text raises no textEdited, so the button's first state is set here.
    m_btnOK->setEnabled(ProfileName::isUsable(proposedName));
    // textEdited comes from the user's edits, not from setText(), so the correction made in the
    // handler does not call it again.
    connect(m_txtProfileName, &QLineEdit::textEdited, this, [this] { controlTextDidChange(); });
}

std::string ProfileNameInputWindowController::profileName() const
{
    return Platform::toBytes(m_txtProfileName->text());
}

// Takes an open question down with the dialog, so that confirmDuplicate() is not left waiting for
// an answer.
void ProfileNameInputWindowController::windowWillClose()
{
    if (m_confirmAlertWindow)
        m_confirmAlertWindow->closeWindow();
}

// click() does nothing on a disabled button, so Return cannot accept an unusable name.
void ProfileNameInputWindowController::didPressReturn()
{
    (focusWidget() == m_btnCancel ? m_btnCancel : m_btnOK)->click();
}

void ProfileNameInputWindowController::controlTextDidChange()
{
    const QString typed = m_txtProfileName->text();
    // The cut comes first: of 45 pasted characters with 2 forbidden ones among the first 40, 38
    // remain, and the tail does not fill the gap.
    const QString name = ProfileName::checkInputInhibitCharacter(ProfileName::cut(typed));
    if (name != typed) {
        // setText() moves the cursor to the end, so its place is worked out from the text before
        // it. At position 3 with one removed character before it, it lands on 2.
        const QString beforeCursor = typed.left(m_txtProfileName->cursorPosition());
        m_txtProfileName->setText(name);
        const qsizetype cursor = ProfileName::checkInputInhibitCharacter(beforeCursor).size();
        // The text before the cursor was filtered but not cut. After a long paste it can be 45
        // long, which is held to the name's 40.
        m_txtProfileName->setCursorPosition(static_cast<int>(std::min(cursor, name.size())));
    }
    m_btnOK->setEnabled(ProfileName::isUsable(name));
}

void ProfileNameInputWindowController::onOK()
{
    // The proposed name has not been through the filter for typing, and may come from the camera. Blanks at
    // the ends stay while the user types, since a word may follow.
    const QString name = ProfileName::accepted(m_txtProfileName->text());
    // Written back before the check below, because profileName() reads the field.
    m_txtProfileName->setText(name);
    if (!ProfileName::isUsable(name)) {
        m_txtProfileName->setFocus();
        m_btnOK->setEnabled(false);
        return;
    }

    const bool isTaken =
        MainController::GetInstance()->IsRegisteredProfileName(m_saveProfilePath, profileName());
    if (!isTaken || confirmDuplicate())
        closeWindow(ModalResult::OK);
}

bool ProfileNameInputWindowController::confirmDuplicate()
{
    // Like every other question, it takes the title of the command that asked it.
    QLNAlertWindowController alert;
    alert.setTitleTextValue(windowTitle());
    alert.setAlertMessageTextValue(Platform::text("ERROR_ALERT_MESSAGE_ERROR_DUPLICATE_PROFILE_NAME_MSG"));
    // Declared after the alert, so it is undone first and the pointer does not outlive the alert.
    const QScopedValueRollback<DialogWindow*> whileOpen(m_confirmAlertWindow, &alert);
    return alert.doModal() == ModalResult::OK;
}

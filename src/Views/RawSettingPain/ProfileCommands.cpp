/*
 * Builds the context menus of the profile pane's two lists and carries each command from the click
 * to the report of its outcome. A menu item queues a guarded task on the main thread, which asks
 * for a name or a confirmation where one is needed and stops if the dialog ends without OK. The
 * core then does the work; success reloads the view, and failure goes to an alert or to the
 * delegate. While a dialog is up, a member points to it, which is how closeAlertWindow() reaches
 * it from outside the modal loop.
 */
#include "Views/RawSettingPain/ProfileCommands.h"

#include "Common/AppShell.h"
#include "Common/UIUtility.h"
#include "Platform/Gui/FileNames.h"
#include "QLN/Common/TraceLog.h"
#include "QLN/MainController.h"
#include "Views/CameraProfile/CameraSlots.h"
#include "Views/CameraProfile/CustomNameChangeWindowController.h"
#include "Views/CameraProfile/NoticeAlert.h"
#include "Views/CameraProfile/ProfileNameInputWindowController.h"
#include "Views/RawSettingPain/RawProfileDelegate.h"
#include "Views/RawSettingPain/RawProfileView.h"

#include <QMenu>
#include <QScopedValueRollback>

namespace {

constexpr std::int64_t kDeleteOption = 1;

MainController& core()
{
    return *MainController::GetInstance();
}

// Holds a processing status for its own life, however the dialog inside it ends.
class StatusScope {
public:
    explicit StatusScope(ProcessingStatus status) { request(status); }
    // Goes to Idle and not back to the status before it, so scopes must not be nested: the inner
    // one would end the outer one's status early.
    ~StatusScope() { request(ProcessingStatus::Idle); }
    StatusScope(const StatusScope&) = delete;
    StatusScope& operator=(const StatusScope&) = delete;

private:
    static void request(ProcessingStatus status)
    {
        AppShell::shared().setProcessingStatus(status);
        AppShell::shared().updateMenuState();
    }
};

} // namespace

ProfileCommands::ProfileCommands(RawProfileView& view, RawProfileDelegate& delegate,
                                 std::string saveProfilePath)
    : m_view(view), m_delegate(delegate), m_saveProfilePath(std::move(saveProfilePath))
{
}

void ProfileCommands::showProfileMenu(const std::string& name, QPoint onScreen)
{
    QMenu* menu = makeMenu();
    // The items take the name by value. popup() returns at once, and the caller's string belongs
    // to a list that a reload clears.
    addCommand(menu, "RawProfile_DELETE_PROFILE", [this, name] { onSelectDeleteUserProfile(name); });
    addCommand(menu, "RawProfile_RENAME_PROFILE", [this, name] { onSelectRenameUserProfile(name); });
    if (isCameraWithSlotsConnected()) {
        addCommand(menu, "MENU_CAMERA_PROFILE_COPY_FROM_USER_PROFILE",
                   [this, name] { onSelectCopyToCustomSettings(name); });
    }
    menu->popup(onScreen);
}

void ProfileCommands::showSlotMenu(std::int64_t slot, QPoint onScreen)
{
    QMenu* menu = makeMenu();
    addCommand(menu, "MENU_CAMERA_PROFILE_SAVE_TO_USER_PROFILE",
               [this, slot] { onSelectSaveUerProfile(slot); });
    addCommand(menu, "MENU_CAMERA_PROFILE_NAME_CHANGE", [this, slot] { onSelectChangeCustomName(slot); });
    menu->popup(onScreen);
}

QMenu* ProfileCommands::makeMenu()
{
    auto* menu = new QMenu(&m_view);
    menu->setObjectName("profileMenu");
    // Nothing waits for the menu, so it deletes itself. The deletion is deferred because
    // aboutToHide comes before the chosen item's own signal, which still needs the item.
    QObject::connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    return menu;
}

// Every command needs the camera. It is queued, so that its dialog opens once the menu has gone.
void ProfileCommands::addCommand(QMenu* menu, std::string_view titleKey, Platform::Task command)
{
    // The connection is tested when the command runs as well as when the item is enabled below,
    // since the camera may go while the menu is open.
    const Platform::Task guarded = m_lifetime.guard([command = std::move(command)] {
        if (isCameraConnected())
            command();
    });
    QAction* item = menu->addAction(Platform::text(titleKey), [guarded] { Platform::postToMain(guarded); });
    item->setEnabled(isCameraConnected());
}

// Both pointers are null unless the dialog in question is inside its modal loop. The name change
// dialog learns of the disconnection before it is told to close.
void ProfileCommands::closeAlertWindow()
{
    if (m_openDialog)
        m_openDialog->closeWindow();
    if (m_customNameChange) {
        m_customNameChange->setDisconnected(true);
        m_customNameChange->closeAlertWindow();
    }
}

void ProfileCommands::saveProfile()
{
    // Lives until didSave() has returned, so an alert about a failed save still falls under this
    // status.
    const StatusScope status(ProcessingStatus::ProfileDialogOrToolDock);
    if (const auto name = askForName("RawProfile_SAVE_PROFILE_TITLE", defaultName()))
        didSave(core().RegisterProfile(m_view.currentFileID(), m_saveProfilePath, *name));
}

void ProfileCommands::onSelectSaveUerProfile(std::int64_t slot)
{
    const StatusScope status(ProcessingStatus::ProfileDialogOrToolDock);
    // The slot's name is only a proposal, but the profile's name has to do as a file name, so
    // characters that can't stand there become #. A slot without a name gets the same proposal as
    // saveProfile().
    const QString slotName = UIUtility::replaceInhibitCharacterForFileName(cameraSlotName(slot), "#");
    const auto name =
        askForName("RawProfile_SAVE_PROFILE_TITLE", slotName.isEmpty() ? defaultName() : slotName);
    if (!name)
        return;

    didSave(waitForCamera([&] {
        bool isAdjusted = false;
        return core().RegisterProfileByCustomSettings(m_saveProfilePath, *name, slot, isAdjusted);
    }));
}

// The order of the tests decides the text. A write error is reported as such with or without a
// camera; after that a missing camera outranks the remaining codes, so QDEV_ERROR_NO_SETTINGS
// gives the no-camera text once the cable is out. A code that matches nothing leaves message null
// and goes to the delegate.
void ProfileCommands::didSave(std::int64_t result)
{
    if (result == CoreResult::kOk) {
        m_view.reloadData();
        return;
    }
    const char* message = nullptr;
    if (result == QDEV_ERROR_WRITE)
        message = "ERROR_ALERT_MESSAGE_ERROR_PROFILE_SAVE_FAILED";
    else if (!isCameraConnected())
        // The settings come from the camera; without one, the library's refusal has no text of its own.
        message = "ERROR_ALERT_MESSAGE_ERROR_NO_CAMERA";
    else if (result == QDEV_ERROR_NO_SETTINGS || result == QDEV_ERROR_FILE_READ)
        message = "ERROR_ALERT_MESSAGE_ERROR_PROFILE_NO_SETTINGS";
    if (!message) {
        m_delegate.delegateRawProfileQDEVError(result);
        return;
    }
    NoticeAlert alert("ERROR_TITLE_MSG", message, NoticeAlert::Width::Wide);
    // Run through runDialog(), so that closeAlertWindow() can reach the alert too.
    runDialog(alert);
}

void ProfileCommands::onSelectRenameUserProfile(const std::string& name)
{
    const StatusScope status(ProcessingStatus::ProfileDialogOrToolDock);
    const auto newName = askForName("MENU_RENAME_CONVERSION_PROFILE", Platform::toQString(name));
    if (!newName)
        return;

    const std::int64_t result = core().RenameRegisteredProfile(m_saveProfilePath, name, *newName);
    // The view needs both names. It follows the applied profile by name, and a plain reload would
    // look for the old one and lose the mark.
    if (result == CoreResult::kOk)
        m_view.didRenameProfile(name, *newName);
    else
        m_delegate.delegateRawProfileQDEVError(result);
}

void ProfileCommands::onSelectDeleteUserProfile(const std::string& name)
{
    const StatusScope status(ProcessingStatus::ProfileDialogOrToolDock);
    QLNAlertWindowController alert;
    alert.setTitleTextValue(Platform::text("MENU_DELETE_CONVERSION_PROFILE"));
    alert.setAlertMessageTextValue(Platform::text("WARN_ALERT_MESSAGE_PROFILE_DELETE_MSG") + "\n" +
                                   Platform::toQString(name));
    if (!runDialog(alert))
        return;

    const std::int64_t result = core().DeleteRegisteredProfile(m_saveProfilePath, name, kDeleteOption);
    if (result == CoreResult::kOk)
        m_view.reloadData();
    else
        m_delegate.delegateRawProfileQDEVError(result);
}

// Opens no dialog and sets no status here. Passing a name and a folder tells the delegate to copy
// a stored profile and not the active file's settings.
void ProfileCommands::onSelectCopyToCustomSettings(const std::string& name)
{
    TRACE_SCOPE();
    m_delegate.delegateRawProfileCopyToCustomSettings(name, m_saveProfilePath);
}

void ProfileCommands::onSelectChangeCustomName(std::int64_t slot)
{
    const StatusScope status(ProcessingStatus::WritingCustomSettings);
    // Both watchers stop before the dialog and start again after it, whether it ends with OK or
    // not. A return added in between would leave them stopped.
    core().m_threadObserveFile->Pause();
    m_delegate.delegateRawProfileSetFolderMonitoring(false);

    CustomNameChangeWindowController dialog(slot, cameraSlotName(slot));
    // Kept apart from m_openDialog, because closeAlertWindow() needs this dialog's own type. The
    // rollback is declared after the dialog and so clears the pointer before the dialog is
    // destroyed.
    const QScopedValueRollback whileOpen(m_customNameChange, &dialog);
    if (dialog.doModal() == ModalResult::OK) {
        // The slots are read again in the background, and only then is the view reloaded on the
        // main thread. Nothing here waits for that.
        Platform::postToBackground([reload = m_lifetime.guard([this] { m_view.reloadData(); })] {
            core().EnumCustomSettings();
            Platform::postToMain(reload);
        });
    }

    core().m_threadObserveFile->Resume();
    m_delegate.delegateRawProfileSetFolderMonitoring(true);
}

bool ProfileCommands::runDialog(DialogWindow& dialog)
{
    // An older dialog is told to close, but its modal loop is still further down the stack. The
    // rollback therefore hands the pointer back to it when the new dialog returns, and the older
    // call resets it in turn.
    if (m_openDialog)
        m_openDialog->closeWindow();
    const QScopedValueRollback whileOpen(m_openDialog, &dialog);
    return dialog.doModal() == ModalResult::OK;
}

std::optional<std::string> ProfileCommands::askForName(std::string_view titleKey, const QString& proposal)
{
    ProfileNameInputWindowController dialog(Platform::text(titleKey), proposal, m_saveProfilePath);
    return runDialog(dialog) ? std::optional(dialog.profileName()) : std::nullopt;
}

QString ProfileCommands::defaultName() const
{
    return Platform::toQString(core().MakeProfileName(m_saveProfilePath, "Profile-", 1));
}

#pragma once

#include "Platform/Dispatch.h"

#include <QPoint>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class CustomNameChangeWindowController;
class DialogWindow;
class QMenu;
class RawProfileDelegate;
class RawProfileView;

// Saving, renaming, deleting and copying profiles and slots, with the menus and dialogs that lead there. A
// command holds its profile by name, because the list may change while a dialog is open. Main thread.
class ProfileCommands {
public:
    ProfileCommands(RawProfileView& view, RawProfileDelegate& delegate, std::string saveProfilePath);

    void showProfileMenu(const std::string& name, QPoint onScreen);
    void showSlotMenu(std::int64_t slot, QPoint onScreen);

    // Saves the active file's settings.
    void saveProfile();

    // Closes the open dialog without acting on it.
    void closeAlertWindow();

private:
    QMenu* makeMenu();
    void addCommand(QMenu* menu, std::string_view titleKey, Platform::Task command);

    void onSelectDeleteUserProfile(const std::string& name);
    void onSelectRenameUserProfile(const std::string& name);
    void onSelectCopyToCustomSettings(const std::string& name);
    void onSelectSaveUerProfile(std::int64_t slot);
    void onSelectChangeCustomName(std::int64_t slot);

    // True for OK.
    bool runDialog(DialogWindow& dialog);
    std::optional<std::string> askForName(std::string_view titleKey, const QString& proposal);
    QString defaultName() const;
    void didSave(std::int64_t result);

    RawProfileView& m_view;
    RawProfileDelegate& m_delegate;
    const std::string m_saveProfilePath;
    DialogWindow* m_openDialog = nullptr;
    CustomNameChangeWindowController* m_customNameChange = nullptr;
    Platform::Lifetime m_lifetime;
};

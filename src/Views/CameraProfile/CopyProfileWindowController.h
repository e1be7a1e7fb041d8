#pragma once

#include "Common/DialogWindow.h"
#include "Views/CameraProfile/CustomNameChangeWindowControllerDelegate.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
struct CameraSlot;

// Writes a file's settings, or a user profile, into the camera's current settings, one of its slots or both.
// Set the source, then call doModal: it answers OK only when the camera was written to. Main thread.
class CopyProfileWindowController : public DialogWindow, private CustomNameChangeWindowControllerDelegate {
public:
    CopyProfileWindowController();

    // With an empty file ID the user profile is copied.
    void setCurrentFileID(std::string fileID) { m_currentFileID = std::move(fileID); }
    void setProfileName(std::optional<std::string> name) { m_profileName = std::move(name); }
    void setProfileSavePath(std::optional<std::string> folder) { m_profileSavePath = std::move(folder); }

    ModalResult resultBtnTag() const { return static_cast<ModalResult>(result()); }

    // For a lost camera, call both. The dialog closes once a running write and an open alert have ended.
    void setDisconnected(bool disconnected) { m_disconnected = disconnected; }
    void closeWindow();

protected:
    void windowDidLoad() override;
    void didPressReturn() override;
    void didPushCloseBox() override;

private:
    void addSlotRows(const std::vector<CameraSlot>& available);
    void setEnabledButton();
    void didPushCopy();
    bool copyUnderNewName();
    void storeChoices() const;
    std::int64_t doSetCustomSettings(const QString& slotName);

    void delegateCustomNameChangeSetWindowPos(CustomNameChangeWindowController& dialog) override;
    std::int64_t delegateCustomNameChangeCopyToCustomSettings(const QString& customName) override;

    std::string m_currentFileID;
    std::optional<std::string> m_profileName;
    std::optional<std::string> m_profileSavePath;
    std::int64_t m_selectedCustomSetting = 1;
    bool m_disconnected = false;
    bool m_isCopying = false;
    CustomNameChangeWindowController* m_customNameChange = nullptr;

    QCheckBox* m_chkCopyToCurrent;
    QCheckBox* m_chkCopyToCustom;
    QWidget* m_slotTable;
    QPushButton* m_btnCancel;
    QPushButton* m_btnCopy;
};

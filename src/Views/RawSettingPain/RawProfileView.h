#pragma once

#include "Platform/Dispatch.h"
#include "Views/RawSettingPain/ProfileSelection.h"

#include <QPushButton>
#include <QTableWidget>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class ProfileCommands;
class QLabel;
class RawProfileDelegate;

// Shows where the active file's settings come from, and replaces them in one click: by the shooting
// conditions, a user profile or one of the camera's slots. Main thread.
class RawProfileView : public QWidget {
public:
    explicit RawProfileView(RawProfileDelegate& delegate, QWidget* parent = nullptr);
    ~RawProfileView() override;

    void setViewColor();
    void reloadData();

    // Reloads, and keeps the mark on the profile if it had it.
    void didRenameProfile(const std::string& oldName, const std::string& newName);

    // The next reload shows no profiles and no marks.
    void setHideSetting(bool isHidden) { m_isHideSetting = isHidden; }

    // Any thread.
    std::string currentFileID() const;
    void setCurrentFileID(const std::string& fileID);

    // A ProfileSelection code, shown from the next reload on. Any thread.
    int selectProfileValue() const { return m_selectProfileValue; }
    void setSelectProfileValue(int code) { m_selectProfileValue = code; }

    // Asks for a name and saves the active file's settings under it.
    void onPushSaveCustomProfile();

    // For a lost camera: closes the pane's dialogs without acting on them.
    void closeAlertWindow();

    // Checked means open.
    QAbstractButton* disclosureUserProfile() const { return m_disclosureUserProfile; }
    QAbstractButton* disclosureCameraProfile() const { return m_disclosureCameraProfile; }

    QPushButton* reflectPhotographingConditionsBtn() const { return m_reflectPhotographingConditionsBtn; }
    QPushButton* customSettingsCopyBtn() const { return m_customSettingsCopyBtn; }
    QTableWidget* userProfileView() const { return m_userProfileView; }
    QTableWidget* cameraProfileView() const { return m_cameraProfileView; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void connectControls();
    void viewRawParameters();
    int selectionOfProfile(const std::string& name) const;
    void showProfiles();
    void updateSections();
    void updateProfileControlSizeAndPosition();

    void onPushPhotographingCondition();
    void onPushCustomSettingsCopy();
    // A KDW file that the camera can develop is active.
    bool isSupportKdw() const;
    void menuForEvent(QTableWidget* table, QPoint point);
    void didSelectRow(QTableWidget* table, int row);
    void didSelectUserProfile(const std::string& name);
    void didSelectCameraProfile(int slot);

    RawProfileDelegate& m_delegate;
    std::unique_ptr<ProfileCommands> m_commands;
    const std::string m_saveProfilePath;
    std::vector<std::string> m_profileNames;
    std::string m_appliedProfileName;
    std::atomic<int> m_selectProfileValue = ProfileSelection::kHandEdited;
    std::atomic<bool> m_isHideSetting = false;

    mutable std::mutex m_fileIDMutex;
    std::string m_currentFileID;

    QLabel* m_rawProfileLabel = nullptr;
    QLabel* m_shootingProfileChk = nullptr;
    QLabel* m_customProfileChk = nullptr;
    QPushButton* m_reflectPhotographingConditionsBtn = nullptr;
    QAbstractButton* m_disclosureUserProfile = nullptr;
    QAbstractButton* m_disclosureCameraProfile = nullptr;
    QTableWidget* m_userProfileView = nullptr;
    QTableWidget* m_cameraProfileView = nullptr;
    QWidget* m_footerView = nullptr;
    QPushButton* m_customSettingsCopyBtn = nullptr;
    Platform::Lifetime m_lifetime;
};

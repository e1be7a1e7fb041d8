#pragma once

#include "Common/CustomSplitView.h"
#include "Platform/Dispatch.h"
#include "Views/RawSettingPain/RawProfileDelegate.h"
#include "Views/RawSettingPain/RawSettingViewDelegate.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <optional>
#include <string>

class RawProfileView;
class RawSettingPainViewDelegate;
class RawSettingView;

// The main window's right-hand panel: the profiles above the list of settings, and below them the camera's
// name and the buttons. It relays what the two views report to its own delegate. Main thread.
class RawSettingPainView : public QWidget,
                           private RawProfileDelegate,
                           private RawSettingViewDelegate,
                           private SplitViewDelegate {
public:
    // The core must be running.
    explicit RawSettingPainView(QWidget* parent = nullptr);

    // Needed before the user can reach the pane. It must outlive the pane's background tasks.
    void setDelegate(RawSettingPainViewDelegate* delegate) { m_delegate = delegate; }

    // The constructor runs this; running it again does no harm.
    void initializePrpperty();
    void setViewColor();

    void reloadData();
    void setProfileValue(int profileSelection);
    void setHideSetting(bool isHidden);

    // Until the core holds the settings of the file, the pane shows none: no values and no mark. The screen
    // may show a file ahead of its load, while the core still holds the settings of the file before it.
    void awaitSettings(const std::string& fileID);
    bool isAwaitingSettings() const { return m_awaitedFileID.has_value(); }
    // The core now holds the settings of the file, which the pane shows unless it awaits another's.
    void showSettings(const std::string& fileID);

    // For a lost camera: closes every popup and dialog of the pane without acting on it.
    void closeAlertWindow();

    void startBlinkCameraName();
    void stopBlinkCameraName();

    void centerConvertImageButton();
    int minSplitPosition() const;
    // Where the divider goes until the user has moved it: see defaultProfilePaneHeight.
    void placeDividerByDefault();

    // The owner connects the convert button; the save button is connected already.
    QPushButton* convertImageButton() const { return m_convertImageButton; }
    QPushButton* saveCustomProfileBtn() const { return m_saveCustomProfileBtn; }
    QLabel* lblCameraName() const { return m_lblCameraName; }
    CustomSplitView* splitView() const { return m_splitView; }
    RawProfileView* profileView() const { return m_profileView; }
    RawSettingView* settingView() const { return m_settingView; }

private:
    void buildLayout();
    void blinkCameraName();
    void passHideSetting();

    int constrainMinCoordinate(CustomSplitView& splitView, int proposed, int divider) override;
    int constrainMaxCoordinate(CustomSplitView& splitView, int proposed, int divider) override;
    void resizeSubviewsWithOldSize(CustomSplitView& splitView, QSize oldSize) override;

    void delegateRawSettingViewKeyDown(QKeyEvent* event) override;
    void delegateRawSettingViewKeyUp(QKeyEvent* event) override;
    bool delegateRawSettingViewIsKDW() override;
    void delegateRawSettingViewRedisplay() override;
    void delegateRawSettingViewUpdateCustomProfile() override;
    void delegateRawSettingViewRedisplay(bool isNeedAttachProfile, bool isNeedPreviewImage) override;
    void delegateRawSettingViewHoverChangeRawSetting(const std::string& fileID) override;
    void delegateRawSettingViewSettingsNotRestored(std::int64_t code) override;
    void tellSettingsNotRestored();

    void delegateRawProfileWillChangeFile() override;
    void delegateRawProfilePushShootingCondition() override;
    void delegateRawProfilePushUserProfile() override;
    void delegateRawProfileApplyUserProfile(const std::string& folderPath, const std::string& profileName,
                                            std::int64_t currentResult) override;
    void delegateRawProfilePushCustomSettings(std::int64_t customNo) override;
    void delegateRawProfileApplyCameraProfile(std::int64_t customNo, std::int64_t currentResult) override;
    void delegateRawProfileCopyToCustomSettings(const std::optional<std::string>& profileName,
                                                const std::optional<std::string>& profileSavePath) override;
    void delegateRawProfileQDEVError(std::int64_t errorCode) override;
    void delegateRawProfileSetFolderMonitoring(bool monitoring) override;

    RawSettingPainViewDelegate* m_delegate = nullptr;
    CustomSplitView* m_splitView = nullptr;
    RawProfileView* m_profileView = nullptr;
    RawSettingView* m_settingView = nullptr;
    QLabel* m_lblCameraName = nullptr;
    QPushButton* m_saveCustomProfileBtn = nullptr;
    QPushButton* m_convertImageButton = nullptr;
    QTimer m_blinkTimer;
    bool m_isHideSetting = false;
    std::optional<std::string> m_awaitedFileID;

    // A failed restore that the user has yet to be told of, unless a choice replaces the tried value first.
    struct Unrestored {
        std::string fileID;
        std::int64_t code;
    };
    std::optional<Unrestored> m_unrestored;
    Platform::Lifetime m_lifetime;
};

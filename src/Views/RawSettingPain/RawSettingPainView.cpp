/*
 * Lays out the profile view above the settings view with a footer below, and stands between these
 * views and the main window's delegate. Reports come in through the private delegate overrides:
 * some go straight on to m_delegate, while those about edits first update the selected profile,
 * the file's record or the core. m_isHideSetting and m_awaitedFileID decide together whether
 * settings are shown. A failed restore waits in m_unrestored until a posted task tells the user.
 * m_delegate has to be set before any report is passed on; only the IsKDW query allows for its
 * absence.
 */
#include "Views/RawSettingPain/RawSettingPainView.h"

#include "Common/UIUtility.h"
#include "Platform/Gui/Text.h"
#include "Platform/Gui/Theme.h"
#include "QLN/MainController.h"
#include "Views/CameraProfile/NoticeAlert.h"
#include "Views/RawSettingPain/PaneButton.h"
#include "Views/RawSettingPain/PaneSplit.h"
#include "Views/RawSettingPain/RawProfileView.h"
#include "Views/RawSettingPain/RawSettingPainViewDelegate.h"
#include "Views/RawSettingPain/RawSettingView.h"
#include "Views/RawSettingPain/SettingsQueue.h"

#include <QVBoxLayout>

#include <cstdio>

namespace {

constexpr int kSpacing = 6;
constexpr int kConvertButtonHeight = 32;
constexpr QMargins kFooterMargins(8, 8, 8, 4);
// Also serves as the blink state: blinkCameraName compares the label's colour with it.
constexpr QColor kRestingNameColor = Platform::Colors::gray(45);
// Has room for 0x, the 16 hex digits of a 64-bit value and the terminator, 19 characters in all.
constexpr std::size_t kCodeTextSize = 24;

} // namespace

RawSettingPainView::RawSettingPainView(QWidget* parent) : QWidget(parent)
{
    setObjectName("RawSettingPainView");
    // The widgets must exist first: the connection, the colours and the first reload below all use
    // them.
    buildLayout();
    m_blinkTimer.callOnTimeout([this] { blinkCameraName(); });
    connect(m_saveCustomProfileBtn, &QPushButton::clicked, this,
            [this] { m_profileView->onPushSaveCustomProfile(); });
    setViewColor();
    initializePrpperty();
}

void RawSettingPainView::buildLayout()
{
    m_splitView = new CustomSplitView(Qt::Vertical, this);
    m_splitView->setObjectName("RawSettingSplitView");
    m_profileView = new RawProfileView(*this, m_splitView);
    m_settingView = new RawSettingView(*this, m_splitView);
    m_splitView->addSubview(m_profileView);
    m_splitView->addSubview(m_settingView);
    // resizeSubviewsWithOldSize takes the first entry of sizes(), so the delegate is set only once
    // both subviews are in.
    m_splitView->setDelegate(this);

    m_saveCustomProfileBtn = makePaneButton("RawProfile_SAVE_PROFILE", "saveCustomProfileBtn", this);
    m_convertImageButton = makePaneButton("RawSetting_ConvertImageTitle", "convertImageButton", this);
    m_convertImageButton->setMinimumHeight(kConvertButtonHeight);

    m_lblCameraName = new QLabel(this);
    m_lblCameraName->setObjectName("lblCameraName");
    // The name is shown literally; by default a QLabel would render text that looks like markup as
    // rich text.
    m_lblCameraName->setTextFormat(Qt::PlainText);
    m_lblCameraName->setAlignment(Qt::AlignCenter);
    // A long name must not widen the pane.
    m_lblCameraName->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    auto* footer = new QVBoxLayout;
    footer->setContentsMargins(kFooterMargins);
    footer->setSpacing(kSpacing);
    footer->addWidget(m_saveCustomProfileBtn);
    footer->addWidget(m_convertImageButton);
    footer->addWidget(m_lblCameraName);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    // Only the split view has a stretch factor, so extra height goes to it and not to the footer.
    column->addWidget(m_splitView, 1);
    column->addLayout(footer);
}

void RawSettingPainView::initializePrpperty()
{
    const PreferenceConfig& config =
        *MainController::GetInstance()->m_preferenceController->m_preferenceConfig;
    const std::chrono::milliseconds blinkInterval(config.BlinkInterval.get());
    // Rounded down to whole seconds: 1500 ms becomes 1 s and 2999 ms becomes 2 s.
    m_blinkTimer.setInterval(std::chrono::floor<std::chrono::seconds>(blinkInterval));
    stopBlinkCameraName();
    reloadData();
}

void RawSettingPainView::setViewColor()
{
    UIUtility::setGray110BackgroundColor(this);
    m_profileView->setViewColor();
    m_settingView->setViewColor();
}

void RawSettingPainView::reloadData()
{
    m_profileView->reloadData();
    m_settingView->reloadData();
}

void RawSettingPainView::setProfileValue(int profileSelection)
{
    m_profileView->setSelectProfileValue(profileSelection);
}

void RawSettingPainView::setHideSetting(bool isHidden)
{
    // Kept apart from the wait for a file, so that the end of a wait does not reveal settings that
    // the owner has hidden.
    m_isHideSetting = isHidden;
    passHideSetting();
}

void RawSettingPainView::awaitSettings(const std::string& fileID)
{
    // Repeated calls for the same file skip the reload. An optional without a value equals no
    // string, so the first call gets through even with an empty ID.
    if (m_awaitedFileID == fileID)
        return;
    m_awaitedFileID = fileID;
    passHideSetting();
    reloadData();
}

// While the pane awaits one file, the settings of another are of no use to it: the core holds them only until
// the awaited file's load begins.
void RawSettingPainView::showSettings(const std::string& fileID)
{
    if (m_awaitedFileID && m_awaitedFileID != fileID)
        return;
    // Cleared before passHideSetting, which would otherwise still count the wait and keep the
    // settings hidden.
    m_awaitedFileID.reset();
    passHideSetting();
    reloadData();
}

void RawSettingPainView::passHideSetting()
{
    // The optional is tested for having a value, whatever the ID in it.
    const bool isHidden = m_isHideSetting || m_awaitedFileID;
    m_profileView->setHideSetting(isHidden);
    m_settingView->setHideSetting(isHidden);
}

void RawSettingPainView::closeAlertWindow()
{
    // The reload that would close a grid dialog waits for the status that the dialog holds.
    m_settingView->cancelEditing();
    m_profileView->closeAlertWindow();
}

void RawSettingPainView::startBlinkCameraName()
{
    m_blinkTimer.start();
}

void RawSettingPainView::stopBlinkCameraName()
{
    m_blinkTimer.stop();
    // The blinking may have stopped on white, so the resting colour is put back here.
    UIUtility::setTextColor(m_lblCameraName, kRestingNameColor);
}

void RawSettingPainView::blinkCameraName()
{
    // The colour on the label is the only record of the phase, and each tick switches to the other
    // one. From rest, the first white therefore comes one full interval after
    // startBlinkCameraName.
    const bool isResting =
        m_lblCameraName->palette().color(QPalette::Active, QPalette::WindowText) == kRestingNameColor;
    UIUtility::setTextColor(m_lblCameraName, isResting ? QColor(Qt::white) : kRestingNameColor);
}

void RawSettingPainView::centerConvertImageButton()
{
    // The layout does the placing; this applies its pending changes now instead of when the event
    // loop gets to them.
    layout()->activate();
}

void RawSettingPainView::placeDividerByDefault()
{
    // The divider's own thickness is not there to be shared: a height of 805 with a divider of 5
    // leaves 800. The clamp to 0 covers a split view that is thinner than its divider.
    m_splitView->setPosition(
        defaultProfilePaneHeight(std::max(m_splitView->height() - m_splitView->dividerThickness(), 0)), 0);
}

int RawSettingPainView::minSplitPosition() const
{
    return kMinimumProfileHeight + kMinimumSettingHeight;
}

int RawSettingPainView::constrainMinCoordinate(CustomSplitView&, int, int)
{
    return kMinimumProfileHeight;
}

int RawSettingPainView::constrainMaxCoordinate(CustomSplitView&, int proposed, int)
{
    // If kMinimumSettingHeight were 200, a proposed limit of 800 would become 600, which leaves
    // the settings their minimum.
    return proposed - kMinimumSettingHeight;
}

// The profiles keep their height, and give way only when the settings would get too little.
void RawSettingPainView::resizeSubviewsWithOldSize(CustomSplitView& splitView, QSize)
{
    const int available = std::max(splitView.height() - splitView.dividerThickness(), 0);
    // Starts from the present height, so profiles that were squeezed once do not regain their
    // former height when the pane grows again.
    const int wanted = std::max(splitView.sizes().front(), kMinimumProfileHeight);
    // Suppose the settings need 200 and the profiles want 400. With 500 available the profiles
    // shrink to 300; with 150 the difference is negative, so they get 0 and the settings get all
    // 150.
    const int profileHeight = std::max(std::min(wanted, available - kMinimumSettingHeight), 0);
    splitView.setSizes({profileHeight, available - profileHeight});
}

void RawSettingPainView::delegateRawSettingViewKeyDown(QKeyEvent* event)
{
    m_delegate->delegateRawSettingPainKeyDown(this, event);
}

void RawSettingPainView::delegateRawSettingViewKeyUp(QKeyEvent* event)
{
    m_delegate->delegateRawSettingPainKeyUp(this, event);
}

bool RawSettingPainView::delegateRawSettingViewIsKDW()
{
    // The first rows are built before there is a delegate.
    return m_delegate && m_delegate->delegateRawSettingPainIsKDW(this);
}

void RawSettingPainView::delegateRawSettingViewRedisplay()
{
    // A new choice replaces the value that could not be undone, so a pending notice about it no
    // longer applies.
    m_unrestored.reset();
    m_profileView->setSelectProfileValue(ProfileSelection::kHandEdited);
    // The selection above changes at once, while the render waits its turn in the queue. The file
    // ID is captured by value now, because the check inside compares it with the file that is
    // current when the task runs.
    m_settingView->settingsQueue().post([this, fileID = m_profileView->currentFileID()] {
        // Behind a slow render the user may have moved on. The core saved the edit as the file was left.
        if (m_profileView->currentFileID() == fileID)
            m_delegate->delegateRawSettingPainRedisplay(this);
    });
}

void RawSettingPainView::delegateRawSettingViewUpdateCustomProfile()
{
    MainController* core = MainController::GetInstance();
    const std::string fileID = m_profileView->currentFileID();

    m_unrestored.reset();
    m_profileView->setSelectProfileValue(ProfileSelection::kHandEdited);
    // The file may have no record. The flag is set ahead of the reloads, so whatever they read
    // from the record is up to date.
    if (const Ref<QLNFileInfo> record = core->m_fileController->GetFileInfo(fileID))
        record->m_hasAttachedSettings = 1;
    m_profileView->reloadData();
    // The core reloads the file's profile before the settings view reloads; the other way round,
    // the view could pick up values from before.
    core->ReloadAttachedProfile(fileID, false);
    m_settingView->reloadData();
    m_delegate->delegateRawSettingPainUpdateThumbnail(this);
}

void RawSettingPainView::delegateRawSettingViewRedisplay(bool isNeedAttachProfile, bool isNeedPreviewImage)
{
    // Unlike the overload without arguments, this one neither posts to the queue nor clears
    // m_unrestored; it passes the request on within the caller's thread.
    m_delegate->delegateRawSettingPainRedisplay(this, isNeedAttachProfile, isNeedPreviewImage);
}

void RawSettingPainView::delegateRawSettingViewHoverChangeRawSetting(const std::string& fileID)
{
    m_delegate->delegateRawSettingPainHoverChangeRawSetting(this, fileID);
}

// It comes while a popup closes or as a file is left; the alert waits until that is over.
void RawSettingPainView::delegateRawSettingViewSettingsNotRestored(std::int64_t code)
{
    // The file is noted now, because another may be current by the time the posted task runs. A
    // second failure before then overwrites the first.
    m_unrestored = Unrestored{m_profileView->currentFileID(), code};
    Platform::postToMain(m_lifetime.guard([this] { tellSettingsNotRestored(); }));
}

// The core now holds the tried value as an edit of the file, which it keeps with the file and converts with.
// The user is told so, and the pane marks the settings as edited, so that what it shows is what is used.
void RawSettingPainView::tellSettingsNotRestored()
{
    // Taken out before the alert opens, so a failure that comes in meanwhile is kept for its own
    // task. If two tasks were posted before either ran, the first takes the stored failure and the
    // second finds nothing.
    const std::optional<Unrestored> failure = std::exchange(m_unrestored, std::nullopt);
    if (!failure)
        return;
    const Ref<QLNFileInfo> record =
        MainController::GetInstance()->m_fileController->GetFileInfo(failure->fileID);
    const std::string fileName = record ? record->m_fileName : failure->fileID;
    char code[kCodeTextSize] = {};
    // Prints at least four hex digits: 10 becomes 0x000a, and larger codes take as many as they
    // need. The cast gives llx the unsigned type it expects; a negative code prints as 16 digits.
    std::snprintf(code, sizeof code, "0x%04llx", static_cast<unsigned long long>(failure->code));

    NoticeAlert alert("ERROR_TITLE_MSG", "ERROR_ALERT_MESSAGE_SETTINGS_NOT_RESTORED",
                      NoticeAlert::Width::Wide);
    alert.setAlertMessageTextValue(
        Platform::text("ERROR_ALERT_MESSAGE_SETTINGS_NOT_RESTORED", {fileName, std::string(code)}));
    alert.doModal();
    // The handler takes no file ID and marks whichever file is current, so it must not run if that
    // changed while the alert was open.
    if (m_profileView->currentFileID() == failure->fileID)
        delegateRawSettingViewUpdateCustomProfile();
}

// A value that is being tried, and the snapshot that undoes it, must not outlast their file.
void RawSettingPainView::delegateRawProfileWillChangeFile()
{
    // This has to happen while the old file is still current, since a failed restore is recorded
    // under currentFileID().
    m_settingView->cancelEditing();
}

void RawSettingPainView::delegateRawProfilePushShootingCondition()
{
    m_delegate->delegateRawSettingPainPushShootingCondition(this);
}

void RawSettingPainView::delegateRawProfilePushUserProfile()
{
    m_delegate->delegateRawSettingPainPushUserProfile(this);
}

void RawSettingPainView::delegateRawProfileApplyUserProfile(const std::string& folderPath,
                                                            const std::string& profileName,
                                                            std::int64_t currentResult)
{
    m_delegate->delegateRawSettingPainApplyUserProfile(this, folderPath, profileName, currentResult);
}

void RawSettingPainView::delegateRawProfilePushCustomSettings(std::int64_t customNo)
{
    m_delegate->delegateRawSettingPainPushCameraProfile(this, customNo);
}

void RawSettingPainView::delegateRawProfileApplyCameraProfile(std::int64_t customNo,
                                                              std::int64_t currentResult)
{
    m_delegate->delegateRawSettingPainApplyCameraProfile(this, customNo, currentResult);
}

void RawSettingPainView::delegateRawProfileCopyToCustomSettings(
    const std::optional<std::string>& profileName, const std::optional<std::string>& profileSavePath)
{
    m_delegate->delegateRawSettingPainCopyToCustomSettings(this, profileName, profileSavePath);
}

void RawSettingPainView::delegateRawProfileQDEVError(std::int64_t errorCode)
{
    // The profile view reports only a code, so the target is passed on empty.
    m_delegate->delegateRawSettingPainQDEVError(this, errorCode, {});
}

void RawSettingPainView::delegateRawProfileSetFolderMonitoring(bool monitoring)
{
    m_delegate->delegateRawSettingPainSetFolderMonitoring(this, monitoring);
}

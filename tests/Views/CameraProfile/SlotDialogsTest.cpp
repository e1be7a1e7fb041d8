/*
 * Runs the dialogs that rename a camera slot and copy a profile to the camera against the
 * simulated camera. Results are read back from the simulator's slots, so a test sees what was
 * written and not just what a dialog reports. Failures are injected by the name of the camera
 * call. Copying to a slot opens the naming dialog inside the copy dialog, so many tests set up a
 * watcher first and then press the button that blocks. Several tests lose the camera at an awkward
 * moment and check that no dialog closes too early or claims success.
 */
#include "Views/CameraProfile/CameraFixture.h"
#include "Views/CameraProfile/CopyProfileWindowController.h"
#include "Views/CameraProfile/CustomNameChangeWindowController.h"
#include "simulator/camera/Slots.h"

#include <QCheckBox>

using namespace Testing;
using Naming = CustomNameChangeWindowController;

namespace {

QLineEdit& nameField(Naming& dialog)
{
    return child<QLineEdit>(dialog, "txtCustomName");
}

// The stock mode serves as a marker: a slot that holds the source's value has received the copy.
std::int64_t stockmodeOfSlot(int slot)
{
    return Simulator::readSlot(slot).settings[Simulator::Parameter::Stockmode];
}

// Runs the action inside the dialog's wait for the camera, then lets the call go on.
class DuringCall {
public:
    // The latch holds the named call while the timer looks every millisecond whether it was
    // reached. This works only if the dialog keeps processing events during its wait, as the timer
    // could not fire otherwise.
    DuringCall(const char* call, std::function<void()> action) : m_latch(call)
    {
        m_timer.callOnTimeout([this, action = std::move(action)] {
            if (!m_latch.reached())
                return;
            // Stopped before the action, which may itself process events and would then be started
            // a second time.
            m_timer.stop();
            action();
            m_latch.release();
        });
        m_timer.start(1);
    }

private:
    // Declared before the timer and so destroyed after it: no tick can meet a latch that is gone.
    CallLatch m_latch;
    QTimer m_timer;
};

using SlotNameDialog = CameraFixture;

class CopyDialog : public CameraFixture {
protected:
    void SetUp() override
    {
        CameraFixture::SetUp();
        // Gives the source picture the marker value that the tests look for in the slots.
        ASSERT_EQ(core.SetStockmode(QDEV_STOCKMODE_VERNISH), 0);
        ASSERT_EQ(core.changeImage(), 0);
        dialog.setCurrentFileID(fileID);
    }

    void show(bool toCurrent, bool toSlot)
    {
        // Shown first, because opening brings its own state of the boxes, which the test then
        // overrides. Slot 2 is chosen even when only the current settings are the target.
        dialog.showWindow();
        child<QCheckBox>(dialog, "chkCopyToCurrent").setChecked(toCurrent);
        child<QCheckBox>(dialog, "chkCopyToCustom").setChecked(toSlot);
        press(dialog, "radioCustom2");
    }

    void loseCamera()
    {
        dialog.setDisconnected(true);
        dialog.closeWindow();
    }

    CopyProfileWindowController dialog;
};

struct Destination {
    bool toCurrent;
    bool toSlot;
};

class CopyDialogDestinations : public CopyDialog, public testing::WithParamInterface<Destination> {};

} // namespace

TEST_F(SlotNameDialog, KeepsARefusedNameAndWritesAGoodOne)
{
    Naming dialog(3, QString("Grün"));
    dialog.showWindow();
    EXPECT_EQ(nameField(dialog).text(), "Gruen");

    // Setting the text in code gets 26 characters into the field, one too many. The dialog refuses
    // them on OK, keeps them for correction and makes no call to the camera.
    nameField(dialog).setText(QString(26, 'x'));
    EXPECT_EQ(pressAndAnswer(dialog, "btnOKConfirm"), Platform::text("CUSTOM_PROFILE_NAME_VALUE_NOTIFY"));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(nameField(dialog).text(), QString(26, 'x'));
    EXPECT_EQ(callCount("SetCustomName"), 0);

    // The camera stores ¥ as a backslash, so "a¥b" is read back as a, backslash, b.
    nameField(dialog).setText("a¥b");
    QTest::keyClick(&nameField(dialog), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), int(ModalResult::OK));
    EXPECT_EQ(Simulator::readSlot(3).name, "a\\b");
}

TEST_F(SlotNameDialog, ClosingAfterAFailedWriteIsNoSuccess)
{
    failCall("SetCustomName", QDEV_ERROR_WRITE);
    Naming dialog(1, std::nullopt);
    dialog.showWindow();
    EXPECT_EQ(pressAndAnswer(dialog, "btnOKConfirm"),
              Platform::text("ERROR_ALERT_MESSAGE_ERROR_CAMERA_PROFILE_NAMECHANGE_FAILED"));
    EXPECT_TRUE(dialog.isVisible());

    dialog.close();
    // Closing may need a turn of the event loop, hence the wait instead of a direct check.
    ASSERT_TRUE(waitUntil([&] { return !dialog.isVisible(); }));
    EXPECT_NE(dialog.result(), int(ModalResult::OK));
}

TEST_F(SlotNameDialog, OutlastsARunningWrite)
{
    Naming dialog(1, std::nullopt);
    dialog.showWindow();
    // Tries each way of closing the dialog in the middle of a write. It has to stay, because the
    // call it waits for has not returned yet.
    const DuringCall write("SetCustomName", [&] {
        dialog.close();
        QApplication::processEvents();
        unplugCamera();
        dialog.setDisconnected(true);
        dialog.closeAlertWindow();
        EXPECT_TRUE(dialog.isVisible());
    });

    // Once the call returns, the failure is still reported, and only after the answer does the
    // dialog close, without OK.
    EXPECT_NE(pressAndAnswer(dialog, "btnOKConfirm"), "");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_NE(dialog.result(), int(ModalResult::OK));
}

TEST_P(CopyDialogDestinations, WritesWhereTheBoxesSayAndRemembersThem)
{
    const auto [toCurrent, toSlot] = GetParam();
    show(toCurrent, toSlot);
    // Opens only for a copy to a slot, so with the current settings alone its count stays 0.
    const WhenShown<Naming> naming([](Naming& window) {
        nameField(window).setText("¥5");
        press(window, "btnOKConfirm");
    });
    press(dialog, "btnCopy");

    EXPECT_EQ(dialog.resultBtnTag(), ModalResult::OK);
    EXPECT_EQ(naming.count(), toSlot ? 1 : 0);
    // Comparing with the flag checks both directions: a chosen target got the profile and the
    // other was left alone.
    EXPECT_EQ(stockmodeOfSlot(Simulator::kCurrentSettingsSlot) == QDEV_STOCKMODE_VERNISH, toCurrent);
    EXPECT_EQ(stockmodeOfSlot(2) == QDEV_STOCKMODE_VERNISH, toSlot);
    EXPECT_EQ(Simulator::readSlot(2).name == "\\5", toSlot);

    // A second controller reads the preferences from disk, which shows that they were saved and
    // not just changed in memory. Slot 2 is remembered only if it was a target; otherwise the
    // stored 1 remains.
    PreferenceController stored;
    stored.LoadConfig();
    EXPECT_EQ(stored.m_preferenceConfig->ProfileCopyToCurrent, toCurrent);
    EXPECT_EQ(stored.m_preferenceConfig->ProfileCopyToCustom, toSlot);
    EXPECT_EQ(stored.m_preferenceConfig->SelectedCustomSetting, toSlot ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(, CopyDialogDestinations,
                         testing::Values(Destination{true, false}, Destination{false, true},
                                         Destination{true, true}));

TEST_F(CopyDialog, CopiesAProfileUnderItsNameAndWarnsOfRejectedSettings)
{
    // The camera rejects this setting in a slot, which gives a warning while the rest is copied
    // and the result is still OK.
    ASSERT_EQ(core.SetRotation(QDEV_ROTATION_90), 0);
    ASSERT_EQ(core.RegisterProfile(fileID, profileFolder, "Süd"), 0);
    // With an empty file ID the profile is taken from its name and folder instead.
    dialog.setCurrentFileID({});
    dialog.setProfileName("Süd");
    dialog.setProfileSavePath(profileFolder);
    show(false, true);

    QString warning;
    // The warning appears while the naming dialog is still handling its OK, so it is answered from
    // in there.
    const WhenShown<Naming> naming([&](Naming& window) { warning = pressAndAnswer(window, "btnOKConfirm"); });
    press(dialog, "btnCopy");

    EXPECT_EQ(warning, Platform::text("ERROR_ALERT_MESSAGE_WARN_CAMERA_PROFILE_REJECT"));
    EXPECT_EQ(dialog.resultBtnTag(), ModalResult::OK);
    EXPECT_EQ(Simulator::readSlot(2).name, "Sued");
}

TEST_F(CopyDialog, StaysOpenAndRemembersNothingUnlessItWrote)
{
    const QString refused = Platform::text("ERROR_ALERT_MESSAGE_ERROR_CAMERA_PROFILE_COPY_REFUSED");
    show(false, false);
    EXPECT_FALSE(child(dialog, "btnCopy").isEnabled());

    show(false, true);
    // Cancelling the name cancels the copy as well, and the copy dialog stays open.
    const WhenShown<Naming> naming([](Naming& window) { press(window, "btnCancelConfirm"); });
    press(dialog, "btnCopy");

    show(true, false);
    // Each cause in its own words.
    for (const auto& [code, key] :
         {std::pair{QDEV_ERROR_WRITE, "ERROR_ALERT_MESSAGE_ERROR_CAMERA_PROFILE_COPY_REFUSED"},
          {QDEV_ERROR_NO_CAMERA, "ERROR_ALERT_MESSAGE_ERROR_CAMERA_PROFILE_COPY_FAILED"},
          {QDEV_ERROR_FILE_READ, "ERROR_ALERT_MESSAGE_ERROR_CAMERA_PROFILE_COPY_UNREADABLE"}}) {
        failCall("SetCustomSettingsByAttachedProfile", code);
        EXPECT_EQ(pressAndAnswer(dialog, "btnCopy"), Platform::text(key)) << code;
    }

    // An ID that the core does not know ends the copy without an alert, whereas an empty ID with
    // no profile name gives the refusal.
    dialog.setCurrentFileID("gone");
    EXPECT_EQ(pressAndAnswer(dialog, "btnCopy"), "");

    dialog.setCurrentFileID({});
    EXPECT_EQ(pressAndAnswer(dialog, "btnCopy"), refused);

    EXPECT_TRUE(dialog.isVisible());
    // The boxes last stood at current only, so finding both still true shows that none of the
    // attempts was saved.
    EXPECT_TRUE(config().ProfileCopyToCurrent && config().ProfileCopyToCustom);
    EXPECT_EQ(config().SelectedCustomSetting, 1);
}

TEST_F(CopyDialog, OffersOnlySlotsThatExist)
{
    // None of these numbers names a slot, so the choice falls back to the first.
    for (const std::int64_t stored : {-1, 0, 8}) {
        config().SelectedCustomSetting = stored;
        CopyProfileWindowController other;
        other.showWindow();
        EXPECT_TRUE(child<QAbstractButton>(other, "radioCustom1").isChecked()) << stored;
    }

    // Without custom settings there is no slot to copy to, so the box is cleared and disabled.
    core.ClearCustomSettings();
    dialog.showWindow();
    EXPECT_FALSE(child<QCheckBox>(dialog, "chkCopyToCustom").isChecked());
    EXPECT_FALSE(child(dialog, "chkCopyToCustom").isEnabled());
}

TEST_F(CopyDialog, LostCameraClosesBothDialogs)
{
    show(true, true);
    // Only the copy dialog is told of the loss. It has to close the naming dialog too, or the
    // press below would never return.
    const WhenShown<Naming> naming([&](Naming&) { loseCamera(); });
    press(dialog, "btnCopy");

    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.resultBtnTag(), ModalResult::Closed);
}

TEST_F(CopyDialog, LostCameraWaitsForTheWriteAndItsAlert)
{
    show(true, false);
    const DuringCall write("SetCustomSettingsByAttachedProfile", [&] {
        // Cancel and the lost camera both arrive during the write; they take effect only after the
        // call has ended and its alert was answered.
        press(dialog, "btnCancel");
        unplugCamera();
        loseCamera();
        EXPECT_TRUE(dialog.isVisible());
    });

    EXPECT_NE(pressAndAnswer(dialog, "btnCopy"), "");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.resultBtnTag(), ModalResult::Closed);
}

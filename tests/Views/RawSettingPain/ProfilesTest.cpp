/*
 * Drives the profile part of the pane through its widgets and checks what reaches the core, the
 * two lists and the delegate. The helpers in Profiles fill the profile folder, act on a table row,
 * take a context menu command through its dialog and read a table back together with its check
 * mark. The delegate calls that PaneFixture records in requests show in which order the pane
 * reported its steps. Core failures are staged with failCall before the action that is to meet
 * them. Applying is asynchronous, so its results are read after AppShell is idle again.
 */
#include "Views/CameraProfile/CustomNameChangeWindowController.h"
#include "Views/CameraProfile/ProfileNameInputWindowController.h"
#include "Views/RawSettingPain/PaneFixture.h"
#include "Views/RawSettingPain/ProfileListHeights.h"

#include <QMenu>

using namespace Testing;
using testing::ElementsAre;
using NameDialog = ProfileNameInputWindowController;

namespace {

class Profiles : public PaneFixture {
protected:
    RawProfileView& view() { return *pane->profileView(); }
    QTableWidget* profiles() { return view().userProfileView(); }
    QTableWidget* cameraSlotList() { return view().cameraProfileView(); }

    // Each has clarity +2, which the file has not.
    void addProfiles(std::initializer_list<const char*> names)
    {
        // Registering takes the settings in force, so clarity is changed for the moment and put
        // back by LoadRawSettings. Without the save and load around it the file would be left at
        // +2, and comparisons with original would fail.
        core.SaveRawSettings();
        core.SetClarity(20);
        for (const char* name : names)
            ASSERT_EQ(core.RegisterProfile(fileID, profileFolder, name), 0);
        core.LoadRawSettings();
        pane->reloadData();
    }

    // The check-marked row begins with "*".
    static QStringList listed(const QTableWidget* table)
    {
        // Column 0 carries the mark as a decoration and column 1 the name, so "A", "*B" means two
        // rows with the mark on the second.
        QStringList rows;
        for (int row = 0; row < table->rowCount(); ++row)
            rows << (table->item(row, 0)->data(Qt::DecorationRole).isNull() ? "" : "*") +
                        table->item(row, 1)->text();
        return rows;
    }

    // Returns once the apply has ended, whether it succeeded or not. The status has to change
    // within the click itself: a wait for idle alone could pass before the work had begun.
    static void apply(QTableWidget* table, int row)
    {
        clickCell(table, row);
        EXPECT_EQ(status(), ProcessingStatus::ApplyingSettings);
        ASSERT_TRUE(waitUntil([] { return AppShell::shared().isIdle(); }));
    }

    // The context menu event is sent by hand, so the menu does not depend on the simulated click
    // producing one. Both use the centre of column 1 and so fall on the same row.
    static void rightClick(QTableWidget* table, int row)
    {
        const QPoint point = table->visualRect(table->model()->index(row, 1)).center();
        QTest::mouseClick(table->viewport(), Qt::RightButton, {}, point);
        QContextMenuEvent event(QContextMenuEvent::Mouse, point, table->viewport()->mapToGlobal(point));
        QApplication::sendEvent(table->viewport(), &event);
    }

    // Runs a context-menu command to its end, answering its dialog.
    template <class Dialog>
    static void run(QTableWidget* table, int row, const char* titleKey, std::function<void(Dialog&)> answer)
    {
        // In place before the menu opens, so that the dialog meets its answer however soon it
        // appears. The answer runs while the dialog is up, which lets a test change the profiles
        // or lose the camera at that very moment.
        const WhenShown<Dialog> shown(std::move(answer));
        rightClick(table, row);
        choose(Platform::text(titleKey));
        ASSERT_TRUE(waitUntil([&] { return shown.count() == 1; }));
        EXPECT_EQ(status(), ProcessingStatus::Idle);
    }

    // Accepts the name that the dialog offers. No wait follows the click: callers look at the list
    // or the alert count straight away.
    void saveAsProposed()
    {
        const WhenShown<NameDialog> shown([](NameDialog& dialog) { press(dialog, "btnOK"); });
        pane->saveCustomProfileBtn()->click();
    }
};

} // namespace

// The user list comes first in the result, the camera slots second. Two slots need 46, or 23 each,
// and the user list gets the other 254. Seven would need 161, more than half of 300, so they are
// held at 150. With one section closed the other takes the full 300, even where two slots could do
// with 46.
TEST(ProfileListHeights, GiveTheSlotsWhatTheyNeedUpToHalf)
{
    EXPECT_EQ(profileListHeights(300, true, true, 7), (ProfileListHeights{150, 150}));
    EXPECT_EQ(profileListHeights(300, true, true, 2), (ProfileListHeights{254, 46}));
    EXPECT_EQ(profileListHeights(300, false, true, 2), (ProfileListHeights{0, 300}));
    EXPECT_EQ(profileListHeights(300, true, false, 2), (ProfileListHeights{300, 0}));
}

// PROFILE-2 takes the number 2 although its case differs, so the two saves get Profile-1 and
// Profile-3.
TEST_F(Profiles, AreSavedUnderFreeNamesAndOutliveThePane)
{
    addProfiles({"PROFILE-2"});
    saveAsProposed();
    saveAsProposed();
    EXPECT_THAT(listed(profiles()), ElementsAre("Profile-1", "PROFILE-2", "Profile-3"));

    createPane();
    EXPECT_EQ(profiles()->rowCount(), 3);
}

// A write error is told by the pane's own alert, while code 7 goes to the delegate. As requests
// ends up with just "error 7", the write error was not passed on as well.
TEST_F(Profiles, FailuresToSaveAreReported)
{
    failCall("RegisterProfile", QDEV_ERROR_WRITE);
    const WhenShown<QLNAlertWindowController> alertShown([](auto& alert) { press(alert, "btnOKConfirm"); });
    saveAsProposed();
    EXPECT_EQ(alertShown.count(), 1);

    failCall("RegisterProfile", 7);
    saveAsProposed();
    EXPECT_THAT(requests, ElementsAre("error 7"));
    EXPECT_EQ(status(), ProcessingStatus::Idle);
}

// The library's answer speaks of missing settings, but the user must read that the camera is gone.
// The alert is the whole report: the delegate hears nothing.
TEST_F(Profiles, SavingWithoutACameraSaysWhyNothingWasSaved)
{
    unplug();
    failCall("RegisterProfile", QDEV_ERROR_NO_SETTINGS); // what the library answers once the camera is gone
    QString said;
    const WhenShown<QLNAlertWindowController> alertShown([&](auto& alert) {
        said = alert.alertMessageText()->text();
        press(alert, "btnOKConfirm");
    });
    saveAsProposed();
    EXPECT_EQ(alertShown.count(), 1);
    EXPECT_EQ(said, Platform::text("ERROR_ALERT_MESSAGE_ERROR_NO_CAMERA"));
    EXPECT_THAT(requests, testing::IsEmpty());
    EXPECT_EQ(status(), ProcessingStatus::Idle);
}

// Going back to the shooting conditions is an edit like the apply before it, so it adds the second
// undo point instead of removing the first.
TEST_F(Profiles, AreAppliedBehindAnUndoPointAndShootingConditionsTakeThemOff)
{
    addProfiles({"A", "B"});
    EXPECT_TRUE(child(view(), "shootingProfileChk").isVisible());

    apply(profiles(), 1);
    EXPECT_THAT(listed(profiles()), ElementsAre("A", "*B"));
    EXPECT_EQ(settingsInForce()[RawSettingRowId::Clarity].first, 20);
    EXPECT_FALSE(child(view(), "shootingProfileChk").isVisible());
    EXPECT_EQ(undoPoints(), 1);

    view().reflectPhotographingConditionsBtn()->click();
    ASSERT_TRUE(waitUntil([] { return AppShell::shared().isIdle(); }));
    EXPECT_THAT(requests, ElementsAre("push", "apply B: 0", "shooting"));
    EXPECT_THAT(listed(profiles()), ElementsAre("A", "B"));
    EXPECT_TRUE(child(view(), "shootingProfileChk").isVisible());
    EXPECT_EQ(settingsInForce(), original);
    EXPECT_EQ(undoPoints(), 2);
}

// The failed apply leaves no mark and no "push", just its result 7. The second click falls into a
// Rendering status; the queue is flushed so that a request it had posted would show, and the row
// must not stay selected as if it had been taken.
TEST_F(Profiles, AFailedApplyIsPassedOnAndABusyOneIgnored)
{
    addProfiles({"A"});
    failCall("ApplyRegisteredProfile", 7);
    apply(profiles(), 0);

    AppShell::shared().setProcessingStatus(ProcessingStatus::Rendering);
    clickCell(profiles(), 0);
    flushMainQueue();
    EXPECT_THAT(requests, ElementsAre("apply A: 7"));
    EXPECT_THAT(listed(profiles()), ElementsAre("A"));
    EXPECT_TRUE(profiles()->selectedItems().isEmpty());
}

// The mark belongs to the profile and not to the row number. A sorts in front and moves B from row
// 0 to row 1, the rename to D moves it behind C to row 2, and deleting A brings it back to row 1.
TEST_F(Profiles, TheMarkFollowsItsProfile)
{
    addProfiles({"B", "C"});
    apply(profiles(), 0);

    // The settings are hidden while A is added, so the mark also has to survive reloads of a
    // hidden pane.
    pane->setHideSetting(true);
    pane->reloadData();
    addProfiles({"A"});
    pane->setHideSetting(false);
    pane->reloadData();
    EXPECT_THAT(listed(profiles()), ElementsAre("A", "*B", "C"));

    run<NameDialog>(profiles(), 1, "RawProfile_RENAME_PROFILE", [](NameDialog& dialog) {
        child<QLineEdit>(dialog, "txtProfileName").setText("D");
        press(dialog, "btnOK");
    });
    EXPECT_THAT(listed(profiles()), ElementsAre("A", "C", "*D"));

    const auto confirm = [](QLNAlertWindowController& alert) { press(alert, "btnOKConfirm"); };
    run<QLNAlertWindowController>(profiles(), 0, "RawProfile_DELETE_PROFILE", confirm);
    EXPECT_THAT(listed(profiles()), ElementsAre("C", "*D"));

    // Row 1 is now D, the marked profile itself. Once it is deleted E moves up into that row and
    // must not inherit the mark; the custom check mark shows instead.
    addProfiles({"E"});
    run<QLNAlertWindowController>(profiles(), 1, "RawProfile_DELETE_PROFILE", confirm);
    EXPECT_THAT(listed(profiles()), ElementsAre("C", "E"));
    EXPECT_TRUE(child(view(), "customProfileChk").isVisible());
}

TEST_F(Profiles, DeleteHitsTheProfileThatWasAskedAboutAndOnlyOnOK)
{
    addProfiles({"B"});
    // Closing the alert without a button counts as a refusal.
    run<QLNAlertWindowController>(profiles(), 0, "RawProfile_DELETE_PROFILE",
                                  [](auto& alert) { alert.close(); });
    EXPECT_THAT(listed(profiles()), ElementsAre("B"));

    // A is added while the question about B is open, so row 0 means A by the time OK is pressed.
    // Deleting by row would remove the wrong profile.
    run<QLNAlertWindowController>(profiles(), 0, "RawProfile_DELETE_PROFILE", [this](auto& alert) {
        addProfiles({"A"});
        press(alert, "btnOKConfirm");
    });
    EXPECT_THAT(listed(profiles()), ElementsAre("A"));
}

// The menu command copies the profile in the clicked row, the button the settings of the file.
TEST_F(Profiles, MenusOfferCopyingAndStayShutDuringACrop)
{
    addProfiles({"A"});
    rightClick(profiles(), 0);
    choose(Platform::text("MENU_CAMERA_PROFILE_COPY_FROM_USER_PROFILE"));
    flushMainQueue();
    view().customSettingsCopyBtn()->click();
    EXPECT_THAT(requests, ElementsAre("copy A", "copy file"));

    AppShell::shared().setProcessingStatus(ProcessingStatus::Cropping);
    rightClick(profiles(), 0);
    EXPECT_EQ(openPopup(), nullptr);
}

TEST_F(Profiles, ASlotIsAppliedRenamedAndSavedAsAProfile)
{
    addProfiles({"A"});
    bool isAdjusted = false;
    // Slots count from 1 and rows from 0, so slot 2 is row 1 below. It is filled from A, which
    // explains the clarity of 20 after it is applied.
    ASSERT_EQ(core.SetCustomSettingsByRegisteredProfile(profileFolder, "A", 2, "Two", isAdjusted), 0);

    apply(cameraSlotList(), 1);
    EXPECT_EQ(settingsInForce()[RawSettingRowId::Clarity].first, 20);

    run<CustomNameChangeWindowController>(cameraSlotList(), 1, "MENU_CAMERA_PROFILE_NAME_CHANGE",
                                          [](auto& dialog) {
                                              EXPECT_EQ(status(), ProcessingStatus::WritingCustomSettings);
                                              child<QLineEdit>(dialog, "txtCustomName").setText("../up");
                                              press(dialog, "btnOKConfirm");
                                          });
    // The list takes the new name some time after the dialog has closed, hence the wait. Folder
    // monitoring is switched off and on again once, after the apply has been reported.
    ASSERT_TRUE(waitUntil([this] { return listed(cameraSlotList())[1] == "*Slot 2    ../up"; }));
    EXPECT_THAT(requests, ElementsAre("push slot 2", "apply slot 2: 0", "monitor off", "monitor on"));

    // The slot's name ../up is proposed as ..#up: with the slash replaced it can no longer be read
    // as a path leading out of the profile folder.
    run<NameDialog>(cameraSlotList(), 1, "MENU_CAMERA_PROFILE_SAVE_TO_USER_PROFILE",
                    [](NameDialog& dialog) { press(dialog, "btnOK"); });
    EXPECT_THAT(listed(profiles()), ElementsAre("..#up", "A"));
}

TEST_F(Profiles, ALostCameraClosesEachDialogWithoutActing)
{
    addProfiles({"A"});
    recordCalls();
    // Closes the dialog from outside while it is up, with no button pressed. The parameter is auto
    // so that one lambda serves the three dialog types.
    const auto lose = [this](auto&) { pane->closeAlertWindow(); };
    run<NameDialog>(profiles(), 0, "RawProfile_RENAME_PROFILE", lose);
    run<QLNAlertWindowController>(profiles(), 0, "RawProfile_DELETE_PROFILE", lose);
    run<NameDialog>(cameraSlotList(), 0, "MENU_CAMERA_PROFILE_SAVE_TO_USER_PROFILE", lose);
    run<CustomNameChangeWindowController>(cameraSlotList(), 0, "MENU_CAMERA_PROFILE_NAME_CHANGE", lose);

    for (const char* call : {"RenameRegisteredProfile", "DeleteRegisteredProfile", "SetCustomName",
                             "RegisterProfileByCustomSettings"})
        EXPECT_EQ(callCount(call), 0) << call;
}

TEST_F(Profiles, AClosedSectionGivesItsRoomAwayAndIsRemembered)
{
    // Taken before the click, because closing the section hides the user list and hands its height
    // to the slots.
    const int both = profiles()->height() + cameraSlotList()->height();
    view().disclosureUserProfile()->click();
    EXPECT_TRUE(profiles()->isHidden());
    EXPECT_EQ(cameraSlotList()->height(), both);
    EXPECT_EQ(core.m_preferenceController->m_preferenceLayout->OpenStateUserProfile, 0);
}

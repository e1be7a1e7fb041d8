/*
 * Drives the jobs that carry one picture's settings to others: pasting, applying a registered
 * profile, and applying a camera slot. Each test writes its files first, because the launch step
 * clicks 01.KDW, and then takes that file's monochrome edit as the source. A job's outcome is read
 * from the files that have settings, the colour mark and the alert lists. Where a test must act in
 * the middle of a batch, a latch holds the library call by name until the test steps it or the
 * latch's block ends.
 */
#include "JobTest.h"

#include "Views/CameraProfile/CopyProfileWindowController.h"
#include "Views/CameraProfile/CustomNameChangeWindowController.h"
#include "Views/CameraProfile/ProfileNameInputWindowController.h"
#include "Views/RawSettingPain/RawProfileView.h"

#include <QTableWidget>

class ProfileBatch : public JobTest {
protected:
    // Leaves the first file selected, in monochrome.
    void launchAndEditFirstFile()
    {
        app.launchWithCamera();
        app.click("01.KDW");
        app.chooseSetting(kStockmode, kMonochrome);
    }

    void applyRow(QTableWidget* table, int row)
    {
        // visualRect answers in the viewport's coordinates, so the click has to go to the viewport
        // and not to the table. The row must be scrolled into view, or the spot falls outside.
        const QPoint spot = table->visualRect(table->model()->index(row, 1)).center();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, spot);
        app.settle();
    }

    // Under the name that the dialog proposes.
    void registerProfile()
    {
        // Declared before the command runs, because the dialog opens in the course of it.
        const WhenShown<ProfileNameInputWindowController> name([](auto& dialog) { push(dialog, "btnOK"); });
        run("MENU_REGISTER_CONVERSION_PROFILE");
    }

    Names filesWithSettings() const
    {
        Names names = picturesIn(app.folder());
        // Erasing keeps the order of the rest, so the tests compare the names with ElementsAre,
        // order included.
        std::erase_if(names, [this](const std::string& name) { return !hasSettings(name); });
        return names;
    }
};

TEST_F(ProfileBatch, APasteListsItsForcedChangesAndThenItsFailures)
{
    writeRawFiles(6);
    // Replaces the plain 03.KDW before the launch. It is the only file with multiShotKind set, and
    // the only one that the list of forced changes names.
    writeKdw(app.path("03.KDW"), {.shotNumber = 3, .multiShotKind = 1});
    launchAndEditFirstFile();
    app.chooseSetting("RawSetting_DigitalTeleConv", "On");
    run("MENU_COPY_CONVERSION_PROFILE");
    app.select({"02.KDW", "03.KDW", "04.KDW", "05.KDW", "06.KDW"});
    {
        CallLatch latch("PasteAttachedProfile");
        app.choose("MENU_PASTE_CONVERSION_PROFILE");
        reach(latch);
        // The steps follow the selection: 02 and 03 succeed and 04 gets the write error. 05 and 06
        // go through once the latch is gone, which shows that a failure does not end the batch.
        step(latch, "PasteAttachedProfile");
        step(latch, "PasteAttachedProfile");
        step(latch, "PasteAttachedProfile", QDEV_ERROR_WRITE);
    }
    app.settle();
    expectList("WARN_ALERT_TITLE_PROFILE_PASTE_MSG", {"03.KDW"});
    expectList("ERROR_ALERT_MESSAGE_ERROR_FAILED_PASTE_PROFILE_MSG_1", {failed("04.KDW", kWrite)});
    EXPECT_THAT(filesWithSettings(), ElementsAre("01.KDW", "02.KDW", "03.KDW", "05.KDW", "06.KDW"));
    EXPECT_EQ(colorOf(), "grey");
    EXPECT_EQ(app.shownSetting(kStockmode), kMonochrome);

    run("MENU_UNDO");
    EXPECT_EQ(colorOf(), "green");
    // Undo changed the mark of the file on show only; 06.KDW, pasted in the same batch, keeps its
    // settings.
    app.click("06.KDW");
    EXPECT_EQ(colorOf(), "grey");
    expectWindowGivenBack();
}

TEST_F(ProfileBatch, LosingTheCameraStopsAPasteAndSaysSo)
{
    writeRawFiles(4);
    launchAndEditFirstFile();
    run("MENU_COPY_CONVERSION_PROFILE");
    app.select({"02.KDW", "03.KDW", "04.KDW"});
    // Outlives the latch's block, since the alert may come only after the held call is let go.
    const WhenShown<QLNAlertWindowController> lost([](auto& alert) { push(alert, "btnOKConfirm"); });
    {
        CallLatch latch("PasteAttachedProfile");
        app.choose("MENU_PASTE_CONVERSION_PROFILE");
        reach(latch);
        step(latch, "PasteAttachedProfile");
        unplugCamera();
        // The call for 03.KDW is held here. Were it let go before the loss is noticed, the job
        // could go on to 04.KDW. The outcome for 03.KDW, already in hand, is left unchecked.
        ASSERT_TRUE(waitUntil([] { return !FileQueries::isCameraConnected(); }));
    }
    app.settle();
    EXPECT_EQ(lost.count(), 1);
    EXPECT_TRUE(hasSettings("02.KDW"));
    EXPECT_FALSE(hasSettings("04.KDW"));
}

TEST_F(ProfileBatch, AProfileSpreadsOverTheSelectionAndTheShootingConditionsTakeItOff)
{
    writeRawFiles(5);
    launchAndEditFirstFile();
    registerProfile();
    app.select({"02.KDW", "03.KDW", "04.KDW"});
    applyRow(app.window().profileView().userProfileView(), 0);
    EXPECT_THAT(filesWithSettings(), ElementsAre("01.KDW", "02.KDW", "03.KDW", "04.KDW"));
    EXPECT_EQ(colorOf(), "grey");

    // 01.KDW loses its own edit just as 03.KDW loses the profile, so of the four files with
    // settings 02 and 04 remain.
    app.select({"03.KDW", "01.KDW"});
    app.window().profileView().reflectPhotographingConditionsBtn()->click();
    app.settle();
    EXPECT_THAT(filesWithSettings(), ElementsAre("02.KDW", "04.KDW"));
    EXPECT_EQ(colorOf(), "blue");
    expectWindowGivenBack();
}

TEST_F(ProfileBatch, AProfileThatTheLibraryRefusesNamesEveryFileOnceAtTheEnd)
{
    writeRawFiles(3);
    launchAndEditFirstFile();
    registerProfile();
    app.select({"01.KDW", "02.KDW", "03.KDW"});
    // Set only after the profile is registered and lifted once applyRow has settled, so that it
    // covers the whole batch and nothing else.
    failCall("ApplyRegisteredProfile", QDEV_ERROR_WRITE);
    applyRow(app.window().profileView().userProfileView(), 0);
    failCall("ApplyRegisteredProfile", QDEV_OK);

    // The edited file's own result, from the pane, is among them.
    expectList("USERPROFILE_ERROR",
               {failed("01.KDW", kWrite), failed("02.KDW", kWrite), failed("03.KDW", kWrite)});
    // 01.KDW still has the settings of its earlier edit; the refused profile gave the other two
    // none.
    EXPECT_THAT(filesWithSettings(), ElementsAre("01.KDW"));
    expectWindowGivenBack();
}

TEST_F(ProfileBatch, SettingsCopiedIntoASlotComeBackFromIt)
{
    writeRawFiles(4);
    launchAndEditFirstFile();
    {
        // Must be in place before the copy dialog's handler, whose btnCopy brings up the naming
        // window.
        const WhenShown<CustomNameChangeWindowController> naming(
            [](auto& window) { push(window, "btnOKConfirm"); });
        const WhenShown<CopyProfileWindowController> dialog([](auto& window) {
            child<QAbstractButton>(window, "chkCopyToCustom").setChecked(true);
            push(window, "radioCustom2");
            push(window, "btnCopy");
        });
        withPreviewMenu([](auto& items) { items.at(PreviewMenuTag::CopyToCustomSettings)->trigger(); });
    }
    app.select({"02.KDW", "04.KDW"});
    // Rows count from 0, so the slot chosen with radioCustom2 is row 1.
    applyRow(app.window().profileView().cameraProfileView(), 1);
    EXPECT_THAT(filesWithSettings(), ElementsAre("01.KDW", "02.KDW", "04.KDW"));
    EXPECT_EQ(colorOf(), "grey");
    app.click("04.KDW");
    EXPECT_EQ(colorOf(), "grey");
}

TEST_F(ProfileBatch, LosingTheCameraClosesTheSlotDialog)
{
    writeRawFiles(1);
    launchAndEditFirstFile();
    // The handler pushes no button, which leaves the loss of the camera to close the dialog.
    const WhenShown<CopyProfileWindowController> dialog([](auto&) { unplugCamera(); });
    withPreviewMenu([](auto& items) { items.at(PreviewMenuTag::CopyToCustomSettings)->trigger(); });
    EXPECT_EQ(dialog.count(), 1);
    expectWindowGivenBack();
}

// A folder where a picture's sidecar belongs is never replaced, so every job that writes sidecars names it as
// the cause, and leaves the folder as it was. It holds no settings, so the picture is shown as shot without a
// word, and a return to the shooting conditions has nothing to write.
TEST_F(ProfileBatch, EveryJobThatWritesASidecarNamesAFolderThatStandsAtItsName)
{
    struct Job {
        const char* name;
        std::function<void()> run;
        const char* messageKey;
    };
    // The keys end in _1, the form for a single failure: of the two files selected, only 02.KDW is
    // refused.
    const Job jobs[] = {
        {"rating", [this] { run("MENU_RATING_RATE3"); }, "RATING_ERROR_1"},
        {"paste", [this] { run("MENU_PASTE_CONVERSION_PROFILE"); },
         "ERROR_ALERT_MESSAGE_ERROR_FAILED_PASTE_PROFILE_MSG_1"},
        {"a profile", [this] { applyRow(app.window().profileView().userProfileView(), 0); },
         "USERPROFILE_ERROR_1"},
    };
    const std::string blocked = app.path("02.KDW.quillon");
    writeRawFiles(3);
    std::filesystem::create_directory(blocked);
    // A file inside shows whether the folder was emptied or replaced, which its mere existence
    // would not.
    writeFile(blocked + "/kept.txt", "mine");
    launchAndEditFirstFile();
    // The profile and the copied settings must exist before the loop, as two of its jobs apply
    // them.
    registerProfile();
    run("MENU_COPY_CONVERSION_PROFILE");
    const std::string cause =
        Platform::text("FAILURE_CAUSE_SIDECAR_BLOCKED", {"02.KDW.quillon"}).toStdString();
    for (const Job& job : jobs) {
        SCOPED_TRACE(job.name);
        // The active file's settings go through the pane, so the one in the way is another.
        app.select({"03.KDW", "02.KDW"});
        // An alert left from selecting the files would be taken for the job's own.
        ASSERT_EQ(alert(), nullptr);
        job.run();
        expectList(job.messageKey, {"02.KDW: " + cause});
        EXPECT_EQ(readFile(blocked + "/kept.txt"), "mine");
    }

    // What the pane gives the picture is written when another is shown, and told in the same words.
    app.click("02.KDW");
    app.settle();
    EXPECT_EQ(alert(), nullptr);
    app.chooseSetting(kStockmode, kMonochrome);
    app.click("03.KDW");
    app.settle();
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->alertTitleText()->text(),
              Platform::text("ERROR_ALERT_MESSAGE_ERROR_SIDECAR_BLOCKED_MSG"));
    // The pane's alert gives the full path, where the lists of the jobs give the bare name and the
    // cause.
    EXPECT_EQ(alert()->alertMessageText()->text().toStdString(), app.path("02.KDW"));
    alert()->btnOKErrorAlert()->click();
    EXPECT_EQ(readFile(blocked + "/kept.txt"), "mine");
    expectWindowGivenBack();
}

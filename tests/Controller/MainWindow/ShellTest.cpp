/*
 * Starts the real application in each test and drives it through menus, keys and dialogs, then
 * checks the strip, the shown picture, the selection or the files on disk. The fixture launches
 * nothing by itself, so a test first writes the files that its launch should find. A dialog that
 * opens in the middle of a call is answered by a WhenShown handler, which has to exist before the
 * step that opens the dialog; its count is read afterwards.
 */
#include "WindowTest.h"

#include "Common/Alerts/ConfirmAlertWindowController.h"
#include "Common/Alerts/ImageDeleteKDWConfirmWindowController.h"
#include "Common/Alerts/QLNAlertWindowController.h"
#include "Controller/AppDelegate.h"
#include "Controller/Menu/MainMenu.h"
#include "Controller/Progress/ProgressGenericWindowController.h"
#include "Controller/Windows/StartUpAlerts.h"
#include "Platform/Folders.h"
#include "Views/ThumbnailPain/ThumbnailPainView.h"

#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>

// The application delegate and its menus, with the real window behind them.
class Shell : public WindowTest {
protected:
    // A folder beside the pictures folder, with one file that is named after it.
    std::string makeFolder(const std::string& name) const
    {
        const std::string folder = app.path(name);
        std::filesystem::create_directory(folder);
        writeJpeg(folder + "/" + name + ".jpg");
        return folder;
    }

    // A failed ASSERT in here leaves only this helper, not the test that called it, so the test's
    // later steps still run.
    void visit(const std::string& name)
    {
        app.delegate().mainWindowController()->openFiles({makeFolder(name) + "/" + name + ".jpg"});
        ASSERT_TRUE(waitUntil([&] { return app.shown() == name + ".jpg"; }));
        app.settle();
    }

    // Ends the run, and leaves the settings as a killed one would.
    void crash()
    {
        // Read before the quit and written back after it, so that whatever an orderly end stores
        // in this file is replaced by its state during the run.
        const std::string path = Platform::settingsFolder() + "/configsettings.plist";
        const std::string whileRunning = readFile(path);
        app.quit();
        writeFile(path, whileRunning);
    }

    // Fetched anew on each call, because a visit reorders the menu with the newest first: after A,
    // B and C, index 0 is C and index 2 is A.
    QList<QAction*> recentFolders() const
    {
        return app.menuItem("MENU_OPEN_RECENT_FOLDER").menu()->actions();
    }
};

TEST_F(Shell, AfterACrashTheFolderIsLoadedOnlyOnContinue)
{
    app.launch();
    visit("A");
    visit("B");
    crash();
    {
        // The question comes up while launch is still running, so its handler must be in place
        // beforehand. The scope ends this handler before the next launch, where the same dialog
        // gets another answer.
        const WhenShown<FolderLodingAlertWindowController> question([&](auto& dialog) {
            EXPECT_TRUE(dialog.alertMessageText()->text().contains("Pictures > B"));
            EXPECT_THAT(app.strip(), IsEmpty());
            dialog.btnOKConfirm()->click();
        });
        app.launch();
        EXPECT_EQ(question.count(), 1);
    }
    EXPECT_THAT(app.strip(), ElementsAre("B.jpg"));
    EXPECT_TRUE(waitUntil([&] { return app.shown() == "B.jpg"; }));

    crash();
    // Return must not count as Continue: B.jpg was open at the second crash, yet this launch has
    // to end with A.jpg.
    const WhenShown<FolderLodingAlertWindowController> question(
        [](auto& dialog) { QTest::keyClick(&dialog, Qt::Key_Return); });
    app.launch();
    EXPECT_THAT(app.strip(), ElementsAre("A.jpg"));
    EXPECT_TRUE(waitUntil([&] { return app.shown() == "A.jpg"; }));
}

TEST_F(Shell, ARecentFolderComesBackWithItsImageUnlessItHasGone)
{
    app.launch();
    visit("A");
    visit("B");
    visit("C");
    // Choosing A moves it to the front and makes the order A, C, B, which is why C is expected at
    // index 1 below.
    recentFolders().at(2)->trigger();
    ASSERT_TRUE(waitUntil([&] { return app.shown() == "A.jpg"; }));
    app.settle();
    EXPECT_THAT(app.strip(), ElementsAre("A.jpg"));
    EXPECT_THAT(app.selection(), ElementsAre("A.jpg"));
    ASSERT_TRUE(recentFolders().at(1)->text().endsWith("> C"));

    // The folder goes while its menu entry stays, so choosing it has to bring one warning and
    // leave A.jpg on show.
    std::filesystem::remove_all(app.path("C"));
    const WhenShown<QLNAlertWindowController> warning([](auto& dialog) { dialog.btnOKConfirm()->click(); });
    recentFolders().at(1)->trigger();
    app.settle();
    EXPECT_EQ(warning.count(), 1);
    EXPECT_EQ(app.shown(), "A.jpg");

    // Choosing the folder that is open must not leave it empty.
    recentFolders().at(0)->trigger();
    // A.jpg was on show before the trigger as well, so its name alone could pass before a reload
    // had ended.
    EXPECT_TRUE(waitUntil([&] { return app.isSettled() && app.shown() == "A.jpg"; }));
    EXPECT_THAT(app.strip(), ElementsAre("A.jpg"));
}

TEST_F(Shell, AnArgumentThatIsNoImageStillLetsTheFolderLoad)
{
    writeThreeRawFiles();
    app.launch({app.path("gone.KDW")});
    EXPECT_THAT(app.strip(), ElementsAre("A.KDW", "B.KDW", "C.KDW"));
}

TEST_F(Shell, TheCameraUnlocksItsCommandsAndTakesThemAlong)
{
    writeThreeRawFiles();
    app.launch();
    app.click("A.KDW");
    const QLabel& batteries = child<QLabel>(app.window(), "batteryTextView");
    // The second round is what tests the unplugging: its first checks need both commands locked
    // again and the battery text empty.
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(app.isEnabled("MENU_CONVERT") || app.isEnabled("MENU_LIST_TARGET_FILE_ONLY"));
        EXPECT_EQ(batteries.text(), "");
        app.plug();
        EXPECT_TRUE(app.isEnabled("MENU_CONVERT") && app.isEnabled("MENU_LIST_TARGET_FILE_ONLY"));
        // The battery text may come later and is waited for, while the commands have to be enabled
        // once plug returns.
        EXPECT_TRUE(waitUntil([&] { return batteries.text().contains("100%"); }));
        app.unplug();
    }
}

TEST_F(Shell, ShortcutsPasteOnlyWhatWasCopied)
{
    writeThreeRawFiles();
    app.launchWithCamera();
    app.click("A.KDW");
    app.chooseSetting(kStockmode, kMonochrome);
    app.select({"B.KDW", "C.KDW"});
    // A.KDW has settings by now, but nothing has been copied, so this paste must not create a
    // settings file for either selected file.
    app.press(QKeySequence("Ctrl+V"));
    app.settle();
    EXPECT_FALSE(hasSettings("B.KDW") || hasSettings("C.KDW"));

    app.select({"A.KDW"});
    app.press(QKeySequence("Ctrl+C"));
    app.select({"B.KDW", "C.KDW"});
    // The empty handler only serves the count: pasting to two files must not bring up a progress
    // window.
    const WhenShown<ProgressGenericWindowController> progress([](auto&) {});
    app.press(QKeySequence("Ctrl+V"));
    app.settle();
    EXPECT_EQ(progress.count(), 0);
    EXPECT_TRUE(hasSettings("B.KDW") && hasSettings("C.KDW"));
    // B.KDW and C.KDW are written green and blue, so grey shows that the monochrome setting
    // reached the picture and not just the settings file.
    EXPECT_EQ(colorOf(), "grey");
}

TEST_F(Shell, WhileCroppingOnlyTheCropsOwnShortcutsWork)
{
    writeJpeg(app.path("A.jpg"), {.width = 600, .height = 400});
    writeJpeg(app.path("B.jpg"), {.shotNumber = 2});
    app.launch();
    app.click("A.jpg");
    const std::string original = readFile(app.path("A.jpg"));
    app.press(QKeySequence("Ctrl+K"));
    // The angle of 90 checked below shows that a shortcut of the crop got through; the single
    // selected file and the empty list of opened addresses show that others did not.
    for (const char* keys : {"Ctrl+A", "4", "Del", "Ctrl+S", "F5", "F1", "Ctrl+R", "Ctrl+1"})
        app.press(QKeySequence(keys));
    EXPECT_EQ(status(), ProcessingStatus::Cropping);
    EXPECT_EQ(app.area().dAngle(), 90.0);
    EXPECT_NE(app.area().currentScaleValue(), 0);
    EXPECT_THAT(app.selection(), ElementsAre("A.jpg"));
    EXPECT_THAT(app.workspace.openedAddresses, IsEmpty());

    app.press(QKeySequence("Ctrl+K"));
    app.settle();
    EXPECT_EQ(readFile(app.path("A.jpg")), original);
    EXPECT_FALSE(app.isEnabled("MENU_IMAGE_ROTATE"));
    // With the crop left, the same key that could not rate before now sets the rating.
    app.press(QKeySequence("4"));
    app.settle();
    EXPECT_TRUE(app.isEnabled("MENU_RATING_RATE4") && app.menuItem("MENU_RATING_RATE4").isChecked());
}

TEST_F(Shell, TheKeysOfTheDeleteQuestionNeverDelete)
{
    writeThreeRawFiles();
    app.launch();
    app.select({"A.KDW", "B.KDW", "C.KDW"});
    const WhenShown<QLNAlertWindowController> consent([](auto& dialog) { dialog.btnOKConfirm()->click(); });
    int asked = 0;
    const WhenShown<ImageDeleteKDWConfirmWindowController> question(
        [&](auto& dialog) {
            // The first question is about A.KDW, and Return must spare it, as the strip at the end
            // confirms.
            if (++asked == 1)
                return QTest::keyClick(&dialog, Qt::Key_Return);
            // Escape brings up a confirmation, and Return there must lead back to the open
            // question with B.KDW still on disk.
            QTest::keyClick(&dialog, Qt::Key_Escape);
            QTest::keyClick(&waitForWindow<ConfirmAlertWindowController>(), Qt::Key_Return);
            EXPECT_TRUE(dialog.isVisible() && std::filesystem::exists(app.path("B.KDW")));
            // The ticked box carries the answer over to C.KDW, so three files lead to only two
            // questions.
            child<QCheckBox>(dialog, "chkContinue").click();
            child<QPushButton>(dialog, "btnDelete").click();
        },
        2);
    app.press(Qt::Key_Delete);
    app.settle();
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(waitUntil([&] { return app.strip() == std::vector<std::string>{"A.KDW"}; }));
}

// Nothing on the screen would tell that the menu bar had taken the keys, and the next arrow would be lost.
TEST_F(Shell, AfterEscapeClosesAMenuOrAltAloneTheWindowHasTheKeys)
{
    writeThreeRawFiles();
    app.launch();
    app.click("A.KDW");
    QMenuBar& bar = *app.window().menuBar();
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Escape in a menu",
         [&] {
             QTest::mouseClick(&bar, Qt::LeftButton, {},
                               bar.actionGeometry(&app.menuItem("MENU_FILE")).center());
             ASSERT_TRUE(waitUntil([] { return QApplication::activePopupWidget() != nullptr; }));
             // In an open menu the arrows still go across to the next title's menu.
             QMenu* const nextMenu =
                 bar.actions().at(bar.actions().indexOf(&app.menuItem("MENU_FILE")) + 1)->menu();
             // Keys go to the open popup, which changes with the arrow, so it is asked for again
             // before Escape is sent.
             QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);
             ASSERT_TRUE(waitUntil([&] { return QApplication::activePopupWidget() == nextMenu; }));
             QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
             ASSERT_TRUE(waitUntil([] { return QApplication::activePopupWidget() == nullptr; }));
         }},
        {"Alt alone", [&] { app.press(QKeySequence(Qt::Key_Alt)); }},
    };
    // Each way is followed by one Right, from A.KDW to B.KDW and then to C.KDW; an arrow lost to
    // the menu bar would leave the selection one file behind.
    const char* const next[] = {"B.KDW", "C.KDW"};
    for (std::size_t way = 0; way < std::size(ways); ++way) {
        SCOPED_TRACE(ways[way].first);
        ways[way].second();
        app.press(QKeySequence(Qt::Key_Right));
        app.settle();
        EXPECT_THAT(app.selection(), ElementsAre(next[way]));
        EXPECT_FALSE(bar.hasFocus());
    }
}

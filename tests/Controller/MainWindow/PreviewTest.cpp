/*
 * Follows a picture from the click or key that chooses it to the screen, the histogram, the
 * settings pane and the files on disk, with and without a simulated camera. Colour tells which
 * picture is seen: the usual three raw files are red, green and blue, and the monochrome setting
 * makes a developed one grey while its embedded picture keeps its colour. CallLatch holds a camera
 * call until it is released or leaves its scope, so a test can look at the window in the middle of
 * a development. Clicks made for that pass false, to return without settling. Call counts are
 * taken from the latest recordCalls.
 */
#include "WindowTest.h"

#include "Common/Alerts/QLNAlertWindowController.h"
#include "Controller/MainWindow/Browser/FolderCoordinator.h"
#include "Controller/MainWindow/CameraCoordinator.h"
#include "Controller/MainWindow/FileQueries.h"
#include "Controller/MainWindow/Preview/NeighbourCache.h"
#include "Controller/MainWindow/Preview/NeighbourDecoder.h"
#include "Controller/MainWindow/Preview/PreviewLoader.h"
#include "Controller/MainWindow/WindowContext.h"
#include "Platform/Gui/Text.h"
#include "QDEV.h"
#include "Views/CameraProfile/ProfileNameInputWindowController.h"
#include "Views/LeftPain/HIstogramPain/HIstogramPainView.h"
#include "Views/LeftPain/HIstogramPain/HistogramView.h"
#include "Views/LeftPain/ImageInformationpain/ImageInformationpain.h"
#include "Views/PreviewPain/Toolbar/ToolbarView.h"
#include "Views/RawSettingPain/ProfileSelection.h"
#include "Views/RawSettingPain/RawProfileView.h"
#include "Views/RawSettingPain/RawSettingPainView.h"
#include "Views/ThumbnailPain/Cell/ThumbnailItem.h"
#include "Views/ThumbnailPain/Cell/ThumbnailItemContentView.h"

#include <QListWidget>
#include <QMenu>
#include <QTableWidget>

#include <future>

using Preview = WindowTest;

TEST_F(Preview, ShowsFilesWithoutACameraAndDevelopsThemWhileOneIsPluggedIn)
{
    writeKdw(app.path("B.KDW"), {.color = kRed});
    writeJpeg(app.path("A.jpg"), {.shotNumber = 2});
    writeTiff(app.path("C.tif"), {.shotNumber = 3});
    writeFile(app.path("notes.txt"), "no picture");
    app.launch();
    EXPECT_THAT(app.strip(), ElementsAre("A.jpg", "B.KDW", "C.tif"));

    // Counting starts before the click, so the single PreviewImage call found after plugging in
    // also proves that the click without a camera asked for none.
    recordCalls();
    app.click("B.KDW");
    EXPECT_EQ(app.shown(), "B.KDW");
    EXPECT_EQ(colorOf(), "red");
    EXPECT_TRUE(
        waitUntil([&] { return app.window().histogram().histogramView()->histogramData().has_value(); }));
    EXPECT_FALSE(app.window().information().exifTable()->findItems("Simulator", Qt::MatchContains).isEmpty());
    EXPECT_FALSE(app.isEnabled("MENU_CONVERT"));
    EXPECT_FALSE(app.isEnabled("MENU_LIST_TARGET_FILE_ONLY"));

    app.plug();
    EXPECT_TRUE(app.window().windowTitle().contains("Simulator"));
    EXPECT_EQ(callCount("PreviewImage"), 1);
    EXPECT_EQ(app.shownSetting(kStockmode), kAsShot);
    EXPECT_TRUE(app.isEnabled("MENU_CONVERT"));
    EXPECT_TRUE(app.isEnabled("MENU_LIST_TARGET_FILE_ONLY"));
    EXPECT_TRUE(app.window().rawSettingPainView->convertImageButton()->isEnabled());

    // Losing the camera keeps the picture but empties the setting and turns conversion off, and
    // files can still be opened afterwards.
    app.unplug();
    EXPECT_EQ(app.window().windowTitle(), "Quillon");
    EXPECT_EQ(app.shown(), "B.KDW");
    EXPECT_EQ(app.shownSetting(kStockmode), "");
    EXPECT_FALSE(app.isEnabled("MENU_CONVERT"));
    EXPECT_FALSE(app.window().rawSettingPainView->convertImageButton()->isEnabled());
    app.click("C.tif");
    EXPECT_EQ(app.shown(), "C.tif");
}

// While the camera develops one file, each file chosen is painted from its own embedded picture, which the
// histogram and the information pane describe; once the camera is free, only the last one is developed.
TEST_F(Preview, AFileChosenDuringADevelopmentIsShownAtOnceAndOnlyTheLastIsDeveloped)
{
    // Colour and date differ from file to file, so a pane that still describes the previous file
    // is caught.
    writeKdw(app.path("A.KDW"), {.color = kRed, .dateTime = "2024:05:17 10:30:00", .shotNumber = 1});
    writeKdw(app.path("B.KDW"), {.color = kGreen, .dateTime = "2024:06:18 11:40:00", .shotNumber = 2});
    writeKdw(app.path("C.KDW"), {.color = kBlue, .dateTime = "2024:07:19 12:50:00", .shotNumber = 3});
    app.launchWithCamera();
    // True once the area, its picture, the histogram and the information pane all agree on one
    // file. They may be filled at different moments, so callers wait for this instead of checking
    // it once.
    const auto isDescribed = [&](const std::string& name, const std::string& color, const char* date) {
        return app.shown() == name && colorOf() == color && colorOfHistogram() == color &&
               !app.window().information().exifTable()->findItems(date, Qt::MatchContains).isEmpty();
    };
    recordCalls();
    CallLatch render("PreviewImage");
    app.click("A.KDW", {}, false);
    ASSERT_TRUE(waitUntil([&] { return render.reached(); }));
    EXPECT_TRUE(waitUntil([&] { return isDescribed("A.KDW", "red", "2024:05:17"); }));
    EXPECT_EQ(status(), ProcessingStatus::Rendering);
    EXPECT_FALSE(app.isEnabled("MENU_IMAGE_DELETE"));

    // The overlay takes mouse clicks during a development but lets the arrow keys through, which
    // is why the steps to B and C use the keyboard.
    app.click("C.KDW", {}, false);
    EXPECT_THAT(app.selection(), ElementsAre("A.KDW")) << "the overlay swallows clicks";
    app.press(Qt::Key_Right);
    EXPECT_TRUE(waitUntil([&] { return isDescribed("B.KDW", "green", "2024:06:18"); }));
    app.press(Qt::Key_Right);
    EXPECT_TRUE(waitUntil([&] { return isDescribed("C.KDW", "blue", "2024:07:19"); }));
    EXPECT_EQ(status(), ProcessingStatus::Rendering);

    // What A's development brings is not shown over the file chosen since.
    render.release();
    app.settle();
    // One call for A, which was already running, and one for C. B was passed over and must cost
    // the camera nothing.
    EXPECT_EQ(callCount("PreviewImage"), 2);
    EXPECT_EQ(app.shown(), "C.KDW");
    EXPECT_EQ(colorOf(), "blue");
    EXPECT_EQ(colorOfHistogram(), "blue");
    // The settings pane and the camera core must both have moved on to C, or an edit made now
    // would go to another file.
    EXPECT_EQ(app.nameOf(app.window().profileView().currentFileID()), "C.KDW");
    EXPECT_EQ(app.nameOf(app.context().core.GetActiveFileID()), "C.KDW");
}

// Left and chosen again while it develops, a file ends with its developed picture on the screen and not with
// its embedded one.
TEST_F(Preview, AFileLeftAndChosenAgainDuringItsDevelopmentEndsDeveloped)
{
    writeThreeRawFiles();
    app.launchWithCamera();
    app.click("A.KDW");
    // With this setting A's developed picture is grey and its embedded one red, so the screen
    // tells which of the two it shows.
    app.chooseSetting(kStockmode, kMonochrome);
    app.click("B.KDW");
    ASSERT_EQ(colorOnScreen(), "green");

    // Set after A's first development, so it catches the one that starts on coming back to A.
    CallLatch render("PreviewImage");
    app.click("A.KDW", {}, false);
    ASSERT_TRUE(waitUntil([&] { return render.reached(); }));
    app.press(Qt::Key_Right);
    ASSERT_TRUE(waitUntil([&] { return app.shown() == "B.KDW" && colorOnScreen() == "green"; }));
    app.press(Qt::Key_Left);
    // Red is the embedded picture: A is on the screen again while its development is still held.
    ASSERT_TRUE(waitUntil([&] { return app.shown() == "A.KDW" && colorOnScreen() == "red"; }));

    render.release();
    app.settle();
    EXPECT_EQ(app.shown(), "A.KDW");
    // The held development began before A was left, yet A must end grey, not red.
    EXPECT_EQ(colorOnScreen(), "grey");
    EXPECT_EQ(app.nameOf(app.context().core.GetActiveFileID()), "A.KDW");
}

// A key held down shows its file at once, while the camera still develops a file passed over: what that
// development brings stays off the screen and out of the histogram.
TEST_F(Preview, WhileAKeyIsHeldTheDevelopmentOfAFilePassedOverIsNotShown)
{
    writeThreeRawFiles();
    app.launchWithCamera();
    CallLatch render("PreviewImage");
    app.click("A.KDW", {}, false);
    ASSERT_TRUE(waitUntil([&] { return render.reached(); }));
    // The first step is a full press and release; the next one stays down, so C is reached with
    // the key held.
    app.press(Qt::Key_Right);
    ASSERT_TRUE(waitUntil([&] { return app.shown() == "B.KDW" && colorOnScreen() == "green"; }));
    // Shown at the press, while the key is still down.
    QTest::keyPress(app.window().windowHandle(), Qt::Key_Right);
    ASSERT_TRUE(waitUntil([&] { return app.shown() == "C.KDW" && colorOnScreen() == "blue"; }));

    render.release();
    // Waits for the loader alone, as the key is still down and the window is not yet at rest.
    ASSERT_TRUE(waitUntil([&] { return !app.context().preview->isLoading(); }));
    EXPECT_EQ(app.shown(), "C.KDW");
    EXPECT_EQ(colorOnScreen(), "blue");
    EXPECT_EQ(colorOfHistogram(), "blue");

    // Letting go of the key must change nothing on the screen, and afterwards the camera core has
    // C as its active file.
    QTest::keyRelease(app.window().windowHandle(), Qt::Key_Right);
    app.settle();
    EXPECT_EQ(app.shown(), "C.KDW");
    EXPECT_EQ(colorOnScreen(), "blue");
    EXPECT_EQ(colorOfHistogram(), "blue");
    EXPECT_EQ(app.nameOf(app.context().core.GetActiveFileID()), "C.KDW");
}

// A restored start shows the embedded picture while the camera is being opened, and the camera develops it
// once. A camera found during the load, before the window has heard of it, loads the preview anew once its
// records are examined again: the load before that one must not develop the file too.
TEST_F(Preview, ARestoredStartShowsTheEmbeddedPictureWhileTheCameraOpensAndDevelopsItOnce)
{
    writeThreeRawFiles();
    app.launchWithCamera();
    // Quitting with B chosen is what makes the later starts restore it.
    app.click("B.KDW");
    app.quit();

    // The two calls hold the opening of the camera at different points, and the outcome must be
    // the same for both.
    for (const std::string held : {"OpenUSB", "EnumCustomSettings"}) {
        SCOPED_TRACE(held);
        recordCalls();
        {
            // The latch lives only in this inner scope, so the held call goes on at the closing
            // brace, before the window settles.
            CallLatch open(held);
            app.launch({}, false);
            ASSERT_TRUE(waitUntil([&] {
                return open.reached() && app.shown() == "B.KDW" && !app.context().preview->isLoading();
            }));
            // The embedded picture is up and its load has ended, with no development asked for
            // yet.
            EXPECT_EQ(callCount("PreviewImage"), 0);
        }
        app.settle();
        // One transfer and one development in the whole start; a second of either would mean that
        // an earlier load had developed the file as well.
        EXPECT_EQ(callCount("SendImage"), 1);
        EXPECT_EQ(callCount("PreviewImage"), 1);
        EXPECT_EQ(app.shown(), "B.KDW");
        EXPECT_EQ(colorOf(), "green");
        // Quitting with B still chosen lets the next pass begin from a restored start too.
        app.quit();
    }
}

TEST_F(Preview, AnEditChangesOnlyTheAfterAreaAndSurvivesARestart)
{
    writeThreeRawFiles();
    app.launchWithCamera();
    app.click("B.KDW");
    split("MENU_LEFT_AFTER");
    app.chooseSetting(kStockmode, kMonochrome);
    ASSERT_EQ(splitMode(), SplitMode::BeforeAfterSideBySide);
    // The before area keeps the picture as shot, so the edit may turn only the after area grey.
    EXPECT_EQ(colorOf(kBeforeAreaIndex), "green");
    EXPECT_EQ(colorOf(kAfterAreaIndex), "grey");

    app.press(QKeySequence::Undo);
    app.settle();
    EXPECT_EQ(colorOf(kAfterAreaIndex), "green");
    EXPECT_EQ(app.shownSetting(kStockmode), kAsShot);
    // There was a single edit, so one undo uses up the history.
    EXPECT_FALSE(app.isEnabled("MENU_UNDO"));
    app.choose("MENU_REDO");
    app.settle();
    EXPECT_EQ(colorOf(kAfterAreaIndex), "grey");

    // The redone edit is what must come back, which needs it to have been stored; A was never
    // edited and must have gained no settings.
    app.restart();
    EXPECT_THAT(app.selection(), ElementsAre("B.KDW"));
    EXPECT_EQ(colorOf(), "grey");
    EXPECT_EQ(app.shownSetting(kStockmode), kMonochrome);
    EXPECT_FALSE(hasSettings("A.KDW"));
}

TEST_F(Preview, AComparisonFollowsTheSelectionUntilAFileCannotBeCompared)
{
    writeThreeRawFiles();
    // D differs from the others in its orientation and E is a JPEG. Each of them must end the
    // comparison and be shown alone.
    writeKdw(app.path("D.KDW"), {.orientation = 6, .shotNumber = 4});
    writeJpeg(app.path("E.jpg"), {.color = kBlue, .shotNumber = 5});
    app.launchWithCamera();
    app.click("A.KDW");
    split("MENU_TOP_AFTER");
    app.click("B.KDW");
    ASSERT_EQ(splitMode(), SplitMode::BeforeAfterStacked);
    EXPECT_EQ(colorOf(kBeforeAreaIndex), "green");
    EXPECT_EQ(colorOf(kAfterAreaIndex), "green");

    app.click("D.KDW");
    EXPECT_EQ(splitMode(), SplitMode::Single);
    EXPECT_EQ(app.shown(), "D.KDW");

    // The comparison is set up again because D has ended it, so that E meets a running one.
    app.click("A.KDW");
    split("MENU_TOP_AFTER");
    app.click("E.jpg");
    EXPECT_EQ(splitMode(), SplitMode::Single);
    EXPECT_EQ(colorOf(), "blue");
}

TEST_F(Preview, AHoverIsShownButNeverAttachedAndItsFailureLeavesTheWindowUsable)
{
    writeThreeRawFiles();
    app.launchWithCamera();
    app.click("A.KDW");
    // Highlights the monochrome entry without choosing it, waits for the condition with the menu
    // still open, then closes the menu with Escape. The entry is dereferenced unchecked, so the
    // menu must contain it.
    const auto hoverUntil = [&](const std::function<bool()>& condition) {
        QMenu& popup = app.openSetting(kStockmode);
        const QList<QAction*> items = popup.actions();
        popup.setActiveAction(*std::ranges::find(items, kMonochrome, &QAction::text));
        EXPECT_TRUE(waitUntil(condition));
        QTest::keyClick(&popup, Qt::Key_Escape);
    };
    hoverUntil([&] { return colorOf() == "grey"; });
    // Closing the menu without a choice brings the picture as shot back.
    EXPECT_TRUE(waitUntil([&] { return colorOf() == "red"; }));
    app.settle();

    recordCalls();
    failCall("PreviewImage", QDEV_ERROR_FILE_READ);
    // The picture cannot show a render that fails, so the wait is for the call itself.
    hoverUntil([] { return callCount("PreviewImage") > 0; });
    app.settle();
    failCall("PreviewImage", 0);
    app.click("B.KDW");
    EXPECT_EQ(colorOf(), "green");
    // Neither the hover that worked nor the one that failed may leave settings beside the file.
    EXPECT_FALSE(hasSettings("A.KDW"));
}

// The area that is made active shows the file that keys, menus and the settings pane change, and the strip
// and the settings pane show that file as the one being edited.
TEST_F(Preview, AKeyAndAnEditGoToTheFileOfTheAreaThatWasClicked)
{
    writeThreeRawFiles();
    app.launchWithCamera();
    showSideBySideWithTheLeftActive("A.KDW", "B.KDW");
    // Checks the four places that must name the same file: the active area, the strip's selection,
    // the settings pane and the camera core. It settles first, since they need not change
    // together.
    const auto expectEdited = [&](const std::string& name) {
        app.settle();
        EXPECT_EQ(app.shown(), name);
        EXPECT_THAT(app.selection(), ElementsAre(name));
        EXPECT_EQ(app.nameOf(app.window().profileView().currentFileID()), name);
        EXPECT_EQ(app.nameOf(app.context().core.GetActiveFileID()), name);
    };
    expectEdited("A.KDW");

    app.press(QKeySequence("2"));
    app.settle();
    // Both files are checked, as a key that went to the wrong area would rate B instead of A.
    EXPECT_EQ(FileQueries::record(app.fileID("A.KDW"))->m_rating, 2);
    EXPECT_EQ(FileQueries::record(app.fileID("B.KDW"))->m_rating, 0);
    app.chooseSetting(kStockmode, kMonochrome);
    expectEdited("A.KDW");
    EXPECT_EQ(colorOf(0), "grey");
    EXPECT_EQ(colorOf(1), "green");
    EXPECT_TRUE(hasSettings("A.KDW"));
    EXPECT_FALSE(hasSettings("B.KDW"));

    // The same steps from the other side: B becomes the edited file and gets the 4, while A keeps
    // its 2.
    clickArea(1);
    expectEdited("B.KDW");
    app.press(QKeySequence("4"));
    app.settle();
    EXPECT_EQ(FileQueries::record(app.fileID("B.KDW"))->m_rating, 4);
    EXPECT_EQ(FileQueries::record(app.fileID("A.KDW"))->m_rating, 2);
}

// The camera takes the file of the area that was clicked, and the area keeps its developed picture meanwhile:
// the embedded one would show the picture as shot for as long as the camera develops.
TEST_F(Preview, AClickedAreaKeepsItsPictureWhileTheCameraTakesItsFile)
{
    writeThreeRawFiles();
    app.launchWithCamera();
    showSideBySideWithTheLeftActive("A.KDW", "B.KDW");
    app.chooseSetting(kStockmode, kMonochrome);
    // Moves the camera to B, so that the click back on area 0 makes it take A again.
    clickArea(1);
    ASSERT_EQ(app.nameOf(app.context().core.GetActiveFileID()), "B.KDW");

    {
        CallLatch render("PreviewImage");
        clickArea(0, false);
        ASSERT_TRUE(waitUntil([&] { return render.reached(); }));
        EXPECT_EQ(app.shown(0), "A.KDW");
        // A's embedded picture is red, so grey during the held call means that the developed
        // picture was never replaced.
        EXPECT_EQ(colorOf(0), "grey");
    }
    app.settle();
    EXPECT_EQ(colorOf(0), "grey");
    EXPECT_EQ(app.nameOf(app.context().core.GetActiveFileID()), "A.KDW");
}

TEST_F(Preview, AnAreaShowsThePictureOfItsOwnFileAlsoWhenThatIsOpenInAnother)
{
    writeJpeg(app.path("A.jpg"), {.color = kRed});
    writeJpeg(app.path("B.jpg"), {.color = kGreen, .shotNumber = 2});
    app.launch();
    showSideBySideWithTheLeftActive("A.jpg", "B.jpg");
    // The left area is active and shows A, and the right one already shows B. The click must bring
    // B's picture to the left area too, not just its name.
    app.click("B.jpg");
    EXPECT_EQ(app.shown(0), "B.jpg");
    EXPECT_EQ(colorOf(0), "green");
}

// The single view keeps the active area of the two: the file that the strip has made active and the settings
// pane edits, or nothing when the area was clicked while it showed none; the strip then selects nothing, so
// that a click on any file shows it.
TEST_F(Preview, TheSingleViewAfterTwoImagesKeepsWhatTheActiveAreaShowed)
{
    writeThreeRawFiles();
    app.launchWithCamera();
    showSideBySideWithTheLeftActive("A.KDW", "B.KDW");
    ASSERT_EQ(app.shown(), "A.KDW");
    // The left area was active, so A stays and B goes; strip, settings pane and camera core must
    // agree on A.
    split("MENU_SINGLE_SCREEN");
    ASSERT_EQ(splitMode(), SplitMode::Single);
    EXPECT_THAT(app.selection(), ElementsAre("A.KDW"));
    EXPECT_EQ(app.shown(), "A.KDW");
    EXPECT_EQ(colorOf(), "red");
    EXPECT_EQ(app.nameOf(app.window().profileView().currentFileID()), "A.KDW");
    EXPECT_EQ(app.nameOf(app.context().core.GetActiveFileID()), "A.KDW");

    app.click("C.KDW", Qt::ControlModifier);
    split("MENU_SPLIT_SIDE_BY_SIDE");
    clickArea(1);
    // The right area holds no file and is now the active one, which is the case that leaves the
    // single view empty.
    ASSERT_EQ(app.shown(), "");
    split("MENU_SINGLE_SCREEN");
    ASSERT_EQ(splitMode(), SplitMode::Single);
    EXPECT_EQ(app.shown(), "");
    EXPECT_EQ(colorOfHistogram(), "none");
    EXPECT_THAT(app.selection(), IsEmpty());
    EXPECT_EQ(app.window().profileView().currentFileID(), "") << "a file that no area shows is edited";
    // C had been chosen before the split, so this click shows it only because the strip has let go
    // of its selection.
    app.click("C.KDW");
    EXPECT_EQ(app.shown(), "C.KDW");
    EXPECT_EQ(colorOf(), "blue");
}

TEST_F(Preview, ZoomingInDevelopsAtFullQualityOnce)
{
    writeThreeRawFiles();
    app.launchWithCamera();
    app.click("A.KDW");
    // Counting starts after the click, which leaves A's first development out.
    recordCalls();
    for (const char* zoom : {"MENU_SCALE_VALUE_3", "MENU_SCALE_VALUE_1"}) {
        app.choose(zoom);
        app.settle();
    }
    // The first zoom asks for the full quality picture, and the second must make do with it, so
    // two zooms cost one call.
    EXPECT_EQ(callCount("PreviewImage"), 1);

    app.click("B.KDW");
    EXPECT_EQ(colorOf(), "green");
    // The zoom stays with the area when another file is chosen.
    EXPECT_EQ(app.area().currentScaleValue(), 1);
}

TEST_F(Preview, ASlowFileIsOnlySentUntilItsUpdateIsAskedFor)
{
    writeKdw(app.path("A.KDW"), {.color = kRed, .multiShotKind = 1});
    app.launchWithCamera();
    recordCalls();
    app.click("A.KDW");
    app.chooseSetting(kStockmode, kMonochrome);
    // Neither choosing the file nor editing it may start a development. The embedded red picture
    // stays, and the button offers the update.
    EXPECT_EQ(callCount("PreviewImage"), 0);
    EXPECT_EQ(colorOf(), "red");
    ASSERT_TRUE(app.area().btnUpdatePreview()->isVisible());

    app.choose("UPDATE_PREVIEW_IMAGE_BUTTON_CAPTION");
    app.settle();
    // The update takes in the edit made before it, hence grey, and the button goes once its work
    // is done.
    EXPECT_EQ(colorOf(), "grey");
    EXPECT_FALSE(app.area().btnUpdatePreview()->isVisible());
}

// Settings that cannot be written back, to a full disk or past a folder at the name of their file, are told
// with their cause, and the file is shown again as it is stored.
TEST_F(Preview, AnEditThatCannotBeSavedIsNamedAndTheFileIsShownAsItIsStored)
{
    // One row per cause. When isBlocked is set, a folder at the sidecar's name makes the save fail
    // by itself; otherwise the test forces the error. The colour is the picture as shot, which
    // must be back after the alert is answered.
    struct Case {
        const char* name;
        bool isBlocked;
        const char* message;
        const char* color;
    };
    const Case cases[] = {
        {"B.KDW", false, "ERROR_ALERT_MESSAGE_ERROR_WRITE_MSG", "green"},
        {"C.KDW", true, "ERROR_ALERT_MESSAGE_ERROR_SIDECAR_BLOCKED_MSG", "blue"},
    };
    writeThreeRawFiles();
    std::filesystem::create_directory(app.path("C.KDW.quillon"));
    app.launchWithCamera();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        app.click(each.name);
        app.settle();
        // A folder holds no settings, so the picture is shown as shot without a word.
        EXPECT_EQ(alert(), nullptr);
        // Forced after the file has been opened, so the error meets the save and not the load.
        if (!each.isBlocked)
            failCall("AttachProfile", QDEV_ERROR_WRITE);
        app.chooseSetting(kStockmode, kMonochrome);
        app.settle();
        failCall("AttachProfile", 0);

        ASSERT_NE(alert(), nullptr);
        EXPECT_EQ(alert()->alertTitleText()->text(), Platform::text(each.message));
        EXPECT_EQ(alert()->alertMessageText()->text().toStdString(), app.path(each.name));
        alert()->btnOKErrorAlert()->click();
        app.settle();
        EXPECT_EQ(alert(), nullptr);
        EXPECT_EQ(app.shown(), each.name);
        EXPECT_EQ(colorOf(), each.color);
        EXPECT_EQ(app.shownSetting(kStockmode), kAsShot);
        EXPECT_TRUE(app.isEnabled("MENU_CONVERT"));
        // The folder stays as it was.
        EXPECT_EQ(hasSettings(each.name), each.isBlocked);
    }
}

// A file whose saved settings are damaged, shown with the notice that names it answered.
class DamagedSettings : public WindowTest {
protected:
    // Plants the damaged sidecar, launches the window, opens the file and answers the notice, then
    // returns the sidecar's path. Pictures must be written before the call, and callers do not
    // launch the window themselves.
    std::string showDamaged(const std::string& name)
    {
        const std::string sidecar = app.path(name) + ".quillon";
        writeFile(sidecar, "garbage");
        app.launchWithCamera();
        app.click(name);
        app.settle();
        // Records the failure and returns early, because an ASSERT macro cannot be used in a
        // function that returns a value and the lines below need an alert.
        if (!alert()) {
            ADD_FAILURE() << "no notice for " << name;
            return sidecar;
        }
        EXPECT_EQ(alert()->alertTitleText()->text(),
                  Platform::text("ERROR_ALERT_MESSAGE_ERROR_SETTINGS_UNREADABLE_MSG"));
        EXPECT_EQ(alert()->alertMessageText()->text().toStdString(), app.path(name));
        alert()->btnOKErrorAlert()->click();
        return sidecar;
    }
};

// The picture is whole, so it is shown; only its saved settings cannot be read, and they stay on the disk
// until the user gives new ones.
TEST_F(DamagedSettings, LeaveThePictureShownAndAreThemselvesLeftAlone)
{
    writeThreeRawFiles();
    const std::string sidecar = showDamaged("B.KDW");
    // Asked anew at each use, so the check after coming back to B does not reuse the first answer.
    const auto shownSelection = [&] { return app.window().profileView().selectProfileValue(); };
    EXPECT_EQ(colorOf(), "green");
    EXPECT_EQ(app.shownSetting(kStockmode), kAsShot);
    EXPECT_EQ(shownSelection(), ProfileSelection::kShootingConditions);
    EXPECT_TRUE(app.isEnabled("MENU_CONVERT"));

    // The user has been told: coming back shows the file the same way, without telling again.
    for (const char* name : {"C.KDW", "B.KDW"}) {
        app.click(name);
        app.settle();
    }
    EXPECT_EQ(alert(), nullptr);
    EXPECT_EQ(shownSelection(), ProfileSelection::kShootingConditions);
    // Showing the file twice and answering the notice must not have rewritten or removed the
    // damaged bytes.
    EXPECT_EQ(readFile(sidecar), "garbage");
}

// The thumbnail's mark of saved settings follows what was read, as the settings pane does. What stands at the
// sidecar's name and is not a file holds no settings, so its picture shows as shot from the first draw, and
// opening it has nothing to tell; damaged bytes are settings that cannot be read, which the user hears of
// once the picture is opened, and then the mark drops.
TEST_F(DamagedSettings, LeaveNoMarkOfSettingsOnTheThumbnail)
{
    // What a test row puts at the sidecar's name, and whether it counts as settings that cannot be
    // read. isTold stands for two expectations: a mark on the thumbnail before the file is opened,
    // and a notice when it is.
    struct Kind {
        const char* name;
        std::function<void(const std::string&)> plant;
        bool isTold;
    };
    const Kind kinds[] = {
        {"damaged bytes", [](const std::string& sidecar) { writeFile(sidecar, "garbage"); }, true},
        {"a link to another picture's sidecar",
         [this](const std::string& sidecar) {
             std::filesystem::create_symlink(app.path("A.KDW.quillon"), sidecar);
         },
         false},
        {"a link that leads nowhere",
         [this](const std::string& sidecar) {
             std::filesystem::create_symlink(app.path("nowhere"), sidecar);
         },
         false},
        {"a folder",
         [](const std::string& sidecar) {
             std::filesystem::create_directory(sidecar);
             writeFile(sidecar + "/kept.txt", "mine");
         },
         false},
    };
    writeKdw(app.path("A.KDW"), {.color = kRed, .shotNumber = 1});
    std::vector<std::string> damaged;
    for (std::size_t index = 0; index < std::size(kinds); ++index) {
        // The size is read before the name is added and again after it, so the first file is
        // D0.KDW with shot number 2 and the last D3.KDW with 5. A.KDW has number 1.
        damaged.push_back("D" + std::to_string(damaged.size()) + ".KDW");
        writeKdw(app.path(damaged.back()),
                 {.color = kGreen, .shotNumber = static_cast<int>(damaged.size()) + 1});
    }
    // The first run gives A real settings, so that the link to its sidecar leads to something
    // readable and A can serve as the counterexample whose mark must stay.
    app.launchWithCamera();
    app.click("A.KDW");
    app.chooseSetting(kStockmode, kMonochrome);
    // The sidecars are planted between two runs, so the second one meets them from its first draw.
    app.quit();
    for (std::size_t index = 0; index < damaged.size(); ++index)
        kinds[index].plant(app.path(damaged[index]) + ".quillon");

    app.launchWithCamera();
    // Reads the mark from the thumbnail's appearance; an empty icon name means that none is drawn.
    const auto isMarked = [this](const std::string& name) {
        return !app.cell(name).thumbnailContentView()->appearance().profileIcon.empty();
    };
    EXPECT_TRUE(isMarked("A.KDW"));
    for (std::size_t index = 0; index < damaged.size(); ++index) {
        SCOPED_TRACE(kinds[index].name);
        // Checked before the file is opened: the damaged bytes still carry a mark here, while the
        // links and the folder carry none.
        EXPECT_EQ(isMarked(damaged[index]), kinds[index].isTold);
        app.click(damaged[index]);
        app.settle();
        EXPECT_EQ(alert() != nullptr, kinds[index].isTold);
        if (alert())
            alert()->btnOKErrorAlert()->click();
        app.settle();
        // Opened, all four kinds end alike: shown as shot and without a mark, whether or not there
        // was a notice.
        EXPECT_EQ(app.window().profileView().selectProfileValue(), ProfileSelection::kShootingConditions);
        EXPECT_FALSE(isMarked(damaged[index]));
    }
    // Opening the file whose sidecar links to A's settings must not have cost A its own mark.
    EXPECT_TRUE(isMarked("A.KDW"));
}

// New settings or a rating are what the notice waits for: they take the damaged file's place and stay.
TEST_F(DamagedSettings, GiveWayToTheUsersNextChoice)
{
    writeThreeRawFiles();
    // Written before showDamaged launches the window, so C is damaged from the start as well.
    writeFile(app.path("C.KDW.quillon"), "garbage");
    const std::string sidecar = showDamaged("B.KDW");
    app.chooseSetting(kStockmode, kMonochrome);
    app.settle();
    EXPECT_EQ(alert(), nullptr);
    EXPECT_EQ(colorOf(), "grey");

    app.click("C.KDW");
    app.settle();
    ASSERT_NE(alert(), nullptr);
    alert()->btnOKErrorAlert()->click();
    // Takes the other way out of the damage: C gets a rating instead of new settings, raised from
    // 0 to 1.
    app.press(Qt::Key_BracketRight);
    app.settle();
    EXPECT_EQ(alert(), nullptr);
    // QDEV_Inspect fills all of these, but only the rating in the object info is of interest.
    // Asking it about the path reads what was stored, independently of the window's records.
    std::int64_t values[6] = {};
    char text[QDEV_TEXT_SIZE] = {};
    _QDEV_OBJECT_INFO stored{};
    QDEV_Inspect(app.path("C.KDW").c_str(), &values[0], &values[1], text, &values[2], &values[3], &stored,
                 &values[4], &values[5]);
    EXPECT_EQ(stored.rating, 1);

    // B opens without a notice and in grey, so its new settings were written in a form that can be
    // read back.
    app.click("B.KDW");
    app.settle();
    EXPECT_EQ(alert(), nullptr);
    EXPECT_EQ(app.shownSetting(kStockmode), kMonochrome);
    EXPECT_EQ(colorOf(), "grey");
    EXPECT_THAT(readFile(sidecar), testing::HasSubstr("</plist>"));
}

TEST_F(DamagedSettings, OfAJpegLetNoProfileBeSavedInSilence)
{
    writeJpeg(app.path("A.jpg"), {.shotNumber = 1});
    const std::string sidecar = showDamaged("A.jpg");

    QString notice;
    // Both answers are set up before the menu is chosen: the first confirms the name dialog as it
    // stands, the second handles the alert that must follow.
    const WhenShown<ProfileNameInputWindowController> name(
        [](auto& dialog) { child<QAbstractButton>(dialog, "btnOK").click(); });
    const WhenShown<QLNAlertWindowController> told([&](QLNAlertWindowController& window) {
        // The text is copied before the click, as the alert need not outlive its answer.
        notice = window.alertMessageText()->text();
        window.btnOKConfirm()->click();
    });
    app.choose("MENU_REGISTER_CONVERSION_PROFILE");
    app.settle();
    EXPECT_EQ(notice, Platform::text("ERROR_ALERT_MESSAGE_ERROR_PROFILE_NO_SETTINGS"));
    // The refused command must leave the damaged bytes as they were.
    EXPECT_EQ(readFile(sidecar), "garbage");
}

TEST_F(Preview, AFileThatCannotBeSentIsNamedOnceAndTheOthersStillWork)
{
    writeThreeRawFiles();
    app.launchWithCamera();
    failCall("SendImage", QDEV_ERROR_FILE_READ);
    app.click("A.KDW");
    // Lifted right away, so what A shows later comes from the failure that was remembered and not
    // from a new one.
    failCall("SendImage", 0);
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->alertMessageText()->text().toStdString(), app.path("A.KDW"));
    EXPECT_EQ(app.shown(), "");
    EXPECT_FALSE(app.isEnabled("MENU_CONVERT"));
    alert()->btnOKErrorAlert()->click();

    app.click("B.KDW");
    EXPECT_EQ(colorOf(), "green");
    // The second visit shows nothing and raises no alert, although sending would work by now.
    app.click("A.KDW");
    EXPECT_EQ(app.shown(), "");
    EXPECT_EQ(alert(), nullptr);
}

TEST_F(Preview, InformationThatCannotBeReadIsNamedOnceWithItsCauseAndShowsNoMadeUpValue)
{
    writeThreeRawFiles();
    app.launchWithCamera();
    // Finds the row by its exact title and returns the text of column 1. A missing row gives "no
    // row", which keeps it apart from a row whose value is empty.
    const auto valueOf = [&](const char* title) {
        const QTableWidget& table = *app.window().information().exifTable();
        const QList<QTableWidgetItem*> rows = table.findItems(title, Qt::MatchExactly);
        return rows.isEmpty() ? QString("no row") : table.item(rows.front()->row(), 1)->text();
    };
    // Reads the lines of the open alert, so callers must have made sure that there is one.
    const auto listed = [] {
        QStringList lines;
        for (int row = 0; row < alert()->warnListView()->count(); ++row)
            lines.append(alert()->warnListView()->item(row)->text());
        return lines;
    };
    const QString cause = ": " + Platform::text("FAILURE_CAUSE_FILE_READ");

    failCall("GetImageFileInfo", QDEV_ERROR_FILE_READ);
    app.click("A.KDW");
    // Only the information failed to load; the picture is still developed and shown.
    EXPECT_EQ(colorOf(), "red");
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->alertTitleText()->text(), Platform::text("IMAGE_INFORMATION_ERROR_1"));
    EXPECT_EQ(listed(), QStringList{"A.KDW" + cause});
    // The rows stay but are empty, while the file name, which needs no reading of the file, is
    // still given.
    EXPECT_EQ(valueOf("Sensitivity"), "");
    EXPECT_EQ(valueOf("RAW Recording"), "");
    EXPECT_EQ(valueOf("File Name"), "A.KDW");
    alert()->btnOKErrorAlert()->click();

    // Rating the file must not bring up the failure that was already reported, even though the
    // call would still fail.
    app.press(QKeySequence(Qt::Key_3));
    app.settle();
    EXPECT_EQ(alert(), nullptr);
    app.click("B.KDW");
    ASSERT_NE(alert(), nullptr);
    // The list names B alone: what was told about A is not repeated.
    EXPECT_EQ(listed(), QStringList{"B.KDW" + cause});
    alert()->btnOKErrorAlert()->click();

    // A code that tells of a write names no cause for a read: the heading speaks for the file.
    failCall("GetImageFileInfo", QDEV_ERROR_WRITE);
    app.click("C.KDW");
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->alertTitleText()->text(), Platform::text("IMAGE_INFORMATION_ERROR_1"));
    EXPECT_EQ(listed(), QStringList{"C.KDW"});
}

TEST_F(Preview, UnpluggingDuringARenderEndsWithTheEmbeddedImage)
{
    writeThreeRawFiles();
    app.launchWithCamera();
    CallLatch render("PreviewImage");
    app.click("A.KDW", {}, false);
    ASSERT_TRUE(waitUntil([&] { return render.reached(); }));
    // The camera goes while its call is still held, and the call returns to a window that has lost
    // it.
    unplugCamera();
    render.release();
    app.unplug();
    EXPECT_EQ(app.shown(), "A.KDW");
    // Red is also the embedded picture's colour, so A stays visible with no camera to develop it.
    EXPECT_EQ(colorOf(), "red");

    app.plug();
    EXPECT_TRUE(app.isEnabled("MENU_CONVERT"));
}

TEST_F(Preview, ACameraThatArrivesDuringAQuestionLeavesItsStatusAlone)
{
    writeThreeRawFiles();
    app.launch();
    app.click("A.KDW");
    recordCalls();
    // Stands in for an open question whether to delete, which the arriving camera must not end.
    AppShell::shared().setProcessingStatus(ProcessingStatus::ConfirmingDelete);
    plugCamera();
    // Waits for the title and the end of the connection instead of settling, as the status is kept
    // from Idle on purpose.
    ASSERT_TRUE(waitUntil([&] {
        return app.window().windowTitle() != "Quillon" && !app.context().camera->isConnectUpdating();
    }));
    // Runs what the connection has queued, so that a late change of the status would be seen.
    flushMainQueue();
    EXPECT_EQ(status(), ProcessingStatus::ConfirmingDelete);

    AppShell::shared().setProcessingStatus(ProcessingStatus::Idle);
    app.settle();
    // The development was held back during the question and comes once the window is idle, a
    // single time.
    EXPECT_EQ(callCount("PreviewImage"), 1);
}

TEST_F(Preview, AFileThatChangesOnDiskIsLoadedAgainAndStaysSelected)
{
    writeJpeg(app.path("A.jpg"), {.color = kRed});
    app.launch();
    app.click("A.jpg");
    // The new picture is written under another name and then renamed over the old one, so the
    // watch never meets a half-written file at A.jpg.
    writeJpeg(app.path("new"), {.width = 300, .height = 200, .color = kBlue});
    std::filesystem::rename(app.path("new"), app.path("A.jpg"));
    app.wakeWatch();
    EXPECT_TRUE(waitUntil([&] { return colorOf() == "blue"; }));
    app.settle();
    EXPECT_THAT(app.selection(), ElementsAre("A.jpg"));
    EXPECT_EQ(app.shown(), "A.jpg");
}

TEST_F(Preview, AnUndoIsKeptWhenTheFolderChangesDuringItsRender)
{
    writeThreeRawFiles();
    std::filesystem::create_directory(app.path("other"));
    app.launchWithCamera();
    app.click("A.KDW");
    app.chooseSetting(kStockmode, kMonochrome);
    CallLatch render("PreviewImage");
    app.choose("MENU_UNDO");
    // From here the undo has been made but its picture has not arrived, and the folder changes in
    // between.
    ASSERT_TRUE(waitUntil([&] { return render.reached(); }));
    // The overlay does not keep the arrow keys from the folder tree.
    app.context().folders->didSelectFolder(app.path("other"));
    render.release();
    app.settle();
    EXPECT_THAT(app.strip(), IsEmpty());

    app.context().folders->didSelectFolder(app.folder());
    app.settle();
    app.select({"A.KDW"});
    // Red means that the undo was stored; had it been lost with its render, A would come back
    // grey.
    EXPECT_EQ(colorOf(), "red");
}

TEST_F(Preview, ASlowFileIsDevelopedAtOnceWhenItIsCompared)
{
    writeThreeRawFiles();
    writeKdw(app.path("D.KDW"), {.color = kRed, .shotNumber = 4, .multiShotKind = 1});
    app.launchWithCamera();
    app.click("A.KDW");
    split("MENU_TOP_AFTER");
    recordCalls();
    app.click("D.KDW");
    app.settle();
    EXPECT_EQ(splitMode(), SplitMode::BeforeAfterStacked);
    // Alone, such a file waits until its update is asked for. A comparison needs the developed
    // picture, so at least one call must come unasked, and neither area may offer the button.
    EXPECT_GE(callCount("PreviewImage"), 1);
    EXPECT_EQ(colorOf(kBeforeAreaIndex), "red");
    EXPECT_EQ(colorOf(kAfterAreaIndex), "red");
    EXPECT_FALSE(app.area().btnUpdatePreview()->isVisible());
    EXPECT_FALSE(
        app.window().previewPainView->getPreviewAtIndex(kBeforeAreaIndex)->btnUpdatePreview()->isVisible());
    EXPECT_EQ(status(), ProcessingStatus::Idle);
}

TEST_F(Preview, AComparisonOrFitAsksForNoNewDevelopmentOfAFullQualityPicture)
{
    writeThreeRawFiles();
    app.launchWithCamera();
    app.click("A.KDW");
    // Zooming in brings the full quality picture first, and counting starts after it. Both
    // comparison layouts and the return to the full view must then do with zero calls.
    app.choose("MENU_SCALE_VALUE_3");
    app.settle();
    recordCalls();
    split("MENU_TOP_AFTER");
    EXPECT_EQ(callCount("PreviewImage"), 0);
    EXPECT_EQ(splitMode(), SplitMode::BeforeAfterStacked);
    EXPECT_EQ(colorOf(kBeforeAreaIndex), "red");
    EXPECT_EQ(status(), ProcessingStatus::Idle);
    split("MENU_LEFT_AFTER");
    EXPECT_EQ(callCount("PreviewImage"), 0);
    app.choose("MENU_SCALE_FULLVIEW");
    app.settle();
    EXPECT_EQ(callCount("PreviewImage"), 0);
}

// Only a file that can be developed can be compared with its development, whichever way its picture came.
TEST_F(Preview, TheBeforeAfterButtonIsOffForAFileThatCannotBeDevelopedHoweverItsPictureCame)
{
    writeKdw(app.path("A.KDW"), {.color = kRed, .shotNumber = 1});
    writeTiff(app.path("B.tif"), {.color = kGreen, .shotNumber = 2});
    writeJpeg(app.path("C.jpg"), {.color = kBlue, .shotNumber = 3});
    app.launchWithCamera();
    app.click("A.KDW");
    QAbstractButton& button = *app.window().toolbarView->beforeAfterDiffRightAndLeftBtn();
    ASSERT_TRUE(button.isEnabled());
    // Holding an entry is not enough, since its pixels may still be on their way; the decoder must
    // have finished too.
    const auto isDecodedAhead = [&](const std::string& name) {
        return waitUntil([&] {
            return app.context().neighbours->cache().find(app.fileID(name)) &&
                   !app.context().neighbours->isDecoding();
        });
    };

    // Painted from what was decoded ahead, while its own load still waits for the camera.
    ASSERT_TRUE(isDecodedAhead("B.tif"));
    std::promise<void> release;
    // Occupies the camera queue until the promise is kept, so B.tif's own load has to wait behind
    // it.
    app.context().tasks.postToCamera([held = release.get_future().share()] { held.wait(); });
    app.press(Qt::Key_Right);
    EXPECT_EQ(app.shown(), "B.tif");
    EXPECT_FALSE(button.isEnabled()) << "decoded ahead";
    // Must come before settling, because the load that settling waits for is stuck behind the held
    // task.
    release.set_value();
    app.settle();

    // A way for B.tif to get onto the screen. The steps run in order in one window, so each must
    // start from B.tif and end on it.
    struct Arrival {
        const char* name;
        std::function<void()> bring;
    };
    const std::vector<Arrival> arrivals = {
        {"its own load, once the camera is free", [] {}},
        {"a change of split",
         [&] {
             split("MENU_SPLIT_SIDE_BY_SIDE");
             split("MENU_SINGLE_SCREEN");
         }},
        {"back from the next file",
         [&] {
             // Goes on to C.jpg and waits until B.tif is decoded ahead again, so the way back can
             // paint it from there.
             app.press(Qt::Key_Right);
             app.settle();
             ASSERT_TRUE(isDecodedAhead("B.tif"));
             app.press(Qt::Key_Left);
             app.settle();
         }},
    };
    for (const Arrival& arrival : arrivals) {
        arrival.bring();
        ASSERT_EQ(app.shown(), "B.tif") << arrival.name;
        EXPECT_FALSE(button.isEnabled()) << arrival.name;
        // A disabled button ignores the click, so the view must stay single; this checks the
        // effect as well as the look.
        button.click();
        app.settle();
        EXPECT_EQ(splitMode(), SplitMode::Single) << arrival.name;
    }
}

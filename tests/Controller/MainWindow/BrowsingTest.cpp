/*
 * Drives the launched application through changes of folder, filter, files and camera, and checks
 * the strip, the selection and the file shown. Tests write their files into scratch folders, often
 * before launch. For changes made behind the application's back they wake the folder watch and
 * then wait, because the strip follows at its own pace. Settings that should last are checked
 * after a restart on the same folder.
 */
#include "WindowTest.h"

#include "Controller/AppDelegate.h"
#include "Controller/MainWindow/MonitorControl.h"
#include "Platform/Folders.h"
#include "QLN/FolderHistory.h"
#include "Views/LeftPain/FolderSelectPain/CustomOutlineView.h"
#include "Views/LeftPain/FolderSelectPain/FolderView.h"
#include "Views/ThumbnailPain/ThumbnailPainView.h"

#include <QMenu>

// Both helpers settle after their change, so a test can check the strip or the selection right
// after the call.
class Browsing : public WindowTest {
protected:
    void chooseRecentFolder(const std::string& folder)
    {
        app.delegate().mainWindowController()->changeSelectFolder(folder, folder);
        app.settle();
    }

    void chooseAndSettle(const char* titleKey)
    {
        app.choose(titleKey);
        app.settle();
    }
};

TEST_F(Browsing, EachFolderRemembersItsActiveImage)
{
    writeThreeRawFiles();
    const std::string other = makeFolder("other");
    writeJpeg(other + "/X.jpg");
    writeJpeg(other + "/Y.jpg", {.shotNumber = 2});
    app.launchWithCamera();
    app.click("B.KDW");

    chooseRecentFolder(other);
    EXPECT_THAT(app.strip(), ElementsAre("X.jpg", "Y.jpg"));
    // A folder opened for the first time has no remembered image, so nothing is selected or shown.
    EXPECT_THAT(app.selection(), IsEmpty());
    EXPECT_EQ(app.shown(), "");
    // The tree follows the change of folder separately, so its path is waited for.
    EXPECT_TRUE(waitUntil([&] { return app.window().folderView().selectPath() == other; }));
    app.click("Y.jpg");

    chooseRecentFolder(app.folder());
    EXPECT_TRUE(waitUntil([&] { return app.shown() == "B.KDW"; }));
    EXPECT_THAT(app.selection(), ElementsAre("B.KDW"));
    // The history puts the folder chosen last at the front.
    EXPECT_EQ(FolderHistory::GetInstance()->GetList().at(0).fullPath, app.folder());
    EXPECT_EQ(FolderHistory::GetInstance()->GetList().at(1).fullPath, other);
}

TEST_F(Browsing, AFolderChosenInTheTreeIsLoaded)
{
    std::filesystem::create_directory(app.path("Trip"));
    writeJpeg(app.path("Trip/X.jpg"));
    app.launch();
    QWidget* tree = app.window().folderView().outlineView();
    ASSERT_TRUE(waitUntil([&] { return app.window().folderView().selectPath() == app.folder(); }));
    auto& view = *app.window().folderView().outlineView();
    view.expand(view.currentIndex());
    // The rows of a folder may come after it is expanded. Without the wait, the Down key could
    // find no child to move to.
    ASSERT_TRUE(waitUntil([&] { return view.model()->rowCount(view.currentIndex()) == 1; }));
    QTest::keyClick(tree, Qt::Key_Down);
    app.settle();
    EXPECT_THAT(app.strip(), ElementsAre("X.jpg"));
    app.restart();
    EXPECT_THAT(app.strip(), ElementsAre("X.jpg"));
}

TEST_F(Browsing, AFolderThatVanishesGivesWayToPicturesOrHome)
{
    writeJpeg(app.path("A.jpg"));
    const std::string card = makeFolder("card");
    writeJpeg(card + "/X.jpg");
    app.launch();
    chooseRecentFolder(card);
    app.click("X.jpg");

    std::filesystem::remove_all(card);
    app.wakeWatch();
    // With the card gone, the strip goes back to the earlier folder, which still has a picture.
    // Nothing in it was ever active, so none is shown.
    EXPECT_TRUE(waitUntil([&] { return app.strip() == std::vector<std::string>{"A.jpg"}; }));
    app.settle();
    EXPECT_EQ(app.shown(), "");

    std::filesystem::remove_all(app.folder());
    app.wakeWatch();
    // Now both folders are gone, which leaves the home folder.
    EXPECT_TRUE(waitUntil([&] { return app.context().config().FolderPath.get() == home(); }));
}

TEST_F(Browsing, WhenTheActiveFileVanishesTheRestOfTheSelectionTakesOver)
{
    writeThreeRawFiles();
    app.launchWithCamera();
    // The order matters: A is active and C comes before B in the selection. When A vanishes C must
    // take over, although B is nearer to A in the strip.
    app.select({"A.KDW", "C.KDW", "B.KDW"});
    std::filesystem::remove(app.path("A.KDW"));
    app.wakeWatch();
    EXPECT_TRUE(waitUntil([&] { return app.shown() == "C.KDW"; }));
    app.settle();
    EXPECT_THAT(app.selection(), ElementsAre("C.KDW", "B.KDW"));

    app.choose("MENU_OPEN_FOLDER");
    EXPECT_THAT(app.workspace.revealedFiles, ElementsAre(app.path("C.KDW"), app.path("B.KDW")));
}

TEST_F(Browsing, HidingJpegFilesMovesTheSelectionToTheNearestRawFile)
{
    writeJpeg(app.path("A.jpg"), {.shotNumber = 1});
    writeKdw(app.path("B.KDW"), {.shotNumber = 2});
    writeJpeg(app.path("C.jpg"), {.shotNumber = 3});
    writeKdw(app.path("D.KDW"), {.shotNumber = 4});
    app.launch();
    // From C.jpg the raw files B and D are equally near, and the earlier one wins. A.jpg has no
    // raw file before it, so the choice goes forward, to B again.
    for (const char* selected : {"C.jpg", "A.jpg"}) {
        app.click(selected);
        app.window().thumbnailPainView->thumbnailTargetOnlyKDWButton()->click();
        app.settle();
        EXPECT_THAT(app.strip(), ElementsAre("B.KDW", "D.KDW"));
        EXPECT_THAT(app.selection(), ElementsAre("B.KDW"));
        EXPECT_EQ(app.shown(), "B.KDW");
        chooseAndSettle("MENU_LIST_ALL");
    }
}

TEST_F(Browsing, FilterAndSortOrderSurviveARestartAndDeselectWhatTheyHide)
{
    writeJpeg(app.path("A.jpg"), {.shotNumber = 1, .rating = 3});
    writeJpeg(app.path("B.jpg"), {.shotNumber = 2, .rating = 1});
    writeJpeg(app.path("C.jpg"), {.shotNumber = 3, .rating = 5});
    app.launch();
    app.click("B.jpg");

    // The filter keeps ratings of 3 and above: A with 3 and C with 5 stay, while B with 1 is
    // hidden and so loses its selection.
    app.window().thumbnailPainView->thumbnailTargetRatingButton()->click();
    child<QAction>(*QApplication::activePopupWidget(), "MENU_RATING_FILTER_RATE3").trigger();
    // Triggering the action from code does not close the menu as a click would, and an open popup
    // would take the input that follows.
    QApplication::activePopupWidget()->close();
    app.settle();
    EXPECT_THAT(app.selection(), IsEmpty());
    EXPECT_EQ(app.shown(), "");
    EXPECT_FALSE(app.isEnabled("MENU_IMAGE_DELETE"));
    chooseAndSettle("MENU_SORT_IN_FILE_NAME_DESC");

    app.restart();
    EXPECT_THAT(app.strip(), ElementsAre("C.jpg", "A.jpg"));
    EXPECT_TRUE(app.menuItem("MENU_SORT_IN_FILE_NAME_DESC").isChecked());
    EXPECT_TRUE(app.menuItem("MENU_RATING_FILTER_RATE3").isChecked());
}

TEST_F(Browsing, LosingTheCameraBringsTheUnsupportedFilesBack)
{
    writeKdw(app.path("A.KDW"));
    // The other model makes this file unsupported by the connected camera. Without a camera the
    // filter has nothing to go by, so the file must return and the button be disabled.
    writeKdw(app.path("B.KDW"), {.model = "Another", .shotNumber = 2});
    app.launchWithCamera();
    chooseAndSettle("MENU_LIST_TARGET_FILE_ONLY");
    EXPECT_THAT(app.strip(), ElementsAre("A.KDW"));

    app.unplug();
    EXPECT_THAT(app.strip(), ElementsAre("A.KDW", "B.KDW"));
    EXPECT_FALSE(app.window().thumbnailPainView->thumbnailTargetOnlySupportButton()->isEnabled());
}

TEST_F(Browsing, TheWatchSleepsUntilTheLastPauseHasEnded)
{
    app.launch();
    // The optional lets the test end the pause at a chosen moment, by reset, rather than at the
    // end of the scope.
    std::optional<MonitorPause> job(std::in_place, app.context(), kHeldFolderMonitors);
    writeJpeg(app.path("A.jpg"));
    app.plug();
    // Plugging in the camera and waking the watch must not end a pause that is still held: the new
    // file stays out of the strip.
    app.wakeWatch();
    app.settle();
    EXPECT_THAT(app.strip(), IsEmpty());

    job.reset();
    EXPECT_TRUE(waitUntil([&] { return app.strip().size() == 1; }));
}

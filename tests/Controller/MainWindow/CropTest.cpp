/*
 * Runs the crop mode in the launched application from entering it to saving, failing or leaving,
 * and checks the files on disk as well as the window. Most tests begin with startCropping, which
 * leaves A.jpg framed in the mode. Saving passes through a chain of modal windows, so the answers
 * for the later ones are set up first and confirmWith then presses Return and the dialog's button.
 * After that the tests settle or wait, because strip, panes and status may follow late. Failures
 * are injected, and are lifted again before the test ends.
 */
#include "WindowTest.h"

#include "Controller/Crop/CropAlerts.h"
#include "Controller/Crop/CropConfirmWindowController.h"
#include "Platform/Gui/Text.h"
#include "QDEV.h"
#include "Views/LeftPain/ImageInformationpain/ImageInformationpain.h"
#include "Views/PreviewPain/Toolbar/ToolbarView.h"
#include "Views/ThumbnailPain/ThumbnailPainView.h"

#include <QComboBox>
#include <QFileDialog>
#include <QImageReader>
#include <QListWidget>
#include <QSlider>
#include <QTableWidget>

class Crop : public WindowTest {
protected:
    // B.KDW is there as a second file to move to. The bytes of A.jpg are kept so that a test can
    // prove its source untouched. An assertion that fails in here leaves just this helper, and the
    // test body runs on.
    void startCropping(const Picture& picture = {.width = 600, .height = 400})
    {
        writeJpeg(app.path("A.jpg"), picture);
        writeKdw(app.path("B.KDW"), {.shotNumber = 2});
        original = readFile(app.path("A.jpg"));
        app.launch();
        app.click("A.jpg");
        app.choose("MENU_IMAGE_CROP");
        ASSERT_EQ(status(), ProcessingStatus::Cropping);
    }

    // Presses Return, and one button of the dialog that follows.
    void confirmWith(const char* button)
    {
        const WhenShown<CropConfirmWindowController> dialog(
            [=](auto& window) { child<QPushButton>(window, button).click(); });
        app.press(Qt::Key_Return);
        // Waits for the dialog and also for whatever it opens in turn, such as the overwrite
        // question or the file panel. A caller must have set up the answers to those, or a modal
        // window stays open and the wait fails.
        ASSERT_TRUE(waitUntil([&] { return dialog.count() == 1 && !QApplication::activeModalWidget(); }));
    }

    static void pressButton(QWidget& dialog, const char* name) { child<QPushButton>(dialog, name).click(); }

    QImage read(const std::string& name) const
    {
        QImageReader reader(QString::fromStdString(app.path(name)));
        // Applies the orientation stored in the file, so sizes and pixels are compared as the
        // picture is seen, not as it is stored.
        reader.setAutoTransform(true);
        return reader.read();
    }

    std::string original;
};

TEST_F(Crop, SaveAsWritesTheTurnedPictureAndLeavesItsSourceAlone)
{
    // Shown a quarter turn clockwise, so one more puts it on its head.
    startCropping({.width = 600, .height = 400, .orientation = 6});
    app.choose("MENU_IMAGE_ROTATE");
    const WhenShown<QFileDialog> panel([](QDialog& dialog) { dialog.accept(); });
    confirmWith("btnSaveAs");
    app.settle();

    const QImage saved = read("A(1).jpg");
    // Stored as 600 x 400 and shown as 400 x 600, the picture is 600 x 400 again after one more
    // quarter turn. The size alone would also fit an unturned copy, so three corners are checked
    // by colour, 20 pixels in from the edges.
    ASSERT_EQ(saved.size(), QSize(600, 400));
    EXPECT_EQ(nameOfColor(saved.pixelColor(20, 20)), "grey");
    EXPECT_EQ(nameOfColor(saved.pixelColor(580, 20)), "blue");
    EXPECT_EQ(nameOfColor(saved.pixelColor(580, 380)), "red");
    EXPECT_EQ(readFile(app.path("A.jpg")), original);
    // The two files from the start and the new one.
    EXPECT_TRUE(waitUntil([&] { return app.strip().size() == 3; }));
    // Save As must not move the view to the copy.
    EXPECT_EQ(app.shown(), "A.jpg");
}

TEST_F(Crop, SaveReplacesTheSourceAndShowsTheResult)
{
    startCropping();
    app.choose("MENU_IMAGE_ROTATE");
    const WhenShown<CropAlertWindowController> overwrite([](auto& dialog) { pressButton(dialog, "btnOK"); });
    confirmWith("btnSave");
    app.settle();
    EXPECT_EQ(read("A.jpg").size(), QSize(400, 600));
    // The file has changed under the same name, so the area must show the new content and not the
    // picture it had before.
    EXPECT_EQ(app.area().imageSize(), QSize(400, 600));
    EXPECT_THAT(app.selection(), ElementsAre("A.jpg"));
}

TEST_F(Crop, AFailureIsShownWithItsFileAndOnlyAWriteErrorKeepsTheFrame)
{
    startCropping();
    // The write error has to come first: it keeps the mode, and the second round needs the frame
    // still there to press Return on. The read error then ends the mode.
    for (const auto& [code, statusAfter] : {std::pair(QDEV_ERROR_WRITE, ProcessingStatus::Cropping),
                                            std::pair(QDEV_ERROR_FILE_READ, ProcessingStatus::Idle)}) {
        failCall("CropImage", code);
        const WhenShown<CropAlertWindowController> overwrite(
            [](auto& dialog) { pressButton(dialog, "btnOK"); });
        const WhenShown<ErrorAlertWindowController> error([&](auto& dialog) {
            EXPECT_EQ(dialog.warnListView()->item(0)->text().toStdString(), app.path("A.jpg"));
            dialog.btnOKErrorAlert()->click();
        });
        confirmWith("btnSave");
        EXPECT_EQ(error.count(), 1);
        EXPECT_TRUE(waitUntil([expected = statusAfter] { return status() == expected; }));
    }
    // Lifted so that the injected failure does not outlast this test.
    failCall("CropImage", 0);
    EXPECT_EQ(readFile(app.path("A.jpg")), original);
}

TEST_F(Crop, InAReadOnlyFolderNeitherSaveNorSaveAsWritesAndBothNameTheFile)
{
    startCropping();
    app.choose("MENU_IMAGE_ROTATE");
    failFileWrites(EACCES);
    // The refused write keeps the crop mode, so the second button can be tried from the same
    // frame. Save names the source in its error, and Save As the file it would have created.
    for (const auto& [button, written] :
         {std::pair("btnSave", "A.jpg"), std::pair("btnSaveAs", "A(1).jpg")}) {
        // Save opens this alert and Save As the panel below. Both answers are set up in each round
        // so that one loop body serves both buttons.
        const WhenShown<CropAlertWindowController> overwrite(
            [](auto& dialog) { pressButton(dialog, "btnOK"); });
        const WhenShown<QFileDialog> panel([](QDialog& dialog) { dialog.accept(); });
        const WhenShown<ErrorAlertWindowController> error([&](auto& dialog) {
            EXPECT_EQ(dialog.warnListView()->item(0)->text().toStdString(), app.path(written));
            dialog.btnOKErrorAlert()->click();
        });
        confirmWith(button);
        EXPECT_EQ(error.count(), 1) << button;
        EXPECT_EQ(status(), ProcessingStatus::Cropping);
    }
    failFileWrites(0);
    EXPECT_EQ(readFile(app.path("A.jpg")), original);
    std::vector<std::string> names;
    // Listing the folder also catches a partial or temporary file left by the failed writes.
    for (const auto& entry : std::filesystem::directory_iterator(app.folder()))
        names.push_back(entry.path().filename());
    EXPECT_THAT(names, testing::UnorderedElementsAre("A.jpg", "B.KDW"));
}

// The saved settings of an earlier file of that name are still there: the name offered is the next one.
TEST_F(Crop, SaveAsNeverTakesTheNameOfALeftoverSidecar)
{
    startCropping();
    // The sidecar has no picture beside it, so a search for pictures alone would offer A(1).jpg.
    const std::string leftover = app.path("A(1).jpg.quillon");
    writeFile(leftover, "left behind");
    const WhenShown<QFileDialog> panel([](QDialog& dialog) { dialog.accept(); });
    // No error is expected. If one came, it would be answered and counted here instead of blocking
    // the test.
    const WhenShown<ErrorAlertWindowController> error(
        [](auto& dialog) { dialog.btnOKErrorAlert()->click(); });
    confirmWith("btnSaveAs");
    app.settle();
    EXPECT_EQ(error.count(), 0);
    EXPECT_EQ(status(), ProcessingStatus::Idle);
    EXPECT_EQ(read("A(2).jpg").size(), QSize(600, 400));
    EXPECT_EQ(readFile(leftover), "left behind");
    EXPECT_FALSE(std::filesystem::exists(app.path("A(1).jpg")));
}

TEST_F(Crop, ASmallFrameIsWarnedAboutAndClosingTheWarningSavesNothing)
{
    // The frame starts as the whole picture, so a height of 239 is enough to bring up the size
    // warning.
    startCropping({.width = 600, .height = 239});
    QLNToolbarViewDelegate& toolbar = *app.window().toolbarView->delegate();
    const WhenShown<CropSizeAlertWindowController> warning([&](auto& dialog) {
        // The toolbar's check must hold while the warning is open and be false again once it has
        // closed.
        EXPECT_TRUE(toolbar.delegateToolbarViewCheckConfirmCropSize());
        dialog.close();
    });
    app.press(Qt::Key_Return);
    EXPECT_TRUE(waitUntil([&] { return warning.count() == 1; }));
    EXPECT_FALSE(toolbar.delegateToolbarViewCheckConfirmCropSize());
    // Closing the warning is not consent, so the confirmation dialog must not follow and the mode
    // goes on.
    EXPECT_EQ(visibleWindow<CropConfirmWindowController>(), nullptr);
    EXPECT_EQ(status(), ProcessingStatus::Cropping);
    EXPECT_TRUE(app.isEnabled("MENU_IMAGE_ROTATE"));
}

TEST_F(Crop, TheModeFreezesTheWindowUntilAnotherFileIsChosen)
{
    startCropping();
    QAbstractButton& sortButton = *app.window().thumbnailPainView->thumbnailSortButton();
    // Sorting and deleting are held back during the mode, while changing the scale stays possible.
    EXPECT_FALSE(sortButton.isEnabled());
    EXPECT_FALSE(app.isEnabled("MENU_IMAGE_DELETE"));
    EXPECT_TRUE(app.isEnabled("MENU_SCALE_VALUE_1"));
    // Written while the mode holds the window. It must turn up in the strip once another file has
    // been chosen, hence the three files below.
    writeJpeg(app.path("C.jpg"), {.shotNumber = 3});

    // Choosing another file leaves the mode without a question and frees the controls. Cropping
    // stays disabled because the new file is a raw one.
    app.click("B.KDW");
    EXPECT_EQ(app.shown(), "B.KDW");
    EXPECT_EQ(app.area().actionMode(), ActionMode::Hand);
    EXPECT_TRUE(sortButton.isEnabled());
    EXPECT_FALSE(app.isEnabled("MENU_IMAGE_CROP"));
    EXPECT_TRUE(waitUntil([&] { return app.strip().size() == 3; }));
    app.plug();
}

TEST_F(Crop, SwitchingAngleAdjustOffKeepsTheTurnAndLeavingTheModeDropsIt)
{
    startCropping();
    app.choose("MENU_IMAGE_ROTATE");
    app.choose("MENU_IMAGE_ROTATE_ARBITRARY");
    EXPECT_EQ(app.area().actionMode(), ActionMode::Straighten);
    EXPECT_FALSE(app.isEnabled("MENU_IMAGE_ROTATE"));

    // The same menu item switches the angle adjustment off again, and the quarter turn made before
    // it must survive.
    app.choose("MENU_IMAGE_ROTATE_ARBITRARY");
    EXPECT_EQ(app.area().dAngle(), 90.0);
    app.choose("MENU_IMAGE_ROTATE");
    app.choose("MENU_IMAGE_ROTATE");
    // From 90 degrees two more quarter turns make 270, which is kept as -90.
    EXPECT_EQ(app.area().dAngle(), -90.0);

    // Choosing the crop item a second time leaves the mode. The turn was for the crop alone, so
    // the angle returns to 0 and the file is unchanged.
    app.choose("MENU_IMAGE_CROP");
    app.settle();
    EXPECT_EQ(app.area().dAngle(), 0.0);
    EXPECT_EQ(readFile(app.path("A.jpg")), original);
}

TEST_F(Crop, EscapeStepsBackToTheIdleWindowAndDropsAPendingTurn)
{
    startCropping();
    ToolbarView& toolbar = *app.window().toolbarView;
    // The slider counts in tenths of a degree: 70 is 7.0 degrees.
    child<QSlider>(toolbar, "AngleSlider").setValue(70);
    ASSERT_TRUE(waitUntil([&] { return app.area().actionMode() == ActionMode::CropFramed; }));
    app.choose("MENU_IMAGE_ROTATE_ARBITRARY");

    // The first Escape just ends the angle adjustment and keeps the 7 degrees; the second drops
    // the frame and levels the picture.
    for (const auto& [mode, angle] :
         {std::pair(ActionMode::CropFramed, 7.0), std::pair(ActionMode::Crop, 0.0)}) {
        app.press(Qt::Key_Escape);
        EXPECT_EQ(app.area().actionMode(), mode);
        EXPECT_EQ(app.area().dAngle(), angle);
    }

    // The typed digit has not been applied yet. The next Escape must drop it as well as leave the
    // mode, or the angle could be applied to an idle window.
    QTest::keyClicks(&child(toolbar, "AngleValueTxt"), "5");
    ASSERT_TRUE(toolbar.isAngleCommitPending());
    app.press(Qt::Key_Escape);
    EXPECT_FALSE(toolbar.isAngleCommitPending());
    EXPECT_EQ(app.area().actionMode(), ActionMode::Hand);
    EXPECT_EQ(status(), ProcessingStatus::Idle);
}

// At the window's usual and least sizes, in either crop style, the rotation controls show whole and the
// slider turns by a tenth of a degree a pixel at the most.
TEST_F(Crop, TheRotationControlsShowWholeAndFineAtEverySizeOfTheWindow)
{
    startCropping();
    QWidget& window = app.window();
    ToolbarView& toolbar = *app.window().toolbarView;
    auto& styles = child<QComboBox>(toolbar, "cropStylePopUp");
    for (const QSize size : {QSize(1366, 768), window.minimumSizeHint()}) {
        for (const int style : {0, 1}) {
            SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height() << ", style " << style);
            window.resize(size);
            styles.setCurrentIndex(style);
            // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the
            // user, so the signal is sent by hand.
            Q_EMIT styles.activated(style);
            // The toolbar's rows follow its width, and then the window follows the toolbar's height.
            for (int pass = 0; pass < 3; ++pass)
                QApplication::processEvents();
            for (const char* name :
                 {"Rotate90Btn", "RotateArbitraryBtn", "AngleSlider", "AngleValueTxt", "AngleUnit"}) {
                const QWidget& control = child(toolbar, name);
                // The visible region shrinks when a parent cuts the control off, so being equal to
                // the whole rectangle means nothing is clipped. The next check adds that the
                // control lies within the window.
                EXPECT_EQ(control.visibleRegion().boundingRect(), control.rect()) << name;
                EXPECT_TRUE(window.rect().contains(QRect(control.mapTo(&window, QPoint()), control.size())))
                    << name;
            }
            // One slider unit is a tenth of a degree, so 1 is the finest step a drag can have.
            EXPECT_EQ(largestStepOfADrag(child<QSlider>(toolbar, "AngleSlider")), 1);
            // The drag may leave an angle waiting to be applied; it is applied now so that it does
            // not fall into the next size or style.
            toolbar.commitPendingChanges();
        }
    }
}

TEST_F(Crop, TheCropInformationFollowsEveryChangeOfTheFrameOrTheAngle)
{
    startCropping();
    QWidget& pane = *app.window().previewPainView;
    // The move is sent to the native window, so the offset from the middle of the pane is
    // translated into window coordinates first.
    const auto point = [&](QPoint offset) {
        QTest::mouseMove(app.window().windowHandle(),
                         pane.mapTo(&app.window(), pane.rect().center() + offset));
    };
    point({});
    // The label is found among the main window's descendants, but the information sits in a window
    // of its own, which is what has to be visible.
    const auto* width = app.window().findChild<QLabel*>("txtWidth");
    ASSERT_NE(width, nullptr);
    const QWidget* information = width->window();
    ASSERT_TRUE(waitUntil([&] { return information->isVisible(); }));
    const auto shown = [&] {
        return child<QLabel>(*information, "txtWidth").text() + " / " +
               child<QLabel>(*information, "txtHeight").text() + " / " +
               child<QLabel>(*information, "txtAngle").text();
    };
    ToolbarView& toolbar = *app.window().toolbarView;
    // Waits until the angle is applied and not just typed or dragged, since the numbers are read
    // after this.
    const auto turn = [&](int tenths) {
        child<QSlider>(toolbar, "AngleSlider").setValue(tenths);
        ASSERT_TRUE(waitUntil([&] {
            return app.area().actionMode() == ActionMode::CropFramed && !toolbar.isAngleCommitPending();
        }));
    };

    struct Step {
        const char* change;
        std::function<void()> make;
        QString shown;
    };
    // The steps build on one another, so their order matters. At 2.4 degrees a 600 x 400 frame
    // would need 600 sin + 400 cos = 424.8 pixels of height where 400 exist; scaled by 400 / 424.8
    // = 0.942 it becomes 565 x 377. Escape gives the full size back, and a quarter turn swaps the
    // sides.
    const std::vector<Step> steps = {
        {"a turn", [&] { turn(-24); }, "565 px / 377 px / -2.4°"},
        {"the pointer moving on",
         [&] {
             // The pointer moves by 5 pixels without changing the frame, so the same numbers must
             // stay on view.
             point({5, 5});
         },
         "565 px / 377 px / -2.4°"},
        {"Escape, which levels the picture", [&] { app.press(Qt::Key_Escape); }, "600 px / 400 px / 0.0°"},
        {"a quarter turn", [&] { app.choose("MENU_IMAGE_ROTATE"); }, "400 px / 600 px / 90.0°"},
    };
    for (const Step& step : steps) {
        step.make();
        EXPECT_TRUE(waitUntil([&] { return shown() == step.shown; }))
            << step.change << ": " << shown().toStdString();
        EXPECT_TRUE(information->isVisible()) << step.change;
    }
}

TEST_F(Crop, IsOfferedOnlyWhereTheActiveAreaShowsAPicture)
{
    writeKdw(app.path("A.KDW"), {.color = kRed});
    writeJpeg(app.path("B.jpg"), {.width = 600, .height = 400, .shotNumber = 2});
    app.launchWithCamera();
    app.click("A.KDW");
    split("MENU_SPLIT_SIDE_BY_SIDE");
    clickArea(1);
    app.click("B.jpg");
    app.settle();
    const QAbstractButton& cropButton = *app.window().toolbarView->cropBtn();
    // The toolbar button and the menu item have to agree: the crop counts as offered only if both
    // allow it.
    const auto isOffered = [&] { return !cropButton.isHidden() && app.isEnabled("MENU_IMAGE_CROP"); };
    EXPECT_TRUE(isOffered());

    // The other area's file becomes the one selected, and it cannot be cropped.
    clickArea(0);
    ASSERT_EQ(app.shown(), "A.KDW");
    EXPECT_TRUE(waitUntil([&] { return !isOffered(); }));

    clickArea(1);
    // Going back to the area with the picture must bring the offer back without choosing the file
    // again.
    EXPECT_TRUE(waitUntil(isOffered));
    app.choose("MENU_IMAGE_CROP");
    EXPECT_EQ(status(), ProcessingStatus::Cropping);
    app.press(Qt::Key_Escape);
    app.press(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([] { return status() == ProcessingStatus::Idle; }));

    // A picture chosen in the strip comes to the active area, and with it the crop.
    clickArea(0);
    app.click("A.KDW");
    app.click("B.jpg");
    app.settle();
    EXPECT_EQ(app.shown(), "B.jpg");
    EXPECT_TRUE(isOffered());

    split("MENU_SINGLE_SCREEN");
    split("MENU_SPLIT_SIDE_BY_SIDE");
    // Going to a single area and splitting again leaves the second area empty. Once active it has
    // nothing to crop, though the other area still shows B.jpg.
    ASSERT_EQ(app.shown(1), "");
    clickArea(1);
    EXPECT_TRUE(waitUntil([&] { return !isOffered(); }));
}

// After a Save As from one of two areas, the other area stands empty. Made active, it is described by
// nothing; a single area then shows it as it is, with nothing selected, and the crop comes back with the
// first area.
TEST_F(Crop, AfterASaveAsInTwoAreasThePanesFollowTheActiveArea)
{
    // Colour and date differ between the two files, so the histogram and the table of picture data
    // each tell which file the panes describe.
    writeJpeg(app.path("A.jpg"),
              {.width = 600, .height = 400, .color = kRed, .dateTime = "2024:05:17 10:30:00"});
    writeKdw(app.path("B.KDW"), {.color = kGreen, .dateTime = "2024:06:18 11:40:00", .shotNumber = 2});
    app.launch();
    showSideBySideWithTheLeftActive("A.jpg", "B.KDW");
    // Searches for part of a cell's text, so the date is found whatever else the cell holds.
    const auto describes = [&](const char* date) {
        return !app.window().information().exifTable()->findItems(date, Qt::MatchContains).isEmpty();
    };
    app.press(QKeySequence("Ctrl+K"));
    ASSERT_EQ(status(), ProcessingStatus::Cropping);
    const WhenShown<QFileDialog> panel([](QDialog& dialog) { dialog.accept(); });
    confirmWith("btnSaveAs");
    app.settle();
    ASSERT_EQ(app.shown(0), "A.jpg");
    // The save has emptied the second area, which is the state the rest of the test starts from.
    ASSERT_EQ(app.shown(1), "");

    clickArea(1);
    EXPECT_EQ(colorOfHistogram(), "none");
    EXPECT_FALSE(describes("2024:05:17"));

    clickArea(0);
    // Histogram and table may be filled at different times, so both are waited for together.
    EXPECT_TRUE(waitUntil([&] { return colorOfHistogram() == "red" && describes("2024:05:17"); }));
    app.press(QKeySequence("Ctrl+K"));
    EXPECT_EQ(status(), ProcessingStatus::Cropping);
    app.press(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([] { return status() == ProcessingStatus::Idle; }));
    // Entering the mode a second time shows that leaving it by Escape put everything back, and
    // that the first entry was no leftover of the save.
    app.press(QKeySequence("Ctrl+K"));
    EXPECT_EQ(status(), ProcessingStatus::Cropping);
    app.press(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([] { return status() == ProcessingStatus::Idle; }));

    clickArea(1);
    // Joining the areas while the empty one is active must not bring A.jpg in by itself; it
    // returns when it is clicked in the strip.
    split("MENU_SINGLE_SCREEN");
    EXPECT_EQ(app.shown(), "");
    EXPECT_EQ(colorOfHistogram(), "none");
    EXPECT_THAT(app.selection(), IsEmpty());
    app.click("A.jpg");
    EXPECT_EQ(app.shown(), "A.jpg");
    EXPECT_EQ(colorOfHistogram(), "red");
}

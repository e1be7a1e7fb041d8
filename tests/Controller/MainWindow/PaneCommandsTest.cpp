/*
 * Works the main window's commands as a user would, through menus, buttons, stars, a drop and the
 * preference dialog, and checks both what the panes show and what reaches the files. The tests
 * write their pictures first, launch the window, act, and let queued work settle before reading a
 * result. A forced error code stays on a device call until the test sets it back to 0, so the
 * steps after that run normally. Picture colour serves as evidence: the monochrome setting turns a
 * red or green raw file grey.
 */
#include "WindowTest.h"

#include "Controller/Windows/PreferenceWindowController.h"
#include "QDEV.h"
#include "Views/LeftPain/HIstogramPain/HIstogramPainView.h"
#include "Views/LeftPain/HIstogramPain/HistogramView.h"
#include "Views/RawSettingPain/RawSettingPainView.h"
#include "Views/ThumbnailPain/Strip/ThumbnailDocumentView.h"
#include "Views/ThumbnailPain/Strip/ThumbnailScrollView.h"
#include "Views/ThumbnailPain/ThumbnailPainView.h"

#include <QDropEvent>
#include <QMenu>
#include <QMimeData>

class PaneCommands : public WindowTest {
protected:
    // Reads the rating from the file's record and not from the stars on the screen. The record is
    // dereferenced unchecked, so the name must belong to a file that has one.
    std::int64_t shownRating(const std::string& name) const
    {
        return FileQueries::record(app.fileID(name))->m_rating;
    }
};

TEST_F(PaneCommands, ConvertWritesTheEditedPictureAndBringsTheSourceBackWithItsZoom)
{
    writeThreeRawFiles();
    app.launchWithCamera();
    app.click("B.KDW");
    app.chooseSetting(kStockmode, kMonochrome);
    app.choose("MENU_SCALE_VALUE_2");
    app.settle();
    app.window().rawSettingPainView->convertImageButton()->click();
    app.settle();

    // Grey and not B's own green: the edit went into the written picture, and the setting and zoom
    // chosen beforehand must outlast the conversion.
    EXPECT_EQ(colorOfFile("B.JPG"), "grey");
    EXPECT_THAT(app.strip(), testing::Contains("B.JPG"));
    EXPECT_EQ(app.shown(), "B.KDW");
    EXPECT_EQ(app.shownSetting(kStockmode), kMonochrome);
    EXPECT_EQ(app.area().currentScaleValue(), 2);
}

TEST_F(PaneCommands, AComparisonComesBackAfterAConversionAlsoWhenEveryFileFailed)
{
    writeThreeRawFiles();
    app.launchWithCamera();
    app.select({"A.KDW", "B.KDW"});
    split("MENU_LEFT_AFTER");
    app.chooseSetting(kStockmode, kMonochrome);
    // Success runs first, so that the alert of the failing pass is still open after the loop,
    // where it is answered.
    for (const std::int64_t result : {QDEV_OK, QDEV_ERROR_WRITE}) {
        failCall("ConvertImage", result);
        app.choose("MENU_CONVERT");
        app.settle();
        ASSERT_EQ(splitMode(), SplitMode::BeforeAfterSideBySide);
        EXPECT_EQ(colorOf(kBeforeAreaIndex), "red");
        EXPECT_EQ(colorOf(kAfterAreaIndex), "grey");
        // Two files are selected, and the first of them stays the one being edited.
        EXPECT_EQ(app.nameOf(app.context().core.GetActiveFileID()), "A.KDW");
        EXPECT_EQ(alert() != nullptr, result != QDEV_OK);
    }
    failCall("ConvertImage", 0);
    // The list of failures holds the window until it is answered, as a user must.
    ASSERT_NE(alert(), nullptr);
    alert()->btnOKErrorAlert()->click();
    app.settle();
    // A click that shows another file proves that the answered alert no longer blocks the window.
    app.click("C.KDW");
    EXPECT_EQ(colorOf(), "blue");
}

TEST_F(PaneCommands, AnAreasMenuJudgesAndConvertsItsOwnFile)
{
    writeKdw(app.path("A.KDW"), {.color = kRed});
    writeJpeg(app.path("B.jpg"), {.shotNumber = 2});
    app.launchWithCamera();
    app.click("A.KDW");
    split("MENU_SPLIT_SIDE_BY_SIDE");
    clickArea(1);
    app.click("B.jpg");
    withPreviewMenu([](auto& items) {
        EXPECT_FALSE(items.at(PreviewMenuTag::Convert)->isEnabled());
        EXPECT_TRUE(items.at(PreviewMenuTag::Delete)->isEnabled());
        EXPECT_FALSE(items.at(PreviewMenuTag::UpdatePreview)->isVisible());
    });

    // Area 0 still holds A.KDW although B.jpg was the last file clicked in the strip, so the menu
    // must go by its area.
    clickArea(0);
    withPreviewMenu([](auto& items) { items.at(PreviewMenuTag::Convert)->trigger(); });
    EXPECT_EQ(colorOfFile("A.JPG"), "red");
}

TEST_F(PaneCommands, AStarShowsOnlyARatingThatIsWritten)
{
    // The rating goes from 1 to 4; the later clicks on 2 and 5 must both leave it at 4.
    writeJpeg(app.path("A.jpg"), {.rating = 1});
    app.launch();
    app.click("A.jpg");
    const auto clickStar = [&](int rating) {
        child<QAbstractButton>(*app.window().previewPainView, QString("btnRatingStar%1").arg(rating)).click();
    };
    clickStar(4);
    app.settle();
    EXPECT_EQ(shownRating("A.jpg"), 4);

    failCall("SetRating", QDEV_ERROR_WRITE);
    clickStar(2);
    app.settle();
    failCall("SetRating", 0);
    EXPECT_EQ(shownRating("A.jpg"), 4);

    AppShell::shared().setProcessingStatus(ProcessingStatus::Deleting);
    clickStar(5);
    // Idle again before settling, so a click that was merely put off during the deletion would
    // still show up as a 5.
    AppShell::shared().setProcessingStatus(ProcessingStatus::Idle);
    app.settle();
    EXPECT_EQ(shownRating("A.jpg"), 4);
    EXPECT_EQ(app.shown(), "A.jpg");
    EXPECT_THAT(app.selection(), ElementsAre("A.jpg"));
}

TEST_F(PaneCommands, ARenderThatFailsAfterAPasteIsReportedAndLeavesTheWindowIdle)
{
    writeThreeRawFiles();
    app.launchWithCamera();
    app.click("A.KDW");
    app.chooseSetting(kStockmode, kMonochrome);
    app.choose("MENU_COPY_CONVERSION_PROFILE");
    app.settle();
    app.click("B.KDW");

    failCall("PreviewImage", QDEV_ERROR_FILE_READ);
    app.choose("MENU_PASTE_CONVERSION_PROFILE");
    app.settle();
    failCall("PreviewImage", 0);
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->alertMessageText()->text().toStdString(), app.path("B.KDW"));
    // Leaving B and coming back renders it again without the forced error. Grey instead of green
    // shows that the pasted settings were kept although their first render failed.
    app.click("C.KDW");
    app.click("B.KDW");
    EXPECT_EQ(colorOf(), "grey");
}

TEST_F(PaneCommands, DroppedFilesAreOpenedAndNeverMoved)
{
    const std::string card = makeFolder("card");
    writeJpeg(card + "/X.jpg");
    app.launch();
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QString::fromStdString(card + "/X.jpg"))});
    // The source offers a move and Shift is held, yet the window must answer with a copy, as a
    // source may remove its files after a move.
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter({5, 5}, offered, &files, Qt::LeftButton, Qt::ShiftModifier);
    QDropEvent drop({5, 5}, offered, &files, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(&app.window(), &enter);
    QApplication::sendEvent(&app.window(), &drop);
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    EXPECT_TRUE(waitUntil([&] { return app.shown() == "X.jpg"; }));
}

TEST_F(PaneCommands, APreferenceReachesTheHistogramAtOnce)
{
    writeJpeg(app.path("A.jpg"), {.detailed = true});
    app.launch();
    app.click("A.jpg");
    HistogramView& histogram = *app.window().histogram().histogramView();
    ASSERT_TRUE(waitUntil([&] { return histogram.histogramData().has_value(); }));
    const QImage brightness = histogram.grab().toImage();

    // Set up before the menu is chosen, because the answer must be ready when the dialog appears.
    const WhenShown<PreferenceWindowController> preferences([](auto& window) {
        child<QAbstractButton>(window, "radioBtnRGBLevelValueDisplay").click();
        child<QAbstractButton>(window, "btnOK").click();
    });
    app.choose("MENU_PREFERENCES");
    // Data must be present as well, or a histogram that is briefly empty would pass for the
    // changed one.
    EXPECT_TRUE(
        waitUntil([&] { return histogram.histogramData() && histogram.grab().toImage() != brightness; }));
}

// The window may be painted before the next queued task, as it is when a progress window closes over it.
TEST_F(PaneCommands, FilesThatArriveBetweenTheCellsLeaveNoGapInTheStrip)
{
    for (int number = 10; number < 30; ++number)
        writeJpeg(app.path(std::to_string(number) + ".jpg"), {.shotNumber = number});
    app.launch();
    app.click("20.jpg");
    ThumbnailPainView& pane = *app.window().thumbnailPainView;
    ThumbnailScrollView& strip = *pane.thumbnailScrollView();
    const auto waitForCells = [&] {
        return waitUntil([&] { return !strip.documentView()->isPassPending(); });
    };
    // Of the 20 files, the 10 at indexes 0, 2 and so on up to 18 stay, which leaves one arrival to
    // fit between each pair of cells.
    const FileIDList all = pane.getFileIDList();
    FileIDList everyOther;
    for (std::size_t index = 0; index < all.size(); index += 2)
        everyOther.push_back(all[index]);
    pane.setDataSource(everyOther);
    ASSERT_TRUE(waitForCells());

    pane.setDataSource(all);
    // Read at once, without waiting for the pending pass, since a paint could come at this very
    // moment.
    const ItemRange visible = strip.documentView()->getVisibleItemIndex();
    ASSERT_GT(visible.length, 1);
    for (int index = visible.location; index < visible.location + visible.length; ++index)
        EXPECT_NE(strip.itemAtIndex(index), nullptr) << index;
}

/*
 * Checks how the strip places, reuses and fills its cells, from the bare arithmetic up to the
 * whole pane. The geometry tests need no widget, the document view runs over a source that can
 * break its word about its count, and the remaining tests use the pane with real files. Cells are
 * laid out when the main queue runs, but pictures come later from a loader, so tests wait for them
 * with waitUntil(). Coloured pictures tie each file ID to a colour, which shows whether a reused
 * cell still bears an older file's picture.
 */
#include "PaneFixture.h"

#include "Platform/Dispatch.h"
#include "QLN/MainController.h"
#include "Views/ThumbnailPain/Loading/ThumbnailImageView.h"
#include "support/Sandbox.h"
#include "support/TestPictures.h"

#include <QScrollBar>
#include <QWheelEvent>

using Testing::waitUntil;

namespace {

// Gives an invalid colour while there is no picture, so that isValid() can tell a cell that still
// waits from a black one.
QColor centerColor(const ThumbnailItem& item)
{
    const QImage& image = item.thumbnailImageView()->image();
    return image.isNull() ? QColor() : image.pixelColor(image.rect().center());
}

bool showsErrorPicture(const ThumbnailItem& item)
{
    return item.thumbnailImageView()->image() == ThumbnailImageView::errorPicture();
}

class ThumbnailStrip : public ThumbnailPane {
protected:
    // Files 61 apart share a picture, so ten thousand records need no more than 61 files on the
    // disk.
    static constexpr int kColors = 61;

    static QRgb colorOf(int number)
    {
        // Two different shades are at least 80 apart in one channel. For file 100 the shade is 39,
        // which gives red 3 * 80 = 240, green 1 * 80 = 80 and blue 2 * 80 = 160.
        const int shade = number % kColors;
        return qRgb(shade % 4 * 80, shade / 4 % 4 * 80, shade / 16 * 80);
    }

    // As addNumbered, but with pictures that tell neighbours, and cells that are reused, apart.
    Names addColored(int count)
    {
        // The mask drops the alpha byte that qRgb sets, as the picture takes a plain RGB value.
        for (int shade = 0; shade < std::min(count, kColors); ++shade)
            Testing::writeJpeg(m_folder + "/" + std::to_string(shade) + ".JPG",
                               {.color = colorOf(shade) & 0xFFFFFF});
        Names fileIDs;
        for (int number = 0; number < count; ++number) {
            fileIDs.push_back(std::to_string(number));
            // The ID is the running number while the name is that of the shared file: ID "100"
            // belongs to 39.JPG.
            addRecord(std::to_string(number % kColors) + ".JPG", fileIDs.back());
        }
        return fileIDs;
    }

    // Fails as soon as a cell shows the picture of another file.
    [[nodiscard]] bool waitForOwnPictures() const
    {
        return waitUntil([this] {
            bool isComplete = true;
            for (const ThumbnailItem* item : strip().visibleItems()) {
                const QColor shown = centerColor(*item);
                // The colour is worked out from the ID, so this works for numeric IDs alone.
                const QColor own = colorOf(std::stoi(item->fileID()));
                const int distance = std::abs(shown.red() - own.red()) +
                                     std::abs(shown.green() - own.green()) +
                                     std::abs(shown.blue() - own.blue());
                // A cell without a picture is no failure yet, it just keeps the wait going. The
                // tolerance of 20 allows for JPEG losses and is well below the 80 between two
                // shades.
                EXPECT_TRUE(!shown.isValid() || distance < 20) << item->fileID();
                isComplete = isComplete && shown.isValid();
            }
            return isComplete;
        });
    }

    void turnWheel(int notches)
    {
        // One notch is 120 units, and a negative angle moves the strip towards its end, by one
        // cell for each notch.
        QWheelEvent event({}, {}, {}, {0, -120 * notches}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&strip(), &event);
        settle();
    }
};

TEST(StripGeometry, ARowWithoutSizeDividesByNothing)
{
    const StripGeometry empty{.count = 10, .origin = 50, .visibleWidth = 500};
    const StripGeometry sized{.itemSize = {100, 100}, .count = 10, .origin = -250, .visibleWidth = 550};
    EXPECT_EQ(empty.visibleRange(), ItemRange{});
    // The negative origin is taken as 0, from where 550 points reach into cell 5. Taken as it
    // stands, -250 + 550 = 300 would end the range at cell 2.
    EXPECT_EQ(sized.visibleRange(), (ItemRange{0, 5}));
    // An old or a new size of nothing has no scale to carry over, so the strip goes back to its
    // start.
    EXPECT_EQ(sized.originAfterResize(empty, 3), 0.0);
    EXPECT_EQ(empty.originAfterResize(sized, 3), 0.0);
}

TEST(StripGeometry, TheReferenceItemStaysInViewThroughALiveResize)
{
    struct Case {
        int reference;
        double origin;
    };
    // The last whole cell at the right, one in the middle, and the first one, of a strip scrolled or not.
    for (const auto& [reference, origin] : {Case{2, 0}, Case{12, 1600}, Case{11, 1600}, Case{0, 0}}) {
        StripGeometry strip{
            .itemSize = {150, 150}, .spacing = 8, .count = 28, .origin = origin, .visibleWidth = 500};
        // Revealing an item that is wholly in view returns the origin unchanged. The case must
        // begin in that state, and the same comparison serves as the check after each step.
        ASSERT_EQ(strip.originRevealing(reference), origin) << reference;
        // The panel grows taller step by step, as a dragged divider makes it.
        for (int side = 158; side <= 326; side += 8) {
            StripGeometry next = strip;
            next.itemSize = {side, side};
            next.origin = std::clamp(next.originAfterResize(strip, reference), 0.0, next.maxOrigin());
            // Each step starts from the result of the one before, as in a real drag, so that small
            // errors could add up over the 22 steps.
            strip = next;
            EXPECT_EQ(strip.originRevealing(reference), strip.origin) << reference << " at " << side;
        }
    }
}

// A data source whose items may be fewer than it has said.
class ShrinkingSource : public ThumbnailDocumentViewDelegate {
public:
    // The source announces claimed items but hands out cells for the first available ones;
    // finished counts the passes reported as done.
    int claimed = 0;
    int available = 0;
    int finished = 0;
    // Declared after the counters, so they have their values should the view ask for them while it
    // is being built.
    ThumbnailDocumentView view{*this, nullptr};

    QSize delegateThumbnailDocumentViewItemSize() const override { return {100, 100}; }
    double delegateThumbnailDocumentViewItemSpacing() const override { return 0.0; }
    int delegateThumbnailDocumentViewItemNum() const override { return claimed; }
    ItemCell* delegateThumbnailDocumentViewItemView(int index) override
    {
        // Refused before a parked cell is taken, or that cell would be lost to the view.
        if (index >= available)
            return nullptr;
        ItemCell* cell = view.getRecycleView();
        return cell ? cell : new ItemCell(&view);
    }
    void delegateThumbnailDocumentViewUpdateItem(ItemCell*) override {}
    void delegateThumbnailDocumentViewItemPosition(ItemCell*) override {}
    void delegateThumbnailDocumentViewReloadDataFinish() override { ++finished; }
    void delegateThumbnailDocumentViewBoundsDidChange() override {}
    QRectF delegateThumbnailDocumentViewVisibleRect() const override { return view.getVisibleRect(); }
    std::string delegateThumbnailDocumentViewItemKey(int index) const override
    {
        return std::to_string(index);
    }
    void delegateThumbnailDocumentViewClearItem(ItemCell*) override {}
    ItemCell* delegateThumbnailDocumentViewSelectedItem() const override { return nullptr; }
    int delegateThumbnailDocumentViewSelectedIndex() const override { return -1; }
};

TEST(ThumbnailDocumentView, ItemsThatRunOutDuringAPassLeadToAnotherPass)
{
    ShrinkingSource source;
    source.view.resize(550, 100);
    source.view.resizeData(-1);
    // Six cells fit into 550 points, so the pass asks for item 3 and gets nothing.
    source.claimed = 10;
    source.available = 3;
    source.view.reloadData();
    Testing::flushMainQueue();
    // Each pass ends with its report, and asks for one more while the items are short.
    EXPECT_GE(source.finished, 1);
    EXPECT_TRUE(source.view.isPassPending());

    // Now the count agrees with what can be had, and the next pass has no reason to ask for
    // another.
    source.claimed = 3;
    Testing::flushMainQueue();
    EXPECT_FALSE(source.view.isPassPending());
    ASSERT_EQ(source.view.visibleItems().size(), 3U);
    ItemCell* last = source.view.viewWithItemTag(2);
    ASSERT_TRUE(last);

    // A cell that showed an item which is gone is parked once, and shows nothing.
    source.available = 2;
    source.view.reloadData();
    Testing::flushMainQueue();
    EXPECT_TRUE(source.view.isPassPending());
    source.claimed = 2;
    Testing::flushMainQueue();
    EXPECT_FALSE(source.view.isPassPending());
    EXPECT_EQ(source.view.visibleItems().size(), 2U);
    EXPECT_FALSE(source.view.viewWithItemTag(2));
    // The cell of item 2 has to come back from the queue once. Parked by both passes, it would
    // come back twice and end up showing two items.
    EXPECT_EQ(source.view.getRecycleView(), last);
    EXPECT_EQ(source.view.getRecycleView(), nullptr);
}

TEST_F(ThumbnailStrip, AnIndexBeyondTheListGetsNoCellAndTakesNoSpareOne)
{
    show(addNumbered(20));
    // Puts cells into the queue, so that the request below has a spare one it could wrongly take.
    // Index 20 is the first one past the list.
    document().recycleToindex(0);
    ThumbnailDocumentViewDelegate& source = strip();
    EXPECT_EQ(source.delegateThumbnailDocumentViewItemView(20), nullptr);
    EXPECT_TRUE(document().getRecycleView());
}

TEST_F(ThumbnailStrip, AFlingThroughTenThousandFilesLeavesEveryCellItsOwnPicture)
{
    // More cells than the queue holds to begin with.
    resizeStrip(32 * kSide, kSide);
    show(addColored(10000));
    QScrollBar& scroller = *strip().horizontalScroller();
    for (const int end : {scroller.maximum(), 0}) {
        const int start = scroller.value();
        // One step skips about 399 cells, far more than the 32 in view, so the cells are given to
        // other files each time. The division may drop a remainder, which is why the end is set
        // once more after the loop.
        for (int step = 1; step <= 25; ++step) {
            scroller.setValue(start + (end - start) / 25 * step);
            // Runs the layout without waiting for pictures, so cells change their file while older
            // loads may still be on their way.
            Testing::flushMainQueue();
        }
        scroller.setValue(end);
        settle();
        ASSERT_TRUE(waitForOwnPictures());
        expectCellsMatchTheList();
        EXPECT_TRUE(strip().itemAtIndex(end == 0 ? 0 : 9999));
    }
    // The number of cells depends on the width and not on the 10000 files: 32 in view and 5 more.
    EXPECT_EQ(m_pane->findChildren<QWidget*>("thumbnailItem").size(), 32 + 5);
}

TEST_F(ThumbnailStrip, AnUnsupportedFileIsDimmedAndADamagedOneIsGivenUpAfterItsRetries)
{
    for (const char* name : {"good.KDW", "foreign.KDW", "refused.KDW"})
        Testing::writeKdw(m_folder + "/" + name);
    Testing::writeFile(m_folder + "/damaged.JPG", std::string(500, 'x'));
    addRecord("good.KDW");
    addRecord("foreign.KDW").m_supported = 0;
    addRecord("refused.KDW").m_sendError = 1;
    addRecord("damaged.JPG");
    // This record has no file on the disk yet.
    addRecord("late.JPG");
    show({"good.KDW", "foreign.KDW", "refused.KDW", "damaged.JPG", "late.JPG"});

    // Waits until the missing file has failed at least once, so that its picture can only come
    // from a retry. The damaged file must not have been given up by then.
    ASSERT_TRUE(waitUntil([&] { return cell(4).thumbnailImageView()->retryCount() > 0; }));
    EXPECT_FALSE(showsErrorPicture(cell(3)));
    Testing::writeJpeg(m_folder + "/late.JPG");
    ASSERT_TRUE(waitUntil([&] { return showsErrorPicture(cell(3)); }));

    EXPECT_EQ(cell(3).thumbnailImageView()->retryCount(), 5);
    EXPECT_EQ(centerColor(cell(0)).alpha(), 255);
    // A file that is not supported keeps its picture but is drawn at 30 percent opacity, while a
    // refused one gets the error picture.
    EXPECT_NEAR(centerColor(cell(1)).alphaF(), 0.3, 0.01);
    EXPECT_TRUE(showsErrorPicture(cell(2)));
    EXPECT_EQ(centerColor(cell(4)).alpha(), 255);
    EXPECT_FALSE(showsErrorPicture(cell(4)));
}

TEST_F(ThumbnailStrip, TheActiveFileIsCentredWhereverANewListPutsIt)
{
    Names files = addColored(100);
    show(files);
    m_pane->setSelectedFileIDList({"40"});
    // Leaves a pass pending, so the first list arrives while the strip is still moving to file 40.
    document().reloadData();
    const auto expectCentred = [&](const char* change) {
        SCOPED_TRACE(change);
        show(files);
        ASSERT_TRUE(strip().itemOfFile("40"));
        // Of the five whole cells in view the third is the middle one, and it begins at 200.
        EXPECT_EQ(strip().itemOfFile("40")->x(), 2 * kSide);
        expectCellsMatchTheList();
        EXPECT_TRUE(waitForOwnPictures());
    };

    expectCentred("the same list");
    std::swap(files[41], files[90]);
    expectCentred("a neighbour replaced");
    // Moves file 40 from index 40 to 99 - 40 = 59.
    std::reverse(files.begin(), files.end());
    expectCentred("sorted the other way");
    // Of 45 files, 40 is now at index 59 - 55 = 4. The old index 59 no longer exists, so the place
    // has to be found by ID.
    files.erase(files.begin(), files.begin() + 55);
    expectCentred("so few left that its old index is beyond the end");
}

TEST_F(ThumbnailStrip, AStripScrolledByHandKeepsItsPlace)
{
    Names files = addNumbered(100);
    show(files);
    EXPECT_FALSE(strip().isManualScrolled());
    turnWheel(50);
    EXPECT_EQ(cell(50).x(), 0);

    // Ten files vanish in front of the view, so file 50 moves to index 40. The scroll position has
    // to follow it from 5000 to 4000 for the picture on the screen to stand still.
    files.erase(files.begin() + 10, files.begin() + 20);
    show(files);
    EXPECT_EQ(strip().itemOfFile("50")->x(), 0);
    EXPECT_EQ(strip().horizontalScroller()->value(), 40 * kSide);
    expectCellsMatchTheList();

    // With a selection too, the strip does not jump to it.
    m_pane->setSelectedFileIDList({"5"});
    show(files);
    EXPECT_EQ(strip().itemOfFile("50")->x(), 0);
}

TEST_F(ThumbnailStrip, AShorterListLeavesNoCellBehind)
{
    const Names files = addNumbered(50);
    show(files);
    // The origin is far beyond the end of both lists that follow and has to come back to 0.
    turnWheel(40);
    for (const Names& shorter : {Names{"3", "2", "1"}, Names{}}) {
        show(shorter);
        EXPECT_EQ(document().visibleOrigin(), 0.0);
        EXPECT_EQ(m_pane->isExistValidData(), !shorter.empty());
        expectCellsMatchTheList();
    }
}

TEST_F(ThumbnailStrip, OfSeveralListsTheNewestIsShownWithItsFilesNewIDs)
{
    addNumbered(4);
    m_pane->setDataSource({"0"});
    m_pane->setDataSource({"0", "1"});
    m_pane->setDataSource({"0", "2", "3"});
    // The first list is taken at once and the later ones wait. The middle one is replaced before
    // its turn comes.
    EXPECT_EQ(strip().count(), 1);

    addRecord("2.KDW", "renamed");
    // File 2 is so far just in the waiting list, so the new ID has to be entered there too, or the
    // old one would come back with that list.
    m_pane->updateFileInfo("2", "renamed", false);
    settle();
    EXPECT_EQ(m_pane->getFileIDList(), (Names{"0", "renamed", "3"}));
    EXPECT_EQ(m_pane->getFileIndexInThumbnailContent("2"), -1);
    EXPECT_EQ(m_pane->getFileIndexInThumbnailContent("renamed"), 1);
    expectCellsMatchTheList();
}

TEST_F(ThumbnailStrip, ARenamedFileKeepsItsPictureUnlessItIsRedrawn)
{
    show(addColored(3));
    ASSERT_TRUE(waitForOwnPictures());
    const QColor before = centerColor(cell(1));
    // The file turns white on the disk, which shows whether a later update reads it again.
    Testing::writeJpeg(m_folder + "/1.JPG", {.color = 0xFFFFFF});

    addRecord("1.JPG", "rated");
    // The update may come from another thread. Draining the tasks keeps the test from going on
    // before it has run.
    Platform::postToBackground([&] { m_pane->updateFileInfo("1", "rated", false); });
    Platform::drainBackgroundTasks();
    EXPECT_EQ(cell(1).fileID(), "rated");
    EXPECT_EQ(centerColor(cell(1)), before);

    addRecord("1.JPG", "cropped");
    m_pane->updateFileInfo("rated", "cropped", true);
    EXPECT_TRUE(waitUntil([&] { return centerColor(cell(1)).lightness() > 250; }));
}

TEST_F(ThumbnailStrip, AFileRenamedWhileItLoadsStillGetsItsPicture)
{
    show(addColored(3));
    ASSERT_TRUE(waitForOwnPictures());
    cell(1).thumbnailImageView()->cleraImage();
    cell(1).thumbnailImageView()->readData();

    // File 62 has the colour of file 1, so the check by ID still holds after the renaming. No
    // redraw is asked for, so the picture must come from the load already begun under the old ID.
    const std::string sameColor = std::to_string(1 + kColors);
    addRecord("1.JPG", sameColor);
    m_pane->updateFileInfo("1", sameColor, false);
    EXPECT_TRUE(waitForOwnPictures());
}

TEST_F(ThumbnailStrip, ResizingKeepsTheActiveFileInView)
{
    show(addNumbered(1000));
    document().scrollToIndex(500);
    settle();
    click(cell(498));

    for (int side = kSide; side <= 2 * kSide; side += 5)
        resizeStrip(kSide * 11 / 2, side);
    EXPECT_EQ(cell(498).size(), QSize(2 * kSide, 2 * kSide));
    EXPECT_TRUE(document().rect().contains(cell(498).geometry()));

    const double origin = document().visibleOrigin();
    // A strip of no height has no scale, so the origin must be remembered from before and not
    // worked out from the empty size.
    resizeStrip(kSide * 11 / 2, 0);
    resizeStrip(kSide * 11 / 2, 2 * kSide);
    EXPECT_NEAR(document().visibleOrigin(), origin, 0.01);
    expectCellsMatchTheList();
}

TEST_F(ThumbnailStrip, AfterShutDownNothingThatWasUnderWayTouchesTheCore)
{
    const Names files = addColored(200);
    show(files);
    // Taken before the strip scrolls away. The cell is used again after the shutdown, so it has to
    // outlive it.
    ThumbnailItem& item = cell(0);
    document().scrollPoint(50 * kSide);
    // Pictures may be loading now, and the calls below add a report and a list that are still to
    // be delivered.
    Testing::flushMainQueue();
    m_pane->selectAll();
    m_pane->setDataSource(files);

    m_pane->shutDown();
    // The pane is shut down before the core ends. The calls after this one would reach a core that
    // is gone if the pane did not turn them away.
    MainController::GetInstance()->End();
    item.updateItemState();
    item.thumbnailImageView()->readData();
    show(files);
    resizeStrip(8 * kSide, 2 * kSide);

    EXPECT_TRUE(strip().visibleItems().empty());
    // The report of selectAll() was still waiting and has to be dropped, not delivered late.
    EXPECT_TRUE(m_delegate.calls.empty());
}

} // namespace

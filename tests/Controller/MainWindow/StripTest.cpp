/*
 * Fills the pictures folder with numbered JPEG files and checks that the strip's cells, its scroll
 * position and the active file stay in step through keys, sorting, changes on disk, ratings and an
 * early quit. Each test writes its files before the launch and lets the application settle before
 * it looks at cells, since they can be laid out anew after a change.
 */
#include "WindowTest.h"

#include "Views/LeftPain/FolderSelectPain/CustomOutlineView.h"
#include "Views/ThumbnailPain/Cell/ThumbnailItem.h"
#include "Views/ThumbnailPain/Loading/ThumbnailImageView.h"
#include "Views/ThumbnailPain/Strip/ThumbnailScrollView.h"
#include "Views/ThumbnailPain/ThumbnailPainView.h"

#include <QScrollBar>

class Strip : public WindowTest {
protected:
    // 100.jpg, 101.jpg and so on.
    void writeFiles(int count) const
    {
        // Starting at 100 keeps the names at three digits, so their order as text is also their
        // order as numbers; a count of 60 gives 100 to 159.
        for (int number = 100; number < 100 + count; ++number)
            writeJpeg(app.path(std::to_string(number) + ".jpg"), {.shotNumber = number});
    }

    ThumbnailScrollView& view() const { return *app.window().thumbnailPainView->thumbnailScrollView(); }

    void expectInViewAmongTheRightCells(const std::string& name)
    {
        app.settle();
        // The cells are read only once no pass is pending, as they might otherwise still be those
        // of the old order.
        ASSERT_TRUE(waitUntil([&] { return !view().documentView()->isPassPending(); }));
        const ThumbnailItem* cell = view().itemOfFile(app.fileID(name));
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(cell->isActive());
        EXPECT_TRUE(view().rect().contains(cell->geometry().center()));

        const std::vector<std::string> names = app.strip();
        // A cell's tag is its index in the strip, so a cell that kept its old file after a reorder
        // is found here.
        for (const ThumbnailItem* item : view().visibleItems())
            EXPECT_EQ(RunningApplication::nameOf(item->fileID()), names.at(item->ItemTag()));
    }
};

TEST_F(Strip, TheRightKeyLeadsFromTheFolderTreeToThePictures)
{
    writeFiles(3);
    app.launch();
    CustomOutlineView* tree = nullptr;
    // Keeps the first tree view that is a CustomOutlineView and passes over the rest.
    for (QTreeView* candidate : app.window().findChildren<QTreeView*>())
        tree = tree ? tree : dynamic_cast<CustomOutlineView*>(candidate);
    ASSERT_NE(tree, nullptr);
    ASSERT_TRUE(waitUntil([&] { return tree->currentIndex().isValid(); }));
    // Right on a collapsed item would only expand it, so the item is opened beforehand.
    tree->expand(tree->currentIndex());
    tree->setFocus();

    for (const auto& [key, name] : {std::pair(Qt::Key_Right, "100.jpg"), std::pair(Qt::Key_Right, "101.jpg"),
                                    std::pair(Qt::Key_Left, "100.jpg")}) {
        app.press(key);
        app.settle();
        EXPECT_EQ(app.shown(), name);
    }
}

TEST_F(Strip, TheActiveFileStaysInViewThroughANewOrderAndChangesOnDisk)
{
    writeFiles(60);
    app.launch();
    app.click("120.jpg");
    view().horizontalScroller()->triggerAction(QScrollBar::SliderToMinimum);
    app.choose("MENU_SORT_IN_FILE_NAME_DESC");
    expectInViewAmongTheRightCells("120.jpg");

    // Moves the view once more before the files change. Of 60 files ten go and one comes, which
    // makes 51, and 200.jpg leads the descending order.
    view().horizontalScroller()->triggerAction(QScrollBar::SliderSingleStepAdd);
    for (int number = 150; number < 160; ++number)
        std::filesystem::remove(app.path(std::to_string(number) + ".jpg"));
    writeJpeg(app.path("200.jpg"), {.shotNumber = 200});
    app.wakeWatch();
    ASSERT_TRUE(waitUntil([&] { return app.strip().size() == 51 && app.strip().front() == "200.jpg"; }));
    expectInViewAmongTheRightCells("120.jpg");
}

TEST_F(Strip, AStarOnAnotherCellRatesThatFileAloneAndKeepsItsPicture)
{
    writeFiles(3);
    app.launch();
    app.click("100.jpg");
    ThumbnailItem& cell = app.cell("101.jpg");
    ASSERT_TRUE(waitUntil([&] { return !cell.thumbnailImageView()->image().isNull(); }));

    // The same star clicked twice takes the rating back: star 1 gives 1, then 0.
    for (const auto& [star, rating] : {std::pair(3, 3), std::pair(1, 1), std::pair(1, 0)}) {
        QTest::mouseClick(&child(cell, "btnRatingStar" + QString::number(star)), Qt::LeftButton);
        app.settle();
        EXPECT_EQ(FileQueries::record(app.fileID("101.jpg"))->m_rating, rating);
        EXPECT_EQ(cell.fileID(), app.fileID("101.jpg"));
        EXPECT_FALSE(cell.thumbnailImageView()->image().isNull());
    }
    EXPECT_EQ(FileQueries::record(app.fileID("100.jpg"))->m_rating, 0);
    EXPECT_THAT(app.selection(), ElementsAre("100.jpg"));
    EXPECT_EQ(app.shown(), "100.jpg");
}

TEST_F(Strip, TheApplicationEndsWhileThumbnailsAreRead)
{
    const std::string large = jpegBytes({.width = 3000, .height = 2000, .hasExif = false});
    for (int number = 0; number < 30; ++number)
        writeFile(app.path(std::to_string(number) + ".jpg"), large);
    app.launch();
    app.cell("9.jpg");
    // Nothing is checked after this; the test passes if quitting amid the loading returns
    // normally.
    app.quit();
}

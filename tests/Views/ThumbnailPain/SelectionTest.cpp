/*
 * Fills a pane with files, changes its selection by clicks, keys and direct calls, and compares
 * what comes out: the IDs in order, the counters, the cells and the recorded reports. The first ID
 * of a selection that the strip holds is the active file, so the order in the expected lists
 * matters. Reports arrive when the pane settles, and take() empties the record, so a check sees
 * what came in since the last take(). The key tests have a fixture of their own, which can send a
 * press without its release.
 */
#include "PaneFixture.h"

#include "Common/AppShell.h"
#include "Views/ThumbnailPain/Cell/ThumbnailItemContentView.h"
#include "Views/ThumbnailPain/ThumbnailRecords.h"
#include "Views/ThumbnailPain/Tools/ThumbnailToolDocView.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTest>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// press() and release() hand one event straight to the pane, so that held, repeated and unfinished
// keys can be played. tap() sends a whole press and release to the widget instead.
class ThumbnailKeys : public ThumbnailPane {
protected:
    // As the folder tree would pass them on.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, bool isRepeat = false)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, {}, isRepeat);
        m_pane->keyDown(&event, true);
        settle();
    }

    void release(Qt::Key key, bool isRepeat = false)
    {
        QKeyEvent event(QEvent::KeyRelease, key, {}, {}, isRepeat);
        m_pane->keyUp(&event);
        settle();
    }

    void tap(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(m_pane.get(), key, modifiers);
        settle();
    }
};

// The list may hold an ID twice. Removing or replacing an ID has to reach both copies, and the
// lookup has to agree with the list after each change.
TEST(ThumbnailSelectedList, MembershipFollowsEveryChange)
{
    ThumbnailSelectedList list;
    list.setList({"a", "b", "a"});
    list.insertObject("c", 0);
    // The list has four entries at most here, so 5 is past the place behind the last one, and 4 is
    // past the last index.
    EXPECT_THROW(list.insertObject("d", 5), std::out_of_range);
    EXPECT_THROW(list.objectAtIndex(4), std::out_of_range);
    EXPECT_TRUE(list.removeObject("a"));
    EXPECT_TRUE(list.replaceObject("c", "e"));
    EXPECT_FALSE(list.replaceObject("c", "f"));

    EXPECT_THAT(list.copySelectedList(), ElementsAre("e", "b"));
    for (const std::string fileID : {"a", "b", "c", "d", "e", "f"})
        EXPECT_EQ(list.containsObject(fileID), fileID == "b" || fileID == "e") << fileID;

    // Traced through: b, e, b becomes g, e, g, then g, g, then h, h. Had a replacement stopped at
    // the first copy, a "b" would be left.
    list.insertObject("b", 0);
    EXPECT_TRUE(list.replaceObject("b", "g"));
    list.removeObject("e");
    EXPECT_TRUE(list.replaceObject("g", "h"));
    EXPECT_THAT(list.copySelectedList(), ElementsAre("h", "h"));
}

TEST_F(ThumbnailPane, ClicksReplaceAddAndRemove)
{
    show(addNumbered(4));
    // The steps build on one another. A plain click on the sole selected file reports nothing at
    // all. Taking 1 out of 1, 2, 3 makes 2 active, as it is now in front. The last step replaces 2
    // and 3 by 3: one deselect stands for the whole old selection and names its last file, so 3 is
    // deselected and then selected again.
    const struct {
        int cell;
        Qt::KeyboardModifiers modifiers;
        Names selection;
        Names calls;
    } steps[] = {
        {0, {}, {"0"}, {"click", "select 0", "active 0"}},
        {1, {}, {"1"}, {"click", "deselect 0", "select 1", "active 1"}},
        {1, {}, {"1"}, {}},
        {2, Qt::ControlModifier, {"1", "2"}, {"click", "select 2", "active 1"}},
        {3, Qt::ControlModifier, {"1", "2", "3"}, {"click", "select 3", "active 1"}},
        {1, Qt::ControlModifier, {"2", "3"}, {"click", "deselect 1", "active 2"}},
        {3, {}, {"3"}, {"click", "deselect 3", "select 3", "active 3"}},
    };
    for (const auto& step : steps) {
        click(cell(step.cell), step.modifiers);
        EXPECT_EQ(selection(), step.selection);
        EXPECT_EQ(m_delegate.take(), step.calls);
        EXPECT_EQ(label("lblSelectedNum").toULong(), step.selection.size());
        expectCellsMatchTheList();
    }
}

TEST_F(ThumbnailPane, OnlyAPlainClickOnTheBackgroundDeselects)
{
    show(addNumbered(2));
    click(cell(0));
    click(document(), Qt::ControlModifier);
    click(document(), Qt::ShiftModifier);
    click(Testing::child(*m_pane, "categoryNumberView"));
    click(*strip().horizontalScroller());
    EXPECT_THAT(selection(), ElementsAre("0"));

    m_delegate.take();
    click(document());
    EXPECT_THAT(m_delegate.take(), ElementsAre("click", "deselect 0"));
    EXPECT_EQ(label("lblSelectedNum"), "0");
    expectCellsMatchTheList();
}

TEST_F(ThumbnailPane, ShiftClickSelectsFromTheActiveFile)
{
    show(addNumbered(30));
    document().scrollToIndex(9);
    settle();
    click(cell(9));
    // The anchor and its neighbour are out of view now, but keep their cells.
    document().scrollPoint(0);
    settle();
    m_delegate.take();
    click(cell(4), Qt::ShiftModifier);

    // The anchor stays in front and active, and the files from the clicked one up to it follow in
    // strip order.
    EXPECT_THAT(selection(), ElementsAre("9", "4", "5", "6", "7", "8"));
    EXPECT_EQ(m_delegate.take().back(), "active 9");
    EXPECT_EQ(label("lblSelectedNum"), "6");
    EXPECT_FALSE(m_pane->isDeSelectAll());
    expectCellsMatchTheList();
}

TEST_F(ThumbnailPane, SelectingAllOfALargeFolderAndClickingReportOnceEach)
{
    show(addNumbered(10000));
    click(cell(4));
    m_delegate.take();

    // The second call has nothing to add. Both together lead to one report, which names the file
    // in front and not each of the 10000.
    m_pane->selectAll();
    m_pane->selectAll();
    settle();
    EXPECT_THAT(m_delegate.take(), ElementsAre("select 4", "active 4"));
    const Names all = selection();
    ASSERT_EQ(all.size(), 10000U);
    // File 4 was selected before and keeps its place in front; the others follow in strip order
    // without it.
    EXPECT_THAT(Names(all.begin(), all.begin() + 6), ElementsAre("4", "0", "1", "2", "3", "5"));
    // The counters stop at 9999, though 10000 files are selected.
    EXPECT_EQ(label("lblSelectedNum"), "9999");
    EXPECT_EQ(label("lblTotalNum"), "9999");
    expectCellsMatchTheList();

    click(cell(2));
    EXPECT_THAT(m_delegate.take(), ElementsAre("click", "deselect 9999", "select 2", "active 2"));
    expectCellsMatchTheList();
}

TEST_F(ThumbnailPane, SelectAllIsReportedThoughTheFolderGrowsMeanwhile)
{
    const Names files = addNumbered(6);
    show({files.begin(), files.begin() + 3});
    // Nothing settles between these two calls, so the longer list arrives before the selection is
    // reported. The report must survive that, while three files out of six no longer count as all.
    m_pane->selectAll();
    show(files);
    EXPECT_FALSE(m_pane->isSelectAll());
    EXPECT_THAT(m_delegate.take(), ElementsAre("select 0", "active 0"));

    // Files that leave the strip stay selected, but are not counted and cannot be active.
    show({"4", "5"});
    EXPECT_THAT(selection(), ElementsAre("0", "1", "2"));
    EXPECT_EQ(label("lblSelectedNum"), "2");
    m_pane->changeActive();
    settle();
    EXPECT_THAT(m_delegate.take(), IsEmpty());
}

TEST_F(ThumbnailPane, SelectingAFileAcknowledgesItsWarning)
{
    // The flag sits in the record and the cell takes its icon from there, so the click has to
    // clear both.
    addRecord("A.KDW").m_warning = true;
    show({"A.KDW"});
    EXPECT_FALSE(cell(0).thumbnailContentView()->appearance().warnningIcon.empty());
    click(cell(0));
    EXPECT_TRUE(cell(0).thumbnailContentView()->appearance().warnningIcon.empty());
    EXPECT_FALSE(ThumbnailRecords::find("A.KDW")->m_warning);
}

TEST_F(ThumbnailKeys, ASinglePressIsPreviewedAtItsPressAndOnlyThen)
{
    show(addNumbered(20));
    press(Qt::Key_Right);
    // With nothing selected, Right starts at the first file.
    EXPECT_THAT(m_delegate.take(), ElementsAre("right 0", "select 0", "active 0"));
    EXPECT_TRUE(m_pane->isKeyPress()) << "the cells wait for the release";
    release(Qt::Key_Right);
    EXPECT_THAT(m_delegate.take(), IsEmpty());

    // File 0 has nothing before it, so Left keeps it selected and does not go round to the last
    // file.
    tap(Qt::Key_Left);
    EXPECT_THAT(selection(), ElementsAre("0"));
    m_pane->deSelectAll();
    // Without a selection, Left starts from the other end and scrolls file 19 up to the right
    // edge.
    tap(Qt::Key_Left);
    EXPECT_THAT(selection(), ElementsAre("19"));
    EXPECT_EQ(cell(19).geometry().right(), document().rect().right());
    expectCellsMatchTheList();
}

TEST_F(ThumbnailKeys, AHeldKeyReportsEachFileAndStopsAtTheEnd)
{
    show(addNumbered(12));
    press(Qt::Key_Right);
    // The first press takes file 0, the eleventh repeat reaches file 11, and the last four have
    // nowhere to go. Auto-repeat comes as pairs of release and press, both marked as repeats, and
    // such a release must not count as letting the key go.
    for (int repeat = 0; repeat < 15; ++repeat) {
        release(Qt::Key_Right, true);
        press(Qt::Key_Right, {}, true);
    }
    release(Qt::Key_Right);

    EXPECT_THAT(selection(), ElementsAre("11"));
    for (int number = 1; number < 12; ++number)
        EXPECT_THAT(m_delegate.calls, testing::Contains("active " + std::to_string(number)));
    expectCellsMatchTheList();
}

TEST_F(ThumbnailKeys, APressWhoseReleaseNeverCountsIsStillPreviewed)
{
    show(addNumbered(3));
    click(cell(1));
    press(Qt::Key_Right);
    // File 2 is the last one. No real release follows, so the preview cannot wait for it.
    press(Qt::Key_Right, {}, true);
    EXPECT_EQ(m_delegate.take().back(), "active 2") << "the repeat had nowhere to go";

    press(Qt::Key_Left);
    // The release would go to another widget now, so losing the focus has to finish the press.
    m_pane->clearFocus();
    settle();
    EXPECT_EQ(m_delegate.take().back(), "active 1") << "the focus went elsewhere";
}

TEST_F(ThumbnailKeys, ShiftExtendsAndFillsTheGaps)
{
    show(addNumbered(8));
    m_pane->setSelectedFileIDList({"5", "3"});
    tap(Qt::Key_Right, Qt::ShiftModifier);
    // File 4 fills the gap between 3 and 5, and 6 is added past the highest selected file. File 5
    // stays in front and active.
    EXPECT_THAT(selection(), ElementsAre("5", "3", "4", "6"));
    EXPECT_THAT(m_delegate.take(), ElementsAre("select 6", "active 5"));
    expectCellsMatchTheList();

    // Nothing to extend from, nothing before file 0, and an ID that is not in the strip: none of
    // these may change the selection.
    for (const Names& stuck : {Names{}, Names{"0"}, Names{"2", "gone"}}) {
        m_pane->setSelectedFileIDList(stuck);
        tap(Qt::Key_Left, Qt::ShiftModifier);
        EXPECT_EQ(selection(), stuck);
    }
}

TEST_F(ThumbnailKeys, ArrowsAreIgnoredWithTheDockOpenAndWhileRating)
{
    show(addNumbered(3));
    m_pane->pushToolDocButton(m_pane->docMenuButton());
    press(Qt::Key_Right);
    m_pane->closeDocMenu();
    AppShell::shared().setProcessingStatus(ProcessingStatus::Rating);
    press(Qt::Key_Right);
    // Neither press got through: the first met the open dock, the second the rating status.
    EXPECT_THAT(selection(), IsEmpty());

    AppShell::shared().setProcessingStatus(ProcessingStatus::EndRating);
    press(Qt::Key_Right);
    EXPECT_THAT(selection(), ElementsAre("0"));
}

} // namespace

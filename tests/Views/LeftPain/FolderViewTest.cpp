/*
 * Drives the real folder tree over a sandboxed home folder and compares the rows, the selection
 * and the reports to its delegate. The fixture is that delegate: its two callbacks append "chose
 * <path>" or "shows <path>" to one shared list, and helpers drain the background work before they
 * hand the list over and empty it. A test thus alternates between an action (a requested path, a
 * click, a change on disk, a mount) and a comparison with the messages since the last one.
 * Messages left lying would turn up in the next comparison, so steps whose reports do not matter
 * still take them away.
 */
#include "Views/LeftPain/FolderSelectPain/FolderView.h"
#include "Common/AppShell.h"
#include "support/FakeWorkspace.h"
#include "support/Sandbox.h"
#include "support/Widgets.h"

#include <QMenu>
#include <QScrollBar>
#include <QTest>

#include <gmock/gmock.h>

#include <unistd.h>

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::waitUntil;

namespace {

using Names = std::vector<std::string>;

// Permissions do not stop root, so while this lives a test that runs as root is somebody else.
class Unprivileged {
public:
    Unprivileged()
    {
        // The files change hands before the process does: once the effective user is no longer
        // root, chown would be refused and the test could not use its own sandbox.
        constexpr uid_t kNobody = 65534;
        if (getuid() != 0)
            return;
        // The parent of the home folder and everything below it go to the new owner. lchown
        // changes a symbolic link itself and leaves its target alone.
        const fs::path sandbox = fs::path(Testing::home()).parent_path();
        EXPECT_EQ(chown(sandbox.c_str(), kNobody, kNobody), 0);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sandbox))
            EXPECT_EQ(lchown(entry.path().c_str(), kNobody, kNobody), 0);
        // Only the effective id changes. The real id stays 0, which is what allows the destructor
        // to become root again.
        EXPECT_EQ(seteuid(kNobody), 0);
    }

    // getuid() still gives the real user, so this returns to root; for an ordinary user it sets
    // the id that is already in effect.
    ~Unprivileged() { EXPECT_EQ(seteuid(getuid()), 0); }
};

class FolderTree : public testing::Test, private FolderViewDelegate {
protected:
    void SetUp() override
    {
        // "Pictures2" begins with the text of "Pictures" without lying inside it, so a plain
        // comparison of path prefixes would put it under the wrong row.
        for (const char* folder : {"Documents", "Pictures/Trip/b", "Pictures/Trip/A", "Pictures/Trip/c/deep",
                                   "Pictures/Trip/.hidden", "Pictures2"})
            fs::create_directories(home + "/" + folder);
        view.setDelegate(this);
        // The volumes come from the fixture's list instead of the machine's mounts, and are read
        // anew each time the monitor asks.
        view.volumeMonitor().setSource([this] { return volumes; });
        view.makeRootOnly();
        // Tests use fixed points and depend on the width, so the size is part of their setup.
        view.resize(303, 500);
        view.show();
    }

    void TearDown() override
    {
        // A listing still under way would read folders while they are being deleted. Paths that a
        // test did not create, or has already removed, are no error for remove_all.
        settle();
        for (const std::string& folder : {pictures, pictures + "2", home + "/Documents", outside})
            fs::remove_all(folder);
    }

    // Until no listing is under way any more.
    static void settle()
    {
        // A main-queue task may start another listing or post Qt events, so after each one the
        // loop goes round again. It ends when the queue has nothing to run directly after the
        // background tasks were drained.
        do {
            QApplication::processEvents();
            Platform::drainBackgroundTasks();
        } while (Platform::MainQueue::runNext());
    }

    // What the delegate was told since this was last called.
    Names takeMessages()
    {
        settle();
        return std::exchange(messages, {});
    }

    Names request(const std::string& path)
    {
        // The answer comes after background work, so the messages are taken only once that has
        // settled.
        view.setSelectPath(path);
        return takeMessages();
    }

    Names awaitMessages()
    {
        // A change on disk starts nothing until the monitor notices it, and settling alone could
        // finish before that. So this waits for the first message and then collects those that
        // belong to it.
        EXPECT_TRUE(waitUntil([&] { return !messages.empty(); }));
        return takeMessages();
    }

    // A row by the names that lead to it from the top row: "Pictures/Trip".
    QModelIndex row(const QString& names) const
    {
        // The walk starts at "Computer", and an empty string yields that row itself because empty
        // parts are skipped. A last name without a match gives an invalid index, by which a test
        // can tell that a row is not there yet.
        QModelIndex index = model.index(0, 0);
        for (const QString& name : names.split('/', Qt::SkipEmptyParts))
            index =
                model.match(model.index(0, 0, index), Qt::DisplayRole, name, 1, Qt::MatchExactly).value(0);
        return index;
    }

    Names rowsUnder(const QString& names) const
    {
        Names rows;
        for (int position = 0; position < model.rowCount(row(names)); ++position)
            rows.push_back(model.index(position, 0, row(names)).data().toString().toStdString());
        return rows;
    }

    std::string selectedRow() const
    {
        // Climbs from the selected row to the top and puts each name in front, so the result
        // starts with "Computer", unlike the argument of row(). Without a selection it is empty.
        QStringList names;
        for (QModelIndex index = outline.selectionModel()->selectedIndexes().value(0); index.isValid();
             index = index.parent())
            names.prepend(index.data().toString());
        return names.join('/').toStdString();
    }

    QPoint pointOn(const QString& names) const
    {
        // The rectangle of a row starts right of its triangle, so 30 pixels in and 8 down lands on
        // the row's content.
        return outline.visualRect(row(names)).topLeft() + QPoint(30, 8);
    }

    void click(const QString& names, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers keys = {})
    {
        QTest::mouseClick(outline.viewport(), button, keys, pointOn(names));
    }

    const std::string home = Testing::home();
    const std::string pictures = home + "/Pictures";
    const std::string trip = pictures + "/Trip";
    const std::string outside = fs::temp_directory_path() / "outside";
    Names volumes;
    Names messages;
    FolderView view;
    // Both references point into the view, so they have to be declared after it.
    CustomOutlineView& outline = *view.outlineView();
    QAbstractItemModel& model = *outline.model();

private:
    void delegatefolderViewDidSelectFolder(FolderView*, const std::string& path) override
    {
        messages.push_back("chose " + path);
    }

    void delegatefolderViewDidChangeFolder(FolderView*, const std::string& path) override
    {
        messages.push_back("shows " + path);
    }
};

TEST_F(FolderTree, RevealsAFolderThroughTheNearestTopRow)
{
    EXPECT_THAT(rowsUnder(""), ElementsAre("home", "Documents", "Pictures"));

    // The tilde and the trailing slash are gone from the reported path.
    EXPECT_THAT(request("~/Pictures/Trip/c/"), ElementsAre("shows " + trip + "/c"));
    // The folder can be reached through "home" as well as through "Pictures"; the deeper of the
    // two top rows wins.
    EXPECT_EQ(selectedRow(), "Computer/Pictures/Trip/c");
    EXPECT_TRUE(outline.isExpanded(row("Pictures/Trip")));
    EXPECT_THAT(rowsUnder("Pictures/Trip"), ElementsAre("A", "b", "c"));
    // Whether a folder has subfolders is found out in the background, so "A" may show a triangle
    // for a while. "c" contains "deep" and keeps its own.
    ASSERT_TRUE(waitUntil([&] { return !model.hasChildren(row("Pictures/Trip/A")); }));
    EXPECT_TRUE(model.hasChildren(row("Pictures/Trip/c")));

    request(pictures + "2");
    EXPECT_EQ(selectedRow(), "Computer/home/Pictures2");
    EXPECT_THAT(request("/"), ElementsAre("shows /"));
    EXPECT_EQ(selectedRow(), "Computer");
}

TEST_F(FolderTree, OnlyAClickOrAKeyOnAnotherRowChoosesAFolder)
{
    request(trip + "/A");
    click("Pictures/Trip/b");
    EXPECT_THAT(takeMessages(), ElementsAre("chose " + trip + "/b"));

    // None of the next six actions may report anything: a click on the selected row, one with
    // Control, a right click, one below the rows, one on a triangle and a typed letter.
    click("Pictures/Trip/b");
    click("Pictures/Trip/b", Qt::LeftButton, Qt::ControlModifier);
    click("Pictures/Trip/c", Qt::RightButton);
    QTest::mouseClick(outline.viewport(), Qt::LeftButton, {}, {100, 490});
    // 30 - 38 puts the point 8 pixels left of the cell, on the triangle, which opens "home"
    // without selecting it.
    QTest::mouseClick(outline.viewport(), Qt::LeftButton, {}, pointOn("home") - QPoint(38, 0));
    // A stock Qt item view jumps to a row that starts with the typed letter, and "Documents" would
    // match.
    QTest::keyClick(&outline, 'D');
    EXPECT_THAT(takeMessages(), IsEmpty());
    EXPECT_TRUE(outline.isExpanded(row("home")));
    EXPECT_EQ(selectedRow(), "Computer/Pictures/Trip/b");

    QTest::keyClick(&outline, Qt::Key_Down);
    EXPECT_THAT(takeMessages(), ElementsAre("chose " + trip + "/c"));

    click("Pictures/Trip/c");
    QTest::mouseDClick(outline.viewport(), Qt::LeftButton, {}, pointOn("Pictures/Trip/c"));
    EXPECT_TRUE(outline.isExpanded(row("Pictures/Trip/c")));
    QTest::mouseDClick(outline.viewport(), Qt::LeftButton, {}, pointOn("Pictures/Trip/c"));
    EXPECT_FALSE(outline.isExpanded(row("Pictures/Trip/c")));

    // A double click on another row chooses its folder with the first click and opens it with the second.
    click("Pictures/Trip/b");
    takeMessages();
    click("Pictures/Trip/c");
    QTest::mouseDClick(outline.viewport(), Qt::LeftButton, {}, pointOn("Pictures/Trip/c"));
    EXPECT_THAT(takeMessages(), ElementsAre("chose " + trip + "/c"));
    EXPECT_TRUE(outline.isExpanded(row("Pictures/Trip/c")));

    // The selection is not under the "home" row, so closing that one changes nothing. Closing
    // "Pictures" hides the selected row, and the selection moves up to "Pictures" as a choice.
    outline.collapse(row("home"));
    outline.collapse(row("Pictures"));
    EXPECT_THAT(takeMessages(), ElementsAre("chose " + pictures));
    EXPECT_EQ(selectedRow(), "Computer/Pictures");
}

TEST_F(FolderTree, TheNewestRequestOrChoiceWins)
{
    // Nothing is drained between the two requests. Left to finish, the first would report a
    // fallback to Pictures; overtaken, it must stay silent.
    view.setSelectPath(trip + "/missing");
    EXPECT_THAT(request(trip + "/A"), ElementsAre("shows " + trip + "/A"));

    // The click comes while the request is still pending and must not be undone when its listing
    // arrives.
    view.setSelectPath(trip + "/c");
    click("Pictures/Trip/b");
    EXPECT_THAT(takeMessages(), ElementsAre("chose " + trip + "/b"));
}

TEST_F(FolderTree, FollowsChangesOnDiskAndKeepsTheSelection)
{
    request(trip + "/b");
    const auto shows = [&](const char* parent, const Names& rows) {
        return waitUntil([&] { return rowsUnder(parent) == rows; });
    };

    fs::create_directory(trip + "/a2");
    // The selected folder is reported again after its surroundings were listed anew, although the
    // selection did not move.
    EXPECT_THAT(awaitMessages(), ElementsAre("shows " + trip + "/b"));
    EXPECT_THAT(rowsUnder("Pictures/Trip"), ElementsAre("A", "a2", "b", "c"));

    fs::rename(trip + "/A", trip + "/z");
    fs::remove_all(trip + "/c");
    EXPECT_TRUE(shows("Pictures/Trip", {"a2", "b", "z"}));
    // The renamed folder must be watched under its new path for this to be noticed.
    fs::create_directory(trip + "/z/inner");
    EXPECT_TRUE(shows("Pictures/Trip/z", {"inner"}));
    EXPECT_EQ(selectedRow(), "Computer/Pictures/Trip/b");
    takeMessages();

    fs::remove(trip + "/b");
    // When the selected folder vanishes under watch, the selection goes to Pictures and not to the
    // parent "Trip".
    EXPECT_THAT(awaitMessages(), ElementsAre("chose " + pictures));
    EXPECT_EQ(selectedRow(), "Computer/Pictures");
}

// Records the parts of the widget that are painted.
class PaintedRegions : public QObject {
public:
    explicit PaintedRegions(QWidget& widget) { widget.installEventFilter(this); }

    std::vector<QRegion> regions;

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            regions.push_back(static_cast<QPaintEvent*>(event)->region());
        // False lets the event go on to the widget, which still paints itself.
        return false;
    }
};

TEST_F(FolderTree, ANewFolderThatTurnsOutEmptyLosesItsTriangleOnScreen)
{
    request(trip + "/b");
    const PaintedRegions painted(*outline.viewport());
    fs::create_directory(trip + "/d");
    ASSERT_TRUE(waitUntil(
        [&] { return row("Pictures/Trip/d").isValid() && !model.hasChildren(row("Pictures/Trip/d")); }));
    // Taken for the settling as much as for the messages: it also runs the paint events that are
    // still pending.
    takeMessages();

    // The last painting of the row, which came after it was listed, also covers its triangle.
    const QRect cell = outline.visualRect(row("Pictures/Trip/d"));
    // The triangle sits in the indentation left of the cell: with a cell starting at 60 and an
    // indentation of 20 it is looked for at 50.
    const QPoint triangle(cell.left() - outline.indentation() / 2, cell.center().y());
    const auto last = std::find_if(painted.regions.rbegin(), painted.regions.rend(),
                                   [&](const QRegion& region) { return region.intersects(cell); });
    ASSERT_NE(last, painted.regions.rend());
    EXPECT_TRUE(last->contains(triangle));
}

TEST_F(FolderTree, NewFilesAndHiddenFoldersDoNotReachTheDelegate)
{
    request(trip + "/b");
    Testing::writeFile(trip + "/IMG_0001.JPG", "");
    fs::create_directory(trip + "/.cache");
    // First the monitor must have noticed the changes and then have dealt with them. Without both
    // waits an empty list could just mean that nobody had looked yet.
    ASSERT_TRUE(waitUntil([&] { return view.folderMonitor().hasUnreportedChanges(); }));
    ASSERT_TRUE(waitUntil([&] { return !view.folderMonitor().hasUnreportedChanges(); }));
    EXPECT_THAT(takeMessages(), IsEmpty());
}

// Nobody watches during a long job, so the tree looks again when it ends; a refresh looks at once.
TEST_F(FolderTree, WhatChangedDuringAPauseIsCaughtUpOnResumingAndByRefresh)
{
    request(trip + "/c/deep");
    const auto pause = [&] {
        view.setFolderMonitoring(false);
        settle();
        EXPECT_FALSE(view.folderMonitor().isMonitoring());
    };
    pause();
    fs::remove(trip + "/A");
    view.setFolderMonitoring(true);
    settle();
    EXPECT_TRUE(view.folderMonitor().isMonitoring());
    EXPECT_THAT(rowsUnder("Pictures/Trip"), ElementsAre("b", "c"));
    EXPECT_EQ(selectedRow(), "Computer/Pictures/Trip/c/deep");
    takeMessages();

    pause();
    fs::remove_all(trip + "/c");
    view.setFolderMonitoring(true);
    settle();
    // The selected "deep" went away with its parent "c", so the catch-up falls back to Pictures,
    // as it does under watch.
    EXPECT_THAT(takeMessages(), ElementsAre("chose " + pictures));
    EXPECT_THAT(rowsUnder("Pictures/Trip"), ElementsAre("b"));

    request(trip + "/b");
    pause();
    fs::remove_all(trip + "/b");
    view.reloadFolder();
    // A refresh goes to the parent of the missing folder, whereas watching and resuming go to
    // Pictures.
    EXPECT_THAT(takeMessages(), ElementsAre("chose " + trip));
    EXPECT_TRUE(view.folderMonitor().isMonitoring()) << "expanding ends a pause";
}

TEST_F(FolderTree, AFolderThatCannotBeShownGivesWayToPicturesOrTheTopRow)
{
    EXPECT_THAT(request(trip + "/missing"), ElementsAre("chose " + pictures));
    EXPECT_THAT(request(""), ElementsAre("chose " + pictures));

    fs::permissions(trip + "/b", fs::perms::none);
    {
        const Unprivileged user;
        // Shows that the sandbox stays readable for the new user, so the fallback that follows is
        // due to the permissions of "b" alone.
        EXPECT_THAT(request(trip + "/A"), ElementsAre("shows " + trip + "/A"));
        EXPECT_THAT(request(trip + "/b"), ElementsAre("chose " + pictures));
    }
    // Removing the tree has to open this folder again, which an ordinary user could not do without
    // the permissions.
    fs::permissions(trip + "/b", fs::perms::owner_all);

    fs::remove_all(pictures);
    // With Pictures itself gone the last resort is the top row, reported as "/".
    EXPECT_THAT(request(trip), ElementsAre("chose /"));
    EXPECT_EQ(selectedRow(), "Computer");
}

TEST_F(FolderTree, AFolderWithoutARowGetsTheOneExtraRow)
{
    // A lone 0xE9 byte is not valid UTF-8. The row can only show a replacement character, so the
    // path must be kept as bytes and not be rebuilt from the displayed name; the reload below
    // would otherwise lose the folder.
    fs::create_directories(outside + "/caf\xE9");
    EXPECT_THAT(request(outside), ElementsAre("shows " + outside));
    EXPECT_THAT(request(outside + "/caf\xE9"), ElementsAre("shows " + outside + "/caf\xE9"));
    view.reloadFolder();
    takeMessages();
    EXPECT_EQ(selectedRow(), "Computer/outside/caf\uFFFD");

    EXPECT_THAT(request(trip + "/.hidden"), ElementsAre("shows " + trip + "/.hidden"));
    // The hidden folder has taken the place of "outside": there is one extra row, and it follows
    // the latest request.
    EXPECT_THAT(rowsUnder(""), ElementsAre("home", "Documents", "Pictures", ".hidden"));
}

TEST_F(FolderTree, UnmountingMovesOnlyASelectionOnThatVolume)
{
    // "Card" is the beginning of "Card2", so the paths must be compared by whole components.
    const std::string card = outside + "/Card";
    fs::create_directories(card);
    fs::create_directories(card + "2/DCIM");
    const auto mount = [&](Names mounted) {
        volumes = std::move(mounted);
        // Asks for the comparison with the new list now. The folders stay on disk throughout, so
        // only the list of volumes can cause what follows.
        view.volumeMonitor().check();
        return takeMessages();
    };

    EXPECT_THAT(mount({card + "2", card}), IsEmpty());
    EXPECT_THAT(rowsUnder(""), ElementsAre("home", "Documents", "Pictures", "Card2", "Card"));
    request(card + "2/DCIM");

    // "Card" goes away while the selection is on "Card2", which must not be touched.
    EXPECT_THAT(mount({card + "2"}), IsEmpty());
    EXPECT_EQ(selectedRow(), "Computer/Card2/DCIM");
    EXPECT_THAT(mount({}), ElementsAre("chose " + pictures));
    EXPECT_THAT(rowsUnder(""), ElementsAre("home", "Documents", "Pictures"));
}

TEST_F(FolderTree, TheContextMenuShowsTheClickedFolderExceptDuringACrop)
{
    FakeWorkspace workspace;
    request(trip + "/A");
    const auto openMenu = [&] {
        // The event is sent to "b" while "A" is selected, to tell the clicked folder from the
        // selected one.
        QContextMenuEvent event(QContextMenuEvent::Mouse, pointOn("Pictures/Trip/b"), {});
        QApplication::sendEvent(outline.viewport(), &event);
        return Testing::visibleWindow<QMenu>();
    };

    AppShell::shared().setProcessingStatus(ProcessingStatus::Cropping);
    EXPECT_EQ(openMenu(), nullptr);
    AppShell::shared().setProcessingStatus(ProcessingStatus::Idle);
    QMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    menu->actions().front()->trigger();
    EXPECT_THAT(workspace.shownFolders, ElementsAre(trip + "/b"));
}

TEST_F(FolderTree, ALongNameCanBeScrolledIntoView)
{
    request(trip + "/A");
    EXPECT_EQ(outline.horizontalScrollBar()->maximum(), 0);
    // "Trip" is open because "A" was requested, so the new row is visible at once and 80 wide
    // letters do not fit into 303 pixels.
    fs::create_directory(trip + "/" + std::string(80, 'W'));
    EXPECT_TRUE(waitUntil([&] { return outline.horizontalScrollBar()->maximum() > 0; }));
}

} // namespace

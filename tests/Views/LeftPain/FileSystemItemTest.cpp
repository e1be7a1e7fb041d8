/*
 * Checks the folder tree's items and the monitor that reports changed folders, using real folders
 * on disk. An item lists its subfolders in the background and later merges newer listings into the
 * children it has. The monitor names the watched folders whose content changed. Since both work
 * beside the test, results are awaited and not read at once.
 */
#include "Views/LeftPain/FolderSelectPain/FileSystemItem.h"
#include "Views/LeftPain/FolderSelectPain/FolderMonitor.h"
#include "support/Sandbox.h"
#include "support/Waiting.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace fs = std::filesystem;
using testing::ElementsAre;
using Testing::waitUntil;

namespace {

TEST(FileSystemItem, BuildsItsChildrenOnceInTheBackground)
{
    struct Log : FileSystemItemDelegate {
        void delegateFileSystemItemMakeChildrenStart(FileSystemItem&) override { text += "start "; }
        void delegateFileSystemItemMakeChildrenFinish(FileSystemItem&) override { text += "finish"; }
        std::string text;
    };
    const auto log = std::make_shared<Log>();
    const std::string folder = Testing::makeFolder();
    // Of these four entries only the folder and the link to it count as children; the broken link
    // and the file do not.
    fs::create_directory(folder + "/b");
    fs::create_directory_symlink("b", folder + "/Link");
    fs::create_symlink("nowhere", folder + "/broken");
    Testing::writeFile(folder + "/file", "");

    const auto item = std::make_shared<FileSystemItem>(folder, log);
    // The first call starts the work and returns null. Until it is done the item has no children
    // but is not a leaf either, as it may still get some.
    EXPECT_EQ(item->children(), nullptr);
    EXPECT_FALSE(item->isLeaf());
    EXPECT_EQ(item->numberOfChildren(), 0u);
    ASSERT_TRUE(waitUntil([&] { return item->children() != nullptr; }));

    // The wait above asked for the children again and again, yet the work started only once.
    EXPECT_EQ(log->text, "start finish");
    EXPECT_THAT(item->getSubFolders(), ElementsAre(folder + "/b", folder + "/Link"));
    EXPECT_EQ(item->childIndexAtFullpath(folder + "/Link"), 1);
    // Paths are compared as they are written, so a slash at the end finds nothing.
    EXPECT_FALSE(item->containtFolder(folder + "/Link/"));
}

TEST(FileSystemItem, AnUpdateKeepsSurvivorsAndIgnoresAListingThatCameLate)
{
    const std::string folder = Testing::makeFolder();
    fs::create_directory(folder + "/b");
    auto item = std::make_shared<FileSystemItem>(folder);
    // Held weakly, so that the test itself does not keep the child alive.
    const std::weak_ptr survivor = item->children(false, {}).front();

    // Taken before "a" exists but applied after a newer update. Accepting it would remove "a"
    // again, so the item refuses it.
    const FolderListing late = FolderListing::of(folder);
    fs::create_directory(folder + "/a");
    item->updateChildren();
    EXPECT_FALSE(item->updateChildren(late));
    // The survivor moved from index 0 to 1 behind "a" but is still the same object.
    EXPECT_EQ(item->childAtIndex(1), survivor.lock());
    EXPECT_EQ(item->childAtIndex(0)->parent(), item);

    item.reset();
    EXPECT_TRUE(survivor.expired()) << "parent and child keep each other alive";
}

TEST(FolderMonitor, ReportsOnlyItsOwnFoldersAndLosesNothingInARestart)
{
    struct Reports : FolderMonitorDelegate {
        void folderMonitor(FolderMonitor*, const std::vector<std::string>& changed) override
        {
            folders.insert(folders.end(), changed.begin(), changed.end());
        }
        std::vector<std::string> folders;
    } reports;
    const std::string quiet = Testing::makeFolder("quiet");
    // The byte E9 alone is not valid UTF-8; such a name has to pass through unchanged.
    const std::string busy = Testing::makeFolder("caf\xE9");
    fs::create_directory(quiet + "/deeper");

    FolderMonitor monitor(reports);
    monitor.setMonitoringFolders({"/", quiet, busy + "/"});
    // The root is dropped from the watched folders, the others keep their spelling.
    EXPECT_THAT(monitor.checkFolders(), ElementsAre(quiet, busy + "/"));
    monitor.startMonitoring();
    // A change one level further down is not a change of the watched folder, so "quiet" must not
    // be reported.
    fs::create_directory(quiet + "/deeper/unseen");
    fs::create_directory(busy + "/new");
    // Restarts before the change in "busy" was reported; it must still arrive, once and without
    // the slash at the end.
    monitor.restartMonitoring();

    ASSERT_TRUE(waitUntil([&] { return !reports.folders.empty(); }));
    EXPECT_THAT(reports.folders, ElementsAre(busy));
}

} // namespace

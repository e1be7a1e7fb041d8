/*
 * Checks that FolderChanges answers true once for a change in a folder and false when nothing has
 * happened since the last look. A call to take both asks and resets, so the tests often call it
 * twice: the first answer shows that the change was noticed, the second that it was used up.
 */
#include "QLN/Common/FolderChanges.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace fs = std::filesystem;
using namespace Testing;

TEST(FolderChanges, TellsOfEachChangeOnceAndOfNothingElse)
{
    const std::string folder = makeFolder();
    writeFile(folder + "/A.jpg", "a");
    const std::string elsewhere = makeFolder("elsewhere");
    writeFile(elsewhere + "/C.jpg", "c");
    FolderChanges changes;
    // The first look at a folder counts as a change, as there is no earlier look to compare with.
    EXPECT_TRUE(changes.take(folder));
    EXPECT_FALSE(changes.take(folder));
    readFile(folder + "/A.jpg");
    fs::create_directory(makeFolder("next door") + "/inner");
    EXPECT_FALSE(changes.take(folder));

    // The order matters: the removal needs the B.jpg of the first entry, and the permissions come
    // last because a folder without owner write refuses an ordinary user any new, renamed or
    // removed entry.
    const std::pair<const char*, std::function<void()>> kChanges[] = {
        {"a new file", [&] { writeFile(folder + "/B.jpg", "b"); }},
        {"a new time", [&] { fs::last_write_time(folder + "/A.jpg", fs::file_time_type{}); }},
        {"a rename", [&] { fs::rename(folder + "/A.jpg", folder + "/A2.jpg"); }},
        {"a file moved in", [&] { fs::rename(elsewhere + "/C.jpg", folder + "/C.jpg"); }},
        {"a removal", [&] { fs::remove(folder + "/B.jpg"); }},
        {"the folder's permissions",
         [&] { fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove); }},
    };
    for (const auto& [name, change] : kChanges) {
        change();
        EXPECT_TRUE(changes.take(folder)) << name;
        EXPECT_FALSE(changes.take(folder)) << name;
    }
}

TEST(FolderChanges, AFolderThatWasReplacedOrIsGoneCountsAsChangedUntilItIsBack)
{
    const std::string parent = makeFolder("parent");
    const std::string folder = parent + "/shoot";
    fs::create_directory(folder);
    FolderChanges changes;
    changes.take(folder);

    // Its parent is renamed, and another folder takes its path: no notice tells of that.
    fs::rename(parent, parent + " old");
    fs::create_directories(folder);
    EXPECT_TRUE(changes.take(folder));
    EXPECT_FALSE(changes.take(folder));
    // The watch must now be on the folder that took over the path, not on the renamed one.
    writeFile(folder + "/A.jpg", "a");
    EXPECT_TRUE(changes.take(folder));

    fs::remove_all(folder);
    // A missing folder answers true at each look. Once it is back, one more true is given before
    // the answers settle.
    EXPECT_TRUE(changes.take(folder));
    EXPECT_TRUE(changes.take(folder));
    fs::create_directory(folder);
    EXPECT_TRUE(changes.take(folder));
    EXPECT_FALSE(changes.take(folder));

    // Made again between two looks, it often has its old inode number back, but not its watch.
    fs::remove_all(folder);
    fs::create_directory(folder);
    EXPECT_TRUE(changes.take(folder));
    EXPECT_FALSE(changes.take(folder));
    writeFile(folder + "/C.jpg", "c");
    EXPECT_TRUE(changes.take(folder));

    // Asking about another path starts over there, and what happens in the former folder no longer
    // counts.
    EXPECT_TRUE(changes.take(parent + " old/shoot"));
    EXPECT_FALSE(changes.take(parent + " old/shoot"));
    writeFile(folder + "/B.jpg", "b");
    EXPECT_FALSE(changes.take(parent + " old/shoot"));
}

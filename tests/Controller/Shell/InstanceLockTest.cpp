/*
 * Tries InstanceLock on the real file system, with forked children acting as other copies and,
 * when the tests run as root, as another user. A child can hand back only its exit status, so lock
 * results travel as integers through inChild and lockInChild. Every test starts and ends without
 * the vendor folder, which lies under the path in QUILLON_LOCK_ROOT. Since that folder is shared,
 * two of these tests cannot run side by side with the same root.
 */
#include "Controller/Lifecycle/InstanceLock.h"

#include "support/Sandbox.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

struct InstanceLockTest : testing::Test {
    // The members below are initialised before this body runs, so vendor already has its path
    // here. Removing a folder that does not exist is no error.
    InstanceLockTest() { fs::remove_all(vendor); }
    ~InstanceLockTest() override { fs::remove_all(vendor); }

    // The variable has to be set: getenv returns null otherwise, and no path can be built from
    // that.
    const fs::path vendor = fs::path(std::getenv("QUILLON_LOCK_ROOT")) / "KESTRAVO";
    // Built from vendor, so it has to stay declared after it.
    const fs::path lockFile = vendor / "lock/KVTether.lock";
};

using Result = InstanceLock::Result;

constexpr uid_t kNobody = 65534;

// The exit status of the step, run in a child process; as the user nobody when the user is given.
int inChild(const std::function<int()>& step, std::optional<uid_t> user = std::nullopt)
{
    const pid_t child = fork();
    if (child == 0) {
        // The group goes first, because a process that has given up root may no longer change its
        // group. Status 255 tells a failed change of user from an answer of the step.
        if (user && (setgid(*user) != 0 || setuid(*user) != 0))
            _exit(255);
        // With _exit the child skips the exit handlers and the buffered output that it inherited
        // from the test program.
        _exit(step());
    }
    int status = -1;
    waitpid(child, &status, 0);
    // An exit status keeps only eight bits, so a step has to return 0 to 255. A child ended by a
    // signal gives -1, which no step can return.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

Result lockInChild(std::optional<uid_t> user = std::nullopt)
{
    return static_cast<Result>(
        inChild([] { return static_cast<int>(InstanceLock().acquireInstanceLock()); }, user));
}

bool anotherProcessGetsTheLock()
{
    // Only Taken counts as yes; a refusal for another reason, or a child that failed, reads as no.
    return lockInChild() == Result::Taken;
}

} // namespace

TEST_F(InstanceLockTest, KeepsOtherProcessesOutAndIsOpenToOtherUsers)
{
    fs::create_directories(vendor);
    // The folder starts closed to others, so the modes checked below show that an existing folder
    // is opened up, not just a new one.
    fs::permissions(vendor, fs::perms::owner_all);

    InstanceLock lock;
    ASSERT_EQ(lock.acquireInstanceLock(), Result::Taken);
    EXPECT_FALSE(anotherProcessGetsTheLock());
    for (const fs::path& folder : {vendor, lockFile.parent_path()})
        EXPECT_EQ(fs::status(folder).permissions(), fs::perms::all | fs::perms::sticky_bit) << folder;
    // A umask of 022 would turn 0666 into 0644, so the equality shows that no umask has cut the
    // mode.
    EXPECT_EQ(fs::status(lockFile).permissions(), fs::perms(0666));

    lock.release();
    EXPECT_TRUE(anotherProcessGetsTheLock());
}

TEST_F(InstanceLockTest, RefusesWhatWasPlantedAndLeavesItsTargetAlone)
{
    const fs::path folder = Testing::makeFolder("private");
    const fs::path file = folder / "secret";
    Testing::writeFile(file, "secret");
    // Narrow modes on the target make it visible if the lock follows a link and opens up what it
    // finds there.
    fs::permissions(folder, fs::perms(0700));
    fs::permissions(file, fs::perms(0600));

    using Obstacle = InstanceLock::Obstacle;
    struct Planting {
        std::function<void()> plant;
        // The path that the lock has to name: the lock folder, not the file in it, when the folder
        // is what was replaced.
        fs::path blocked;
        Obstacle obstacle;
    };
    const Planting plantings[] = {
        {[&] { fs::create_symlink(file, lockFile); }, lockFile, Obstacle::Link},
        {[&] { fs::create_hard_link(file, lockFile); }, lockFile, Obstacle::SecondName},
        {[&] { mkfifo(lockFile.c_str(), 0600); }, lockFile, Obstacle::Special},
        {[&] { fs::create_directory(lockFile); }, lockFile, Obstacle::Folder},
        {[&] {
             // The loop has already made this folder, empty, so it has to go before a link can
             // take its name.
             fs::remove(lockFile.parent_path());
             fs::create_directory_symlink(folder, lockFile.parent_path());
         },
         lockFile.parent_path(), Obstacle::Link},
        {[&] {
             fs::remove(lockFile.parent_path());
             Testing::writeFile(lockFile.parent_path(), "");
         },
         lockFile.parent_path(), Obstacle::File},
    };
    for (const auto& [plant, blocked, obstacle] : plantings) {
        fs::remove_all(vendor);
        fs::create_directories(lockFile.parent_path());
        plant();
        InstanceLock lock;
        EXPECT_EQ(lock.acquireInstanceLock(), Result::NotALock);
        EXPECT_EQ(lock.blockedPath(), blocked.native());
        EXPECT_EQ(lock.obstacle(), obstacle) << lock.blockedPath();
        // A lock that changed modes through the link would leave the open modes of a lock folder
        // or file here.
        EXPECT_EQ(fs::status(folder).permissions(), fs::perms(0700));
        EXPECT_EQ(fs::status(file).permissions(), fs::perms(0600));
    }
}

// The folders are open to every user, yet no one may take away what another has put there.
TEST_F(InstanceLockTest, AnotherUserCanNeitherMoveTheLockAwayNorRunBesideIt)
{
    InstanceLock lock;
    ASSERT_EQ(lock.acquireInstanceLock(), Result::Taken);
    const fs::path lockFolder = lockFile.parent_path();
    constexpr fs::perms kOpenAndSticky = fs::perms::all | fs::perms::sticky_bit;
    EXPECT_EQ(fs::status(vendor).permissions(), kOpenAndSticky);
    EXPECT_EQ(fs::status(lockFolder).permissions(), kOpenAndSticky);

    // Only a process that may become another user can try what that user would do.
    if (geteuid() != 0)
        return;
    const fs::path sandbox = vendor.parent_path().parent_path();
    // Execute permission lets the other user pass through the sandbox to the lock root without
    // being able to list it.
    fs::permissions(sandbox, fs::perms::others_exec, fs::perm_options::add);
    // Both paths are copied into the returned step, so it does not refer to temporaries such as
    // vendor / "gone".
    const auto renames = [](fs::path from, fs::path to) {
        return [=] { return rename(from.c_str(), to.c_str()) == 0 ? 0 : 1; };
    };
    // In a sticky folder only the owner of the entry, the owner of the folder or a privileged
    // process may rename an entry. Root owns both here, so the rename fails with 1; a child that
    // could not change user would give 255.
    EXPECT_EQ(inChild(renames(lockFolder, vendor / "gone"), kNobody), 1);
    EXPECT_EQ(inChild(renames(lockFile, lockFolder / "gone"), kNobody), 1);
    EXPECT_EQ(lockInChild(kNobody), Result::HeldByAnother);
    lock.release();

    // Folders that an older copy or another user may have left: one that this user cannot make safe stands in
    // the way, and one that refuses this user the lock file is unavailable.
    const std::pair<fs::perms, Result> folders[] = {{fs::perms::all, Result::NotALock},
                                                    {fs::perms(0755), Result::Unavailable}};
    // Root makes these folders, so the child may not change their modes. Without the sticky bit
    // 0777 gives NotALock; with 0755 the child can enter but not create the file, which gives
    // Unavailable.
    for (const auto& [mode, result] : folders) {
        fs::remove_all(vendor);
        fs::create_directories(lockFolder);
        fs::permissions(vendor, fs::perms::all | fs::perms::sticky_bit);
        fs::permissions(lockFolder, mode);
        EXPECT_EQ(lockInChild(kNobody), result);
    }
    fs::permissions(sandbox, fs::perms::others_exec, fs::perm_options::remove);
}

#include "Controller/Lifecycle/InstanceLock.h"

#include "support/Sandbox.h"

#include <sys/stat.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

struct InstanceLockTest : testing::Test {
    InstanceLockTest() { fs::remove_all(vendor); }
    ~InstanceLockTest() override { fs::remove_all(vendor); }

    const fs::path vendor = fs::path(std::getenv("QUILLON_LOCK_ROOT")) / "KESTRAVO";
    const fs::path lockFile = vendor / "lock/KVTether.lock";
};

bool anotherProcessGetsTheLock()
{
    const pid_t child = fork();
    if (child == 0)
        _exit(InstanceLock().acquireInstanceLock() ? 0 : 1);
    int status = -1;
    waitpid(child, &status, 0);
    return status == 0;
}

} // namespace

TEST_F(InstanceLockTest, KeepsOtherProcessesOutAndIsOpenToOtherUsers)
{
    fs::create_directories(vendor);
    fs::permissions(vendor, fs::perms::owner_all);

    InstanceLock lock;
    ASSERT_TRUE(lock.acquireInstanceLock());
    EXPECT_FALSE(anotherProcessGetsTheLock());
    EXPECT_EQ(fs::status(vendor).permissions(), fs::perms::all);
    EXPECT_EQ(fs::status(lockFile).permissions(), fs::perms(0666));

    lock.release();
    EXPECT_TRUE(anotherProcessGetsTheLock());
}

TEST_F(InstanceLockTest, RefusesWhatWasPlantedAndLeavesItsTargetAlone)
{
    const fs::path folder = Testing::makeFolder("private");
    const fs::path file = folder / "secret";
    Testing::writeFile(file, "secret");
    fs::permissions(folder, fs::perms(0700));
    fs::permissions(file, fs::perms(0600));

    const std::function<void()> plantings[] = {
        [&] { fs::create_symlink(file, lockFile); },
        [&] { fs::create_hard_link(file, lockFile); },
        [&] { mkfifo(lockFile.c_str(), 0600); },
        [&] {
            fs::remove(lockFile.parent_path());
            fs::create_directory_symlink(folder, lockFile.parent_path());
        },
    };
    for (const auto& plant : plantings) {
        fs::remove_all(vendor);
        fs::create_directories(lockFile.parent_path());
        plant();
        EXPECT_FALSE(InstanceLock().acquireInstanceLock());
        EXPECT_EQ(fs::status(folder).permissions(), fs::perms(0700));
        EXPECT_EQ(fs::status(file).permissions(), fs::perms(0600));
    }
}

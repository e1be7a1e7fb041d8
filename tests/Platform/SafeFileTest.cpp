/*
 * Checks that SafeFile gathers the bytes out of sight and gives them a name only in replace,
 * create or createAs, so that a failure leaves the folder as it was. The error codes it returns
 * are false on success. ScopedFileFault makes a chosen step fail, or just watches the steps go by.
 */
#include "Platform/SafeFile.h"

#include "support/Sandbox.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using Platform::FileStep;
using testing::UnorderedElementsAre;

namespace {

// The directory comes in no particular order, so callers compare without regard to it.
std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    return names;
}

} // namespace

TEST(SafeFile, ReplacesThroughALinkAndKeepsPermissions)
{
    const std::string folder = Testing::makeFolder();
    // 251 letters and ".jpg" make 255 bytes, the usual limit for a name on Linux, so a temporary
    // name made by lengthening this one would be refused.
    const std::string longestName = std::string(251, 'a') + ".jpg";
    const std::string target = folder + "/" + longestName;
    Testing::writeFile(target, "old");
    chmod(target.c_str(), 0640);
    fs::create_symlink(target, folder + "/link");

    Platform::SafeFile file(folder + "/link");
    file.write("new ");
    file.write("bytes");
    // Until replace is called, readers still see the old content.
    EXPECT_EQ(Testing::readFile(target), "old");
    EXPECT_FALSE(file.replace());

    EXPECT_EQ(Testing::readFile(target), "new bytes");
    EXPECT_EQ(fs::status(target).permissions(), fs::perms(0640));
    EXPECT_TRUE(fs::is_symlink(folder + "/link"));
    EXPECT_THAT(namesIn(folder), UnorderedElementsAre(longestName, "link"));
}

TEST(SafeFile, CreatingNeverOverwritesAndMayTryAnotherName)
{
    const std::string folder = Testing::makeFolder();
    Testing::writeFile(folder + "/a", "first");

    Platform::SafeFile file(folder + "/a");
    file.write("second");
    EXPECT_EQ(file.create(), std::errc::file_exists);
    // The failed create keeps the written bytes, so they can still go out under another name.
    EXPECT_FALSE(file.createAs(folder + "/b"));

    EXPECT_EQ(Testing::readFile(folder + "/a"), "first");
    EXPECT_EQ(Testing::readFile(folder + "/b"), "second");
    EXPECT_THAT(namesIn(folder), UnorderedElementsAre("a", "b"));
}

TEST(SafeFile, AFailureAtAnyStepLeavesTheOldFileAndNothingElse)
{
    const std::string folder = Testing::makeFolder();
    Testing::writeFile(folder + "/a", "old");
    for (const FileStep step : {FileStep::Open, FileStep::Write, FileStep::Flush, FileStep::Rename}) {
        // Lives for one turn of the loop, so each step fails on its own.
        const Platform::ScopedFileFault fault(step, ENOSPC);
        EXPECT_EQ(Platform::replaceFile(folder + "/a", "new"), std::errc::no_space_on_device);
        EXPECT_EQ(Platform::createFile(folder + "/b", "new"), std::errc::no_space_on_device);
        EXPECT_EQ(Testing::readFile(folder + "/a"), "old");
        EXPECT_THAT(namesIn(folder), UnorderedElementsAre("a"));
    }
    EXPECT_EQ(Platform::replaceFile(folder + "/missing/a", "new"), std::errc::no_such_file_or_directory);
}

TEST(SafeFile, NothingIsThereForAKillToLeaveBehindWhileItIsWritten)
{
    const std::string folder = Testing::makeFolder();
    const int unnamed = open(folder.c_str(), O_TMPFILE | O_WRONLY, 0600);
    // Some file systems do not support O_TMPFILE, and there one temporary name is visible while
    // writing. The close runs only if the open succeeded.
    const bool volumeHasUnnamedFiles = unnamed >= 0 && close(unnamed) == 0;

    Platform::SafeFile file(folder + "/a");
    file.write("half");
    EXPECT_EQ(namesIn(folder).size(), volumeHasUnnamedFiles ? 0u : 1u);

    // A new file takes its name straight from nothing, also after a name that was taken.
    Testing::writeFile(folder + "/taken", "old");
    std::vector<std::vector<std::string>> beforeNaming;
    // Notes the names just before each naming step, and returns 0 to let the step go ahead.
    const Platform::ScopedFileFault look([&](FileStep step, const std::string&) {
        if (step == FileStep::Rename)
            beforeNaming.push_back(namesIn(folder));
        return 0;
    });
    EXPECT_EQ(file.createAs(folder + "/taken"), std::errc::file_exists);
    EXPECT_FALSE(file.createAs(folder + "/b"));
    EXPECT_EQ(Testing::readFile(folder + "/b"), "half");
    // So does a replacement for a file that is not there.
    EXPECT_FALSE(Platform::replaceFile(folder + "/c", "new"));
    EXPECT_EQ(Testing::readFile(folder + "/c"), "new");
    if (volumeHasUnnamedFiles) {
        // One entry for each attempt: "taken" fails, "b" succeeds, and "c" then finds both names.
        // No temporary name may appear in between.
        EXPECT_THAT(beforeNaming,
                    testing::ElementsAre(UnorderedElementsAre("taken"), UnorderedElementsAre("taken"),
                                         UnorderedElementsAre("taken", "b")));
    }
}

TEST(SafeFile, ReadsOnlyRegularFilesWithinTheLimit)
{
    const std::string folder = Testing::makeFolder();
    Testing::writeFile(folder + "/a", "12345");
    ASSERT_EQ(mkfifo((folder + "/x.jpg").c_str(), 0600), 0);

    // The limit is inclusive: five bytes pass a limit of 5 but not one of 4.
    EXPECT_EQ(Platform::readFile(folder + "/a", 5), "12345");
    EXPECT_FALSE(Platform::readFile(folder + "/a", 4));
    // Opening a pipe without a writer normally blocks, so a plain read would hang here.
    EXPECT_FALSE(Platform::readFile(folder + "/x.jpg"));
    EXPECT_FALSE(Platform::readFile(folder));
}

/*
 * Plays a seeded random session on the running application and then judges the folder that it
 * leaves behind. SetUp fills the folder and keeps the bytes of what it wrote; the test drives the
 * window, quits, and compares the disk with those bytes. The sets that the driver kept of its own
 * deeds are the exceptions to the checks, so a new kind of step that rightly changes a picture or
 * its settings has to be recorded there too.
 */
#include "Checks.h"
#include "RandomDriver.h"

#include <gmock/gmock.h>

#include <filesystem>

using namespace Testing;
namespace fs = std::filesystem;

namespace {

// QUILLON_RANDOM_SEED is added to each seed, and QUILLON_RANDOM_STEPS makes a run longer.
class RandomCommands : public testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        for (int number = 1; number <= 4; ++number)
            writeKdw(app.path(std::to_string(number) + ".KDW"), {.shotNumber = number});
        writeKdw(app.path(RandomDriver::kSparedFile), {.shotNumber = 5});
        // Shares shot number 1 with 1.KDW, while 6.JPG and 7.TIF have numbers of their own.
        writeJpeg(app.path("1.JPG"), {.width = 600, .height = 400, .shotNumber = 1});
        writeJpeg(app.path("6.JPG"), {.width = 600, .height = 400, .orientation = 6, .shotNumber = 6});
        writeTiff(app.path("7.TIF"), {.shotNumber = 7});
        for (const fs::directory_entry& file : fs::directory_iterator(app.folder()))
            originals[file.path().filename()] = readFile(file.path());
    }

    // A deleted picture is in the trash, and its name may have gone to a new file.
    void expectOriginalsWhole(const std::set<std::string>& croppedOver) const
    {
        std::set<std::string> trashed;
        // With an error code, a missing trash folder gives an empty loop instead of an exception,
        // as in a run that deleted nothing.
        std::error_code noTrash;
        for (const fs::directory_entry& file :
             fs::directory_iterator(home() + "/.local/share/Trash/files", noTrash))
            trashed.insert(readFile(file.path()));
        for (const auto& [name, bytes] : originals) {
            if (!croppedOver.contains(name)) {
                // The trash is searched by content, so the name under which a picture lies there
                // does not matter. Comparing inside EXPECT_TRUE keeps the pictures' bytes out of
                // the message.
                EXPECT_TRUE(readFile(app.path(name)) == bytes || trashed.contains(bytes)) << name;
            }
        }
    }

    // The originals that are still there, and the files that came from outside.
    std::set<std::string> foreignFiles(const RandomDriver& driver) const
    {
        std::set<std::string> foreign = driver.visitors();
        for (const auto& [name, bytes] : originals) {
            std::error_code gone;
            // If 1.JPG was deleted and a new file took its name, the bytes differ and the file
            // counts as the application's own.
            if (fs::exists(app.path(name), gone) && readFile(app.path(name)) == bytes)
                foreign.insert(name);
        }
        return foreign;
    }

    RunningApplication app;
    std::map<std::string, std::string> originals;
};

TEST_P(RandomCommands, LeaveTheWindowAtRestAndEveryPictureWhole)
{
    app.launchWithCamera();
    app.window().resize(1600, 1000);
    RandomDriver driver(app, GetParam() + numberFromEnvironment("QUILLON_RANDOM_SEED", 0));

    ASSERT_TRUE(driver.run(numberFromEnvironment("QUILLON_RANDOM_STEPS", 500))) << driver.recentSteps();
    app.quit();

    expectOriginalsWhole(driver.croppedOver());
    expectNoPartialPicture(app.folder());
    expectNoUnfinishedWrite(app.folder());
    expectSettingsOnlyWhereGiven(app.folder(), driver.givenSettings(), driver.converted(),
                                 foreignFiles(driver));
    expectSettingsFilesWhole();
    const std::string sparedSidecar = app.path(RandomDriver::kSparedFile) + ".quillon";
    // What is streamed is evaluated only on failure, so the sidecar is read only when it exists.
    EXPECT_FALSE(fs::exists(sparedSidecar)) << readFile(sparedSidecar) << "It appeared after:\n"
                                            << driver.stepsBeforeSparedSidecar();

    // Whatever writes of its own failed, the next start comes to rest.
    app.launch();
    app.quit();
}

// The end is excluded: the seeds are 0, 1 and 2, or 30, 31 and 32 with QUILLON_RANDOM_SEED at 30.
// Steps of 3 in that variable give seeds that do not overlap.
INSTANTIATE_TEST_SUITE_P(Seed, RandomCommands, testing::Range(0, 3));

} // namespace

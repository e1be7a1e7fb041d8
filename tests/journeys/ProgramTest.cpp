#include "Checks.h"
#include "Desktop.h"
#include "Platform/Folders.h"
#include "Platform/PropertyList.h"
#include "support/Sandbox.h"
#include "support/TestCamera.h"
#include "support/TestPictures.h"
#include "support/Waiting.h"

#include <QDir>
#include <QImage>
#include <QLibraryInfo>

#include <gmock/gmock.h>

#include <filesystem>
#include <set>
#include <sysexits.h>
#include <thread>

using namespace Testing;

namespace {

// Where a first window has the value of the Stockmode row, from its top right corner.
constexpr QPoint kStockmodeValue(-80, 693);
constexpr const char* kKeysToMonochrome = "Down Down Down Down Down Return";

void expectWholePropertyLists(const std::string& folder, const std::string& extension)
{
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == extension) {
            EXPECT_THAT(readFile(entry.path()), testing::HasSubstr("</plist>")) << entry;
        }
    }
}

// Replacing a file takes a hidden name on the way, and a kill just before the rename leaves it there: it must
// be whole. Gives their number.
int expectWholeLeftovers(const std::string& folder)
{
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".part") {
            ++count;
            EXPECT_THAT(readFile(entry.path()), testing::HasSubstr("</plist>")) << entry;
        }
    }
    return count;
}

// Whether the last run ended without clearing its mark, so that the next one asks about it.
bool endedWhileRunning()
{
    const auto settings = Platform::PropertyList::read(Platform::settingsFolder() + "/configsettings.plist");
    return settings && settings->integer("ApplicationRunning") == 1;
}

class Program : public testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::remove_all(Platform::settingsFolder());
        plugCamera();
    }

    void start(bool wasKilled = false)
    {
        ASSERT_NO_FATAL_FAILURE(startWith(raw, wasKilled));
        ASSERT_TRUE(waitUntil([] { return callCount("PreviewImage") > 0; }));
    }

    void startWith(const std::string& file, bool wasKilled)
    {
        recordCalls();
        desktop.start(file);
        if (wasKilled) {
            // The question whether to load the folder again. The file is opened whatever the answer.
            ASSERT_TRUE(waitUntil([&] { return desktop.visibleWindowCount() > 1; }));
            ASSERT_TRUE(Desktop::repeatUntil([&] { desktop.pressInDialog("Return"); },
                                             [&] { return desktop.visibleWindowCount() == 1; }));
        }
        desktop.waitForCamera();
    }

    // Small KDW files with enough detail to take a moment each, and the bytes of every picture.
    std::map<std::string, std::string> writeShoot()
    {
        std::map<std::string, std::string> originals = {{raw, original}};
        for (int number = 2; number <= 24; ++number) {
            const std::string path =
                writeKdw(folder + "/B" + std::to_string(number) + ".KDW",
                         {.width = 480, .height = 320, .detailed = true, .shotNumber = number});
            originals[path] = readFile(path);
        }
        return originals;
    }

    // After a kill, and before the next start.
    void expectEveryFileWhole(const std::map<std::string, std::string>& originals)
    {
        expectNoPartialPicture(folder);
        for (const auto& [path, bytes] : originals)
            ASSERT_TRUE(readFile(path) == bytes) << path;
        expectWholePropertyLists(folder, ".quillon");
        expectWholePropertyLists(Platform::settingsFolder(), ".plist");
        leftovers = std::max(leftovers,
                             expectWholeLeftovers(folder) + expectWholeLeftovers(Platform::settingsFolder()));
    }

    void TearDown() override { RecordProperty("hiddenLeftovers", leftovers); }

    void chooseMonochrome()
    {
        const int x = desktop.mainWindowSize().width() + kStockmodeValue.x();
        ASSERT_TRUE(Desktop::repeatUntil([&] { desktop.click(x, kStockmodeValue.y()); },
                                         [&] { return desktop.visibleWindowCount() > 1; }));
        desktop.press(kKeysToMonochrome);
        ASSERT_TRUE(waitUntil([&] { return std::filesystem::exists(raw + ".quillon"); }));
    }

    // The latch keeps the progress window up, so that a repeated key cannot start a second conversion.
    void startConversion(const CallLatch& latch)
    {
        ASSERT_TRUE(Desktop::repeatUntil([&] { desktop.press("ctrl+e"); }, [&] { return latch.reached(); }));
    }

    void expectMonochromeResult()
    {
        ASSERT_TRUE(waitUntil([&] { return std::filesystem::exists(folder + "/A.JPG"); }));
        const QImage result(QString::fromStdString(folder + "/A.JPG"));
        ASSERT_FALSE(result.isNull());
        EXPECT_LT(result.pixelColor(result.rect().center()).saturation(), 20);
        EXPECT_EQ(readFile(raw), original);
    }

    const std::string folder = makeFolder("Shoot");
    const std::string raw = writeKdw(folder + "/A.KDW", {.color = 0xC03030});
    const std::string original = readFile(raw);
    int leftovers = 0;
    Desktop desktop;
};

TEST_F(Program, OpensAFileChangesASettingConvertsItAndQuits)
{
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(chooseMonochrome());
    ASSERT_NO_FATAL_FAILURE(startConversion(CallLatch("ConvertImage")));
    expectMonochromeResult();

    EXPECT_EQ(desktop.quit(), 0);
    EXPECT_EQ(desktop.output(), "");
}

// QUILLON_KILLS makes each of these runs longer.
TEST_F(Program, KilledWhileItConvertsOrRatesLeavesEveryFileWholeAndStartsAgain)
{
    const std::map<std::string, std::string> originals = writeShoot();
    const int kills = numberFromEnvironment("QUILLON_KILLS", 2);
    for (int round = 0; round < kills; ++round) {
        ASSERT_NO_FATAL_FAILURE(start(round > 0));
        const bool converts = round % 2 == 0;
        const std::string keys = converts ? "ctrl+e" : std::to_string(1 + round % 5);
        const std::string call = converts ? "ConvertImage" : "SetRating";
        ASSERT_TRUE(Desktop::repeatUntil([&] { desktop.press("ctrl+a " + keys); },
                                         [&] { return callCount(call) > 1 + round % 7; }));
        desktop.kill();
        ASSERT_NO_FATAL_FAILURE(expectEveryFileWhole(originals));
    }
    ASSERT_NO_FATAL_FAILURE(start(true));
    EXPECT_EQ(desktop.quit(), 0);
}

// The folder panel opens at the pictures folder, and the copy job stores the choice in the settings.
TEST_F(Program, KilledWhileItCopiesLeavesOnlyWholeCopiesAndStartsAgain)
{
    const std::map<std::string, std::string> originals = writeShoot();
    std::set<std::string> pictures;
    for (const auto& [path, bytes] : originals)
        pictures.insert(bytes);
    const std::string copies = makeFolder("Pictures");

    const int kills = numberFromEnvironment("QUILLON_KILLS", 2);
    for (int round = 0; round < kills; ++round) {
        ASSERT_NO_FATAL_FAILURE(start(round > 0));
        // Select All while the folder still loads selects only the files listed so far, whose copy may end
        // before enough calls were made: then the copy is asked for again.
        const auto copyAll = [&] {
            if (desktop.visibleWindowCount() == 1)
                desktop.press("ctrl+a ctrl+s");
            else
                desktop.pressInDialog("Return");
        };
        ASSERT_TRUE(Desktop::repeatUntil(copyAll, [&] { return callCount("CopyImage") > 1 + round % 7; }));
        desktop.kill();

        ASSERT_NO_FATAL_FAILURE(expectEveryFileWhole(originals));
        expectNoUnfinishedWrite(copies);
        for (const auto& entry : std::filesystem::directory_iterator(copies)) {
            if (entry.path().extension() == ".KDW") {
                EXPECT_TRUE(pictures.contains(readFile(entry.path()))) << entry;
            }
        }
        expectWholePropertyLists(copies, ".quillon");
    }
    ASSERT_NO_FATAL_FAILURE(start(true));
    EXPECT_EQ(desktop.quit(), 0);
}

// Saving in place leaves the old picture or the new one, and Save As a whole new file or none.
TEST_F(Program, KilledWhileItSavesACropLeavesTheOldOrTheNewPictureAndStartsAgain)
{
    constexpr QSize kSize(3000, 2000);
    const std::string jpeg =
        writeJpeg(folder + "/C.JPG",
                  {.width = kSize.width(), .height = kSize.height(), .detailed = true, .shotNumber = 3});
    const std::string jpegBefore = readFile(jpeg);
    const auto isWholeCrop = [&](const std::string& path) {
        const QImage picture(QString::fromStdString(path));
        // A crop in place turns the picture of the round before.
        return readFile(path).ends_with("\xFF\xD9") &&
               (picture.size() == kSize || picture.size() == kSize.transposed());
    };

    const int kills = numberFromEnvironment("QUILLON_KILLS", 2);
    std::string current = jpegBefore;
    for (int round = 0; round < kills; ++round) {
        ASSERT_NO_FATAL_FAILURE(startWith(jpeg, round > 0));
        // Escape leaves a crop mode that an earlier try may have entered.
        ASSERT_TRUE(Desktop::repeatUntil([&] { desktop.press("Escape Escape ctrl+k ctrl+r Return"); },
                                         [&] { return desktop.visibleWindowCount() > 1; }));
        // Save, and OK to the question whether to replace, whose safe button has the focus; or Save As,
        // and the name that the panel offers.
        const bool replaces = round % 2 == 0;
        const std::string keys = replaces ? "shift+Tab Return" : "Return";
        ASSERT_TRUE(Desktop::repeatUntil([&] { desktop.pressInDialog(keys); },
                                         [&] { return desktop.visibleWindowCount() > 2; }));
        ASSERT_TRUE(Desktop::repeatUntil([&] { desktop.pressInDialog(keys); },
                                         [&] { return callCount("CropImage") > 0; }));
        // The crop takes a few hundred milliseconds; the kill falls at another moment of it each round.
        std::this_thread::sleep_for(std::chrono::milliseconds(round * 37 % 400));
        desktop.kill();

        const std::string now = readFile(jpeg);
        EXPECT_TRUE(now == current || (replaces && isWholeCrop(jpeg))) << round;
        current = now;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() == ".jpg") {
                EXPECT_TRUE(isWholeCrop(entry.path())) << entry;
            }
        }
        ASSERT_NO_FATAL_FAILURE(expectEveryFileWhole({{raw, original}}));
    }
    ASSERT_NO_FATAL_FAILURE(startWith(jpeg, true));
    EXPECT_EQ(desktop.quit(), 0);
}

// A pasted profile writes one sidecar after another, and quitting saves the application's settings.
TEST_F(Program, KilledWhileItSavesSettingsLeavesEveryPropertyListWholeAndStartsAgain)
{
    const std::map<std::string, std::string> originals = writeShoot();
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(chooseMonochrome());
    const std::string settings = readFile(raw + ".quillon");
    EXPECT_EQ(desktop.quit(), 0);

    const int kills = numberFromEnvironment("QUILLON_KILLS", 2);
    bool wasKilled = false;
    for (int round = 0; round < kills; ++round) {
        ASSERT_NO_FATAL_FAILURE(start(wasKilled));
        if (round % 2 == 0) {
            ASSERT_TRUE(
                Desktop::repeatUntil([&] { desktop.press("ctrl+c ctrl+a ctrl+v"); },
                                     [&] { return callCount("PasteAttachedProfile") > 1 + round % 7; }));
        } else {
            desktop.press("ctrl+q");
            // Quitting takes a moment; the kill falls at another point of it each round.
            std::this_thread::sleep_for(std::chrono::milliseconds(round * 7 % 40));
        }
        desktop.kill();
        wasKilled = endedWhileRunning();

        ASSERT_NO_FATAL_FAILURE(expectEveryFileWhole(originals));
        EXPECT_EQ(readFile(raw + ".quillon"), settings);
    }
    ASSERT_NO_FATAL_FAILURE(start(wasKilled));
    EXPECT_EQ(desktop.quit(), 0);
}

// Whether Qt's Wayland plug-in is installed here, which the project itself does not need.
bool hasWaylandPlugin()
{
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    return !platforms.entryList({QStringLiteral("*wayland*")}, QDir::Files).isEmpty();
}

TEST(ProgramWithoutDisplay, SaysInOneSentenceWhatItTriedAndWhyItFailed)
{
    const auto wayland = [](const std::string& display) {
        return "the Wayland display " + display +
               (hasWaylandPlugin() ? " did not answer"
                                   : " cannot be used, because Qt's Wayland plug-in is not installed");
    };
    struct Case {
        std::string environment;
        std::string cause;
    };
    const Case cases[] = {
        {"", "no X display is set (DISPLAY is empty)"},
        {"DISPLAY=:7919", "the X display :7919 did not answer"},
        {"WAYLAND_DISPLAY=wayland-7919",
         wayland("wayland-7919") + ", and no X display is set (DISPLAY is empty)"},
        {"WAYLAND_DISPLAY=wayland-7919 DISPLAY=:7919",
         wayland("wayland-7919") + ", and the X display :7919 did not answer"},
        {"XDG_SESSION_TYPE=wayland DISPLAY=:7919",
         wayland("wayland-0") + ", and the X display :7919 did not answer"},
        {"QT_QPA_PLATFORM=xcb", "no X display is set (DISPLAY is empty)"},
        {"DISPLAY=:7919 QT_QPA_PLATFORM='nowhere;xcb'", "the window system nowhere cannot be used, because "
                                                        "Qt has no plug-in for it, and the X display :7919 "
                                                        "did not answer"},
    };
    for (const Case& each : cases) {
        const CommandResult run = runCommand("env -i " + each.environment + " '" QUILLON_PROGRAM "' 2>&1");
        EXPECT_EQ(run.status, EX_UNAVAILABLE) << each.environment;
        EXPECT_EQ(run.output,
                  "quillon: Quillon needs a graphical session, but " + each.cause +
                      "; start it from your desktop, or set DISPLAY to a display that you may use.\n")
            << each.environment;
    }
}

} // namespace

#include "Checks.h"
#include "Desktop.h"
#include "Platform/Folders.h"
#include "support/Sandbox.h"
#include "support/TestCamera.h"
#include "support/TestPictures.h"
#include "support/Waiting.h"

#include <QImage>

#include <gmock/gmock.h>

#include <filesystem>

using namespace Testing;

namespace {

// Where a first window has the value of the Stockmode row, from its top right corner.
constexpr QPoint kStockmodeValue(-80, 471);
constexpr const char* kKeysToMonochrome = "Down Down Down Down Down Return";

void expectWholePropertyLists(const std::string& folder, const std::string& extension)
{
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == extension) {
            EXPECT_THAT(readFile(entry.path()), testing::HasSubstr("</plist>")) << entry;
        }
    }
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
        recordCalls();
        desktop.start(raw);
        if (wasKilled) {
            // The question whether to load the folder again. The file is opened whatever the answer.
            ASSERT_TRUE(waitUntil([&] { return desktop.visibleWindowCount() > 1; }));
            ASSERT_TRUE(Desktop::repeatUntil([&] { desktop.pressInDialog("Return"); },
                                             [&] { return desktop.visibleWindowCount() == 1; }));
        }
        desktop.waitForCamera();
        ASSERT_TRUE(waitUntil([] { return callCount("PreviewImage") > 0; }));
    }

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

// QUILLON_KILLS makes the run longer.
TEST_F(Program, KilledWhileItConvertsOrRatesLeavesEveryFileWholeAndStartsAgain)
{
    std::map<std::string, std::string> originals = {{raw, original}};
    for (int number = 2; number <= 24; ++number) {
        const std::string path =
            writeKdw(folder + "/B" + std::to_string(number) + ".KDW",
                     {.width = 480, .height = 320, .detailed = true, .shotNumber = number});
        originals[path] = readFile(path);
    }

    const int kills = numberFromEnvironment("QUILLON_KILLS", 2);
    for (int round = 0; round < kills; ++round) {
        ASSERT_NO_FATAL_FAILURE(start(round > 0));
        const bool converts = round % 2 == 0;
        const std::string keys = converts ? "ctrl+e" : std::to_string(1 + round % 5);
        const std::string call = converts ? "ConvertImage" : "SetRating";
        ASSERT_TRUE(Desktop::repeatUntil([&] { desktop.press("ctrl+a " + keys); },
                                         [&] { return callCount(call) > 1 + round % 7; }));
        desktop.kill();

        expectNoPartialPicture(folder);
        for (const auto& [path, bytes] : originals)
            ASSERT_TRUE(readFile(path) == bytes) << path;
        expectWholePropertyLists(folder, ".quillon");
        expectWholePropertyLists(Platform::settingsFolder(), ".plist");
    }
    ASSERT_NO_FATAL_FAILURE(start(true));
    EXPECT_EQ(desktop.quit(), 0);
}

} // namespace

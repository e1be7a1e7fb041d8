/*
 * Checks the text that batteryLine builds from a set of levels, and how a TitlePainView shows the
 * camera's name, battery and activity. The pane tests launch the fixture, create the pane and then
 * read its widgets directly, using waitUntil for what a poller or an animation brings about later.
 * Rich text passes through reading first, so that the expectations are plain strings.
 */
#include "Controller/TitlePainView.h"

#include "Controller/BatteryLine.h"
#include "QLN/Common/ConversionStatusMonitor.h"
#include "ShellFixture.h"

#include <QRegularExpression>

using namespace Testing;
using TitlePane = ShellFixture;

namespace {

// The line as it reads, with what is red in brackets.
std::string reading(QString line)
{
    // The coloured spans must become brackets before the remaining tags are stripped, or the
    // colour would be lost: a red 10% reads "[10%]".
    line.replace(QRegularExpression("<span style='color[^>]*>([^<]*)</span>"), "[\\1]");
    return line.remove(QRegularExpression("<[^>]*>")).simplified().toStdString();
}

} // namespace

TEST(BatteryLine, ListsTheBatteriesAndMarksTheLowOnes)
{
    const struct {
        tagBATTERY_INFO levels;
        int bodyBatteries;
        const char* expected;
    } cases[] = {
        {{1, 1, 1, 1}, 1, ""},
        {{12, 0, 0, 0}, 1, "Body: 100%"},
        {{7, 0, 12, 0}, 1, "Right: 100% Body: [10%]"},
        {{255, 0, 1, 13}, 1, "Left: Charging Right: [0%] Body: AC"},
        {{8, 0, 0, 0}, 2, "Left: --- Right: 20%"},
        {{3, 0, 0, 0}, 1, "Body:"},
        {{12, 0, 0, 0}, 0, ""},
    };
    for (const auto& [levels, bodyBatteries, expected] : cases)
        EXPECT_EQ(reading(batteryLine(levels, bodyBatteries)), expected);
}

TEST_F(TitlePane, ShowsTheCameraUntilItIsReset)
{
    launch();
    TitlePainView pane;
    connectCamera();
    pane.setCameraName("Simulator");
    pane.setBatteryRemain({.body1 = 9});
    EXPECT_EQ(pane.cameraNameTextField()->text(), "Simulator");
    EXPECT_EQ(reading(pane.batteryTextView()->text()), "Body: 40%");
    // The pane has started the poller, whose reports reach the controller.
    EXPECT_TRUE(waitUntil(
        [&] { return std::ranges::count(window().commands, "updateCameraAccessindicator 2") > 0; }));

    // A reset clears the stored name to nullopt, while the label falls back to a text of its own.
    pane.initializeProperty();
    EXPECT_EQ(pane.getCameraName(), std::nullopt);
    EXPECT_EQ(pane.cameraNameTextField()->text(), "No camera connected");
    EXPECT_EQ(pane.batteryTextView()->text(), "");
}

TEST_F(TitlePane, TheIconTurnsOnlyWhileTheCameraWorks)
{
    launch();
    TitlePainView pane;
    const auto picture = [&] { return pane.cameraAccessIcon()->pixmap().toImage(); };
    std::vector<QImage> shown = {picture()};

    pane.updateIndicator(ConversionStatus::Converting);
    EXPECT_FALSE(pane.cameraAccessIcon()->isHidden());
    // A picture is added only when it differs from the last one, so four entries mean three
    // changes. The last must equal the first, which shows that the animation repeats.
    ASSERT_TRUE(waitUntil([&] {
        if (picture() != shown.back())
            shown.push_back(picture());
        return shown.size() == 4;
    }));
    EXPECT_NE(shown[2], shown[0]);
    EXPECT_EQ(shown[3], shown[0]);

    pane.updateIndicator(ConversionStatus::Idle);
    EXPECT_TRUE(pane.cameraAccessIcon()->isHidden());
}

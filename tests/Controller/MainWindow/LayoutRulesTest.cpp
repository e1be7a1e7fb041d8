/*
 * Checks the arithmetic that shares a length among panels and limits where their dividers may go,
 * on plain numbers without a window.
 */
#include "Controller/MainWindow/Layout/SplitRules.h"

#include <gtest/gtest.h>

using namespace SplitRules;

TEST(SplitRules, ColumnsTakeWhatTheCentreLacksFromTheOpenPanels)
{
    // Two dividers of 18 leave 1110 of 1146. With 400 and 300 asked for, the centre would get 410,
    // so each side gives half of the missing 40. With 310 and 400 it lacks 50, but the left can
    // give only 7 down to its 303, and the right gives the other 43.
    const struct {
        int width;
        bool isLeftOpen, isRightOpen;
        int left, right;
        ColumnWidths expected;
    } cases[] = {
        {1400, true, true, 400, 300, {400, 664, 300}}, {1400, true, true, 0, 0, {303, 791, 270}},
        {1146, true, true, 400, 300, {380, 450, 280}}, {1146, true, true, 310, 400, {303, 450, 357}},
        {1106, true, true, 400, 300, {350, 450, 270}}, {1000, true, true, 400, 300, {303, 450, 270}},
        {800, false, true, 0, 400, {0, 450, 270}},     {1000, false, false, 0, 0, {0, 964, 0}},
    };
    for (const auto& each : cases) {
        const Columns columns{each.width, 18, each.isLeftOpen, each.isRightOpen};
        EXPECT_EQ(columns.resized(each.left, each.right), each.expected) << each.width << " " << each.left;
    }
}

TEST(SplitRules, AClosedPanelPinsItsDividerAndKeepsItsRoom)
{
    const Columns leftClosed{1400, 18, false, true, 320, 280};
    EXPECT_EQ(leftClosed.minimumPosition(0, 0), 0);
    EXPECT_EQ(leftClosed.maximumPosition(0, 1000), 0);
    // The closed left panel still counts with its 320, so that the centre keeps 450 when the panel
    // opens again.
    EXPECT_EQ(leftClosed.minimumPosition(1, 18), 18 + 450 + 320);

    const Columns rightClosed{1400, 18, true, false, 320, 280};
    EXPECT_EQ(rightClosed.minimumPosition(1, 338), 1382);
    EXPECT_EQ(rightClosed.maximumPosition(1, 1382), 1382);
    EXPECT_EQ(rightClosed.maximumPosition(0, 1364), 1364 - 280 - 450);
    // 800 - 280 - 450 is 70, which is lifted to the least width of the left panel.
    EXPECT_EQ(rightClosed.maximumPosition(0, 800), 303);
}

TEST(SplitRules, TheUpperRowKeepsItsMinimumInAShortWindow)
{
    EXPECT_EQ((ThumbnailRows{700, 5, true}.resized(100)), (RowHeights{565, 130}));
    // The upper row holds its 370, so the lower one gets the 75 left of 445, less than the 130 it
    // has above.
    EXPECT_EQ((ThumbnailRows{450, 5, true}.resized(200)), (RowHeights{370, 75}));
    EXPECT_EQ((FolderRows{300, 5, true}.resized(100)), (RowHeights{85, 210}));
    EXPECT_EQ((FolderRows{600, 5, false}.resized(300)), (RowHeights{20, 575}));
    EXPECT_EQ((FolderRows{300, 5, true, 100, 225}.maximumPosition(295)), 100);
    EXPECT_EQ((FolderRows{600, 5, true, 100, 225}.maximumPosition(595)), 370);
    // 500 lies past the limit of 370 and gives 100, not 370, while 145 lies within it and stays.
    EXPECT_EQ((FolderRows{600, 5, true, 100, 225}.positionAfterToggle(500)), 100);
    EXPECT_EQ((FolderRows{600, 5, true, 100, 225}.positionAfterToggle(145)), 145);
}

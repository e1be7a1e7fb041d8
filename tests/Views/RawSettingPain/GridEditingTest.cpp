/*
 * Checks the colour grid dialog that a raw setting row opens: where it is placed, which cells it
 * has, and what remains of a tried cell after OK, Cancel, a close, a refused call or a lost
 * camera. A typical test clicks the row, clicks a corner cell, waits until OK is enabled, ends the
 * dialog and compares the settings in force with those recorded at the start. Failures are
 * injected by call name, and a latch on the preview call keeps a click unfinished while more input
 * arrives.
 */
#include "Common/Alerts/QLNAlertWindowController.h"
#include "Views/RawSettingPain/Grid/GridWindowController.h"
#include "Views/RawSettingPain/PaneFixture.h"

using namespace Testing;
using Row = RawSettingRowId;

namespace {

// One run of the shared OK test. The label is the shown form of topLeft and can be scaled: the
// pair 180 and -180 of the monochrome grid reads 18 and -18.
struct GridCase {
    const char* titleKey;
    Row rowId;
    bool isHoverEnabled;
    std::pair<std::int64_t, std::int64_t> topLeft;
    const char* topLeftLabel;
};

constexpr const char* kShift = "RawSetting_WhiteBalanceShift";
constexpr const char* kMonochrome = "RawSetting_MonochromaticColor";

class GridEditing : public PaneFixture {
protected:
    void SetUp() override
    {
        PaneFixture::SetUp();
        core.SetStockmode(QDEV_STOCKMODE_GRENLO);
        core.changeImage();
        pane->reloadData();
        // Read again because the stock mode changed after the base class recorded its settings.
        // Recording starts last, so the calls made up to here are not counted.
        original = settingsInForce();
        recordCalls();
    }

    static GridWindowController* dialog() { return visibleWindow<GridWindowController>(); }

    static void clickCorner(Qt::Corner corner)
    {
        QWidget& grid = child(*dialog(), "gridView");
        // The grids are told apart by their width, as their cells start at different distances
        // from the border. The inset corners then fall on the outermost cells.
        const int inset = grid.width() == kColorMonochromeGrid.viewSize ? 22 : 9;
        const QRect cells = grid.rect().adjusted(inset, inset, -inset, -inset);
        QTest::mouseClick(&grid, Qt::LeftButton, {},
                          corner == Qt::TopLeftCorner ? cells.topLeft() : cells.bottomRight());
    }

    static void waitForClick()
    {
        // OK is disabled while a click is being worked on. A failed assertion here leaves only
        // this helper, and the test itself goes on.
        ASSERT_TRUE(waitUntil([] { return child(*dialog(), "btnOK").isEnabled(); }));
    }

    // Clicks the top-left cell of the shift grid, then closes the grid with the button.
    void tryTopLeftShiftAndPress(const char* button)
    {
        clickRow(kShift);
        clickCorner(Qt::TopLeftCorner);
        waitForClick();
        press(*dialog(), button);
    }

    void expectRestored()
    {
        settle();
        EXPECT_EQ(dialog(), nullptr);
        EXPECT_EQ(settingsInForce(), original);
        // The counts are read after the image change, so a write put off until then would be
        // noticed as well.
        core.changeImage();
        EXPECT_EQ(callCount("AttachProfile") + callCount("DeleteAttachedProfile"), 0);
    }
};

class BothGrids : public GridEditing, public testing::WithParamInterface<GridCase> {};

} // namespace

TEST(ColorGrid, HasNoCellOutsideItsValues)
{
    // This point lies left of the cells and the next one below them. The value 10 is past the
    // shift grid's 9, and 25 is within the monochrome range but has no cell.
    EXPECT_EQ(kWhiteBalanceShiftGrid.positionAt({6, 100}), std::nullopt);
    EXPECT_EQ(kWhiteBalanceShiftGrid.positionAt({100, 292}), std::nullopt);
    EXPECT_EQ(kWhiteBalanceShiftGrid.cellRect({10, 0}), std::nullopt);
    EXPECT_EQ(kColorMonochromeGrid.cellRect({0, 25}), std::nullopt);

    const GridPosition position{-170, 30};
    // The centre of a cell has to lead back to the same position, which ties drawing and clicking
    // together.
    EXPECT_EQ(kColorMonochromeGrid.positionAt(kColorMonochromeGrid.cellRect(position)->center()), position);
}

TEST(ColorGrid, DialogOpensBelowItsRowAndOnTheScreen)
{
    const QRect screen(0, 0, 1600, 900);
    const QSize dialog(300, 400);
    // The row ends at y 120 and the dialog starts 5 below it. In the second case it would pass the
    // window's right edge at 1000 and moves left to 665, and 900 - 400 limits y to 500. In the
    // third the window ends at 300, and the screen's edge stops the move left at 0.
    EXPECT_EQ(gridWindowOrigin({100, 100, 200, 20}, dialog, {0, 0, 1000, 800}, screen), QPoint(100, 125));
    EXPECT_EQ(gridWindowOrigin({800, 700, 200, 20}, dialog, {0, 0, 1000, 800}, screen), QPoint(665, 500));
    EXPECT_EQ(gridWindowOrigin({50, 100, 200, 20}, dialog, {-700, 0, 1000, 800}, screen), QPoint(0, 125));
}

TEST_P(BothGrids, OKKeepsTheClickedCellBehindOneUndoPoint)
{
    const GridCase& grid = GetParam();
    pane->settingView()->setIsHoverEnabled(grid.isHoverEnabled);
    clickRow(grid.titleKey);
    EXPECT_EQ(status(), ProcessingStatus::ColorGridDialog);
    // The top-left corner is clicked last, so its values are the ones expected after OK.
    for (const Qt::Corner corner : {Qt::BottomRightCorner, Qt::TopLeftCorner}) {
        clickCorner(corner);
        waitForClick();
    }
    // With hover enabled both clicks render at once; without it nothing renders while the dialog
    // is open.
    EXPECT_EQ(renders.size(), grid.isHoverEnabled ? 2u : 0u);
    EXPECT_EQ(callCount("AttachProfile"), 0);

    QTest::keyPress(dialog(), Qt::Key_Return);
    settle();
    Settings expected = original;
    // Comparing all rows also shows that no other setting moved.
    expected[grid.rowId] = grid.topLeft;
    EXPECT_EQ(settingsInForce(), expected);
    EXPECT_EQ(shownValue(grid.titleKey), grid.topLeftLabel);
    // With hover the last click has already rendered the chosen cell, so OK adds nothing. Without
    // hover OK brings the single render.
    EXPECT_EQ(renders.size(), grid.isHoverEnabled ? 2u : 1u);
    EXPECT_GE(callCount("AttachProfile"), 1);
    EXPECT_EQ(undoPoints(), 1);
    core.RestoreHistory(HistoryStep::Undo);
    EXPECT_EQ(settingsInForce(), original);
}

INSTANTIATE_TEST_SUITE_P(
    , BothGrids,
    testing::Values(GridCase{kShift, Row::WhiteBalanceShift, true, {-9, 9}, "R:-9 B:9"},
                    GridCase{kShift, Row::WhiteBalanceShift, false, {-9, 9}, "R:-9 B:9"},
                    GridCase{kMonochrome, Row::MonochromaticColor, true, {180, -180}, "WC: 18 MG: -18"},
                    GridCase{kMonochrome, Row::MonochromaticColor, false, {180, -180}, "WC: 18 MG: -18"}));

// Cancel cannot take the clicked cell back: it stays in force, as an edit that the user is told of. OK puts
// the choice on top, and then there is nothing to tell.
TEST_F(GridEditing, ACellThatCannotBeTakenBackIsToldUnlessItIsChosen)
{
    const WhenShown<QLNAlertWindowController> notice(
        [](QLNAlertWindowController& alert) { press(alert, "btnOKConfirm"); }, 2);
    // This is the call that takes a tried cell back when the dialog ends, so its failure leaves
    // the cell in force.
    failCall("LoadRAWSettings", QDEV_ERROR_WRITE);
    for (const char* button : {"btnOK", "btnCancel"}) {
        tryTopLeftShiftAndPress(button);
        settle();
        EXPECT_EQ(shownValue(kShift), "R:-9 B:9") << button;
        EXPECT_TRUE(fileHasSettings()) << button;
    }
    // OK comes first in the loop and must stay silent, so the one notice belongs to Cancel. The
    // count is checked again after settling to catch a late second one.
    ASSERT_TRUE(waitUntil([&] { return notice.count() == 1; }));
    settle();
    EXPECT_EQ(notice.count(), 1);
    EXPECT_EQ(pane->profileView()->selectProfileValue(), ProfileSelection::kHandEdited);
}

// Kept or chosen, the tried cell is one edit, which Undo takes back to the settings from before the try.
TEST_F(GridEditing, ACellThatCannotBeTakenBackIsUndoneAsAnEdit)
{
    const WhenShown<QLNAlertWindowController> notice(
        [](QLNAlertWindowController& alert) { press(alert, "btnOKConfirm"); });
    failCall("LoadRAWSettings", QDEV_ERROR_WRITE);
    for (const char* button : {"btnCancel", "btnOK"}) {
        tryTopLeftShiftAndPress(button);
        // The count runs over both rounds, so in the OK round this already holds from Cancel and
        // settle does the waiting.
        ASSERT_TRUE(waitUntil([&] { return notice.count() == 1; }));
        settle();
        ASSERT_EQ(shownValue(kShift), "R:-9 B:9") << button;

        EXPECT_EQ(undoPoints(), 1) << button;
        ASSERT_EQ(core.RestoreHistory(HistoryStep::Undo), CoreResult::kOk);
        EXPECT_EQ(settingsInForce(), original) << button;
        // Undo changed the core only, so the pane is reloaded before the next round.
        pane->reloadData();
    }
}

TEST_F(GridEditing, OnlyTheLastOfTheClicksDuringARenderFollowsIt)
{
    CallLatch slowRender("PreviewImage");
    clickRow(kShift);
    for (const Qt::Corner corner : {Qt::TopLeftCorner, Qt::TopLeftCorner, Qt::BottomRightCorner})
        clickCorner(corner);
    slowRender.release();
    waitForClick();
    // The first click is being rendered while the other two wait. The third replaces the second,
    // which makes two calls out of three clicks.
    EXPECT_EQ(callCount("SetWhiteBalance"), 2);
    EXPECT_EQ(child<QLabel>(*dialog(), "lblFirstValue").text(), "9");
    EXPECT_EQ(child<QLabel>(*dialog(), "lblSecondValue").text(), "-9");

    press(*dialog(), "btnCancel");
    expectRestored();
    EXPECT_EQ(shownValue(kShift), "R:0 B:0");
    EXPECT_EQ(undoPoints(), 0);
}

TEST_F(GridEditing, ClosingDuringASlowClickDropsTheHeldOneAndRestoresOnce)
{
    CallLatch slowRender("PreviewImage");
    clickRow(kMonochrome);
    clickCorner(Qt::TopLeftCorner);
    clickCorner(Qt::BottomRightCorner);
    dialog()->close();
    // The close has to be handled before the render is let go, or the held click could still be
    // sent.
    QApplication::processEvents();
    slowRender.release();

    expectRestored();
    // Only the first click reached the core. Its value is taken back by a single load of the
    // earlier settings.
    EXPECT_EQ(callCount("SetMonochromaticColor"), 1);
    EXPECT_EQ(callCount("LoadRAWSettings"), 1);
}

TEST_F(GridEditing, ARefusedValueIsNeitherShownNorKept)
{
    clickRow(kShift);
    failCall("SetWhiteBalance", QDEV_ERROR_NOT_OFFERED);
    clickCorner(Qt::TopLeftCorner);
    EXPECT_EQ(child<QLabel>(*dialog(), "lblFirstValue").text(), "0");

    // A code of 0 lets the call succeed again, so that the next click is accepted.
    failCall("SetWhiteBalance", 0);
    clickCorner(Qt::TopLeftCorner);
    waitForClick();
    // OK sets the value once more. When that is refused, the earlier accepted click must not stay
    // in force either.
    failCall("SetWhiteBalance", QDEV_ERROR_NOT_OFFERED);
    press(*dialog(), "btnOK");
    expectRestored();
    EXPECT_THAT(requests, testing::IsEmpty());
}

TEST_F(GridEditing, OKOnTheOpeningValueChangesNothing)
{
    clickRow(kShift);
    press(*dialog(), "btnOK");
    expectRestored();
    EXPECT_EQ(undoPoints(), 0);
}

TEST_F(GridEditing, LostCameraEndsTheDialogEvenDuringAClick)
{
    CallLatch slowRender("PreviewImage");
    clickRow(kShift);
    clickCorner(Qt::TopLeftCorner);
    // Waiting for the latch makes sure the camera goes away in the middle of the render and not
    // before it.
    ASSERT_TRUE(waitUntil([&] { return slowRender.reached(); }));
    unplugCamera();
    slowRender.release();
    loseCamera();

    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(callCount("LoadRAWSettings"), 1);
    EXPECT_EQ(status(), ProcessingStatus::Idle);
}

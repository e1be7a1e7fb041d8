/*
 * Follows a value from the highlight in a popup to the settings in force. A highlight that rests
 * long enough is set in the core and rendered as a try; dismissing the popup loads the saved
 * settings back, while choosing an item keeps the value as an edit with an undo point. The tests
 * read renders for what was shown, requests for what the pane asked for, callCount for the library
 * calls made, and undoPoints and fileHasSettings for what was left behind. Work goes through a
 * queue and waits while AppShell is busy, so checks come after waitForRender, outwait or settle.
 * The last part tests the temperature list and TimerClass by themselves.
 */
#include "Common/Alerts/QLNAlertWindowController.h"
#include "Views/RawSettingPain/PaneFixture.h"
#include "Views/RawSettingPain/SettingsQueue.h"
#include "Views/RawSettingPain/TimerClass.h"
#include "Views/RawSettingPain/WBColorTempListView.h"

#include <QElapsedTimer>
#include <QMenu>

using namespace Testing;
using namespace std::chrono_literals;
using Row = RawSettingRowId;

namespace {

class ValueEditing : public PaneFixture {
protected:
    // Rests on the item until its preview shows.
    void preview(const QString& title)
    {
        // Counted before pointing, so that a render arriving early is not missed.
        const std::size_t before = renders.size();
        pointAt(title);
        waitForRender(before + 1);
    }

    // The count is the total since the test began, not the number still to come. The queue must be
    // idle too, as a render can be recorded before the work around it has ended.
    void waitForRender(std::size_t count)
    {
        ASSERT_TRUE(waitUntil(
            [&] { return renders.size() >= count && pane->settingView()->settingsQueue().isIdle(); }));
    }

    // Timers fire in order, so once this one has, so has every shorter one.
    static void outwait(std::chrono::milliseconds timer)
    {
        bool isOver = false;
        QTimer::singleShot(timer + 50ms, Qt::PreciseTimer, [&] { isOver = true; });
        ASSERT_TRUE(waitUntil([&] { return isOver; }));
    }

    // Reads the interval at the time of the call, so a test that changes it is waited for
    // correctly.
    void outwaitHover() { outwait(std::chrono::milliseconds(config().PreviewTimerInterval.get())); }

    // An Escape closes one popup, and a submenu is a popup of its own, hence the loop.
    static void dismiss()
    {
        while (openPopup())
            QTest::keyClick(openPopup(), Qt::Key_Escape);
    }

    static std::int64_t clarity(const Settings& settings) { return settings.at(Row::Clarity).first; }

    // For a try that was taken back: settings as before, nothing to undo and nothing kept in the
    // file. It settles first, since the restore and its render may still be under way.
    void expectNoTrace()
    {
        settle();
        EXPECT_EQ(settingsInForce(), original);
        EXPECT_EQ(undoPoints(), 0);
        EXPECT_FALSE(fileHasSettings());
    }

    // The title is that of the menu item which holds the list: "Color Temperature", or the
    // temperature itself, such as "5000K", while that is in force. Pointing at the item opens the
    // list after a moment and can cause a preview of its own.
    QListWidget& openTemperatures(const QString& title)
    {
        clickRow("RawSetting_WhiteBalance");
        pointAt(title);
        auto& list = child<QListWidget>(*openPopup(), "wbColorTempListView");
        EXPECT_TRUE(waitUntil([&] { return list.isVisible(); }));
        return list;
    }

    // The title must match exactly and be in the list, since the first match is taken unchecked.
    static void select(QListWidget& list, const QString& title)
    {
        list.setCurrentItem(list.findItems(title, Qt::MatchExactly).at(0));
    }
};

// Keeps the reports in order as pairs of temperature and hover flag: true for a selection that
// rests, false for a choice.
struct ListReports : WBColorTempListViewDelegate {
    void SetWBColorTempValue(std::int64_t kelvin, bool isHover) override
    {
        all.emplace_back(kelvin, isHover);
    }

    std::vector<std::pair<std::int64_t, bool>> all;
};

} // namespace

TEST_F(ValueEditing, OnlyARestedHighlightIsPreviewedAndDismissingTakesItBack)
{
    config().PreviewTimerInterval = 500;
    createPane();
    clickRow("RawSetting_Clarity");
    // Left again at once for +2, so its timer must not lead to a render. The single render with
    // clarity 20 proves it.
    pointAt("+1");
    QElapsedTimer rest;
    rest.start();
    preview("+2");
    // One millisecond is allowed for rounding between the timer and this clock.
    EXPECT_GE(rest.elapsed(), 499);
    ASSERT_EQ(renders.size(), 1u);
    EXPECT_EQ(clarity(renders[0]), 20);

    // A reload during the try must not take +2 for the file's own value; after the popup has
    // closed the row has to read 0 again.
    pane->reloadData();
    dismiss();
    EXPECT_EQ(shownValue("RawSetting_Clarity"), "0");
    expectNoTrace();
    // The second render is the one that shows the restored settings.
    EXPECT_EQ(renders.size(), 2u);
    EXPECT_EQ(pane->profileView()->selectProfileValue(), ProfileSelection::kShootingConditions);
}

TEST_F(ValueEditing, OnlyTheLastHoverOfABusySpellIsAppliedAndNoneOutlivesItsPopup)
{
    AppShell::shared().setProcessingStatus(ProcessingStatus::Rendering);
    clickRow("RawSetting_Clarity");
    // Every rest is long enough to ask for a preview, but the busy status holds the requests back.
    // Once idle, +3 alone is applied: one SetClarity with 30.
    for (const char* title : {"+1", "+2", "+3"}) {
        pointAt(title);
        outwaitHover();
    }
    EXPECT_EQ(callCount("SetClarity"), 0);
    AppShell::shared().setProcessingStatus(ProcessingStatus::Idle);
    waitForRender(1);
    EXPECT_EQ(callCount("SetClarity"), 1);
    EXPECT_EQ(clarity(renders[0]), 30);

    AppShell::shared().setProcessingStatus(ProcessingStatus::Rendering);
    // Leaves two kinds of unfinished hover behind: +4 has rested and waits for idle, while -1 has
    // its timer still running. Closing the popup must drop both.
    pointAt("+4");
    outwaitHover();
    pointAt("-1");
    dismiss();
    AppShell::shared().setProcessingStatus(ProcessingStatus::Idle);

    clickRow("RawSetting_Sharpness");
    // Render 2 shows the settings as restored from +3. After it the sum of calls is still the one
    // from +3, so neither hover leaked into the new popup.
    waitForRender(2);
    outwait(500ms);
    EXPECT_EQ(callCount("SetClarity") + callCount("SetSharpness"), 1);
    dismiss();
    expectNoTrace();
}

TEST_F(ValueEditing, ChoosingThePreviewedValueNeedsNoSecondRender)
{
    clickRow("RawSetting_Clarity");
    preview("+2");
    choose("+2");
    // A plain wait and not settle, to give a needless second render the time to appear.
    outwait(500ms);

    EXPECT_EQ(renders.size(), 1u);
    EXPECT_EQ(shownValue("RawSetting_Clarity"), "+2");
    EXPECT_THAT(requests, testing::ElementsAre("thumbnail"));
    EXPECT_EQ(callCount("AttachProfile"), 1);
    EXPECT_TRUE(child(*pane, "customProfileChk").isVisible());
    EXPECT_EQ(undoPoints(), 1);
    // The value was already in force when it was chosen, so the undo point has to hold the
    // settings from before the try.
    core.RestoreHistory(HistoryStep::Undo);
    EXPECT_EQ(settingsInForce(), original);
}

TEST_F(ValueEditing, ChoosingAnotherValueRendersItAndTheCurrentOneDoesNothing)
{
    clickRow("RawSetting_Clarity");
    // 0 is the current value, so choosing it must not even leave an undo point.
    choose("0");
    expectNoTrace();

    clickRow("RawSetting_Clarity");
    // The tried +2 must not become a step of its own: one Undo leads from -3 straight to the
    // original.
    preview("+2");
    choose("-3");
    settle();
    EXPECT_EQ(clarity(renders.back()), -30);
    EXPECT_TRUE(fileHasSettings());
    EXPECT_EQ(pane->profileView()->selectProfileValue(), ProfileSelection::kHandEdited);
    EXPECT_EQ(undoPoints(), 1);
    core.RestoreHistory(HistoryStep::Undo);
    EXPECT_EQ(settingsInForce(), original);
}

TEST_F(ValueEditing, ASlowCameraHoldsUpNeitherTheRestoreNorTheChoice)
{
    // Holds the preview call until release, like a camera that takes its time. What is checked
    // before the release must therefore not wait for the render.
    CallLatch slowRender("PreviewImage");
    clickRow("RawSetting_Clarity");
    pointAt("+2");
    ASSERT_TRUE(waitUntil([&] { return slowRender.reached(); }));
    dismiss();
    // No wait here: the settings are back as soon as the popup has closed, though the render of +2
    // is still held.
    EXPECT_EQ(settingsInForce(), original);

    clickRow("RawSetting_Sharpness");
    choose("+1");
    EXPECT_EQ(shownValue("RawSetting_Sharpness"), "+1");

    // That choice has yet to be attached, and must go without this value.
    clickRow("RawSetting_Clarity");
    pointAt("-5");
    outwaitHover();
    slowRender.release();
    waitForRender(3);
    dismiss();
    settle();

    // Loads what was attached to the file, so the comparison covers what was stored and not just
    // what is in force. Sharpness is 10 and clarity is unchanged, so the tried -5 did not slip in.
    QDEV_LoadAttachedProfile(path.c_str());
    Settings expected = original;
    expected[Row::Sharpness].first = 10;
    EXPECT_EQ(settingsInForce(), expected);
}

TEST_F(ValueEditing, ARefusedChoiceBringsThePreviewBack)
{
    clickRow("RawSetting_Clarity");
    preview("+2");
    // Staged after the preview, so that the try succeeds and the choice is refused. The choice
    // sets its value anew even if it was just tried, and when that fails the original must be
    // rendered again.
    failCall("SetClarity", QDEV_ERROR_NOT_OFFERED);
    choose("+2");
    settle();
    EXPECT_EQ(renders.back(), original);
    EXPECT_FALSE(fileHasSettings());
}

// When the tried value cannot be taken back it stays in force: the pane shows it as an edit and says so
// once, naming the file, so that what it shows is what the file keeps and a conversion uses.
TEST_F(ValueEditing, ATriedValueThatCannotBeTakenBackIsShownAndTold)
{
    clickRow("RawSetting_Clarity");
    preview("+2");
    // Makes the restore fail; the failure stays set for the rest of the test, so the second popup
    // below meets it too.
    failCall("LoadRAWSettings", QDEV_ERROR_WRITE);
    QString told;
    const WhenShown<QLNAlertWindowController> notice([&](QLNAlertWindowController& alert) {
        told = alert.alertMessageText()->text();
        press(alert, "btnOKConfirm");
    });
    dismiss();
    ASSERT_TRUE(waitUntil([&] { return notice.count() == 1; }));
    EXPECT_TRUE(told.contains("“A.KDW”") && told.contains("0x2004")) << told.toStdString();
    settle();
    EXPECT_EQ(shownValue("RawSetting_Clarity"), "+2");
    EXPECT_EQ(clarity(settingsInForce()), 20);
    EXPECT_EQ(clarity(renders.back()), 20);
    EXPECT_EQ(pane->profileView()->selectProfileValue(), ProfileSelection::kHandEdited);
    EXPECT_TRUE(fileHasSettings());

    // A choice made as the popup closes replaces the tried value, and there is nothing to tell.
    clickRow("RawSetting_Clarity");
    preview("+3");
    choose("+1");
    settle();
    EXPECT_EQ(notice.count(), 1);
    EXPECT_EQ(clarity(settingsInForce()), 10);
}

// A tried value that stayed in force is an edit, and Undo takes it back as any other; Redo brings it again.
TEST_F(ValueEditing, ATriedValueThatCannotBeTakenBackIsUndoneAsAnEdit)
{
    const WhenShown<QLNAlertWindowController> notice(
        [](QLNAlertWindowController& alert) { press(alert, "btnOKConfirm"); });
    clickRow("RawSetting_Clarity");
    choose("+1");
    settle();
    ASSERT_EQ(undoPoints(), 1);

    clickRow("RawSetting_Clarity");
    preview("+3");
    // The restore fails, so 30 stays as a second edit on top of 10. The steps below must still
    // succeed although this failure remains set.
    failCall("LoadRAWSettings", QDEV_ERROR_WRITE);
    dismiss();
    ASSERT_TRUE(waitUntil([&] { return notice.count() == 1; }));
    settle();
    EXPECT_EQ(clarity(settingsInForce()), 30);
    EXPECT_EQ(undoPoints(), 2);

    const struct {
        HistoryStep step;
        std::int64_t clarity;
    } steps[] = {
        {HistoryStep::Undo, 10}, {HistoryStep::Undo, 0}, {HistoryStep::Redo, 10}, {HistoryStep::Redo, 30}};
    for (const auto& [step, value] : steps) {
        ASSERT_EQ(core.RestoreHistory(step), CoreResult::kOk);
        EXPECT_EQ(clarity(settingsInForce()), value);
    }
}

TEST_F(ValueEditing, NothingIsTriedWithHoverOffOrWithoutASnapshot)
{
    pane->settingView()->setIsHoverEnabled(false);
    clickRow("RawSetting_Clarity");
    pointAt("+2");
    outwaitHover();
    dismiss();

    pane->settingView()->setIsHoverEnabled(true);
    // Without a saved state there would be nothing to return to, so hovering must not set a value
    // at all. The count of 0 covers both halves of the test.
    failCall("SaveRAWSettings", QDEV_ERROR_NO_SETTINGS);
    clickRow("RawSetting_Clarity");
    pointAt("+2");
    outwaitHover();
    EXPECT_EQ(callCount("SetClarity"), 0);

    // A choice needs no saved state and goes through. As nothing was tried, nothing is loaded back
    // either.
    choose("+2");
    settle();
    EXPECT_EQ(clarity(renders.back()), 20);
    EXPECT_EQ(callCount("LoadRAWSettings"), 0);
}

TEST_F(ValueEditing, AHoverEndsBeforeItsFileIsLeft)
{
    clickRow("RawSetting_Clarity");
    preview("+2");
    // The popup and the tried value must be gone when this call returns, since a later restore
    // could meet the other file. That is why the settings are compared before anything is waited
    // for.
    pane->profileView()->setCurrentFileID("another");
    EXPECT_EQ(openPopup(), nullptr);
    EXPECT_EQ(settingsInForce(), original);
    expectNoTrace();
}

TEST_F(ValueEditing, AHoverEndsWithTheCamera)
{
    openTemperatures("Color Temperature");
    waitForRender(1);
    loseCamera();

    EXPECT_EQ(openPopup(), nullptr);
    // The restore runs exactly once, although both the closing popup and the lost camera give
    // cause for it.
    EXPECT_EQ(callCount("LoadRAWSettings"), 1);
    EXPECT_EQ(status(), ProcessingStatus::Idle);
    EXPECT_FALSE(fileHasSettings());
}

TEST_F(ValueEditing, ATemperatureKeepsTheShift)
{
    // The last two numbers are the shift, which has to come through the change of mode and
    // temperature.
    core.SetWhiteBalance(QDEV_WB_DAYLIGHT, 5500, -3, 4);
    pane->reloadData();
    QListWidget& list = openTemperatures("Color Temperature");
    select(list, "3200K");
    const std::pair<std::int64_t, std::int64_t> tungsten(QDEV_WB_COLOR_TEMPERATURE, 3200);
    // Waits for the content and not for a count, because the menu item may have been previewed
    // before the list entry.
    ASSERT_TRUE(waitUntil([&] { return !renders.empty() && renders.back()[Row::WhiteBalance] == tungsten; }));
    settle();
    const std::size_t renderCount = renders.size();

    QTest::keyPress(&list, Qt::Key_Return);
    settle();
    EXPECT_EQ(openPopup(), nullptr);
    // 3200K was on show already, so choosing it adds no render.
    EXPECT_EQ(renders.size(), renderCount);
    EXPECT_EQ(shownValue("RawSetting_WhiteBalance"), "3200K");
    EXPECT_EQ(shownValue("RawSetting_WhiteBalanceShift"), "R:-3 B:4");
    EXPECT_EQ(undoPoints(), 1);
}

TEST_F(ValueEditing, ChoosingTheCurrentTemperatureAfterAHoverRestoresThePreview)
{
    core.SetWhiteBalance(QDEV_WB_COLOR_TEMPERATURE, 5000, 0, 0);
    pane->reloadData();
    // The fixture's copy dates from before this white balance was set, so it is taken again.
    original = settingsInForce();
    QListWidget& list = openTemperatures("5000K");
    select(list, "9000K");
    waitForRender(1);

    // Chosen at once, before the selection has rested. The value is the current one, so there is
    // no edit, but the preview still shows 9000K and has to be rendered back.
    select(list, "5000K");
    QTest::keyPress(&list, Qt::Key_Return);
    settle();
    EXPECT_EQ(renders.back(), original);
    EXPECT_EQ(undoPoints(), 0);
}

TEST(ColorTemperatureList, ReportsWhereTheSelectionRestsAndWhatIsChosen)
{
    ListReports reports;
    WBColorTempListView list({3000, 4000, 5000}, reports);
    list.show();
    // Return comes first, with nothing selected, and reports nothing. Of the steps that follow
    // just the last resting place, 5000, is reported; the surplus Down keys stay there.
    for (const Qt::Key key :
         {Qt::Key_Return, Qt::Key_Up, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down})
        QTest::keyClick(&list, key);
    ASSERT_TRUE(waitUntil([&] { return !reports.all.empty(); }));

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(0)).center());
    // Long enough for a hover on 3000 to be reported as well. The click must have cancelled it,
    // leaving the choice alone.
    bool isOver = false;
    Platform::postToMainAfter(600ms, [&] { isOver = true; });
    ASSERT_TRUE(waitUntil([&] { return isOver; }));
    EXPECT_THAT(reports.all, testing::ElementsAre(std::pair(5000, true), std::pair(3000, false)));
}

TEST(ColorTemperatureList, ReturnWithNothingSelectedStillDropsAWaitingHover)
{
    ListReports reports;
    WBColorTempListView list({3000, 4000}, reports);
    list.show();
    QTest::keyClick(&list, Qt::Key_Down);
    ASSERT_EQ(list.currentRow(), 0);
    // Leaving clears the selection while the hover for 3000 still waits, so Return has no item to
    // choose but must still cancel that wait.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&list, &leave);
    ASSERT_TRUE(list.selectedItems().isEmpty());
    QTest::keyClick(&list, Qt::Key_Return);

    bool isOver = false;
    Platform::postToMainAfter(600ms, [&] { isOver = true; });
    ASSERT_TRUE(waitUntil([&] { return isOver; }));
    EXPECT_TRUE(reports.all.empty());
}

// Tests both sides of the threshold: the height depends on the number of entries, the width stays
// at 120.
TEST(ColorTemperatureList, GrowsWithTheScreenFrom33Temperatures)
{
    EXPECT_EQ(WBColorTempListView::sizeFor(32, 900), QSize(120, 225));
    EXPECT_EQ(WBColorTempListView::sizeFor(33, 900), QSize(120, 600));
}

// There is one shared timer, so a new block takes the place of the waiting one. Cancelling has to
// work even for a block that is already due, and a time in the past means as soon as possible.
TEST(TimerClass, RunsOnlyTheLatestBlockAndNoneThatWasCancelledWhenDue)
{
    std::string ran;
    TimerClass::asyncAfterDelay(0s, [&] { ran += "cancelled"; });
    TimerClass::cancelTimer();
    flushMainQueue();
    TimerClass::asyncAfterDelay(0s, [&] { ran += "replaced"; });
    TimerClass::setTimer(TimerClass::Date::clock::now() - 1s, [&] { ran += "latest"; });
    ASSERT_TRUE(waitUntil([&] { return !ran.empty(); }));
    EXPECT_EQ(ran, "latest");
}

// The choice takes the tried value's place, so Undo goes straight back to the settings from before the try.
TEST_F(ValueEditing, AChoiceAsATriedValueCannotBeTakenBackIsOneUndoPoint)
{
    const WhenShown<QLNAlertWindowController> notice(
        [](QLNAlertWindowController& alert) { press(alert, "btnOKConfirm"); });
    clickRow("RawSetting_Clarity");
    preview("+3");
    failCall("LoadRAWSettings", QDEV_ERROR_WRITE);
    choose("+1");
    settle();
    EXPECT_EQ(clarity(settingsInForce()), 10);
    EXPECT_EQ(undoPoints(), 1);
    // When +1 is chosen the failed restore has left 30 in force. The undo point must hold 0 all
    // the same, or Undo would bring back a value that was merely tried.
    ASSERT_EQ(core.RestoreHistory(HistoryStep::Undo), CoreResult::kOk);
    EXPECT_EQ(clarity(settingsInForce()), 0);
}

#include "WindowTest.h"

#include "Controller/AppDelegate.h"
#include "Controller/MainWindow/Preview/PreviewRenderer.h"
#include "Platform/Gui/Text.h"
#include "Views/RawSettingPain/Grid/GridView.h"
#include "Views/RawSettingPain/Grid/GridWindowController.h"
#include "Views/RawSettingPain/RawProfileView.h"
#include "Views/RawSettingPain/RawSettingPainView.h"
#include "Views/RawSettingPain/RawSettingView.h"
#include "Views/RawSettingPain/SettingsQueue.h"

#include <QMenu>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>

#include <optional>

class SettingsPane : public WindowTest {
protected:
    static constexpr const char* kShift = "RawSetting_WhiteBalanceShift";

    void SetUp() override
    {
        writeThreeRawFiles();
        app.launchWithCamera();
        app.click("A.KDW");
    }

    QTableWidget& table() const { return *app.window().rawSettingPainView->settingView()->tableView(); }

    // Returns the cell's place on the screen.
    QRect clickValue(int row) const
    {
        table().scrollToItem(table().item(row, 1));
        const QRect cell = table().visualItemRect(table().item(row, 1));
        QTest::mouseClick(table().viewport(), Qt::LeftButton, {}, cell.center());
        return {table().viewport()->mapToGlobal(cell.topLeft()), cell.size()};
    }

    void tryAShift()
    {
        clickValue(table().findItems(Platform::text(kShift), Qt::MatchExactly).at(0)->row());
        auto& dialog = waitForWindow<GridWindowController>();
        QTest::mouseClick(&child<GridView>(dialog, "gridView"), Qt::LeftButton, {}, {20, 20});
        ASSERT_TRUE(waitUntil([&] { return child(dialog, "btnOK").isEnabled(); }));
    }

    void hoverMonochrome() { hoverStockmode(kMonochrome, "grey"); }

    // Until the active area shows the colour.
    void hoverStockmode(const char* value, const char* colour)
    {
        QMenu& popup = app.openSetting(kStockmode);
        for (QAction* item : popup.actions()) {
            if (item->text() == value)
                popup.setActiveAction(item);
        }
        ASSERT_TRUE(waitUntil([&] { return colorOf() == colour; }));
    }

    // Until the pane has asked for whatever the close of a popup leads to, and that has ended.
    void settleTheClose()
    {
        app.settle();
        bool isOver = false;
        QTimer::singleShot(kCloseRetry + std::chrono::milliseconds(50), Qt::PreciseTimer,
                           [&] { isOver = true; });
        ASSERT_TRUE(waitUntil([&] { return isOver; }));
        ASSERT_TRUE(waitUntil([&] { return settingsQueue().isIdle(); }));
        app.settle();
    }

    SettingsQueue& settingsQueue() const
    {
        return app.window().rawSettingPainView->settingView()->settingsQueue();
    }

    // The pane asks again at this interval while the window is busy.
    static constexpr std::chrono::milliseconds kCloseRetry{500};

    // Whatever interrupts a value that is only being tried must leave A.KDW as it was.
    void expectNoTrace()
    {
        EXPECT_EQ(visibleWindow<GridWindowController>(), nullptr);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        app.click("B.KDW");
        app.click("A.KDW");
        EXPECT_EQ(app.shownSetting(kShift), "R:0 B:0");
        EXPECT_EQ(app.shownSetting(kStockmode), kAsShot);
        EXPECT_FALSE(hasSettings("A.KDW"));
        EXPECT_FALSE(hasSettings("B.KDW"));
    }
};

class TriedValue : public SettingsPane, public testing::WithParamInterface<bool> {
protected:
    void tryAValue() { GetParam() ? tryAShift() : hoverMonochrome(); }
};

TEST_P(TriedValue, EndsWithTheCamera)
{
    tryAValue();
    app.unplug();
    app.plug();
    expectNoTrace();
}

TEST_P(TriedValue, EndsWithTheApplication)
{
    tryAValue();
    app.delegate().willTerminate();
    ASSERT_TRUE(waitUntil([&] { return app.delegate().isTerminated(); }));
    EXPECT_FALSE(hasSettings("A.KDW"));
}

TEST_P(TriedValue, EndsWhenItsFileChangesOnDisk)
{
    tryAValue();
    const std::string oldID = app.fileID("A.KDW");
    const std::filesystem::path path = app.path("A.KDW");
    last_write_time(path, last_write_time(path) - std::chrono::hours(1));
    app.wakeWatch();
    ASSERT_TRUE(waitUntil([&] { return app.fileID("A.KDW") != oldID && !app.fileID("A.KDW").empty(); }));
    flushMainQueue();
    if (auto* dialog = visibleWindow<GridWindowController>())
        dialog->close();
    app.settle();
    expectNoTrace();
}

INSTANTIATE_TEST_SUITE_P(SettingsPane, TriedValue, testing::Bool(),
                         [](const auto& info) { return info.param ? "InAGrid" : "InAPopup"; });

TEST_F(SettingsPane, NoRowOpensWhileTheNextFileIsOnItsWayToTheCamera)
{
    CallLatch transfer("SendImage");
    app.click("B.KDW", {}, false);
    ASSERT_TRUE(waitUntil([&] { return transfer.reached(); }));
    flushMainQueue();

    for (int row = 0; row < table().rowCount(); ++row) {
        clickValue(row);
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    }
    transfer.release();
    app.settle();
}

// The screen goes on to B while the camera works for a file, and the core holds A's edited settings
// meanwhile. The pane never shows them beside B, nor marks them as B's. Once B is loaded, it shows B's own,
// with the keys still on the setting last used.
TEST_F(SettingsPane, ShowsNoValuesOfAnotherFileWhileTheCameraWorks)
{
    app.chooseSetting(kStockmode, kMonochrome);
    const QLabel& editedMark = child<QLabel>(app.window().profileView(), "customProfileChk");
    const QLabel& asShotMark = child<QLabel>(app.window().profileView(), "shootingProfileChk");
    const int stockmodeRow = table().findItems(Platform::text(kStockmode), Qt::MatchExactly).at(0)->row();

    struct Move {
        const char* name;
        std::function<void()> prepare;
        std::function<void(CallLatch&)> toB;
    };
    const std::vector<Move> moves = {
        {"Right during A's development", [&] { app.click("C.KDW"); },
         [&](CallLatch& render) {
             app.click("A.KDW", {}, false);
             ASSERT_TRUE(waitUntil([&] { return render.reached(); }));
             app.press(Qt::Key_Right);
         }},
        {"a click on B's area, which the camera then develops",
         [&] { showSideBySideWithTheLeftActive("A.KDW", "B.KDW"); },
         [&](CallLatch& render) {
             clickArea(1, false);
             ASSERT_TRUE(waitUntil([&] { return render.reached(); }));
         }},
    };
    for (const Move& move : moves) {
        move.prepare();
        table().setCurrentCell(stockmodeRow, 1);
        CallLatch render("PreviewImage");
        move.toB(render);
        ASSERT_TRUE(waitUntil([&] { return app.shown() == "B.KDW"; })) << move.name;
        flushMainQueue();
        EXPECT_NE(app.shownSetting(kStockmode), kMonochrome) << move.name;
        EXPECT_TRUE(editedMark.isHidden()) << move.name;

        render.release();
        app.settle();
        EXPECT_EQ(app.shownSetting(kStockmode), kAsShot) << move.name;
        EXPECT_FALSE(asShotMark.isHidden()) << move.name;
        EXPECT_TRUE(editedMark.isHidden()) << move.name;
        EXPECT_EQ(table().currentRow(), stockmodeRow) << move.name;
    }
}

// Clicks on the list are swallowed by the busy overlay while the camera develops, and its keys open no row
// then either: a choice would be made on settings that the camera is reading. Once it is free, they do.
TEST_F(SettingsPane, KeysOpenNoRowWhileTheCameraDevelops)
{
    const int stockmodeRow = table().findItems(Platform::text(kStockmode), Qt::MatchExactly).at(0)->row();
    {
        CallLatch render("PreviewImage");
        app.chooseSetting(kStockmode, kMonochrome, false);
        ASSERT_TRUE(waitUntil([&] { return render.reached(); }));
        ASSERT_EQ(app.shownSetting(kStockmode), kMonochrome);
        table().setCurrentCell(stockmodeRow, 1);
        table().setFocus();
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
            QTest::keyClick(&table(), key);
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr)
                << QKeySequence(key).toString().toStdString();
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        }
    }
    app.settle();
    EXPECT_EQ(app.shownSetting(kStockmode), kMonochrome);
    QTest::keyClick(&table(), Qt::Key_Space);
    ASSERT_TRUE(waitUntil([] { return QApplication::activePopupWidget() != nullptr; }));
    QApplication::activePopupWidget()->close();
    app.settle();
    EXPECT_EQ(app.shownSetting(kStockmode), kMonochrome);
}

// The list empties while the next file is loaded, and then keeps the place that the user scrolled it to, as
// its reloads do between files whose settings are at hand.
TEST_F(SettingsPane, KeepsItsPlaceAcrossTheLoadOfTheNextFile)
{
    QScrollBar& scroller = *table().verticalScrollBar();
    table().setFixedHeight(table().rowHeight(0) * 4);
    ASSERT_TRUE(waitUntil([&] { return scroller.maximum() > 0; }));
    scroller.setValue(scroller.maximum());
    const int place = scroller.value();
    for (const char* name : {"B.KDW", "C.KDW"}) {
        app.click(name);
        EXPECT_EQ(scroller.value(), place) << name;
    }
}

TEST_F(SettingsPane, APopupNeverOpensUnderThePointer)
{
    for (int row = 0; row < table().rowCount(); ++row) {
        const QRect cell = clickValue(row);
        if (QWidget* popup = QApplication::activePopupWidget()) {
            EXPECT_FALSE(popup->geometry().contains(cell.center())) << "row " << row;
            popup->close();
        } else if (auto* dialog = visibleWindow<GridWindowController>()) {
            dialog->close();
        }
        app.settle();
    }
}

TEST_F(SettingsPane, AFileChosenWhileASlotIsAppliedToAnotherGetsNoneOfIt)
{
    QTableWidget& slots = *app.window().rawSettingPainView->profileView()->cameraProfileView();
    CallLatch slotLoad("LoadCustomSettings");
    QTest::mouseClick(slots.viewport(), Qt::LeftButton, {},
                      slots.visualRect(slots.model()->index(0, 0)).center());
    ASSERT_TRUE(waitUntil([&] { return slotLoad.reached(); }));
    app.click("B.KDW", {}, false);
    flushMainQueue();
    slotLoad.release();
    app.settle();
    EXPECT_FALSE(std::filesystem::exists(app.path("B.KDW.quillon")));
    EXPECT_TRUE(std::filesystem::exists(app.path("A.KDW.quillon")));
}

// With D.jpg and E.tif beside the three RAW files, from the start.
class OtherPictures : public SettingsPane {
protected:
    void SetUp() override
    {
        writeJpeg(app.path("D.jpg"), {.color = kBlue, .shotNumber = 4});
        writeTiff(app.path("E.tif"), {.color = kGreen, .shotNumber = 5});
        SettingsPane::SetUp();
    }
};

// The file that follows a hover, chosen just after the popup closed without a choice.
class AfterAHover : public OtherPictures, public testing::WithParamInterface<const char*> {};

TEST_P(AfterAHover, TheNextFileIsDevelopedOnlyByItsOwnLoad)
{
    const std::string next = GetParam();
    const bool isKdw = next.ends_with(".KDW");
    hoverMonochrome();
    recordCalls();
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    app.click(next, {}, false);
    settleTheClose();

    EXPECT_EQ(app.shown(), next);
    EXPECT_EQ(colorOf(), isKdw ? "green" : "blue");
    EXPECT_EQ(callCount("SendImage"), isKdw ? 1 : 0);
    EXPECT_EQ(callCount("PreviewImage"), isKdw ? 1 : 0);
    EXPECT_EQ(FileQueries::record(app.fileID(next))->m_sendError, 0);
    EXPECT_EQ(alert(), nullptr);
    expectNoTrace();
}

INSTANTIATE_TEST_SUITE_P(SettingsPane, AfterAHover, testing::Values("B.KDW", "D.jpg"),
                         [](const auto& info) { return info.param[0] == 'B' ? "ARawFile" : "AJpeg"; });

// Whatever asks for it, a picture that the camera cannot develop is never sent there.
TEST_F(OtherPictures, NoJpegOrTiffGoesToTheCamera)
{
    PreviewRenderer& renderer = *app.context().renderer;
    for (const char* name : {"D.jpg", "E.tif"}) {
        app.click(name);
        recordCalls();
        int ended = 0;
        const auto end = [&] { ++ended; };
        renderer.doPreviewImage(app.fileID(name), end);
        renderer.doUpdatePreview(app.fileID(name), end);
        renderer.redisplay(true, true, end);
        renderer.hoverPreview(app.fileID(name), end);
        ASSERT_TRUE(waitUntil([&] { return ended == 4; }));
        app.settle();
        EXPECT_EQ(callCount("SendImage"), 0) << name;
        EXPECT_EQ(callCount("PreviewImage"), 0) << name;
        EXPECT_EQ(FileQueries::record(app.fileID(name))->m_sendError, 0) << name;
        EXPECT_EQ(alert(), nullptr) << name;
    }
}

// Two areas side by side: the other area is made active just after a hover on the left one, before the close
// of the popup has shown A.KDW with its own settings again. The left area shows A.KDW as it is, not with the
// value that was only tried; once the tried value has been chosen, that is how A.KDW is.
TEST_F(SettingsPane, AnAreaLeftJustAfterAHoverShowsItsFileAsItIs)
{
    showSideBySideWithTheLeftActive("A.KDW", "B.KDW");
    for (const bool isChosen : {false, true}) {
        hoverMonochrome();
        if (isChosen) {
            // Chosen once the pane knows that the preview shows it, so that nothing is rendered again.
            ASSERT_TRUE(waitUntil([&] { return settingsQueue().isIdle(); }));
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
            ASSERT_TRUE(waitUntil([&] { return hasSettings("A.KDW"); }));
            app.settle();
            hoverStockmode(kAsShot, "red");
        }
        // The hover's own development has ended, and the overlay that refuses clicks meanwhile is gone.
        ASSERT_TRUE(waitUntil([&] { return settingsQueue().isIdle() && AppShell::shared().isIdle(); }));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        clickArea(1, false);
        settleTheClose();

        EXPECT_EQ(app.shown(), "B.KDW");
        EXPECT_EQ(colorOf(1), "green");
        EXPECT_EQ(colorOf(0), isChosen ? "grey" : "red") << isChosen;
        EXPECT_EQ(colorOnScreen(0), isChosen ? "grey" : "red") << isChosen;
        EXPECT_EQ(hasSettings("A.KDW"), isChosen);
        clickArea(0);
    }
}

// A tried value has been shown, and the popup closes without a choice. A rating given at once, before the
// close has asked for anything, or while the camera shows the file as it is again, gives the file a new ID;
// the picture and the histogram still end up as the file is.
TEST_F(SettingsPane, ARatingJustAfterAHoverLeavesThePictureAndTheHistogramAsTheFileIs)
{
    for (const bool isDuringTheRestore : {false, true}) {
        hoverMonochrome();
        ASSERT_TRUE(waitUntil([&] { return colorOnScreen() == "grey"; }));
        std::optional<CallLatch> restore;
        if (isDuringTheRestore)
            restore.emplace("PreviewImage");
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        if (restore) {
            ASSERT_TRUE(waitUntil([&] { return restore->reached(); }));
        }
        app.press(Qt::Key_3);
        restore.reset();
        settleTheClose();

        EXPECT_EQ(colorOnScreen(), "red") << isDuringTheRestore;
        EXPECT_EQ(colorOfHistogram(), "red") << isDuringTheRestore;
        EXPECT_EQ(app.shownSetting(kStockmode), kAsShot);
        app.click("B.KDW");
        app.click("A.KDW");
        EXPECT_EQ(app.shownSetting(kStockmode), kAsShot);
    }
}

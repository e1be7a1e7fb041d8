#include "JobTest.h"

#include <QTest>

#include <chrono>
#include <filesystem>
#include <optional>

#include "Common/Alerts/ErrorAlertWindowController.h"
#include "Common/Alerts/QLNConfirmWindowController.h"
#include "Controller/AppDelegate.h"
#include "Controller/MainWindow/Browser/FolderCoordinator.h"
#include "Controller/MainWindow/BusyIndicator.h"
#include "Views/LeftPain/FolderSelectPain/FolderView.h"
#include "Views/RawSettingPain/RawSettingPainView.h"
#include "Views/RawSettingPain/RawSettingView.h"
#include "Views/ThumbnailPain/Cell/ThumbnailItem.h"

using testing::HasSubstr;
using testing::Not;

namespace {

// Calls its function at every event of the application, while it lives.
class EventSpy final : public QObject {
public:
    explicit EventSpy(std::function<void()> onEvent) : m_onEvent(std::move(onEvent))
    {
        qApp->installEventFilter(this);
    }
    ~EventSpy() override { qApp->removeEventFilter(this); }
    EventSpy(const EventSpy&) = delete;
    EventSpy& operator=(const EventSpy&) = delete;

protected:
    bool eventFilter(QObject*, QEvent*) override
    {
        if (!std::exchange(m_isCalling, true)) {
            m_onEvent();
            m_isCalling = false;
        }
        return false;
    }

private:
    std::function<void()> m_onEvent;
    bool m_isCalling = false;
};

} // namespace

class Rating : public JobTest {
protected:
    // Read from the disk, past the application's records.
    std::int64_t storedRating(const std::string& name) const
    {
        std::int64_t values[6] = {};
        char text[QDEV_TEXT_SIZE] = {};
        _QDEV_OBJECT_INFO info{};
        QDEV_Inspect(app.path(name).c_str(), &values[0], &values[1], text, &values[2], &values[3], &info,
                     &values[4], &values[5]);
        return info.rating;
    }

    // For ratings below five: a star is lit when it looks different from the fifth.
    static int starsOf(const QWidget& view)
    {
        const auto look = [&](int star) {
            return child(view, QString("btnRatingStar%1").arg(star)).grab().toImage();
        };
        return static_cast<int>(
            std::ranges::count_if(std::array{1, 2, 3, 4}, [&](int star) { return look(star) != look(5); }));
    }
};

TEST_F(Rating, ThreeQuickStepsGiveThreeStarsEverywhereWithoutAReload)
{
    writeThreeRawFiles();
    app.launchWithCamera();
    app.select({"B.KDW", "A.KDW"});
    recordCalls();
    for (int step = 0; step < 3; ++step) {
        ASSERT_TRUE(waitUntil([] { return AppShell::shared().isIdle(); }));
        app.press(Qt::Key_BracketRight);
    }
    app.settle();
    EXPECT_EQ(storedRating("A.KDW"), 3);
    EXPECT_EQ(storedRating("B.KDW"), 3);
    EXPECT_EQ(storedRating("C.KDW"), 0);
    EXPECT_EQ(starsOf(app.cell("A.KDW")), 3);
    EXPECT_EQ(starsOf(*app.window().previewPainView), 3);
    EXPECT_THAT(app.selection(), ElementsAre("B.KDW", "A.KDW"));
    EXPECT_EQ(app.shown(), "B.KDW");
    EXPECT_EQ(callCount("PreviewImage"), 0);

    // The settings pane has followed the file through its new IDs.
    app.chooseSetting(kStockmode, kMonochrome);
    EXPECT_EQ(colorOf(), "grey");
    expectWindowGivenBack();
}

// The selection does not change under a write, but no key is lost to it: the keys wait for its end and then
// act in their order, so a rating after an arrow goes on the file that the arrow reached.
TEST_F(Rating, KeysPressedWhileARatingIsWrittenActInTheirOrderOnceItEnds)
{
    writeThreeRawFiles();
    app.launchWithCamera();
    app.click("A.KDW");
    app.settle();
    CallLatch write("SetRating");
    app.press(Qt::Key_2);
    ASSERT_TRUE(waitUntil([&] { return write.reached(); }));
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_4, Qt::Key_Right})
        app.press(key);
    EXPECT_THAT(app.selection(), ElementsAre("A.KDW"));

    write.release();
    app.settle();
    EXPECT_EQ(storedRating("A.KDW"), 2);
    EXPECT_EQ(storedRating("B.KDW"), 4);
    EXPECT_EQ(storedRating("C.KDW"), 0);
    EXPECT_THAT(app.selection(), ElementsAre("C.KDW"));
    EXPECT_EQ(app.shown(), "C.KDW");
    expectWindowGivenBack();
}

// The end of a write is applied in steps: the window is enabled, the status becomes idle, and the menus, of
// which the rating digits are shortcuts, are looked at anew. A key may come at any of them, or reach the
// progress window of several ratings while it shows, and each still acts in its order once it can.
TEST_F(Rating, KeysThatComeAtEachStepOfAWritesEndActInTheirOrder)
{
    const Names names = writeRawFiles(5);
    app.launchWithCamera();
    app.select({names[2], names[0], names[1]});
    app.settle();
    QWidget& window = app.window();
    std::optional<CallLatch> write("SetRating");
    app.press(Qt::Key_2);
    ASSERT_TRUE(waitUntil([&] { return write->reached(); }));
    QWidget& progress = waitForWindow<ProgressGenericWindowController>();
    QTest::keyClick(progress.windowHandle(), Qt::Key_Right);

    // Each step's key is typed at the first event that finds the step reached.
    struct Step {
        std::function<bool()> isReached;
        Qt::Key key;
        bool isTyped = false;
    };
    const auto status = [] { return AppShell::shared().getProcessingStatus(); };
    const QAction& rateOne = app.menuItem("MENU_RATING_RATE1");
    std::vector<Step> steps{
        {[&] { return app.context().busy->isMainWindowEnabled(); }, Qt::Key_4},
        {[&] { return status() == ProcessingStatus::Idle; }, Qt::Key_Right},
        {[&] { return rateOne.isEnabled(); }, Qt::Key_5},
    };
    const EventSpy typing([&] {
        for (Step& step : steps) {
            if (step.isTyped)
                continue;
            if (!step.isReached())
                return;
            step.isTyped = true;
            QTest::keyClick(window.windowHandle(), step.key);
        }
    });
    write.reset();
    ASSERT_TRUE(waitUntil([&] { return steps.back().isTyped; }));
    app.settle();
    EXPECT_THAT((std::vector{storedRating(names[0]), storedRating(names[1]), storedRating(names[2]),
                             storedRating(names[3]), storedRating(names[4])}),
                ElementsAre(2, 2, 2, 4, 5));
    EXPECT_THAT(app.selection(), ElementsAre(names[4]));
    expectWindowGivenBack();
}

// A write disables the settings list, and the focus leaves it for a button that has no use for the arrows. It
// comes back once the write has ended, so the arrows held meanwhile and those after it still go through the
// files.
TEST_F(Rating, TheFocusComesBackToTheSettingsOnceARatingIsWritten)
{
    writeThreeRawFiles();
    app.launchWithCamera();
    app.click("A.KDW");
    app.settle();
    QWidget& settings = *app.window().rawSettingPainView->settingView()->tableView();
    settings.setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &settings);

    CallLatch write("SetRating");
    app.press(Qt::Key_2);
    ASSERT_TRUE(waitUntil([&] { return write.reached(); }));
    app.press(Qt::Key_Right);
    write.release();
    app.settle();
    EXPECT_EQ(QApplication::focusWidget(), &settings);
    EXPECT_THAT(app.selection(), ElementsAre("B.KDW"));

    app.press(Qt::Key_Right);
    app.settle();
    EXPECT_THAT(app.selection(), ElementsAre("C.KDW"));
    EXPECT_EQ(storedRating("A.KDW"), 2);
}

// A rating asked for while a preview develops waits for it instead of being lost. The stars show it at once;
// it goes to the files that were selected when it was asked, in the order asked, a later rating of a file
// replacing the earlier; and one that cannot be written is listed with the rest and its stars fall back.
TEST_F(Rating, RatingsAskedForWhileAPreviewDevelopsAreGivenOnceItHasEnded)
{
    const Names names = writeRawFiles(8);
    app.launchWithCamera();
    const auto clickStar = [&](int star) {
        const QWidget& button = child(*app.window().previewPainView, QString("btnRatingStar%1").arg(star));
        QTest::mouseClick(app.window().windowHandle(), Qt::LeftButton, {},
                          button.mapTo(&app.window(), button.rect().center()));
        // A star under the pointer looks lit.
        QTest::mouseMove(app.window().windowHandle(), {});
    };
    // Each round develops files of its own, since a file is developed once.
    for (const bool isWritten : {true, false}) {
        SCOPED_TRACE(isWritten);
        const std::size_t first = isWritten ? 0 : 4;
        const std::string& developed = names[first + 1];
        const Names rated(names.begin() + static_cast<std::ptrdiff_t>(first) + 1,
                          names.begin() + static_cast<std::ptrdiff_t>(first) + 4);
        app.click(names[first]);
        {
            CallLatch render("PreviewImage");
            app.press(Qt::Key_Right);
            reach(render);
            ASSERT_EQ(status(), ProcessingStatus::Rendering);
            app.press(Qt::Key_3);
            app.press(Qt::Key_2);
            app.press(Qt::Key_Right);
            app.press(Qt::Key_3);
            app.press(Qt::Key_BracketRight);
            app.press(Qt::Key_Right);
            app.choose("MENU_RATING_RATE1");
            // The stars are those of the file chosen last, which is shown while the camera is busy.
            ASSERT_TRUE(waitUntil([&] { return app.shown() == rated[2]; }));
            clickStar(4);
            EXPECT_EQ(starsOf(*app.window().previewPainView), 4);
            EXPECT_THAT((std::vector{starsOf(app.cell(rated[0])), starsOf(app.cell(rated[1])),
                                     starsOf(app.cell(rated[2]))}),
                        ElementsAre(2, 4, 4));
            EXPECT_EQ(storedRating(developed), 0);
            if (!isWritten)
                failCall("SetRating", QDEV_ERROR_WRITE);
        }
        app.settle();
        failCall("SetRating", QDEV_OK);

        std::vector<std::int64_t> ratings;
        std::vector<int> stars;
        for (std::size_t index = first; index < first + 4; ++index) {
            ratings.push_back(storedRating(names[index]));
            stars.push_back(starsOf(app.cell(names[index])));
        }
        if (isWritten) {
            EXPECT_THAT(ratings, ElementsAre(0, 2, 4, 4));
            EXPECT_THAT(stars, ElementsAre(0, 2, 4, 4));
        } else {
            expectList("RATING_ERROR",
                       {failed(rated[0], kWrite), failed(rated[1], kWrite), failed(rated[2], kWrite)});
            EXPECT_THAT(ratings, ElementsAre(0, 0, 0, 0));
            EXPECT_THAT(stars, ElementsAre(0, 0, 0, 0));
        }
    }
    expectWindowGivenBack();
}

// Every way of ending waits for the preview in hand, and the ratings held for it are written before the
// program ends. No window is left to list a failure, so standard error names the file and the cause.
TEST_F(Rating, RatingsHeldWhenTheProgramEndsAreWrittenBeforeIt)
{
    struct Ending {
        const char* name;
        std::function<void()> end;
        std::int64_t code;
    };
    const Ending endings[] = {
        {"Ctrl+Q", [&] { app.press(QKeySequence("Ctrl+Q")); }, QDEV_OK},
        {"closing the window", [&] { app.window().close(); }, QDEV_OK},
        {"a signal", [&] { app.delegate().terminateOnRequest(); }, QDEV_OK},
        {"Ctrl+Q with a failing write", [&] { app.press(QKeySequence("Ctrl+Q")); }, QDEV_ERROR_WRITE},
    };
    const Names names = writeRawFiles(3 * static_cast<int>(std::size(endings)));
    app.launchWithCamera();
    auto first = names.begin();
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        const Names rated(first + 1, first + 3);
        app.click(*first);
        testing::internal::CaptureStderr();
        {
            CallLatch render("PreviewImage");
            app.press(Qt::Key_Right);
            reach(render);
            app.press(Qt::Key_3);
            app.press(Qt::Key_Right);
            app.press(Qt::Key_4);
            failCall("SetRating", ending.code);
            ending.end();
        }
        ASSERT_TRUE(waitUntil([&] { return app.delegate().isTerminated(); }));
        app.quit();
        failCall("SetRating", QDEV_OK);
        const std::string told = testing::internal::GetCapturedStderr();

        if (ending.code == QDEV_OK) {
            EXPECT_EQ(storedRating(rated[0]), 3);
            EXPECT_EQ(storedRating(rated[1]), 4);
            EXPECT_THAT(told, Not(HasSubstr(failed(rated[0], kWrite))));
        } else {
            EXPECT_EQ(storedRating(rated[0]), 0);
            EXPECT_EQ(storedRating(rated[1]), 0);
            EXPECT_THAT(told, HasSubstr(Platform::text("RATING_ERROR").toStdString()));
            EXPECT_THAT(told, HasSubstr(failed(rated[0], kWrite)));
            EXPECT_THAT(told, HasSubstr(failed(rated[1], kWrite)));
        }
        first += 3;
        app.launch();
    }
    expectWindowGivenBack();
}

// A held rating follows its file by its path: to the new ID that the folder watch gives a file that changed,
// and, for a file that has gone, into the list of failures under its name.
TEST_F(Rating, AHeldRatingFollowsItsFileByItsPath)
{
    const Names names = writeRawFiles(4);
    app.launchWithCamera();
    app.click(names[0]);
    const std::string firstID = app.fileID(names[2]);
    {
        CallLatch render("PreviewImage");
        app.press(Qt::Key_Right);
        reach(render);
        app.press(Qt::Key_Right);
        app.press(Qt::Key_2);
        app.press(Qt::Key_Right);
        app.press(Qt::Key_4);
        const std::filesystem::path changed = app.path(names[2]);
        std::filesystem::last_write_time(changed,
                                         std::filesystem::last_write_time(changed) - std::chrono::hours(1));
        std::filesystem::remove(app.path(names[3]));
        app.wakeWatch();
        ASSERT_TRUE(waitUntil([&] {
            return app.fileID(names[2]) != firstID && !app.fileID(names[2]).empty() &&
                   app.fileID(names[3]).empty();
        }));
    }
    app.settle();
    EXPECT_EQ(storedRating(names[2]), 2);
    EXPECT_EQ(starsOf(app.cell(names[2])), 2);
    ASSERT_TRUE(waitUntil([&] { return alert() != nullptr; }));
    EXPECT_EQ(alert()->warnListView()->count(), 1);
    EXPECT_THAT(alert()->warnListView()->item(0)->text().toStdString(), testing::StartsWith(names[3]));
    alert()->btnOKErrorAlert()->click();
    expectWindowGivenBack();
}

TEST_F(Rating, AStepStaysWithinTheStars)
{
    writeJpeg(app.path("best.jpg"), {.shotNumber = 1, .rating = 5});
    writeJpeg(app.path("zero.jpg"), {.shotNumber = 2, .rating = 0});
    app.launch();
    run("MENU_SELECT_ALL");
    const auto ratings = [&] { return std::vector{storedRating("best.jpg"), storedRating("zero.jpg")}; };

    run("MENU_INCREASE_RATING");
    EXPECT_THAT(ratings(), ElementsAre(5, 1));
    run("MENU_DECREASE_RATING");
    run("MENU_DECREASE_RATING");
    EXPECT_THAT(ratings(), ElementsAre(3, 0));
    run("MENU_RATING_RATE2");
    EXPECT_THAT(ratings(), ElementsAre(2, 2));
}

TEST_F(Rating, AFailureIsCountedAndACancelStopsBeforeTheNextFile)
{
    const Names names = writeRawFiles(5);
    app.launch();
    run("MENU_SELECT_ALL");
    {
        CallLatch latch("SetRating");
        app.choose("MENU_RATING_RATE4");
        reach(latch);
        step(latch, "SetRating", QDEV_ERROR_WRITE);
        auto& progress = waitForWindow<ProgressGenericWindowController>();
        EXPECT_TRUE(waitUntil([&] { return child(progress, "exclusionsText").isVisible(); }));
        const WhenShown<QLNAlertWindowController> question([](auto& alert) { push(alert, "btnOKConfirm"); });
        push(progress, "btnCancelProgress");
    }
    app.settle();
    std::vector<std::int64_t> ratings;
    for (const std::string& name : names)
        ratings.push_back(storedRating(name));
    EXPECT_THAT(ratings, ElementsAre(0, 4, 0, 0, 0));
    EXPECT_EQ(app.selection(), names);
    expectList("RATING_ERROR_1", {failed("01.KDW", kWrite)});
    expectWindowGivenBack();
}

// One, two or many files: the stars fall back and the user reads the names once, with or without a
// progress window.
TEST_F(Rating, AFailedRatingNamesItsFilesAndTheCauseOnceAtTheEnd)
{
    const Names names = writeRawFiles(3);
    app.launch();
    for (const std::size_t count : {1, 2, 3}) {
        const Names chosen(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(count));
        app.select(chosen);
        failCall("SetRating", QDEV_ERROR_WRITE);
        run("MENU_RATING_RATE3");
        failCall("SetRating", QDEV_OK);
        Names lines;
        for (const std::string& name : chosen)
            lines.push_back(failed(name, kWrite));
        expectList(count == 1 ? "RATING_ERROR_1" : "RATING_ERROR", lines);
        EXPECT_EQ(starsOf(app.cell(chosen.front())), 0) << count;
        EXPECT_EQ(storedRating(chosen.back()), 0) << count;
        app.settle();
        EXPECT_EQ(alert(), nullptr) << count;
    }
    expectWindowGivenBack();
}

TEST_F(Rating, FavouriteMarksBecomeRatingsOnlyAfterAnOK)
{
    writeJpeg(app.path("marked.jpg"), {.shotNumber = 1, .rating = -1, .favorites = 4});
    writeJpeg(app.path("rated.jpg"), {.shotNumber = 2, .rating = 2, .favorites = 5});
    {
        const WhenShown<QLNConfirmWindowController> question([](auto& window) { window.close(); });
        app.launch();
        EXPECT_EQ(question.count(), 1);
    }
    EXPECT_EQ(storedRating("marked.jpg"), -1);

    const WhenShown<QLNConfirmWindowController> question([](auto& window) { push(window, "btnOKConfirm"); });
    run("MENU_REFRESH");
    EXPECT_EQ(storedRating("marked.jpg"), 4);
    EXPECT_EQ(storedRating("rated.jpg"), 2);
    EXPECT_EQ(starsOf(app.cell("marked.jpg")), 4);
    expectWindowGivenBack();
}

// An alert on the screen, here the one that names what a start could not open, is answered before the
// question comes.
TEST_F(Rating, TheFavouritesQuestionWaitsForTheAlertOnTheScreen)
{
    writeJpeg(app.path("marked.jpg"), {.shotNumber = 1, .rating = -1, .favorites = 4});
    bool cameOverTheAlert = false;
    const WhenShown<QLNConfirmWindowController> question([&](auto& window) {
        cameOverTheAlert = visibleWindow<ErrorAlertWindowController>() != nullptr;
        window.close();
    });
    testing::internal::CaptureStderr();
    app.launch({app.path("marked.jpg"), home() + "/gone.KDW"});
    testing::internal::GetCapturedStderr();
    auto& alert = waitForWindow<ErrorAlertWindowController>();
    app.settle();
    EXPECT_EQ(question.count(), 0);

    alert.close();
    EXPECT_TRUE(waitUntil([&] { return question.count() == 1; }));
    EXPECT_FALSE(cameOverTheAlert);
    expectWindowGivenBack();
}

// A folder whose load ends while a preview is being made is offered once the window is idle, and once; the
// folder tree choosing that folder again keeps the offer, and another folder chosen before it drops it.
TEST_F(Rating, TheFavouritesQuestionWaitsForThePreviewThatTheLoadEndsIn)
{
    enum class Meanwhile { Nothing, TheTreeChoosesItAgain, AnotherFolderIsChosen };
    // Each case develops a file of its own, since a file is developed once.
    struct Case {
        Meanwhile meanwhile;
        int questions;
        const char* previewed;
    };
    const Case cases[] = {{Meanwhile::Nothing, 1, "A.KDW"},
                          {Meanwhile::TheTreeChoosesItAgain, 1, "B.KDW"},
                          {Meanwhile::AnotherFolderIsChosen, 0, "C.KDW"}};
    writeThreeRawFiles();
    const std::string marked = makeFolder("marked");
    writeJpeg(marked + "/M.jpg", {.shotNumber = 4, .rating = -1, .favorites = 3});
    const std::string plain = makeFolder("plain");
    writeJpeg(plain + "/P.jpg", {.shotNumber = 5});
    app.launchWithCamera();
    const auto load = [&](const std::string& folder, const std::string& name) {
        app.context().folders->didSelectFolder(folder);
        return waitUntil(
            [&] { return !app.context().folders->isFolderSearching() && app.strip() == Names{name}; });
    };

    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.meanwhile));
        app.context().folders->didSelectFolder(app.folder());
        app.settle();
        const WhenShown<QLNConfirmWindowController> question([](auto& window) { window.close(); }, 2);
        {
            CallLatch render("PreviewImage");
            app.click(test.previewed, {}, false);
            reach(render);
            ASSERT_TRUE(load(marked, "M.jpg"));
            if (test.meanwhile == Meanwhile::TheTreeChoosesItAgain) {
                app.context().folders->changeFolderRefresh(marked);
                ASSERT_TRUE(waitUntil([&] { return app.window().folderView().selectPath() == marked; }));
            } else if (test.meanwhile == Meanwhile::AnotherFolderIsChosen) {
                ASSERT_TRUE(load(plain, "P.jpg"));
            }
            EXPECT_EQ(question.count(), 0);
        }
        app.settle();
        EXPECT_EQ(question.count(), test.questions);

        // Nothing of that load asks again.
        app.click(app.strip().front());
        app.settle();
        EXPECT_EQ(question.count(), test.questions);
    }
    app.context().folders->didSelectFolder(app.folder());
    expectWindowGivenBack();
}

TEST_F(Rating, TenThousandFilesCanBeSortedRatedAndStopped)
{
    constexpr std::size_t kCount = 10000;
    const std::string picture = jpegBytes();
    for (std::size_t number = 0; number < kCount; ++number)
        writeFile(app.path(std::to_string(kCount + number) + ".jpg"), picture);
    app.launch();
    run("MENU_SELECT_ALL");
    run("MENU_SORT_IN_FILE_NAME_DESC");
    EXPECT_EQ(app.strip().front(), "19999.jpg");
    const Names selected = app.selection();
    ASSERT_EQ(selected.size(), kCount);

    {
        CallLatch latch("SetRating");
        app.choose("MENU_RATING_RATE3");
        reach(latch);
        for (int file = 0; file < 20; ++file)
            step(latch, "SetRating");
        const WhenShown<QLNAlertWindowController> question([](auto& alert) { push(alert, "btnOKConfirm"); });
        push(waitForWindow<ProgressGenericWindowController>(), "btnCancelProgress");
    }
    app.settle();
    EXPECT_EQ(storedRating(selected[20]), 3);
    EXPECT_EQ(storedRating(selected[21]), 0);
    EXPECT_TRUE(app.selection() == selected);
    expectWindowGivenBack();
}

/*
 * Runs the program through starts, restarts and ends, and checks what the window looks like and
 * what it brings back. Most tests change something by hand, restart or quit, and then compare the
 * new window or the settings files with what was there before. Anything taken from app.window()
 * belongs to the current run, so tests that restart fetch it again instead of keeping a reference.
 * The signal tests raise real signals in the test process; they set the default disposition before
 * the program starts and put the former one back at the end.
 */
#include "WindowTest.h"

#include "Common/Alerts/ErrorAlertWindowController.h"
#include "Common/Alerts/QLNAlertWindowController.h"
#include "Common/Alerts/QLNConfirmWindowController.h"
#include "Controller/AppDelegate.h"
#include "Controller/MainSplitView.h"
#include "Controller/MainWindow/JobScope.h"
#include "Controller/Windows/StartUpAlerts.h"
#include "Platform/Folders.h"
#include "Platform/Gui/Workspace.h"
#include "Platform/PropertyList.h"
#include "Views/RawSettingPain/PaneSplit.h"
#include "Views/RawSettingPain/RawProfileView.h"
#include "Views/RawSettingPain/RawSettingPainView.h"
#include "Views/RawSettingPain/RawSettingView.h"
#include "Views/ThumbnailPain/ThumbnailSplitView.h"

#include <QPointer>
#include <QRegularExpression>
#include <QScreen>

#include <fcntl.h>
#include <unistd.h>

#include <csignal>

using Life = WindowTest;

namespace {

// Reads the file from disk at each call, so it tells what the program has really written. A
// missing file and a missing key both give nullopt, which equals no number and so fails a
// comparison with 0 too.
std::optional<std::int64_t> storedSetting(const char* file, const char* key)
{
    const auto settings = Platform::PropertyList::read(Platform::settingsFolder() + "/" + file);
    return settings ? settings->integer(key) : std::nullopt;
}

// Whether a running copy holds the lock. A lock of this process would not stop another lock of its own, but
// it does stop a lock of an open file.
bool isLockHeld()
{
    // The variable must be set, as a std::string cannot be made from a null pointer.
    const std::string path = std::string(std::getenv("QUILLON_LOCK_ROOT")) + "/KESTRAVO/lock/KVTether.lock";
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // The zeros matter: an open file description lock demands an l_pid of 0, and an l_len of 0
    // reaches to the end of the file however long it is.
    struct flock probe = {};
    // A write lock conflicts with read and write locks alike, so the probe finds either kind.
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    // The kernel answers in the probe itself: l_type becomes F_UNLCK if nothing is in the way,
    // else the kind of the lock that is. A file that cannot be opened or asked about counts as not
    // held.
    const bool isHeld = file >= 0 && fcntl(file, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
    if (file >= 0)
        close(file);
    return isHeld;
}

// An instance converts to the plain function pointer that the case table of the signal test
// stores. A window of a class derived from T counts as well.
template <class T>
bool is(const DialogWindow& window)
{
    return dynamic_cast<const T*>(&window) != nullptr;
}

} // namespace

TEST_F(Life, AFirstStartHasRoomForEveryPaneAndShowsNoRawKey)
{
    writeThreeRawFiles();
    app.launchWithCamera();
    app.click("A.KDW");
    // The side panels open at exactly their least widths, so the centre gets whatever else the
    // window has.
    EXPECT_THAT(app.window().mainSplitView->sizes(), ElementsAre(303, testing::Ge(450), 270));
    EXPECT_LE(app.context().layout().SplitRightPainWidth, 270) << "or a larger screen gives it all the room";
    // The three least widths and two dividers of 18 come to 1059; a narrower split could not show
    // the panes side by side.
    EXPECT_GE(app.window().mainSplitView->width(), 303 + 450 + 270 + 2 * 18);
    EXPECT_GT(app.window().thumbnailSplitView->sizes().front(),
              2 * app.window().thumbnailSplitView->sizes().back());

    // Every slot shows, and the settings list cuts none of its rows at the bottom.
    const RawSettingPainView& settings = *app.window().rawSettingPainView;
    const QTableWidget& slots = *settings.profileView()->cameraProfileView();
    // The heights below are reckoned from this count, so they mean nothing if it is wrong.
    ASSERT_EQ(slots.rowCount(), kMostCameraSlots);
    EXPECT_GE(slots.viewport()->height(), kMostCameraSlots * kProfileRowHeight);
    EXPECT_GE(settings.profileView()->userProfileView()->height(), slots.height());
    const QWidget& rows = *settings.settingView()->tableView()->viewport();
    // A remainder would be the visible part of a row that is cut off at the bottom.
    EXPECT_EQ(rows.height() % kSettingRowHeight, 0) << rows.height();
    EXPECT_GE(rows.height(), 4 * kSettingRowHeight);

    // Matches the shape of an untranslated key anywhere in a text: MENU_SELECT_ALL is caught by
    // its MENU_SELECT. A file name such as A.KDW has no underscore and passes.
    const QRegularExpression key("[A-Za-z]+_[A-Za-z]+");
    // findChildren goes down the whole tree and includes hidden widgets, so texts that do not show
    // yet are checked too.
    for (const QWidget* widget : app.window().findChildren<QWidget*>()) {
        // A widget without a text property gives an invalid variant, which turns into an empty
        // string and matches nothing.
        for (const QString& text : {widget->property("text").toString(), widget->toolTip()})
            EXPECT_FALSE(key.match(text).hasMatch()) << text.toStdString();
    }
}

TEST_F(Life, PanelsKeepTheirSizesWhileClosedAndOverARestart)
{
    writeThreeRawFiles();
    app.launch();
    app.window().resize(1400, 780);
    app.settle();
    // A function and not a reference, because the split of the first run is not the one to look at
    // after the restart.
    const auto columns = [&]() -> MainSplitView& { return *app.window().mainSplitView; };
    columns().setPosition(350, 0);
    // A divider is placed by its near edge, so a right panel of 320 needs it at 1400 - 320 - 18 =
    // 1062. The thumbnail strip gets its 222 in the same way, with a divider of 5.
    columns().setPosition(1400 - 320 - 18, 1);
    app.window().thumbnailSplitView->setPosition(app.window().thumbnailSplitView->height() - 5 - 222, 0);
    app.window().folderSelectSplitView->setPosition(199, 0);
    app.window().rawSettingPainView->splitView()->setPosition(233, 0);

    columns().btnOpenPanelRight()->click();
    // The centre takes over the 320 of the closed panel: 1400 less two dividers is 1364, and 1364
    // - 350 is 1014.
    EXPECT_THAT(columns().sizes(), ElementsAre(350, 1014, 0));
    // The window grows while the right panel is closed. The panel must come back with its old 320
    // and leave the growth of 100 to the centre, which had 694 and now gets 794.
    app.window().resize(1500, 780);
    app.settle();
    columns().btnOpenPanelRight()->click();
    EXPECT_THAT(columns().sizes(), ElementsAre(350, 794, 320));
    // The left panel goes into the restart closed and the right one open, so both states have to
    // be restored.
    columns().btnOpenPanelLeft()->click();

    app.restart();
    EXPECT_FALSE(columns().isExpandLeftPanel());
    EXPECT_EQ(columns().sizes().front(), 0);
    EXPECT_EQ(columns().sizes().back(), 320);
    EXPECT_EQ(app.window().thumbnailSplitView->sizes().back(), 222);
    EXPECT_EQ(app.window().rawSettingPainView->splitView()->sizes().front(), 233);
    EXPECT_EQ(app.window().x(), app.window().screen()->availableGeometry().x());

    app.window().resize(1500, 780);
    app.settle();
    // The 350 was chosen before the restart and the panel has been closed since, so it can only
    // come from the record.
    columns().btnOpenPanelLeft()->click();
    EXPECT_EQ(columns().sizes().front(), 350);
    EXPECT_EQ(app.window().folderSelectSplitView->sizes().front(), 199);
}

TEST_F(Life, F11TogglesFullScreenWhichARestartKeeps)
{
    app.launch();
    const QRect frame = app.window().geometry();
    const QRect screen = app.window().screen()->geometry();
    // If the two were equal, the geometry could not tell full screen from the normal state.
    ASSERT_NE(frame, screen);

    app.press(QKeySequence(Qt::Key_F11));
    ASSERT_TRUE(waitUntil([&] { return app.window().isFullScreen(); }));
    EXPECT_EQ(app.window().geometry(), screen);
    app.press(QKeySequence(Qt::Key_F11));
    ASSERT_TRUE(waitUntil([&] { return !app.window().isFullScreen(); }));
    EXPECT_EQ(app.window().geometry(), frame);

    // The restart now happens in full screen, where the frame to return to is no longer the
    // geometry of the window.
    app.press(QKeySequence(Qt::Key_F11));
    ASSERT_TRUE(waitUntil([&] { return app.window().isFullScreen(); }));
    app.restart();
    EXPECT_TRUE(app.window().isFullScreen());
    EXPECT_EQ(app.window().geometry(), screen);

    // It comes out to the frame that it had before the restart, with its title bar on the screen.
    app.press(QKeySequence(Qt::Key_F11));
    ASSERT_TRUE(waitUntil([&] { return !app.window().isFullScreen(); }));
    EXPECT_EQ(app.window().geometry(), frame);
    EXPECT_GE(app.window().frameGeometry().top(), app.window().screen()->availableGeometry().top());
    app.restart();
    EXPECT_FALSE(app.window().isFullScreen());

    // A zoomed window comes out of full screen zoomed.
    app.window().showMaximized();
    ASSERT_TRUE(waitUntil([&] { return app.window().isMaximized(); }));
    app.press(QKeySequence(Qt::Key_F11));
    ASSERT_TRUE(waitUntil([&] { return app.window().isFullScreen(); }));
    // Two states have to outlive this restart: full screen itself and the zoomed state beneath it.
    app.restart();
    EXPECT_EQ(app.window().geometry(), screen);
    app.press(QKeySequence(Qt::Key_F11));
    ASSERT_TRUE(waitUntil([&] { return !app.window().isFullScreen(); }));
    EXPECT_TRUE(app.window().isMaximized());
}

// The record keeps the corner of the frame, title bar included, which the desktop draws above the content and
// tells the size of only once the window is shown. The whole frame comes back on the screen.
TEST_F(Life, TheFrameOpensWhereTheRecordPutsItTitleBarIncluded)
{
    app.launch();
    // Measured while the window exists, since the values are needed after the quit.
    const QSize size = app.window().size();
    const QRect screen = app.window().screen()->geometry();
    const QRect visible = app.window().screen()->availableGeometry();
    app.quit();
    const std::string path = Platform::settingsFolder() + "/layoutsettings.plist";

    // The second reaches the bottom with its content, and so with its frame past it.
    for (const int top : {visible.y() + 20, visible.y() + visible.height() - size.height()}) {
        SCOPED_TRACE(top);
        std::optional<Platform::PropertyList> layout = Platform::PropertyList::read(path);
        ASSERT_TRUE(layout);
        layout->setInteger("WindowPositionX", visible.x());
        // The record counts from the bottom of the screen up to the lower edge of the window. On a
        // screen 1080 high that starts at 0, a top of 40 and a height of 700 are stored as 340.
        layout->setInteger("WindowPositionY", screen.y() + screen.height() - top - size.height());
        // write returns something that is true on failure, so false is the good result here.
        ASSERT_FALSE(layout->write(path));
        app.launch();
        const QRect frame = app.window().frameGeometry();
        // Without a title bar the frame and the content coincide, and the checks below would not
        // show which of them was placed.
        ASSERT_NE(frame, app.window().geometry()) << "the platform draws no frame";
        // QRect::bottom() is the last row inside, hence the + 1. With 1040 visible rows from 0, a
        // content of 700 and a title bar of 30, the second top is 340; a frame of 730 would end at
        // 1070, so it is moved up to 310.
        EXPECT_EQ(frame.top(), std::min(top, visible.bottom() + 1 - frame.height()));
        EXPECT_LE(frame.bottom(), visible.bottom());
        EXPECT_EQ(app.window().size(), size);
        app.quit();
    }
}

TEST_F(Life, F11WorksBehindAFailureListButNotBehindAModalWindow)
{
    app.launch();
    for (const Qt::WindowModality modality : {Qt::NonModal, Qt::ApplicationModal}) {
        ErrorAlertWindowController list;
        list.setAlertTitleTextValue("A failure");
        list.showWindow(modality);
        // The key is sent to the list, which must have become the active window for a shortcut to
        // be looked up from it.
        ASSERT_TRUE(waitUntil([&] { return QApplication::activeWindow() == &list; }));
        QTest::keyClick(&list, Qt::Key_F11);
        if (modality == Qt::NonModal) {
            EXPECT_TRUE(waitUntil([&] { return app.window().isFullScreen(); }));
            // Leaves full screen again, because the modal round starts from this state and expects
            // it unchanged.
            QTest::keyClick(&list, Qt::Key_F11);
            EXPECT_TRUE(waitUntil([&] { return !app.window().isFullScreen(); }));
        } else {
            // There is no change to wait for, so the key first gets its time to act; otherwise the
            // check could pass too early.
            app.settle();
            EXPECT_FALSE(app.window().isFullScreen());
        }
    }
}

TEST_F(Life, ADividerKeepsWhatTheUserChoseThroughASmallerWindow)
{
    constexpr QSize kWindowSize(1161, 741);
    app.launch();
    app.window().resize(kWindowSize);
    app.settle();

    struct Divider {
        const char* name;
        // Looked up at each use, because the table outlives two kinds of change: the window is
        // resized, and restarts put another one in its place.
        std::function<CustomSplitView&()> split;
        // Whether the choice is the extent of the first subview or of the last.
        bool isFirst;
        std::function<std::int64_t(const PreferenceLayout&)> stored;
        int chosen;
        // The record holds where the divider stands and not an extent that the split keeps: a window that is
        // shorter by d stores the choice d higher, above the top if need be.
        bool isStoredAsPosition = false;
    };
    const std::vector<Divider> dividers = {
        {"left panel", [&]() -> CustomSplitView& { return *app.window().mainSplitView; }, true,
         [](const PreferenceLayout& layout) { return layout.SplitLeftPainPosition.get(); }, 340},
        {"right panel", [&]() -> CustomSplitView& { return *app.window().mainSplitView; }, false,
         [](const PreferenceLayout& layout) { return layout.SplitRightPainWidth.get(); }, 300},
        {"thumbnail strip", [&]() -> CustomSplitView& { return *app.window().thumbnailSplitView; }, false,
         [](const PreferenceLayout& layout) { return layout.SplitThumbnailHeight.get(); }, 200},
        {"folder tree", [&]() -> CustomSplitView& { return *app.window().folderSelectSplitView; }, true,
         [](const PreferenceLayout& layout) { return layout.SplitFolderPainPosition.get(); }, 150, true},
        {"profiles", [&]() -> CustomSplitView& { return *app.window().rawSettingPainView->splitView(); },
         true, [](const PreferenceLayout& layout) { return layout.SplitRawInfoPosition.get(); }, 385},
    };
    const auto size = [](const Divider& divider) {
        const std::vector<int>& sizes = divider.split().sizes();
        return divider.isFirst ? sizes.front() : sizes.back();
    };
    for (const Divider& divider : dividers) {
        CustomSplitView& split = divider.split();
        // The last real divider has the index subviewCount() - 2, so this one past it gives the
        // far end of the split. With an end of 1161, a choice of 300 and a thickness of 18, the
        // right divider goes to 843.
        const int end = split.positionOfDividerAtIndex(split.subviewCount() - 1);
        if (divider.isFirst)
            split.setPosition(divider.chosen, 0);
        else
            split.setPosition(end - divider.chosen - split.dividerThickness(), split.subviewCount() - 2);
    }
    // Checked in a loop of its own, after the last divider is set, since moving one may push
    // another: the main split has two entries in the table.
    for (const Divider& divider : dividers)
        ASSERT_EQ(size(divider), divider.chosen) << divider.name;

    app.window().resize(app.window().minimumSizeHint());
    app.settle();
    // A panel that still had its size in the least window would make the return to it below prove
    // nothing.
    for (const Divider& divider : dividers)
        EXPECT_LT(size(divider), divider.chosen) << divider.name << " is not squeezed by the least window";

    app.window().resize(kWindowSize);
    app.settle();
    for (const Divider& divider : dividers)
        EXPECT_EQ(size(divider), divider.chosen) << divider.name;

    app.restart();
    app.window().resize(kWindowSize);
    app.settle();
    for (const Divider& divider : dividers) {
        EXPECT_EQ(divider.stored(app.context().layout()), divider.chosen) << divider.name;
        EXPECT_EQ(size(divider), divider.chosen) << divider.name << " after a restart";
    }

    // Closed while small, the window stores the choice all the same, and gives it back as it grows again.
    std::vector<int> fullHeights;
    // Measured at the full size, as the shortening is the difference from the height after the
    // restart in the least window.
    for (const Divider& divider : dividers)
        fullHeights.push_back(divider.split().height());
    app.window().resize(app.window().minimumSizeHint());
    app.settle();
    // This restart writes the record while the panels are squeezed, so a program that stored what
    // it shows would lose the choices.
    app.restart();
    for (std::size_t index = 0; index < dividers.size(); ++index) {
        const Divider& divider = dividers[index];
        // Matters for the folder tree alone: with its 150 chosen and a split that is 200 shorter,
        // the record holds -50.
        const int shortening = fullHeights[index] - divider.split().height();
        EXPECT_EQ(divider.stored(app.context().layout()),
                  divider.isStoredAsPosition ? divider.chosen - shortening : divider.chosen)
            << divider.name << " closed small";
    }
    app.window().resize(kWindowSize);
    app.settle();
    for (const Divider& divider : dividers)
        EXPECT_EQ(size(divider), divider.chosen) << divider.name << " after a start in the least window";
    // The record was last written small, so this restart shows that the grown window stores the
    // plain choice again, also for the folder tree.
    app.restart();
    for (const Divider& divider : dividers)
        EXPECT_EQ(divider.stored(app.context().layout()), divider.chosen) << divider.name << " grown again";
}

// The information below the folder tree keeps its height as the window grows, and a restart in the grown
// window brings back both sections as they were.
TEST_F(Life, TheFolderSectionsComeBackAsTheyWereInAWindowThatGrewSinceTheChoice)
{
    constexpr QSize kWindowSize(1161, 741);
    constexpr int kGrowth = 49;
    constexpr int kTreeHeight = 190;
    app.launch();
    app.window().resize(kWindowSize);
    app.settle();
    app.window().folderSelectSplitView->setPosition(kTreeHeight, 0);
    app.window().resize(kWindowSize + QSize(0, kGrowth));
    app.settle();
    const std::vector<int> grown = app.window().folderSelectSplitView->sizes();
    // The tree takes the whole growth, 190 + 49 = 239, so the section below it has kept its
    // height. If it had not, the comparison after the restart would test another case.
    ASSERT_EQ(grown.front(), kTreeHeight + kGrowth);

    app.restart();
    app.window().resize(kWindowSize + QSize(0, kGrowth));
    app.settle();
    EXPECT_EQ(app.window().folderSelectSplitView->sizes(), grown);
}

TEST_F(Life, ClosingTheThumbnailPanelLeavesOnlyTheActiveImageSelected)
{
    writeThreeRawFiles();
    app.launch();
    app.select({"B.KDW", "C.KDW"});
    ThumbnailSplitView& rows = *app.window().thumbnailSplitView;
    const std::vector<int> open = rows.sizes();
    // click() also works on a hidden button, so the test has to make sure that a user could reach
    // it.
    ASSERT_TRUE(rows.btnOpenPanelThumbnail()->isVisible());
    rows.btnOpenPanelThumbnail()->click();
    app.settle();
    EXPECT_EQ(rows.sizes().back(), 0);
    EXPECT_THAT(app.selection(), ElementsAre("B.KDW"));

    // The other image of the former selection becomes the active one, and moving to it must not
    // open the panel again.
    app.press(Qt::Key_Right);
    app.settle();
    EXPECT_EQ(app.shown(), "C.KDW");
    EXPECT_EQ(rows.sizes().back(), 0);
    rows.btnOpenPanelThumbnail()->click();
    EXPECT_EQ(rows.sizes(), open);
}

TEST_F(Life, ClosingDuringARenderWaitsForItKeepsTheEditAndEndsCleanly)
{
    writeThreeRawFiles();
    app.launchWithCamera();
    app.click("A.KDW");
    // Holds the render that the setting starts, so that the window is closed with the work
    // certainly unfinished.
    CallLatch render("PreviewImage");
    app.chooseSetting(kStockmode, kMonochrome, false);
    ASSERT_TRUE(waitUntil([&] { return render.reached(); }));
    app.window().close();
    // Called while the latch still holds the render. The window is gone at once, but the delegate
    // must not count as terminated before the render has returned.
    app.delegate().willTerminate();
    flushMainQueue();
    EXPECT_FALSE(app.window().isVisible());
    EXPECT_FALSE(app.delegate().isTerminated());

    render.release();
    // Has to exist before the next launch, since the question would come up during that start. It
    // closes the question so that the start cannot hang on it, and its count tells whether the
    // last end was taken for a crash.
    const WhenShown<FolderLodingAlertWindowController> crashQuestion([](auto& dialog) { dialog.close(); });
    app.quit();
    app.launchWithCamera();
    EXPECT_EQ(crashQuestion.count(), 0);
    // The edit was made just before the close, so the grey picture shows that it was saved
    // although its render was still running.
    EXPECT_EQ(colorOf(), "grey");
}

// A session that ends, or a service manager, sends the signal and waits only a little before it kills.
TEST_F(Life, ASignalEndsTheProgramAsQuitDoesWhateverQuestionIsOpen)
{
    struct Case {
        const char* window;
        int signal;
        bool (*isWindow)(const DialogWindow&);
        std::function<void()> open;
        bool hasFavouriteMark = false;
    };
    const Case cases[] = {
        {"the delete question", SIGTERM, is<QLNAlertWindowController>,
         [&] {
             app.settle();
             app.click("A.KDW");
             // Not by press, which then waits for the main queue in a loop that the end would already have
             // stopped.
             QTest::keyClick(app.window().windowHandle(), Qt::Key_Delete);
         }},
        // The start asks it, on finding the mark.
        {"the favourites question", SIGHUP, is<QLNConfirmWindowController>, [] {}, true},
        {"an alert", SIGTERM, is<ErrorAlertWindowController>,
         [] { Platform::Workspace::reportOpenFailure(Platform::OpenTarget::Address, "guide.html"); }},
    };
    // The size is set while the question is open, so finding its width in the record shows that
    // the end by signal stored the layout.
    constexpr QSize kWindowSize(1200, 720);
    writeKdw(app.path("A.KDW"));
    for (const Case& test : cases) {
        SCOPED_TRACE(test.window);
        if (test.hasFavouriteMark)
            writeJpeg(app.path("marked.jpg"), {.shotNumber = 2, .rating = -1, .favorites = 4});
        // Whoever started the tests may have meant the signal to be ignored.
        const auto disposition = std::signal(test.signal, SIG_DFL);
        // Filled in while the window is open and checked after the run, when the program has
        // ended.
        bool isExpectedWindow = false;
        bool wasLockHeld = false;
        bool closedItself = false;
        const WhenShown<DialogWindow> signal([&](DialogWindow& window) {
            isExpectedWindow = test.isWindow(window);
            wasLockHeld = isLockHeld();
            app.window().resize(kWindowSize);
            // Turns null when the window is deleted, so a window that is destroyed and one that is
            // merely hidden both count as closed.
            const QPointer<DialogWindow> open(&window);
            // raise returns only after the handler has run, but the window closes later, in the
            // events that waitUntil lets through.
            std::raise(test.signal);
            closedItself = waitUntil([&] { return !open || !open->isVisible(); });
            // Else the end would wait for it, and the test with it.
            if (open)
                open->closeWindow();
        });
        // Returns once the program has ended. The 0 is the exit code of an ordinary quit, where a
        // process killed by the signal would have none.
        EXPECT_EQ(app.run(test.open), 0);
        std::signal(test.signal, disposition);

        EXPECT_TRUE(isExpectedWindow);
        EXPECT_TRUE(closedItself);
        // A question that the signal closes counts as declined: the picture is not deleted, and
        // the marked one gets no settings.
        EXPECT_TRUE(std::filesystem::exists(app.path("A.KDW")));
        EXPECT_FALSE(hasSettings("marked.jpg"));
        EXPECT_EQ(storedSetting("configsettings.plist", "ApplicationRunning"), 0);
        EXPECT_EQ(storedSetting("layoutsettings.plist", "WindowSizeWidth"), kWindowSize.width());
        EXPECT_TRUE(wasLockHeld);
        EXPECT_FALSE(isLockHeld());
        std::filesystem::remove(app.path("marked.jpg"));
        // The cases share one width, so a record left by the last case would satisfy the check
        // even if the next end stored nothing. Removing a file that is not there is no error.
        std::filesystem::remove(Platform::settingsFolder() + "/layoutsettings.plist");
    }
}

// A logout or a script may send TERM and HUP again while the program ends, and the end must not be cut short:
// the same moment as the first, while the window closes, and after the event loop on the way to the exit.
TEST_F(Life, FurtherSignalsWaitForTheEndThatTheFirstBegan)
{
    constexpr QSize kWindowSize(1100, 700);
    writeKdw(app.path("A.KDW"));
    // Whoever started the tests may have meant them to be ignored.
    const auto term = std::signal(SIGTERM, SIG_DFL);
    const auto hangUp = std::signal(SIGHUP, SIG_DFL);
    bool hasEndBegun = false;
    bool wasLockHeld = false;
    EXPECT_EQ(app.run([&] {
        app.settle();
        app.window().resize(kWindowSize);
        wasLockHeld = isLockHeld();
        std::raise(SIGTERM);
        // Comes before the event loop has had a chance to act on the first, so the end is asked
        // for twice before it begins.
        std::raise(SIGTERM);
        // From here on the end is under way, and the next two signals arrive in the middle of it.
        hasEndBegun = waitUntil([&] { return !app.window().isVisible(); });
        std::raise(SIGHUP);
        std::raise(SIGTERM);
    }),
              0);
    // The event loop has returned by now. With the default disposition back in force, either
    // signal would kill the test process, so reaching the lines below is itself the check.
    std::raise(SIGTERM);
    std::raise(SIGHUP);
    // Put back only after the last raise, as an ignored signal would make the two above pass
    // without proving anything.
    std::signal(SIGTERM, term);
    std::signal(SIGHUP, hangUp);

    EXPECT_TRUE(hasEndBegun);
    EXPECT_EQ(storedSetting("configsettings.plist", "ApplicationRunning"), 0);
    EXPECT_EQ(storedSetting("layoutsettings.plist", "WindowSizeWidth"), kWindowSize.width());
    EXPECT_TRUE(wasLockHeld);
    EXPECT_FALSE(isLockHeld());
}

TEST_F(Life, TheWindowCannotBeClosedUnderAJob)
{
    app.launch();
    {
        // The job lasts as long as this scope, so the same close() is refused inside it and
        // accepted after it.
        JobScope job(app.context(), ProcessingStatus::Rating, kFolderMonitors);
        job.disableMainWindow();
        // close() returns false when the window turns the request down.
        EXPECT_FALSE(app.window().close());
    }
    EXPECT_TRUE(app.isSettled());
    EXPECT_TRUE(app.window().close());
}

/*
 * Checks how errors and warnings become dialogs in the launched application: which are shown,
 * replaced, queued or merged, and where they open. Most tests call the presenter directly and look
 * at the open dialog through alert(), which is null when there is none. A list that waits is shown
 * once the one before it is answered, so the tests click OK and look again. The last two make
 * calls to the camera library fail instead, and wait for the monitor to report it.
 */
#include "WindowTest.h"

#include "Controller/AppDelegate.h"
#include "Controller/MainWindow/AttentionPresenter.h"
#include "Controller/TitlePainView.h"
#include "Platform/Gui/Text.h"
#include "QDEV.h"

#include <QListWidget>
#include <QPointer>
#include <QScreen>

using Attention = WindowTest;

// A code without a known message opens nothing. The same error again leaves the open dialog alone,
// while one about another file replaces it.
TEST_F(Attention, OneDialogShowsTheLatestKnownCode)
{
    app.launch();
    AttentionPresenter& attention = *app.context().attention;
    attention.setCameraError(0x1234, "unknown");
    EXPECT_EQ(alert(), nullptr);

    attention.setCameraError(QDEV_ERROR_WRITE, "<b>A.KDW");
    // QPointer turns null when its object is destroyed, which tells a dialog that stayed from one
    // that was replaced.
    const QPointer first(alert());
    attention.setCameraError(QDEV_ERROR_WRITE, "<b>A.KDW");
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first->alertTitleText()->text(), Platform::text("ERROR_ALERT_MESSAGE_ERROR_WRITE_MSG"));

    attention.setCameraError(QDEV_ERROR_WRITE, "B.KDW");
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(alert()->alertMessageText()->text(), "B.KDW");
}

TEST_F(Attention, WarningsErrorsAndALateFailureAreShownInTurn)
{
    app.launch();
    // The window is wider than the screen; its middle is not.
    QRect frame = app.window().frameGeometry();
    // A dialog is kept on the screen, so it can be centred on the window only if the window's
    // middle lies well inside the screen.
    frame.moveCenter(app.window().screen()->availableGeometry().center());
    app.window().move(frame.topLeft());
    AttentionPresenter& attention = *app.context().attention;
    // This list is set beforehand and the call below passes an empty one, yet the dialog must show
    // the file named here.
    attention.warningList = {"forced.KDW"};
    attention.showAttentionDialog({}, "warned", true, ErrorStatus::Plain);
    attention.showFailures({"failed"}, {{"full.KDW", QDEV_ERROR_WRITE}, {"odd.KDW", 0x1234}});
    attention.setCameraErrorAfterList(QDEV_ERROR_FILE_READ, "late.KDW");

    // A known code adds its cause to the file name; the unknown 0x1234 leaves the name bare.
    const QStringList failures{"full.KDW: " + Platform::text("FAILURE_CAUSE_WRITE"), "odd.KDW"};
    for (const QStringList& lines : {QStringList{"forced.KDW"}, failures}) {
        ASSERT_NE(alert(), nullptr);
        QStringList shown;
        for (int row = 0; row < alert()->warnListView()->count(); ++row)
            shown.append(alert()->warnListView()->item(row)->text());
        EXPECT_EQ(shown, lines);
        // Placed with its list in, the dialog is centred on the window.
        const QPoint offCentre = alert()->frameGeometry().center() - app.window().frameGeometry().center();
        // Halving odd sizes can put the centres one pixel apart.
        EXPECT_TRUE(std::abs(offCentre.x()) <= 1 && std::abs(offCentre.y()) <= 1)
            << offCentre.x() << ", " << offCentre.y();
        alert()->btnOKErrorAlert()->click();
    }
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->alertMessageText()->text(), "late.KDW");
    // Closing the dialog must count as an answer just as OK does.
    alert()->close();
    EXPECT_TRUE(waitUntil([] { return alert() == nullptr; }));
}

// "first" is on the screen while the others wait. The second "later" list joins the waiting one:
// y.KDW is there already, so just z.KDW is added, and the merged list keeps its place ahead of the
// failures.
TEST_F(Attention, ListsThatComeWhileOneIsOnTheScreenWaitForItAndThoseOfOneMessageBecomeOne)
{
    app.launch();
    AttentionPresenter& attention = *app.context().attention;
    attention.showErrorList("first", {"x.KDW"});
    attention.showErrorList("later", {"y.KDW"});
    const JobFailures failures{{"full.KDW", QDEV_ERROR_WRITE}};
    attention.showFailures({"failed"}, failures);
    attention.showErrorList("later", {"z.KDW", "y.KDW"});

    const QStringList full{"full.KDW: " + Platform::text("FAILURE_CAUSE_WRITE")};
    // The title depends on the failures, so the expected text is looked up with the same key
    // function.
    const QString failed = Platform::text(failureMessageKey({"failed"}, failures));
    for (const auto& [message, lines] :
         {std::pair{QString("first"), QStringList{"x.KDW"}},
          std::pair{QString("later"), QStringList{"y.KDW", "z.KDW"}}, std::pair{failed, full}}) {
        ASSERT_NE(alert(), nullptr);
        EXPECT_EQ(alert()->alertTitleText()->text(), message);
        QStringList shown;
        for (int row = 0; row < alert()->warnListView()->count(); ++row)
            shown.append(alert()->warnListView()->item(row)->text());
        EXPECT_EQ(shown, lines);
        alert()->btnOKErrorAlert()->click();
    }
    EXPECT_TRUE(waitUntil([] { return alert() == nullptr; }));
}

TEST_F(Attention, TheDialogOfAWindowPastAnEdgeOfTheScreenOpensOnTheScreen)
{
    app.launch();
    const QRect screen = app.window().screen()->availableGeometry();
    app.window().resize(app.window().minimumSizeHint());
    const QSize window = app.window().frameSize();

    // Where the dialog fits, it is centred on the window; where not, it meets the edge.
    enum Place { kAtCentre, kAtLeastEdge, kAtFarEdge };
    struct Case {
        const char* edge;
        QPoint windowOrigin;
        Place x;
        Place y;
    };
    // Each origin puts the window's centre on or past one edge. On the left it lies on the edge
    // itself, having moved out by half the width; on the right it is 1/2 - 1/3 = 1/6 of the width
    // beyond. Top and bottom likewise miss by a sixth of the height, so a centred dialog would
    // hang over.
    for (const auto& [edge, windowOrigin, placeX, placeY] : {
             Case{"none", screen.topLeft(), kAtCentre, kAtCentre},
             Case{"left", {screen.x() - window.width() / 2, screen.y()}, kAtLeastEdge, kAtCentre},
             Case{"right", {screen.right() - window.width() / 3, screen.y()}, kAtFarEdge, kAtCentre},
             Case{"top", {screen.x(), screen.y() - window.height() * 2 / 3}, kAtCentre, kAtLeastEdge},
             Case{"bottom", {screen.x(), screen.bottom() - window.height() / 3}, kAtCentre, kAtFarEdge},
         }) {
        app.window().move(windowOrigin);
        app.settle();
        app.context().attention->setCameraError(QDEV_ERROR_WRITE, edge);
        ASSERT_NE(alert(), nullptr);
        const QRect frame = alert()->frameGeometry();
        const QPoint centre = app.window().frameGeometry().center();
        // The start of the dialog on one axis, and how far it lies from where it should.
        const auto miss = [](Place place, int start, int extent, int centre, int least, int span) {
            // On a screen from 0 with a span of 1000, a dialog of 300 belongs at 700 for the far
            // edge, and at 350 for a window centred on 500.
            const int wanted = place == kAtCentre      ? centre - extent / 2
                               : place == kAtLeastEdge ? least
                                                       : least + span - extent;
            return std::abs(start - wanted);
        };
        EXPECT_LE(miss(placeX, frame.x(), frame.width(), centre.x(), screen.x(), screen.width()), 1) << edge;
        EXPECT_LE(miss(placeY, frame.y(), frame.height(), centre.y(), screen.y(), screen.height()), 1)
            << edge;
        // The checks above forgive one pixel; this one does not, so no part may lie off the
        // screen.
        EXPECT_TRUE(screen.contains(frame)) << edge;
        alert()->btnOKErrorAlert()->click();
        // The next round must not find this dialog still open and measure it in place of its own.
        ASSERT_TRUE(waitUntil([] { return alert() == nullptr; }));
    }
}

TEST_F(Attention, AFatalErrorFromTheCameraMonitorEndsTheApplicationOnceAnswered)
{
    app.launch();
    failCall("OpenUSB", QDEV_ERROR_SETTING_FILES_DAMAGED);
    auto& dialog = waitForWindow<ErrorAlertWindowController>();
    // The failure is lifted before the answer: the application must end because of the error
    // already reported, not because the call still fails.
    failCall("OpenUSB", 0);
    EXPECT_FALSE(app.delegate().isTerminated());
    dialog.btnOKErrorAlert()->click();
    EXPECT_TRUE(waitUntil([&] { return app.delegate().isTerminated(); }));
}

TEST_F(Attention, ACameraWhoseBatteriesCannotBeReadIsToldOnceWithTheCause)
{
    writeKdw(app.path("A.KDW"));
    app.launchWithCamera();
    app.click("A.KDW");
    const auto cameraName = [&] { return app.window().titlePainView->getCameraName(); };
    // Taken while the camera answers, to compare with the dialog's text and with the name that
    // returns at the end.
    const std::optional<std::string> name = cameraName();
    ASSERT_TRUE(name);

    recordCalls();
    failCall("CheckBatteryInfo", QDEV_ERROR_COMBINATION);
    auto& dialog = waitForWindow<ErrorAlertWindowController>();
    EXPECT_EQ(dialog.alertTitleText()->text().toStdString(),
              Platform::localizedString("ERROR_ALERT_MESSAGE_CAMERA_NOT_ANSWERING_MSG"));
    EXPECT_EQ(dialog.alertMessageText()->text().toStdString(), *name);
    dialog.btnOKErrorAlert()->click();
    // The monitor goes on trying, without a word.
    const int tried = callCount("CheckBatteryInfo");
    // Three more attempts show that the monitor is still trying. Without this wait the check for
    // no second dialog could pass before there was any chance of one.
    EXPECT_TRUE(waitUntil([&] { return callCount("CheckBatteryInfo") >= tried + 3; }));
    EXPECT_EQ(alert(), nullptr);
    EXPECT_EQ(cameraName(), std::nullopt);

    // Once the batteries can be read the name comes back, again without a dialog.
    failCall("CheckBatteryInfo", 0);
    EXPECT_TRUE(waitUntil([&] { return cameraName() == name; }));
    EXPECT_EQ(alert(), nullptr);
}

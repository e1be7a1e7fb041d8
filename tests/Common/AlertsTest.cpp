/*
 * Plays the user against real alert windows and checks which answer comes back. A modal window
 * blocks inside doModal, so the user's part is registered beforehand with WhenShown and runs while
 * that loop turns; the return value or a delegate's record is compared afterwards. The error alert
 * is also shown without a loop of its own, and then its owner hears of the close through the
 * delegate. Tests that set hooks on the shared AppShell must clear them, since the shell outlives
 * the test.
 */
#include "Common/Alerts/ConfirmAlertWindowController.h"
#include "Common/Alerts/ErrorAlertWindowController.h"
#include "Common/Alerts/ImageDeleteKDWConfirmWindowController.h"
#include "Common/Alerts/QLNAlertWindowController.h"
#include "Common/Alerts/QLNConfirmWindowController.h"
#include "Common/AppShell.h"
#include "Common/DialogWindow.h"
#include "Platform/Gui/Theme.h"
#include "support/Widgets.h"

#include <QCheckBox>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <gmock/gmock.h>

using namespace Testing;
using testing::ElementsAre;

namespace {

using Confirm = QLNConfirmWindowController;
using DeleteQuestion = ImageDeleteKDWConfirmWindowController;

void press(QWidget& window, Qt::Key key)
{
    // The key goes to the child that holds the window's focus, so a test that sets no focus also
    // checks which button the window chose.
    QTest::keyClick(window.focusWidget(), key);
}

ModalResult answerOf(const std::function<void(Confirm&)>& user)
{
    // This must exist before doModal starts, because nothing after that call runs until the window
    // has been answered.
    const WhenShown<Confirm> answer(user);
    return Confirm().doModal();
}

struct DeleteOwner : ImageDeleteKDWConfirmWindowControllerDelegate {
    void delegateImageDeleteSetApplyContinueFlag(DeleteQuestion*, std::uint64_t flags) override
    {
        // Answers are appended, so a test sees a second or a missing report as well as a wrong
        // one.
        answers.push_back(flags);
    }

    void ask(const std::function<void(DeleteQuestion&)>& user)
    {
        const WhenShown<DeleteQuestion> answer(user);
        DeleteQuestion question;
        question.setDelegate(this);
        // The name holds markup and a format placeholder, so a message that interpreted either
        // would no longer contain it as written.
        question.setConfirmFileName("<b>%d.KDW");
        question.doModal();
    }

    std::vector<std::uint64_t> answers;
};

struct AlertOwner : AlertWindowControllerDelegate {
    void delegateAlertWindowControllerClose(BaseAlertWindowController*, std::int64_t status) override
    {
        answeredStatus = status;
        // This destroys the alert inside its own callback, so the alert must not touch its members
        // once the delegate returns.
        alert.reset();
    }

    std::unique_ptr<ErrorAlertWindowController> alert = std::make_unique<ErrorAlertWindowController>();
    // Starts at a value other than the 4 that the test sets, so finding 4 proves that the callback
    // came.
    std::int64_t answeredStatus = 0;
};

} // namespace

TEST(Alerts, OnlyADeliberateOKConfirms)
{
    // Return presses the focused button, which is Cancel until the user moves the focus. The
    // window's own close gives Closed, so a caller can tell it from Cancel.
    EXPECT_EQ(answerOf([](Confirm& window) { press(window, Qt::Key_Return); }), ModalResult::Cancel);
    EXPECT_EQ(answerOf([](Confirm& window) { press(window, Qt::Key_Escape); }), ModalResult::Cancel);
    EXPECT_EQ(answerOf([](Confirm& window) { window.close(); }), ModalResult::Closed);
    EXPECT_EQ(answerOf([](Confirm& window) {
                  window.btnOKConfirm()->setFocus();
                  press(window, Qt::Key_Enter);
              }),
              ModalResult::OK);
}

TEST(Alerts, KeysStillHeldFromTheWindowBeforeAnswerNothing)
{
    Confirm window;
    window.showWindow();
    for (const int key : {Qt::Key_Return, Qt::Key_Escape}) {
        // The last argument marks the press as an auto-repeat, as sent by a key that went down
        // before this window opened.
        QKeyEvent repeat(QEvent::KeyPress, key, {}, {}, true);
        // This release has no fresh press before it in this window, so it must not count as an
        // answer either.
        QKeyEvent release(QEvent::KeyRelease, key, {});
        QApplication::sendEvent(&window, &repeat);
        QApplication::sendEvent(&window, &release);
    }
    // A fresh press alone leaves the window open; the answer comes with the release that follows
    // it.
    QTest::keyPress(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    QTest::keyRelease(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

TEST(Alerts, TheOwnerFillsInTheAlertAndMayLeaveOnlyOK)
{
    struct Owner : QLNAlertWindowControllerDelegate {
        void didInitalized_AlertWindowController(QLNAlertWindowController* alert) override
        {
            // The text has no spaces, so it must break inside the word. If a letter were 10 pixels
            // wide, 3000 pixels in lines of under 500 would need more than six lines, which passes
            // the height check below.
            alert->alertMessageText()->setText(QString(300, 'W'));
            // With Cancel hidden, the same Return that cancels an untouched question has to reach
            // OK.
            alert->btnCancelConfirm()->hide();
        }
        void setWindowPos_AlertWindowController(QLNAlertWindowController*) override { ++placements; }
        int placements = 0;
    } owner;
    const WhenShown<QLNAlertWindowController> answer([](QLNAlertWindowController& alert) {
        EXPECT_LT(alert.width(), 500);
        EXPECT_GT(alert.alertMessageText()->height(), 5 * alert.fontMetrics().height());
        press(alert, Qt::Key_Return);
    });

    EXPECT_EQ(QLNAlertWindowController(&owner).doModal(), ModalResult::OK);
    EXPECT_EQ(owner.placements, 1);
}

TEST(Alerts, ClosingTheErrorAlertAnswersItAndEndsNoOtherLoop)
{
    AlertOwner owner;
    owner.alert->setDelegate(&owner);
    owner.alert->setErrorStatus(4);
    // With warnings set, the list takes the place of the message text, as the visibility checks
    // below require.
    owner.alert->setWarningList({"a.KDW", "b.KDW"});
    owner.alert->showWindow();
    EXPECT_EQ(owner.alert->warnListView()->count(), 2);
    EXPECT_TRUE(owner.alert->warnListView()->isVisible());
    EXPECT_FALSE(owner.alert->alertMessageText()->isVisible());

    // The error alert is closed while the question's modal loop runs. Had that close ended the
    // loop, the question would be gone before its OK was clicked and the result would differ.
    const ModalResult result = answerOf([&](Confirm& window) {
        owner.alert->close();
        // The owner drops its pointer in the callback, so an empty pointer means that the close
        // has been reported. The wait allows for a report that comes later than close().
        EXPECT_TRUE(waitUntil([&] { return !owner.alert; }));
        EXPECT_TRUE(window.isVisible());
        window.btnOKConfirm()->click();
    });
    EXPECT_EQ(result, ModalResult::OK);
    EXPECT_EQ(owner.answeredStatus, 4);
}

// What waits for the screen to be free of dialogs hears when one leaves it, whether it is hidden or destroyed
// while it is on the screen.
TEST(Alerts, ADialogThatLeavesTheScreenSaysSo)
{
    int departures = 0;
    AppShell::Hooks hooks;
    hooks.dialogDidClose = [&] { ++departures; };
    AppShell::shared().setHooks(hooks);
    {
        ErrorAlertWindowController hidden;
        hidden.showWindow();
        EXPECT_TRUE(DialogWindow::isAnyOpen());
        hidden.closeWindow();
        EXPECT_FALSE(DialogWindow::isAnyOpen());
        EXPECT_EQ(departures, 1);
    }
    // Destroying a dialog that was already hidden must not count as a second departure.
    EXPECT_EQ(departures, 1);

    auto destroyed = std::make_unique<ErrorAlertWindowController>();
    destroyed->showWindow();
    destroyed.reset();
    EXPECT_FALSE(DialogWindow::isAnyOpen());
    EXPECT_EQ(departures, 2);
    // The hook refers to a local counter, so it must be gone from the shared shell before this
    // test returns.
    AppShell::shared().setHooks({});
}

// A list of one file takes the room of its line, and a long one scrolls in a list of a bounded height.
TEST(Alerts, TheErrorAlertsListIsAsTallAsItsLinesUpToABound)
{
    const auto listOf = [](int count) {
        QStringList lines;
        for (int index = 0; index < count; ++index)
            lines.append(
                QString("/a/folder/of/pictures/%1.KDW: there is no such file. It may have been moved or "
                        "deleted, or its drive is not connected.")
                    .arg(index));
        // The alert is handed back already shown, because the heights and scroll bars are measured
        // on a laid-out window. The caller must keep it alive while it uses the list inside.
        auto alert = std::make_unique<ErrorAlertWindowController>();
        alert->setWarningList(lines);
        alert->showWindow();
        return alert;
    };
    const auto one = listOf(1);
    const QListWidget& oneList = *one->warnListView();
    EXPECT_FALSE(oneList.verticalScrollBar()->isVisible());
    EXPECT_LE(oneList.height(), 4 * oneList.visualItemRect(oneList.item(0)).height());
    // The viewport reaches at least to the bottom of the row, so the single entry is seen whole
    // without scrolling.
    EXPECT_GE(oneList.viewport()->height(), oneList.visualItemRect(oneList.item(0)).bottom());

    const auto many = listOf(30);
    EXPECT_GT(many->warnListView()->height(), 3 * oneList.height());
    EXPECT_TRUE(waitUntil([&] { return many->warnListView()->verticalScrollBar()->isVisible(); }));
    EXPECT_LT(many->height(), many->screen()->availableGeometry().height());
}

TEST(Alerts, TheDeleteQuestionSkipsUnlessToldOtherwise)
{
    DeleteOwner owner;
    owner.ask([](DeleteQuestion& question) {
        EXPECT_TRUE(question.textMessage()->text().contains("<b>%d.KDW"));
        press(question, Qt::Key_Return);
    });
    owner.ask([](DeleteQuestion& question) {
        question.chkContinue()->click();
        question.btnDelete()->setFocus();
        press(question, Qt::Key_Return);
    });
    // Return on the untouched question gives 2. Ticking the box and pressing Delete gives 0x10001;
    // the 0x10000 part returns below in the other answer given with the box ticked.
    EXPECT_THAT(owner.answers, ElementsAre(2, 0x10001));
}

TEST(Alerts, CancellingTheDeleteQuestionAsksWhetherToStop)
{
    DeleteOwner owner;
    owner.ask([&](DeleteQuestion& question) {
        press(question, Qt::Key_Escape);
        // Closing the second window without its OK takes the cancellation back: the question stays
        // up and its owner has heard nothing yet.
        waitForWindow<ConfirmAlertWindowController>().close();
        EXPECT_TRUE(waitUntil([] { return !visibleWindow<ConfirmAlertWindowController>(); }));
        EXPECT_TRUE(question.isVisible());
        EXPECT_TRUE(owner.answers.empty());

        question.chkContinue()->click();
        // Closing the question's window leads to the same second window as Escape, and this time
        // OK there ends it.
        question.close();
        QTest::mouseClick(waitForWindow<ConfirmAlertWindowController>().btnOKConfirm(), Qt::LeftButton);
    });
    // One entry for two attempts: the withdrawn one left no trace. 0x80010000 is 0x80000000
    // together with the ticked box's 0x10000.
    EXPECT_THAT(owner.answers, ElementsAre(0x80010000));
}

TEST(Alerts, TheButtonThatReturnWouldPressIsMarked)
{
    Confirm window;
    window.showWindow();
    // The mark follows the focus, which may arrive some time after the window is shown, so the
    // pixels are read only once Cancel has it.
    ASSERT_TRUE(waitUntil([&] { return window.btnCancelConfirm()->hasFocus(); }));
    const auto edgeOf = [](QPushButton* button) {
        // The middle of the top row lies on the button's edge, away from its corners and its
        // label.
        return button->grab().toImage().pixelColor(button->width() / 2, 0);
    };
    EXPECT_EQ(edgeOf(window.btnCancelConfirm()), Platform::Colors::kAccent);
    EXPECT_NE(edgeOf(window.btnOKConfirm()), Platform::Colors::kAccent);
}

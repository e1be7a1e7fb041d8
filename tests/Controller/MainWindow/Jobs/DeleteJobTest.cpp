/*
 * Deletes selected pictures through the menu and compares what is left on the disk and in the
 * strip. A deletion passes through one general confirmation and then a question for RAW files,
 * which can be answered for one file or for the rest. The tests register WhenShown handlers that
 * answer these dialogs, and must do so before the command is chosen. Where the moment matters, a
 * CallLatch holds DeleteImage, so that a failure or a stop question falls on a known file. The
 * table of cases covers the answers; the single tests cover failures, interruptions and commands
 * that overlap.
 */
#include "JobTest.h"

#include "Common/Alerts/ImageDeleteKDWConfirmWindowController.h"
#include "Controller/AppDelegate.h"
#include "Controller/MainWindowInterface.h"
#include "Controller/Progress/ImageDeleteProgressWindowController.h"

#include <sstream>

using RawQuestion = ImageDeleteKDWConfirmWindowController;

class Deletion : public JobTest {
protected:
    // E.jpg is never selected.
    void SetUp() override
    {
        writeThreeRawFiles();
        writeJpeg(app.path("D.jpg"), {.shotNumber = 4});
        writeJpeg(app.path("E.jpg"), {.shotNumber = 5});
        app.launch();
    }

    // The steps are buttons, "close" for the close box, and "stop" or "go-on" for the stop question.
    static void answer(QWidget& window, const std::string& steps)
    {
        // Words are taken in order, so "btnCancel go-on btnDelete" presses Cancel, declines the
        // stop question that follows and then deletes. The stop question is a window of its own,
        // which is waited for; the other steps act on the window passed in.
        std::istringstream words(steps);
        for (std::string step; words >> step;) {
            if (step == "close")
                window.close();
            else if (step == "stop" || step == "go-on")
                answerStopQuestion(step == "stop" ? "btnOKConfirm" : "btnCancelConfirm");
            else
                push(window, step.c_str());
        }
    }

    void confirmDelete()
    {
        // The handler ends with this method, so the confirmation has to appear and be answered
        // before choose returns.
        const WhenShown<QLNAlertWindowController> confirmation(
            [](auto& alert) { push(alert, "btnOKConfirm"); });
        app.choose("MENU_IMAGE_DELETE");
    }

    // The names must be given in sorted order and include the files that were never selected. The
    // disk is compared at once after settling, while the strip is given time to follow.
    void expectLeft(const Names& names)
    {
        app.settle();
        EXPECT_EQ(picturesIn(app.folder()), names);
        EXPECT_TRUE(waitUntil([&] { return app.strip() == names; }));
    }
};

// The name becomes part of the test's name. Each entry of rawAnswers holds the steps for one RAW
// question, in the order asked, and left is what remains on the disk and in the strip.
struct DeleteCase {
    const char* name;
    const char* confirmation;
    Names rawAnswers;
    Names left;
};

class DeletionAnswers : public Deletion, public testing::WithParamInterface<DeleteCase> {};

TEST_P(DeletionAnswers, RemoveOnlyWhatWasConsentedTo)
{
    const DeleteCase& row = GetParam();
    app.select({"A.KDW", "B.KDW", "C.KDW", "D.jpg"});
    const WhenShown<QLNAlertWindowController> confirmation(
        [&](auto& alert) { answer(alert, row.confirmation); });
    std::size_t asked = 0;
    const WhenShown<RawQuestion> questions(
        [&](auto& question) {
            // A question beyond the expected ones is skipped but still counted, so the comparison
            // of asked with the number of answers fails rather than the access to the list.
            answer(question, asked < row.rawAnswers.size() ? row.rawAnswers[asked] : "btnSkip");
            ++asked;
        },
        4);
    app.choose("MENU_IMAGE_DELETE");
    expectLeft(row.left);
    EXPECT_EQ(asked, row.rawAnswers.size());
    expectWindowGivenBack();
}

// These two lists must stay above kDeleteCases: objects in one source file are initialized from
// top to bottom, and the rows copy them.
const Names kEverything = {"A.KDW", "B.KDW", "C.KDW", "D.jpg", "E.jpg"};
const Names kAllButTheFirst = {"B.KDW", "C.KDW", "D.jpg", "E.jpg"};

// A ticked chkContinue makes one answer serve all three RAW files. D.jpg is deleted without a
// question of its own, even when every RAW file is skipped. A confirmed stop keeps D.jpg too,
// because it comes after the file in question, but A.KDW is already gone by then.
const DeleteCase kDeleteCases[] = {
    {"Closed", "close", {}, kEverything},
    {"Cancelled", "btnCancelConfirm", {}, kEverything},
    {"SkipAll", "btnOKConfirm", {"chkContinue btnSkip"}, {"A.KDW", "B.KDW", "C.KDW", "E.jpg"}},
    {"DeleteAll", "btnOKConfirm", {"chkContinue btnDelete"}, {"E.jpg"}},
    {"OneByOne", "btnOKConfirm", {"btnDelete", "btnSkip", "btnCancel go-on btnDelete"}, {"B.KDW", "E.jpg"}},
    {"SecondCancelled", "btnOKConfirm", {"btnDelete", "chkContinue btnCancel stop"}, kAllButTheFirst},
    {"SecondClosed", "btnOKConfirm", {"btnDelete", "close stop"}, kAllButTheFirst},
};

INSTANTIATE_TEST_SUITE_P(Jobs, DeletionAnswers, testing::ValuesIn(kDeleteCases),
                         [](const auto& row) { return row.param.name; });

TEST_F(Deletion, AQuestionThatEndsWithoutAnAnswerDoesNotRepeatTheLastOne)
{
    app.select({"A.KDW", "B.KDW", "D.jpg"});
    bool isFirst = true;
    const WhenShown<RawQuestion> questions(
        [&](auto& question) {
            // The first question is answered with Delete and the second closes without any answer.
            // Were the last answer used again, B.KDW would go; instead the run ends, and D.jpg
            // stays as well.
            std::exchange(isFirst, false) ? push(question, "btnDelete") : question.closeWindow();
        },
        2);
    confirmDelete();
    expectLeft(kAllButTheFirst);
}

TEST_F(Deletion, FilesOpenedDuringTheQuestionWaitAndAreNotDeleted)
{
    app.click("D.jpg");
    const WhenShown<QLNAlertWindowController> confirmation([&](auto& alert) {
        // The request arrives while the confirmation for D.jpg is open. If it changed the
        // selection at once, the consent given for D.jpg would fall on E.jpg.
        app.delegate().mainWindowController()->openFiles({app.path("E.jpg")});
        flushMainQueue();
        EXPECT_THAT(app.selection(), ElementsAre("D.jpg"));
        push(alert, "btnOKConfirm");
    });
    app.choose("MENU_IMAGE_DELETE");
    expectLeft({"A.KDW", "B.KDW", "C.KDW", "E.jpg"});
    EXPECT_TRUE(waitUntil([&] { return app.shown() == "E.jpg"; }));
}

TEST_F(Deletion, ARefusedCommandLeavesNoTargetBehindForTheNext)
{
    app.click("E.jpg");
    withPreviewMenu([](auto& items) {
        // With the status at Rendering the menu's Delete is refused, though it was triggered for
        // E.jpg. If that target were remembered, the next deletion would take E.jpg instead of
        // D.jpg.
        AppShell::shared().setProcessingStatus(ProcessingStatus::Rendering);
        items.at(PreviewMenuTag::Delete)->trigger();
        AppShell::shared().setProcessingStatus(ProcessingStatus::Idle);
    });
    app.click("D.jpg");
    confirmDelete();
    expectLeft({"A.KDW", "B.KDW", "C.KDW", "E.jpg"});
    EXPECT_TRUE(waitUntil([&] { return app.shown().empty(); }));
}

TEST_F(Deletion, AFailureIsListedAndTheRunGoesOn)
{
    app.select({"D.jpg", "E.jpg"});
    {
        CallLatch latch("DeleteImage");
        confirmDelete();
        reach(latch);
        // D.jpg fails and E.jpg is held in its own call; the end of the block lets E.jpg be
        // deleted.
        step(latch, "DeleteImage", QDEV_ERROR_FILE_DELETE);
    }
    expectLeft({"A.KDW", "B.KDW", "C.KDW", "D.jpg"});
    expectList("IMAGE_DELETE_ERROR_1", {failed("D.jpg", "FAILURE_CAUSE_FOLDER_LOCKED")});

    // Several failures are told under a heading that speaks of files.
    failCall("DeleteImage", QDEV_ERROR_FILE_DELETE);
    app.select({"C.KDW", "D.jpg"});
    // C.KDW brings up the RAW question, which the run for the two JPEG files did not need.
    const WhenShown<RawQuestion> question([](auto& window) { answer(window, "btnDelete"); });
    confirmDelete();
    expectLeft({"A.KDW", "B.KDW", "C.KDW", "D.jpg"});
    failCall("DeleteImage", QDEV_OK);
    expectList("IMAGE_DELETE_ERROR", {failed("C.KDW", "FAILURE_CAUSE_FOLDER_LOCKED"),
                                      failed("D.jpg", "FAILURE_CAUSE_FOLDER_LOCKED")});

    // A picture that went while its sidecar stayed is not told as a file that could not be deleted.
    failCall("DeleteImage", QDEV_ERROR_SIDECAR_STAYED);
    app.select({"D.jpg"});
    confirmDelete();
    // A call made to fail removes nothing, so D.jpg is still on the disk here although the code
    // speaks only of the sidecar.
    expectLeft({"A.KDW", "B.KDW", "C.KDW", "D.jpg"});
    failCall("DeleteImage", QDEV_OK);
    expectList("IMAGE_DELETE_ERROR_SIDECAR_1", {failed("D.jpg", "FAILURE_CAUSE_SIDECAR_STAYED")});
    expectWindowGivenBack();
}

TEST_F(Deletion, AStopQuestionClosesWithTheLastFile)
{
    app.select({"D.jpg", "E.jpg"});
    {
        CallLatch latch("DeleteImage");
        confirmDelete();
        reach(latch);
        // D.jpg is gone and E.jpg is held as the last file, so the question opened next has no
        // file left to stop.
        step(latch, "DeleteImage");
        push(waitForWindow<ImageDeleteProgressWindowController>(), "btnCancelProgress");
        waitForWindow<ConfirmAlertWindowController>();
    }
    EXPECT_TRUE(waitUntil([] { return QApplication::activeModalWidget() == nullptr; }));
    expectLeft({"A.KDW", "B.KDW", "C.KDW"});
    expectWindowGivenBack();
}

TEST_F(Deletion, TheApplicationCanEndDuringAQuestionWithoutDeleting)
{
    app.select({"A.KDW", "D.jpg"});
    // The handler gives no answer, so the question has to end through the termination itself.
    // Neither the RAW file nor D.jpg, which needs only the first consent, may be deleted.
    const WhenShown<RawQuestion> question([&](auto&) { app.delegate().willTerminate(); });
    confirmDelete();
    ASSERT_TRUE(waitUntil([&] { return app.delegate().isTerminated(); }));
    EXPECT_EQ(picturesIn(app.folder()), kEverything);
}

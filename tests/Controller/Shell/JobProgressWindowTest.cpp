/*
 * Drives the conversion, copy and deletion windows through clicks and reports, and checks which
 * callbacks reach their owner and which words they show. goOnThenStop plays one script on
 * whichever window it is given, while the test names the callbacks that belong to that window. The
 * owner is a strict mock, so expectations have to be set before the window is used, and a callback
 * of another job fails the test. Stop callbacks arrive on a background thread, so pending tasks
 * are drained before the mock is verified.
 */
#include "Common/Alerts/ConfirmAlertWindowController.h"
#include "Common/CustomProgressIndicator.h"
#include "Controller/Progress/CopyProgressStatusWindowController.h"
#include "Controller/Progress/ImageDeleteProgressWindowController.h"
#include "Controller/Progress/ProgressStatusWindowConroller.h"
#include "Platform/Dispatch.h"
#include "Platform/Gui/Text.h"
#include "support/Widgets.h"

#include <QPushButton>

#include <gmock/gmock.h>

using namespace Testing;
using StopQuestion = ConfirmAlertWindowController;

namespace {

// One delegate serves all three windows. Each job has its own start, confirm, continue and stop
// callbacks, which is how a mix-up between the jobs shows.
struct Owner : AlertWindowControllerDelegate {
    MOCK_METHOD(void, delegateProgressStatusStartConvertImage, (), (override));
    MOCK_METHOD(void, delegateAlertWindowControllerConfirmStopConvert, (), (override));
    MOCK_METHOD(void, delegateAlertWindowControllerContinueConvert, (), (override));
    MOCK_METHOD(void, delegateAlertWindowControllerStopConvert, (), (override));
    MOCK_METHOD(void, delegateProgressStatusStartSaveCopyImage, (), (override));
    MOCK_METHOD(void, delegateAlertWindowControllerConfirmStopCopyImage, (), (override));
    MOCK_METHOD(void, delegateAlertWindowControllerContinueCopyImage, (), (override));
    MOCK_METHOD(void, delegateAlertWindowControllerStopCopyImage, (), (override));
    MOCK_METHOD(void, delegateProgressStatusStartDeleteImage, (), (override));
    MOCK_METHOD(void, delegateAlertWindowControllerConfirmStopDeleteImage, (), (override));
    MOCK_METHOD(void, delegateAlertWindowControllerContinueDeleteImage, (), (override));
    MOCK_METHOD(void, delegateAlertWindowControllerStopDeleteImage, (), (override));
    MOCK_METHOD(void, delegateAlertWindowControllerSetPreviewMode, (int), (override));

    // A plain override, so the strict mock does not count its calls. When it answers true, Cancel
    // asks no question.
    bool delegateAlertWindowControllerConfirmConvertCancel() override { return hasFinished; }
    bool hasFinished = false;
};

struct JobProgress : testing::Test {
    // The user cancels and goes on, closes the window and stops, and presses Cancel once more.
    void goOnThenStop(JobProgressWindow& window, const char* jobTitleKey)
    {
        window.setDelegate(&owner);
        window.showWindow();
        QApplication::processEvents();
        window.btnCancelProgress()->click();
        // The question bears the job's name, as its window does, and keeps its two buttons.
        StopQuestion& question = waitForWindow<StopQuestion>();
        EXPECT_EQ(question.windowTitle(), Platform::text(jobTitleKey));
        EXPECT_EQ(window.windowTitle(), Platform::text(jobTitleKey));
        EXPECT_EQ(question.btnCancelConfirm()->text(), Platform::text("BUTTON_CANCEL"));
        EXPECT_EQ(question.btnOKConfirm()->text(), Platform::text("BUTTON_OK"));
        // Cancel on the question means that the job goes on, which is the one continue callback
        // that the tests expect.
        question.btnCancelConfirm()->click();
        // Closing the window asks the same question as its Cancel button. This is the second of
        // the two confirm callbacks, and the window itself stays visible.
        window.close();
        waitForWindow<StopQuestion>().btnOKConfirm()->click();
        // Once the user has chosen to stop, another Cancel has no effect: a further question would
        // bring a third confirm callback, and the tests allow two.
        window.btnCancelProgress()->click();
        // The stop callback runs in the background, so it has to be over before the mock is
        // verified.
        Platform::drainBackgroundTasks();
        EXPECT_FALSE(visibleWindow<StopQuestion>());
        EXPECT_TRUE(window.isVisible());
        // Verifying here ties a missing callback to the window that has just run, and clearing
        // leaves the owner ready for the expectations of the next one.
        testing::Mock::VerifyAndClearExpectations(&owner);
    }

    testing::StrictMock<Owner> owner;
};

} // namespace

TEST_F(JobProgress, EachWindowPausesResumesAndStopsItsOwnJob)
{
    // The check sits inside the callback because only there is the calling thread the one in
    // question.
    const auto offTheMainThread = [] { EXPECT_FALSE(Platform::isMainThread()); };

    EXPECT_CALL(owner, delegateProgressStatusStartConvertImage);
    EXPECT_CALL(owner, delegateAlertWindowControllerConfirmStopConvert).Times(2);
    EXPECT_CALL(owner, delegateAlertWindowControllerContinueConvert);
    EXPECT_CALL(owner, delegateAlertWindowControllerStopConvert).WillOnce(offTheMainThread);
    ProgressStatusWindowConroller conversion;
    goOnThenStop(conversion, "MENU_CONVERSION");
    // The conversion window disables its Cancel button after a stop, while the copy window below
    // leaves it enabled. click() does nothing on a disabled button, so only an enabled one puts
    // the handler to the test with that last Cancel.
    EXPECT_FALSE(conversion.btnCancelProgress()->isEnabled());

    EXPECT_CALL(owner, delegateProgressStatusStartSaveCopyImage);
    EXPECT_CALL(owner, delegateAlertWindowControllerConfirmStopCopyImage).Times(2);
    EXPECT_CALL(owner, delegateAlertWindowControllerContinueCopyImage);
    EXPECT_CALL(owner, delegateAlertWindowControllerStopCopyImage).WillOnce(offTheMainThread);
    CopyProgressStatusWindowController copy;
    goOnThenStop(copy, "TITLE_IMAGE_COPY");
    EXPECT_TRUE(copy.btnCancelProgress()->isEnabled());

    EXPECT_CALL(owner, delegateProgressStatusStartDeleteImage);
    EXPECT_CALL(owner, delegateAlertWindowControllerConfirmStopDeleteImage).Times(2);
    EXPECT_CALL(owner, delegateAlertWindowControllerContinueDeleteImage);
    EXPECT_CALL(owner, delegateAlertWindowControllerStopDeleteImage).WillOnce(offTheMainThread);
    ImageDeleteProgressWindowController deletion;
    goOnThenStop(deletion, "TITLE_IMAGE_DELETE");
}

TEST_F(JobProgress, AJobThatEndsAtOnceEndsTheLoopAndTakesTheQuestionAlong)
{
    // Held by pointer so that the callback below can destroy the window before doModal has
    // returned.
    auto window = std::make_unique<ImageDeleteProgressWindowController>();
    window->setDelegate(&owner);
    EXPECT_CALL(owner, delegateAlertWindowControllerConfirmStopDeleteImage);
    EXPECT_CALL(owner, delegateProgressStatusStartDeleteImage).WillOnce([&] {
        window->btnCancelProgress()->click();
        EXPECT_TRUE(visibleWindow<StopQuestion>());
        // From here on doModal has no window left to work with: its loop has to end by itself, and
        // the open question has to vanish with the window.
        window.reset();
    });
    window->doModal();
    EXPECT_FALSE(visibleWindow<StopQuestion>());
}

TEST_F(JobProgress, TheConversionWindowShowsWhatTheJobReports)
{
    ProgressStatusWindowConroller window;
    window.setDelegate(&owner);
    window.initProgressStatus(12, 0, 5, 0);
    EXPECT_TRUE(child<QAbstractButton>(window, "radioMiddleSpeed").isChecked());
    EXPECT_TRUE(window.textErrorCount()->isHidden());

    // The reports come from a background task, as those of a job would, so the window has to bring
    // them to its widgets itself.
    Platform::postToBackground([&] {
        window.setProgressStatus("a.KDW");
        // A file name that looks like a format directive has to appear unchanged. It is also the
        // second report, which is why the title reads "2 of 12" and the indicator stands at 2.
        window.setProgressStatus("%d.KDW");
        window.updateErrorCount(1);
    });
    ASSERT_TRUE(waitUntil([&] { return !window.textErrorCount()->isHidden(); }));
    // The task refers to variables of this test, so it has to be over before they go out of scope.
    Platform::drainBackgroundTasks();
    EXPECT_EQ(window.alertTitleText()->text(), "Converting image 2 of 12");
    EXPECT_EQ(window.alertMessageText()->text(), "File: %d.KDW");
    EXPECT_EQ(window.textErrorCount()->text(), "1 file failed");
    EXPECT_EQ(window.progressIndicator()->doubleValue(), 2);

    // Fractions are cut, not rounded: 59.9 gives "59 seconds". From 60 on both parts are shown,
    // even a zero, and each has its own singular: 61 gives "1 minute 1 second" and 120 gives "2
    // minutes 0 seconds".
    const std::pair<double, const char*> times[] = {
        {1, "1 second"},           {59.9, "59 seconds"},         {60, "1 minute 0 seconds"},
        {61, "1 minute 1 second"}, {120, "2 minutes 0 seconds"}, {121, "2 minutes 1 second"},
    };
    for (const auto& [seconds, words] : times) {
        window.setProgressRemainingTime(seconds);
        EXPECT_EQ(window.textRemainingTime()->text().toStdString(), std::string("About ") + words + " left");
    }

    EXPECT_CALL(owner, delegateAlertWindowControllerSetPreviewMode(2));
    child<QAbstractButton>(window, "radioHighSpeed").click();
    // The owner now answers that the job is over, so Cancel may neither ask nor send a confirm
    // callback, for which no expectation is set.
    owner.hasFinished = true;
    window.btnCancelProgress()->click();
    EXPECT_FALSE(visibleWindow<StopQuestion>());
}

TEST_F(JobProgress, TheCopyWindowsFailureLineAppearsWithTheFirstReportAndStays)
{
    CopyProgressStatusWindowController window;
    // The path is shown as a trail without its leading slash, "shoots > May". With a total of 1
    // the title carries no count.
    window.initProgressStatus(1, 0, "/shoots/May", 2);
    window.setProgressStatus("a.KDW");
    EXPECT_EQ(window.alertTitleText()->text(), "Saving a copy");
    EXPECT_EQ(window.textSaveFolderPath()->text(), "shoots > May");
    EXPECT_TRUE(window.textErrorCount()->isHidden());

    window.updateErrorCount(2);
    EXPECT_EQ(window.textErrorCount()->text(), "2 files failed");
    // A later report of 0 does not hide the line again.
    window.updateErrorCount(0);
    EXPECT_FALSE(window.textErrorCount()->isHidden());
}

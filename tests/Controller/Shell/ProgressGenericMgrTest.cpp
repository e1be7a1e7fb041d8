/*
 * Runs a batch job of three files in the background and steers it from the test thread. The job
 * stops at a semaphore in each file, so a test decides how far it gets while the progress window
 * or the question about cancelling is open. The counter and the flag tell the test where the job
 * stands, and they are atomic because both threads use them.
 */
#include "Controller/Progress/ProgressGenericMgr.h"

#include "Common/Alerts/QLNAlertWindowController.h"
#include "Controller/Progress/ProgressGenericWindowController.h"
#include "Platform/Gui/Text.h"
#include "ShellFixture.h"

#include <semaphore>

using namespace Testing;
using Question = QLNAlertWindowController;
using Window = ProgressGenericWindowController;

namespace {

class BatchJob : public ShellFixture {
protected:
    static constexpr int kFiles = 3;

    // Each file takes one of `permits`, and every file after the first has failed.
    std::shared_ptr<ProgressGenericMgr> makeRunner()
    {
        const ProgressGenericMgr::Param param{{"a", "b", "c"}, {.TotlaNumMulti = "STATUS_IMAGE_COPY"}};
        return std::make_shared<ProgressGenericMgr>(param, [this](ProgressGenericMgr& runner) {
            // Cancelling is checked between files only, so a file that has begun is carried
            // through.
            for (int index = 0; index < kFiles && !runner.checkCancelConfirm(); ++index) {
                runner.updateProgressStatus(index, runner.userParam().fileIDList[index], index);
                // Counted after the status update and before the wait, so begun == 1 means that
                // the first file has reported and is about to wait for its permit.
                ++begun;
                permits.acquire();
            }
            runner.finishProgress();
            hasEnded = true;
        });
    }

    Window& startWithWindow()
    {
        const auto runner = makeRunner();
        runner->showProgress();
        runner->setProgressWindowTitle(Platform::text("MESSAGE_PROGRESS_TITLE_RATING"));
        runner->execute();
        EXPECT_TRUE(waitUntil([&] { return begun == 1; }));
        return waitForWindow<Window>();
    }

    void cancel(Window& progress, const std::function<void(Question&)>& user)
    {
        const WhenShown<Question> question(user);
        progress.btnCancelProgress()->click();
        EXPECT_EQ(question.count(), 1);
    }

    // The job uses the semaphore and counters of this fixture, so it has to be over before they
    // are destroyed.
    void TearDown() override { Platform::drainBackgroundTasks(); }

    std::counting_semaphore<> permits{0};
    std::atomic<int> begun = 0;
    std::atomic<bool> hasEnded = false;
};

} // namespace

TEST_F(BatchJob, WithoutAWindowItRunsToItsEnd)
{
    permits.release(kFiles);
    makeRunner()->execute();
    ASSERT_TRUE(waitUntil([&] { return hasEnded.load(); }));
    EXPECT_EQ(begun, kFiles);
}

TEST_F(BatchJob, GoesOnOrStopsAsTheUserAnswers)
{
    Window& progress = startWithWindow();
    // The job reports from its own thread; the text changes once the main queue has run.
    flushMainQueue();
    EXPECT_EQ(progress.ItemsCountText()->text(), "Saving copy 1 of 3");
    EXPECT_FALSE(progress.exclusionsText()->isVisible());

    cancel(progress, [&](Question& question) {
        // Named after the job, as its window is, with the buttons to go on and to stop.
        EXPECT_EQ(question.windowTitle(), Platform::text("MESSAGE_PROGRESS_TITLE_RATING"));
        EXPECT_EQ(question.btnCancelConfirm()->text(), Platform::text("BUTTON_CANCEL"));
        EXPECT_EQ(question.btnOKConfirm()->text(), Platform::text("BUTTON_OK"));
        // Lets the job finish the first file and go on to the second, whose update reports one
        // failure.
        permits.release();
        question.btnCancelConfirm()->click();
    });
    ASSERT_TRUE(waitUntil([&] { return progress.exclusionsText()->isVisible(); }));
    EXPECT_EQ(progress.exclusionsText()->text(), "1 file failed");

    cancel(progress, [&](Question& question) {
        // There are permits enough for all files before the answer is given, yet the third must
        // not begin, so begun stays at 2.
        permits.release(kFiles);
        question.btnOKConfirm()->click();
    });
    ASSERT_TRUE(waitUntil([&] { return hasEnded.load(); }));
    EXPECT_EQ(begun, 2);
    EXPECT_FALSE(visibleWindow<Window>());
}

TEST_F(BatchJob, ACancelBeforeTheJobHasBegunHolds)
{
    permits.release(kFiles);
    const auto runner = makeRunner();
    runner->showProgress();
    cancel(waitForWindow<Window>(), [&](Question& question) {
        runner->execute();
        // Closing the question without pressing a button counts as a yes to stopping, so no file
        // begins.
        question.close();
    });
    ASSERT_TRUE(waitUntil([&] { return hasEnded.load(); }));
    EXPECT_EQ(begun, 0);
}

TEST_F(BatchJob, AJobThatEndsUnderTheQuestionDismissesIt)
{
    Window& progress = startWithWindow();
    // Two permits bring the job into its third file, where it waits. The last one is released
    // under the question, which nobody answers, so the end of the job has to remove it.
    permits.release(kFiles - 1);
    ASSERT_TRUE(waitUntil([&] { return begun == kFiles; }));

    cancel(progress, [&](Question&) { permits.release(); });
    ASSERT_TRUE(waitUntil([&] { return hasEnded.load(); }));
    EXPECT_FALSE(visibleWindow<Question>());
}

TEST_F(BatchJob, TellsTheUserOfAMissingCamera)
{
    // The camera check needs the running core, which the other tests here do without.
    launch();
    const auto runner = makeRunner();
    EXPECT_FALSE(runner->checkCameraConnected());
    const WhenShown<Question> alert([](Question& shown) {
        EXPECT_FALSE(shown.btnCancelConfirm()->isVisible());
        shown.btnOKConfirm()->click();
    });
    runner->showAlertCameraDisconnected();
    EXPECT_EQ(alert.count(), 1);

    connectCamera();
    EXPECT_TRUE(runner->checkCameraConnected());
}

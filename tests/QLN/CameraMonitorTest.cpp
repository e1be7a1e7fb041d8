/*
 * Drives the camera monitor, the conversion status poller and the file update pass against a
 * simulated camera, and checks the events they send. The monitor and the poller work beside the
 * test, so a test waits for an event, a report or a call count before it looks at state. An update
 * pass is over when its call returns; a hook in the event log lets a test step in while the pass
 * is still running.
 */
#include "CoreFixture.h"

#include "QLN/Common/ConversionStatusMonitor.h"
#include "QLN/Common/TraceLog.h"

#include <future>
#include <sstream>

using namespace Testing;
using enum CoreEvent;
using testing::ElementsAre;

namespace {

using CameraMonitor = CoreFixture;
using UpdatePass = CoreFixture;

// Counts a line once, however often it holds the text.
size_t linesHolding(const std::string& path, const std::string& text)
{
    std::istringstream lines(readFile(path));
    size_t count = 0;
    for (std::string line; std::getline(lines, line);) {
        count += line.find(text) != std::string::npos ? 1 : 0;
    }
    return count;
}

} // namespace

TEST_F(CameraMonitor, FollowsACameraFromPluggingToLoss)
{
    const std::string fileID = addKdw("A.KDW");
    recordCalls();
    startCameraMonitor();
    // Waiting for a second attempt shows that the repeated failure is told once, not once for each
    // try.
    ASSERT_TRUE(waitUntil([] { return callCount("OpenUSB") >= 2; }));
    EXPECT_THAT(log.details(CameraOpenFailed), ElementsAre(std::to_string(QDEV_ERROR_NO_CAMERA)));
    EXPECT_FALSE(record(fileID)->IsSupported());

    plugCamera({.firmware = "2.10", .inquiry = {2, 1, 2, 2, 0, 1}, .batteries = {12, 11, 10, 9}});
    ASSERT_TRUE(log.waitFor(BatteryChanged));
    EXPECT_THAT(log.details(CameraConnected), ElementsAre("KESTRAVO Simulator    V2.10,12/11/10/9"));
    EXPECT_TRUE(core.GetCameraInfo1() == 2 && core.IsCameraInfoOne() && core.IsCameraInfoTwo());
    EXPECT_EQ(core.UpdateFileInfo(), 0);
    EXPECT_TRUE(record(fileID)->IsSupported());

    setBatteries(7);
    ASSERT_TRUE(log.waitFor(BatteryChanged, 2));
    // setBatteries(7) gives the first level alone, so the other three read 0.
    EXPECT_THAT(log.details(BatteryChanged), ElementsAre("12/11/10/9", "7/0/0/0"));

    ASSERT_EQ(preview(fileID), 0);
    ASSERT_EQ(core.SetExposureBias(30), 0);
    // Losing the camera must store the settings of the previewed file, which hasStoredSettings
    // reads back from the file itself.
    unplugCamera();
    ASSERT_TRUE(log.waitFor(CameraLost));
    EXPECT_FALSE(core.m_threadObserveSession->IsConnected());
    EXPECT_TRUE(hasStoredSettings("A.KDW"));
}

TEST_F(CameraMonitor, ACameraThatDoesNotAnswerIsClosedAndTriedAgain)
{
    fail("Inquire", QDEV_ERROR_CAMERA_MODE);
    recordCalls();
    plugCamera();
    startCameraMonitor();
    // Two closes mean that the silent camera was opened and closed, then opened and closed again,
    // while the failure was told once.
    ASSERT_TRUE(waitUntil([] { return callCount("Close") >= 2; }));
    EXPECT_THAT(log.details(CameraNotAnswering), ElementsAre("," + std::to_string(QDEV_ERROR_CAMERA_MODE)));
    EXPECT_FALSE(core.m_threadObserveSession->IsConnected());

    fail("Inquire", 0);
    ASSERT_TRUE(log.waitFor(CameraConnected));
    // Recording afresh drops the earlier closes, so the count of 1 belongs to the shutdown, which
    // is not told as a loss.
    recordCalls();
    core.m_threadObserveSession->Pause();
    core.m_threadObserveSession->Stop();
    EXPECT_EQ(callCount("Close"), 1);
    EXPECT_EQ(log.count(CameraLost), 0U);
}

// However often a call fails, the monitor waits for its pace before it tries again, and tells and logs the
// failure once. It goes on trying, so the camera connects once the call answers.
TEST_F(CameraMonitor, AFailingCallIsTriedAgainAtThePaceAndToldOnce)
{
    struct Case {
        const char* call;
        int64_t code;
        // The events expected, in this order, for as long as the call keeps failing.
        std::vector<CoreEvent> told;
    };
    // The battery check comes after the connection, so its failure tells of a connection and then
    // a loss. The further attempts add no event.
    const Case cases[] = {
        {"OpenUSB", QDEV_ERROR_COMBINATION, {CameraOpenFailed}},
        {"Inquire", QDEV_ERROR_CAMERA_MODE, {CameraNotAnswering}},
        {"CheckBatteryInfo", QDEV_ERROR_COMBINATION, {CameraConnected, CameraLost}},
    };
    constexpr int kAttempts = 12;
    const std::string tracePath = folder + "/QLN.log";
    for (const Case& test : cases) {
        SCOPED_TRACE(test.call);
        TraceLog::Open(tracePath);
        fail(test.call, test.code);
        plugCamera();
        recordCalls();
        log.clear();
        const auto started = std::chrono::steady_clock::now();
        startCameraMonitor();
        ASSERT_TRUE(waitUntil([&] { return callCount(test.call) >= kAttempts; }));
        // Twelve calls have eleven waits between them, so the run lasts at least 11 times
        // kCameraPace. Retries that ignored the pace would be done sooner.
        EXPECT_GE(std::chrono::steady_clock::now() - started, (kAttempts - 1) * kCameraPace);
        EXPECT_EQ(log.events(), test.told);

        fail(test.call, 0);
        ASSERT_TRUE(log.waitFor(BatteryChanged));
        core.m_threadObserveSession->Stop();
        // The trace is closed before it is read, and each case opens it afresh, so the counts of 1
        // cover this case alone.
        TraceLog::Close();
        EXPECT_EQ(linesHolding(tracePath, "QDEV_" + std::string(test.call) + " failed"), 1U);
        EXPECT_EQ(linesHolding(tracePath, "The camera answers again"), 1U);
        unplugCamera();
    }
}

TEST_F(CameraMonitor, TheConversionStatusFollowsASlowPreviewAndTheBusyCount)
{
    using enum ConversionStatus;
    // The callback shares ownership of the list, because TearDown deletes the poller after the
    // locals of this body are gone.
    const auto statuses =
        std::make_shared<Setting<std::vector<ConversionStatus>>>(std::vector<ConversionStatus>());
    const auto monitor = ConversionStatusMonitor::CreateInstance([statuses](ConversionStatus status) {
        auto all = statuses->get();
        all.push_back(status);
        *statuses = all;
    });
    // The size must match exactly, so a report too many fails a step just as a missing one does.
    const auto reported = [&](size_t count) {
        return waitUntil([&] { return statuses->get().size() == count; });
    };
    ASSERT_TRUE(monitor->Start());
    connectCamera();
    const std::string fileID = addKdw("A.KDW");
    ASSERT_TRUE(reported(1));

    // The latch holds PreviewImage inside its call, so the conversion lasts until the release.
    CallLatch latch("PreviewImage");
    auto job = std::async(std::launch::async, [&] { return preview(fileID); });
    EXPECT_TRUE(reported(2));
    // The busy count does not sink below 0: after this unmatched false, a single true is enough to
    // hide the running conversion and report Idle. Had the count gone to -1, true would only bring
    // it back to 0 and Converting would stand. The next false uncovers Converting again, and the
    // end of the preview brings Idle.
    monitor->SetBusy(false);
    monitor->SetBusy(true);
    EXPECT_TRUE(reported(3));
    monitor->SetBusy(false);
    EXPECT_TRUE(reported(4));
    latch.release();
    EXPECT_EQ(job.get(), 0);
    EXPECT_TRUE(reported(5));

    // Being busy does not hide the loss of the camera, which is reported as None.
    monitor->SetBusy(true);
    unplugCamera();
    EXPECT_TRUE(reported(6));
    EXPECT_THAT(statuses->get(), ElementsAre(Idle, Converting, Idle, Converting, Idle, None));
}

TEST_F(CameraMonitor, ANewConversionStatusPollerEndsTheOneBeforeIt)
{
    std::atomic<int> oldReports = 0;
    const auto old =
        ConversionStatusMonitor::CreateInstance([&oldReports](ConversionStatus) { ++oldReports; });
    ASSERT_TRUE(old->Start());
    connectCamera();
    ASSERT_TRUE(waitUntil([&] { return oldReports == 1; }));

    std::atomic<int> newReports = 0;
    const auto next =
        ConversionStatusMonitor::CreateInstance([&newReports](ConversionStatus) { ++newReports; });
    EXPECT_EQ(ConversionStatusMonitor::GetInstance(), next);
    // Still polling, the old one would now report that there is no camera.
    old->SetCameraConnected(false);
    // The camera connected before this poller existed, so the test tells the poller of it
    // directly.
    next->SetCameraConnected(true);
    ASSERT_TRUE(next->Start());
    EXPECT_TRUE(waitUntil([&] { return newReports == 1; }));
    EXPECT_EQ(oldReports, 1);
}

TEST_F(UpdatePass, ReportsProgressKeepsWarningsAndIsNotDisturbedByARefusedClaim)
{
    for (int number = 0; number < 120; ++number) {
        addKdw(std::to_string(number) + ".KDW");
    }
    const std::string marked = CreateFileID(folder, "7.KDW");
    record(marked)->m_warning = true;
    // The hook runs in the middle of the pass. The nested UpdateFileInfo is refused, yet returns 0
    // and sends no progress; otherwise the hook would call itself again and the count would not
    // stay at 52. ClearFileMarks leaves the warning alone during the pass and clears it when
    // called afterwards.
    log.setHook([&](CoreEvent, int64_t, int64_t) {
        EXPECT_EQ(core.UpdateFileInfo(), 0);
        core.ClearFileMarks();
    });
    EXPECT_EQ(core.UpdateFileInfo(), 0);
    EXPECT_EQ(log.count(UpdateProgress), 52U);
    EXPECT_TRUE(record(marked)->m_warning);

    core.ClearFileMarks();
    EXPECT_FALSE(record(marked)->m_warning);
}

TEST_F(UpdatePass, ANewPassDoesNotReviveACancelledOne)
{
    addKdw("A.KDW");
    addKdw("B.KDW");
    // Kept outside the hook, the new claim outlives it and is still held when the cancelled pass
    // checks whether to go on.
    std::optional<PassCount::Claim> next;
    log.setHook([&](CoreEvent, int64_t, int64_t) {
        core.m_updatePassCount.Cancel();
        next.emplace(core.m_updatePassCount);
    });
    // The old pass must see its own cancellation although a newer claim is running, so it stops
    // after its first progress event.
    EXPECT_EQ(core.UpdateFileInfo(), CoreResult::kCancelled);
    EXPECT_EQ(log.count(UpdateProgress), 1U);
    EXPECT_TRUE(next->WasGranted() && !next->IsCancelled());
    // A claim ends with its object; until this reset the count would still be running.
    next.reset();
    EXPECT_FALSE(core.m_updatePassCount.IsRunning());
}

/*
 * Exercises the main queue, the background pool, serial queues and ConditionLock together. Jobs
 * usually start on a background thread and hop back to the main one, while the test waits in a
 * call that has to keep serving the main queue.
 */
#include "Platform/Dispatch.h"
#include "Platform/ConditionLock.h"
#include "support/Waiting.h"

#include <gtest/gtest.h>

#include <latch>
#include <numeric>

using namespace Platform;
using namespace std::chrono_literals;

TEST(Dispatch, TheMainQueueKeepsItsOrderAndASynchronousHopWaitsItsTurn)
{
    std::string order;
    postToBackground([&] {
        postToMain([&] { order += 'a'; });
        forwardToMain([&] { order += 'b'; });
        // The inner call is already on the main thread, so it must run at once instead of waiting
        // for itself.
        EXPECT_TRUE(runOnMain([&] { runOnMain([&] { order += isMainThread() ? 'c' : '!'; }); }));
        EXPECT_EQ(order, "abc");
    });
    drainBackgroundTasks();
}

TEST(Dispatch, CancelledAndOrphanedTasksDoNotRun)
{
    std::string order;
    postToMainAfter(20ms, [&] { order += "last"; });
    postToMainAfter(1ms, [&] { order += "cancelled "; }).cancel();
    // The temporary Lifetime ends with this statement, before the main queue can reach the task.
    postToMain(Lifetime().guard([&] { order += "orphaned "; }));
    const Lifetime owner;
    postToMain(owner.guard([&] { order += "owned "; }));

    ASSERT_TRUE(Testing::waitUntil([&] { return order.size() >= std::size("owned last") - 1; }));
    EXPECT_EQ(order, "owned last");
}

TEST(Dispatch, ThePoolGrowsWhenEveryThreadIsBlocked)
{
    constexpr int kJobs = 64;
    std::latch allRunning(kJobs);
    // Each job blocks until all 64 have arrived, so a pool that stopped at fewer threads would
    // never drain.
    for (int i = 0; i < kJobs; ++i)
        postToBackground([&] { allRunning.arrive_and_wait(); });
    drainBackgroundTasks();
    EXPECT_TRUE(allRunning.try_wait());
}

TEST(Dispatch, ASerialQueueRunsInOrderAndMayWaitForTheMainThread)
{
    std::vector<int> expected(200);
    std::iota(expected.begin(), expected.end(), 0);
    std::vector<int> seen;
    SerialQueue queue;
    for (const int number : expected)
        queue.post([&, number] { runOnMain([&] { seen.push_back(number); }); });
    queue.waitUntilIdle();
    EXPECT_EQ(seen, expected);
}

TEST(DispatchDeathTest, ClosingTheMainQueueReleasesWhoeverWaitsForIt)
{
    const auto closeUnderAWaiter = [] {
        std::atomic<bool> queued = false;
        bool ran = true;
        MainQueue::setWaker([&](auto) {
            queued = true;
            queued.notify_one();
        });
        // The first hop is pending when the queue closes, and the second is tried afterwards. Both
        // must return false, which gives exit code 0.
        postToBackground([&] { ran = runOnMain([] {}) || runOnMain([] {}); });
        queued.wait(false);
        MainQueue::close();
        drainBackgroundTasks();
        std::_Exit(ran ? 1 : 0);
    };
    EXPECT_EXIT(closeUnderAWaiter(), testing::ExitedWithCode(0), "");
}

TEST(ConditionLock, AnyThreadMayReleaseItAndOnlyTheAwaitedConditionOpensIt)
{
    ConditionLock gate(1);
    gate.lockWhenCondition(1);
    int handedOver = 0;
    postToBackground([&] {
        gate.lockWhenCondition(2);
        EXPECT_EQ(handedOver, 42);
    });
    postToBackground([&] {
        // Releasing with 0 must leave the waiter for 2 shut, so it cannot see handedOver before it
        // is 42.
        gate.unlockWithCondition(0);
        handedOver = 42;
        gate.unlockWithCondition(2);
    });
    drainBackgroundTasks();
}

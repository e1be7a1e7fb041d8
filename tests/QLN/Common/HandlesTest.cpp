/*
 * Checks the wait, close and ownership rules of the handle types, the critical section and the
 * reference-counted pointer, using real threads. WaitForHandle takes events, threads, mutexes and
 * semaphores alike, and its result tells signalled, timed out and failed apart. Where a close
 * races with a wait, the expected result is the same whichever comes first.
 */
#include "QLN/Common/CriticalSection.h"
#include "QLN/Common/LockHandles.h"
#include "QLN/Common/QLNBaseObj.h"
#include "QLN/Common/Ref.h"
#include "QLN/Common/ThreadHandle.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <future>
#include <thread>
#include <vector>

TEST(EventHandle, OnlyAnAutoResetEventIsConsumedByAWait)
{
    for (const bool manualReset : {false, true}) {
        const UniqueHandle<EventHandle> event(CreateEventHandle(nullptr, manualReset, true, nullptr));
        EXPECT_EQ(WaitForHandle(event.get(), 0), kWaitSignalled);
        // The first wait uses up an auto-reset event, so the second times out. A manual one stays
        // set until it is reset.
        EXPECT_EQ(WaitForHandle(event.get(), 0), manualReset ? kWaitSignalled : kWaitTimeout);
        EXPECT_TRUE(ResetEventHandle(event.get()));
        EXPECT_EQ(WaitForHandle(event.get(), 2), kWaitTimeout);
    }
}

TEST(EventHandle, AFailedWaitIsNotReportedAsSignalled)
{
    EventHandle event(true);
    // The close may come before or during the wait. Both must end in kWaitFailed, or this endless
    // wait would hang the test.
    auto waiter = std::async(std::launch::async, [&] { return event.Wait(kWaitInfinite); });
    EXPECT_TRUE(event.Close());
    EXPECT_EQ(waiter.get(), kWaitFailed);

    EXPECT_EQ(WaitForHandle(nullptr, 0), kWaitFailed);
    EXPECT_FALSE(SetEventHandle(nullptr));
    EXPECT_FALSE(CloseHandleObj(nullptr));
}

TEST(ThreadHandle, IsSignalledFromTheEndOfItsRoutineOn)
{
    EventHandle gate(true);
    const auto routine = [](void* event) -> void* {
        // One below kWaitInfinite is a timeout that still has to be waited out. If it overflowed
        // into a moment already past, the routine would end at once and the first wait on the
        // thread would find it signalled.
        static_cast<EventHandle*>(event)->Wait(kWaitInfinite - 1);
        return nullptr;
    };
    ThreadHandle* thread = CreateThreadHandle(nullptr, 0, routine, &gate, 0, nullptr);
    EXPECT_EQ(WaitForHandle(thread, 2), kWaitTimeout);
    gate.Set();
    // The end of the routine signals the handle for good, so the second wait succeeds as well.
    EXPECT_EQ(WaitForHandle(thread, kWaitInfinite), kWaitSignalled);
    EXPECT_EQ(WaitForHandle(thread, 0), kWaitSignalled);

    // Starts at 1, so that the 0 from the routine's null return is seen to have been written.
    uint64_t joinResult = 1;
    EXPECT_TRUE(JoinThreadHandle(thread, &joinResult));
    EXPECT_EQ(joinResult, 0U);
    EXPECT_TRUE(CloseHandleObj(thread));
}

TEST(ThreadHandle, AThreadThatCannotStartGivesNoHandle)
{
    pthread_attr_t usual;
    pthread_attr_t impossible;
    pthread_getattr_default_np(&usual);
    pthread_attr_init(&impossible);
    // A thread made without attributes of its own takes the process defaults, and a stack of 2^60
    // bytes cannot be mapped, so its creation fails.
    pthread_attr_setstacksize(&impossible, size_t{1} << 60);
    pthread_setattr_default_np(&impossible);

    uint64_t error = 0;
    ThreadHandle* thread = CreateThreadHandle(
        nullptr, 0, [](void*) -> void* { return nullptr; }, nullptr, 0, &error);
    // The usual defaults go back before anything is checked, because later threads in this process
    // depend on them.
    pthread_setattr_default_np(&usual);
    EXPECT_EQ(thread, nullptr);
    EXPECT_NE(error, 0U);
}

TEST(LockHandles, AreTakenByAWaitAndClosingFailsAWaiter)
{
    MutexHandle* mutex = CreateMutexHandle();
    EXPECT_EQ(WaitForHandle(mutex, 0), kWaitSignalled);
    EXPECT_TRUE(ReleaseMutexHandle(mutex));
    EXPECT_TRUE(CloseHandleObj(mutex));

    // The name is visible to other processes, so the process ID keeps two test runs apart.
    const std::string name = "/quillon-test-" + std::to_string(getpid());
    SemaphoreHandle* semaphore = CreateSemaphoreHandle(nullptr, 0, 0, name.c_str());
    EXPECT_TRUE(ReleaseSemaphoreHandle(semaphore));
    EXPECT_EQ(WaitForHandle(semaphore, 0), kWaitSignalled);
    // The earlier wait took the one count there was, so nothing is left to take. The result must
    // be kWaitFailed rather than a timeout.
    auto waiter = std::async(std::launch::async, [&] { return WaitForHandle(semaphore, 0); });
    semaphore->Close();
    EXPECT_EQ(waiter.get(), kWaitFailed);
    EXPECT_FALSE(CloseHandleObj(semaphore));
}

TEST(CriticalSection, TheMainThreadRunsItsEventLoopWhileItWaits)
{
    CriticalSection section;
    EventHandle held(true);
    EventHandle eventLoopRan(true);
    bool workerIsDone = false;
    // The worker holds the section until the hook has run, and the hook runs while the main thread
    // waits for the section. A wait that did not call it would be a deadlock. The inner lock shows
    // that the owning thread may enter again.
    const std::jthread worker([&] {
        const CriticalSectionLock outer(section);
        {
            const CriticalSectionLock inner(section);
        }
        held.Set();
        eventLoopRan.Wait(kWaitInfinite);
        workerIsDone = true;
    });
    held.Wait(kWaitInfinite);

    SetMainRunLoopHook([&](std::chrono::milliseconds) { eventLoopRan.Set(); });
    const CriticalSectionLock lock(section);
    // The hook refers to a local of this test, so it is removed before that is gone.
    SetMainRunLoopHook({});
    // The flag is written and read with the section held, so a plain bool is enough.
    EXPECT_TRUE(workerIsDone);
}

TEST(Ref, DestroysASharedObjectOnceWithItsLastReference)
{
    struct Counted : QLNBaseObj {
        explicit Counted(int& counter) : destructions(counter) {}
        ~Counted() override { ++destructions; }
        int& destructions;
    };
    int destructions = 0;
    Ref<Counted> object = MakeRef<Counted>(destructions);
    std::vector<std::jthread> threads;
    for (int index = 0; index < 4; ++index) {
        threads.emplace_back([object] {
            for (int round = 0; round < 10'000; ++round) {
                Ref<Counted> copy = object;
                // A Ref made from the raw pointer adds a reference, and the assignment drops the
                // one that copy held.
                copy = Ref(object.get());
            }
        });
    }
    // Destroying the jthreads joins them and frees their copies. One reference is left, so AddRef
    // gives 2; a count lost or added in the 40,000 rounds would show there.
    threads.clear();

    EXPECT_EQ(object->AddRef(), 2);
    object->Release();
    EXPECT_EQ(destructions, 0);
    object.reset();
    EXPECT_EQ(destructions, 1);
}

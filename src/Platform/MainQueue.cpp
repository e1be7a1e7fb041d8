/*
 * Keeps one process-wide queue of tasks, ordered by due time, for the main thread to run. Posting
 * goes through enqueue, which also gives the waker the delay, so that an outer event loop knows
 * when to call runNext; runNextWithin sleeps on the condition variable instead. After close,
 * queued and later tasks are destroyed without running.
 */
#include "Platform/Dispatch.h"

#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <future>
#include <map>
#include <mutex>

namespace Platform {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

struct Queue {
    std::mutex mutex;
    std::condition_variable changed;
    std::multimap<Clock::time_point, Task> tasks; // Equal times keep their order.
    MainQueue::Waker waker;
    bool closed = false;
};

Queue& queue()
{
    // Never destroyed: a thread may still post while the process exits.
    static auto* instance = new Queue;
    return *instance;
}

void enqueue(milliseconds delay, Task task)
{
    Queue& main = queue();
    const std::lock_guard lock(main.mutex);
    if (main.closed)
        return;
    main.tasks.emplace(Clock::now() + delay, std::move(task));
    main.changed.notify_one();
    // The waker is called under the lock, so it must not post or call MainQueue itself: the mutex
    // is not recursive.
    if (main.waker)
        main.waker(delay);
}

// Answers the waiting thread when the task that holds it is gone, whether it ran or was dropped.
struct Receipt {
    std::promise<bool> promise;
    bool ran = false;
    ~Receipt() { promise.set_value(ran); }
};

} // namespace

bool isMainThread()
{
    // On Linux the first thread's id equals the process id.
    thread_local const bool isMain = gettid() == getpid();
    return isMain;
}

void postToMain(Task task)
{
    enqueue(milliseconds::zero(), std::move(task));
}

void forwardToMain(Task task)
{
    if (isMainThread())
        task();
    else
        postToMain(std::move(task));
}

bool runOnMain(const Task& task)
{
    if (isMainThread()) {
        task();
        return true;
    }
    auto receipt = std::make_shared<Receipt>();
    std::future<bool> answer = receipt->promise.get_future();
    // The receipt is moved, not copied: it answers when destroyed, so a share kept here would make
    // the wait below endless.
    postToMain([&task, receipt = std::move(receipt)] {
        task();
        receipt->ran = true;
    });
    return answer.get();
}

void DelayedTask::cancel()
{
    if (m_cancelled)
        *m_cancelled = true;
}

DelayedTask postToMainAfter(milliseconds delay, Task task)
{
    DelayedTask handle;
    handle.m_cancelled = std::make_shared<std::atomic<bool>>(false);
    enqueue(delay, [cancelled = handle.m_cancelled, task = std::move(task)] {
        if (!*cancelled)
            task();
    });
    return handle;
}

Lifetime::Token Lifetime::token() const
{
    Token token;
    token.m_owner = m_alive;
    return token;
}

Task Lifetime::Token::guard(Task task) const
{
    return [token = *this, task = std::move(task)] {
        if (token.isAlive())
            task();
    };
}

void MainQueue::setWaker(Waker waker)
{
    Queue& main = queue();
    const std::lock_guard lock(main.mutex);
    main.waker = std::move(waker);
    if (!main.waker)
        return;
    // Tasks posted before the waker was set get their wake now. Rounding up keeps it from coming
    // early: 2.3 ms left gives 3, an overdue task 0.
    for (const auto& [due, task] : main.tasks)
        main.waker(std::max(milliseconds::zero(), std::chrono::ceil<milliseconds>(due - Clock::now())));
}

bool MainQueue::runNext()
{
    return runNextWithin(milliseconds::zero());
}

bool MainQueue::runNextWithin(milliseconds patience)
{
    Queue& main = queue();
    const Clock::time_point deadline = Clock::now() + patience;
    std::unique_lock lock(main.mutex);
    for (;;) {
        const Clock::time_point due =
            main.tasks.empty() ? Clock::time_point::max() : main.tasks.begin()->first;
        const Clock::time_point now = Clock::now();
        // Tested before the deadline, so zero patience still runs a task that is ready. With 50 ms
        // of patience, a task due in 20 runs then, and one due in 80 gives false at 50.
        if (due <= now)
            break;
        if (deadline <= now)
            return false;
        main.changed.wait_until(lock, std::min(due, deadline));
    }
    // The task leaves the queue first, since it may run a dialog whose loop serves the queue too.
    const auto entry = main.tasks.extract(main.tasks.begin());
    lock.unlock();
    entry.mapped()();
    return true;
}

void MainQueue::close()
{
    Queue& main = queue();
    // Declared before the guard, so it dies after it: a task's captures may post while being
    // destroyed, and the receipts of runOnMain answer false here.
    std::multimap<Clock::time_point, Task> dropped; // Destroyed outside the lock.
    const std::lock_guard lock(main.mutex);
    main.closed = true;
    dropped.swap(main.tasks);
}

} // namespace Platform

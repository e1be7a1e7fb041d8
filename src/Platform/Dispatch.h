#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

// How work moves between threads: one first-in-first-out queue for the main thread, a pool that grows
// as jobs block, and serial queues on top of the pool. Everything here may be called from any thread.
namespace Platform {

using Task = std::function<void()>;

bool isMainThread();

// Queues the task, also when called on the main thread.
void postToMain(Task task);

// Runs the task at once on the main thread, and queues it from any other.
void forwardToMain(Task task);

// Runs the task on the main thread and waits for it. False if shut-down dropped it.
bool runOnMain(const Task& task);

// A task that waits for its time. Dropping the handle does not cancel it.
class DelayedTask {
public:
    void cancel();

private:
    friend DelayedTask postToMainAfter(std::chrono::milliseconds delay, Task task);
    std::shared_ptr<std::atomic<bool>> m_cancelled;
};

DelayedTask postToMainAfter(std::chrono::milliseconds delay, Task task);

// Starts the task without waiting for a free thread, so it may block for as long as it likes.
void postToBackground(Task task);

// Main thread only: serves the main queue until every background task has ended, then joins the pool.
void drainBackgroundTasks();

// Runs its tasks one after another in the background. Queued tasks outlive the queue.
class SerialQueue {
public:
    SerialQueue();

    void post(Task task);

    // Waits for all that was posted so far. The main thread serves the main queue meanwhile.
    void waitUntilIdle();

private:
    struct State;
    std::shared_ptr<State> m_state;
};

// A member of a main-thread object whose queued tasks must not outlive it:
//     postToMain(m_lifetime.guard([this] { refresh(); }));
// A background task that may itself outlive the object takes a token() along and guards with that.
class Lifetime {
public:
    class Token {
    public:
        bool isAlive() const { return !m_owner.expired(); }
        Task guard(Task task) const;

    private:
        friend class Lifetime;
        std::weak_ptr<void> m_owner;
    };

    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    Token token() const;
    Task guard(Task task) const { return token().guard(std::move(task)); }

private:
    std::shared_ptr<void> m_alive = std::make_shared<char>();
};

// The main thread's side of the main queue, for whoever owns the event loop.
namespace MainQueue {

// Called once for each queued task, on the thread that queued it: arrange a runNext() after the delay.
using Waker = std::function<void(std::chrono::milliseconds delay)>;
void setWaker(Waker waker);

// Runs the oldest task that is due. False if there is none.
bool runNext();

// Runs one task, waiting at most this long for one to become due.
bool runNextWithin(std::chrono::milliseconds patience);

// Drops the queued tasks and all later ones, and so releases every thread that waits in runOnMain().
void close();

} // namespace MainQueue

} // namespace Platform

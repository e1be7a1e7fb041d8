/*
 * Runs background tasks on a pool that adds a thread when unfinished tasks outnumber threads, and
 * builds serial queues on it, each with at most one pool task working through its list. Pool's
 * mutex guards its tasks, threads, count and generation, but is released while a task runs.
 * Draining alternates between trying to join the pool and serving the main queue, because a
 * background task may be waiting for the main thread.
 */
#include "Platform/Dispatch.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace Platform {
namespace {

constexpr std::chrono::milliseconds kServingSlice{2};

// Starts a thread whenever no idle one is left for a new task.
class Pool {
public:
    void post(Task task)
    {
        const std::lock_guard lock(m_mutex);
        m_tasks.push_back(std::move(task));
        ++m_unfinished;
        // Running tasks count too: with two threads both blocked, a third task makes 3 > 2 and
        // starts a thread.
        if (m_unfinished > m_threads.size())
            m_threads.emplace_back([this, generation = m_generation] { work(generation); });
        m_changed.notify_one();
    }

    // False, with nothing done, while a task is queued or running.
    bool joinIfIdle()
    {
        std::vector<std::thread> threads;
        {
            const std::lock_guard lock(m_mutex);
            if (m_unfinished > 0)
                return false;
            // Joining happens after the lock is released, since the threads need it to leave. A
            // post made meanwhile finds m_threads empty and starts a thread of the new generation.
            threads.swap(m_threads);
            ++m_generation;
            m_changed.notify_all();
        }
        for (std::thread& thread : threads)
            thread.join();
        return true;
    }

private:
    void work(unsigned generation)
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [&] { return generation != m_generation || !m_tasks.empty(); });
            if (generation != m_generation)
                return;
            Task task = std::move(m_tasks.front());
            m_tasks.pop_front();
            lock.unlock();
            task();
            task = nullptr; // What it captured may post again as it is destroyed.
            lock.lock();
            // Counted down after the task is destroyed, so a post from its captures is counted
            // before joinIfIdle() can see zero.
            --m_unfinished;
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Task> m_tasks;
    std::vector<std::thread> m_threads;
    size_t m_unfinished = 0;
    unsigned m_generation = 0;
};

Pool& pool()
{
    // Never destroyed: an exit that skips the drain must not wait for blocked jobs.
    static auto* instance = new Pool;
    return *instance;
}

} // namespace

void postToBackground(Task task)
{
    pool().post(std::move(task));
}

void drainBackgroundTasks()
{
    while (!pool().joinIfIdle())
        MainQueue::runNextWithin(kServingSlice);
}

struct SerialQueue::State {
    std::mutex mutex;
    std::deque<Task> tasks;
    bool running = false;

    Task takeNext()
    {
        const std::lock_guard lock(mutex);
        // Cleared under the same lock that post() takes, so a new task is either seen by this loop
        // or starts another.
        running = !tasks.empty();
        if (!running)
            return nullptr;
        Task task = std::move(tasks.front());
        tasks.pop_front();
        return task;
    }
};

SerialQueue::SerialQueue() : m_state(std::make_shared<State>()) {}

void SerialQueue::post(Task task)
{
    const std::lock_guard lock(m_state->mutex);
    m_state->tasks.push_back(std::move(task));
    if (m_state->running)
        return;
    m_state->running = true;
    postToBackground([state = m_state] {
        while (const Task next = state->takeNext())
            next();
    });
}

void SerialQueue::waitUntilIdle()
{
    // Shared because std::function needs a copyable callable and a promise can only be moved.
    const auto reached = std::make_shared<std::promise<void>>();
    const std::future<void> done = reached->get_future();
    post([reached] { reached->set_value(); });
    while (isMainThread() && done.wait_for(std::chrono::seconds::zero()) != std::future_status::ready)
        MainQueue::runNextWithin(kServingSlice);
    done.wait();
}

} // namespace Platform

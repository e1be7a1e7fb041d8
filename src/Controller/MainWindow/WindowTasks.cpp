/*
 * Puts a closing check around each task bound for the main thread, evaluated when the task runs
 * rather than when it is queued. Background and camera tasks go without that check. The waiting
 * tasks have no lock of their own, so a status change, which may come from any thread, reaches
 * them through a post.
 */
#include "Controller/MainWindow/WindowTasks.h"

#include <utility>

void WindowTasks::postToMain(Task task)
{
    Platform::postToMain(forMainThread(std::move(task)));
}

void WindowTasks::postToMainAfter(std::chrono::milliseconds delay, Task task)
{
    Platform::postToMainAfter(delay, forMainThread(std::move(task)));
}

void WindowTasks::forwardToMain(Task task)
{
    Platform::forwardToMain(forMainThread(std::move(task)));
}

bool WindowTasks::runOnMain(const Task& task)
{
    bool didRun = false;
    Platform::runOnMain(forMainThread([&] {
        task();
        didRun = true;
    }));
    return didRun;
}

void WindowTasks::postToBackground(Task task)
{
    Platform::postToBackground(std::move(task));
}

void WindowTasks::postToCamera(Task task)
{
    // Counted before posting, so the queue does not look idle while a task still waits its turn.
    ++m_cameraTasks;
    m_cameraQueue.post([this, task = std::move(task)] {
        task();
        --m_cameraTasks;
    });
}

void WindowTasks::runWhen(std::function<bool()> condition, Task task)
{
    if (condition())
        task();
    else
        m_waitingTasks.push_back({std::move(condition), std::move(task)});
}

void WindowTasks::processingStatusDidChange()
{
    reconsiderWaitingTasks();
}

void WindowTasks::reconsiderWaitingTasks()
{
    postToMain([this] {
        // The member is emptied first, because runWhen appends conditions that still fail to that
        // same vector.
        for (WaitingTask& waiting : std::exchange(m_waitingTasks, {}))
            runWhen(std::move(waiting.condition), std::move(waiting.task));
    });
}

WindowTasks::Task WindowTasks::forMainThread(Task task)
{
    return m_lifetime.guard([this, task = std::move(task)] {
        if (!m_isClosing)
            task();
    });
}

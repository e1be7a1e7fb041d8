#pragma once

#include "Platform/Dispatch.h"

#include <atomic>
#include <vector>

// Moves the main window's work between threads. Once the window is closing, tasks for the main thread are
// dropped, and the window is destroyed only after the background tasks have returned. So a task may capture
// `this` of any collaborator. Any thread, unless noted.
class WindowTasks {
public:
    using Task = Platform::Task;

    void postToMain(Task task);
    void postToMainAfter(std::chrono::milliseconds delay, Task task);

    // Runs the task at once on the main thread, and queues it from any other.
    void forwardToMain(Task task);

    // Runs the task on the main thread and waits for it. False if it was dropped.
    bool runOnMain(const Task& task);

    void postToBackground(Task task);

    // Whatever changes the file or the settings that the camera holds takes its turn in this one queue.
    void postToCamera(Task task);
    bool isCameraQueueIdle() const { return m_cameraTasks == 0; }

    // Runs `work` on the camera queue and then hands its result to `then` on the main thread.
    template <typename Work, typename Then>
    void askCamera(Work work, Then then)
    {
        postToCamera([this, work = std::move(work), then = std::move(then)] {
            postToMain([then, result = work()] { then(result); });
        });
    }

    // Main thread: runs the task now if the condition holds, or else once it does. It is looked at again
    // whenever the processing status has changed.
    void runWhen(std::function<bool()> condition, Task task);
    void processingStatusDidChange();
    // For a condition that reads more than the status: looks at the waiting tasks again.
    void reconsiderWaitingTasks();

    bool isClosing() const { return m_isClosing; }
    void beginClosing() { m_isClosing = true; }

private:
    struct WaitingTask {
        std::function<bool()> condition;
        Task task;
    };

    Task forMainThread(Task task);

    Platform::SerialQueue m_cameraQueue;
    std::atomic<int> m_cameraTasks = 0;
    std::atomic<bool> m_isClosing = false;
    std::vector<WaitingTask> m_waitingTasks;
    Platform::Lifetime m_lifetime;
};

#pragma once

#include "Platform/Dispatch.h"

#include <vector>

// Runs the renders and attachments that edits ask for, one after another in the background. The settings
// themselves are read and written on the main thread, which needs no camera and fixes the order of those
// calls. Main thread; work that has not begun is dropped with the queue.
class SettingsQueue {
public:
    // `then` runs on the main thread afterwards.
    void post(Platform::Task work, Platform::Task then = {});

    bool isIdle() const { return m_pendingCount == 0; }

    // Runs the task now, or else as soon as the queue is idle.
    void whenIdle(Platform::Task task);

private:
    void didFinish(const Platform::Task& then);

    Platform::SerialQueue m_queue;
    int m_pendingCount = 0;
    std::vector<Platform::Task> m_waitingForIdle;
    Platform::Lifetime m_lifetime;
};

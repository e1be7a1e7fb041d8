/*
 * Runs work on a serial background queue and its follow-up on the main thread, where the pending
 * count is also kept.
 */
#include "Views/RawSettingPain/SettingsQueue.h"

#include <utility>

void SettingsQueue::post(Platform::Task work, Platform::Task then)
{
    ++m_pendingCount;
    m_queue.post([this, token = m_lifetime.token(), work = std::move(work), then = std::move(then)] {
        if (!token.isAlive())
            return;
        work();
        Platform::postToMain(token.guard([this, then] { didFinish(then); }));
    });
}

void SettingsQueue::whenIdle(Platform::Task task)
{
    if (isIdle())
        task();
    else
        m_waitingForIdle.push_back(std::move(task));
}

void SettingsQueue::didFinish(const Platform::Task& then)
{
    --m_pendingCount;
    if (then)
        then();
    // A task may post new work; whenIdle then puts the tasks after it back in the waiting list.
    for (Platform::Task& task : std::exchange(m_waitingForIdle, {}))
        whenIdle(std::move(task));
}

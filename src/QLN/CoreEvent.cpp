/*
 * Keeps one callback with its context and passes events to it on the sending thread.
 */
#include "QLN/CoreEvent.h"

void CoreEventSender::Set(CoreEventCallback callback, void* userParam)
{
    const std::lock_guard lock(m_mutex);
    m_callback = callback;
    m_userParam = userParam;
}

bool CoreEventSender::IsSet() const
{
    const std::lock_guard lock(m_mutex);
    return m_callback != nullptr;
}

void CoreEventSender::Send(CoreEvent event, int64_t a1, int64_t a2, int64_t a3) const
{
    // Copying both under one lock keeps a callback from meeting another's context.
    std::unique_lock lock(m_mutex);
    const CoreEventCallback callback = m_callback;
    void* const userParam = m_userParam;
    lock.unlock();

    if (callback) {
        callback(event, userParam, a1, a2, a3);
    }
}

/*
 * Implements an event as two flags, signalled and valid, guarded by one mutex and one condition
 * variable. Set, Reset and Close change them under the mutex, and Wait derives its result from
 * them once it wakes.
 */
#include "QLN/Common/EventHandle.h"

#include <algorithm>
#include <chrono>

namespace {

// Intervals come from a settings file; a hundred years keeps the deadline from overflowing.
constexpr uint64_t kLongestTimeout = 100ULL * 365 * 24 * 60 * 60 * 1000;

} // namespace

EventHandle::EventHandle(bool manualReset) : HandleObj(HandleType::Event), m_manualReset(manualReset) {}

bool EventHandle::Set()
{
    const std::lock_guard lock(m_mutex);
    m_signalled = true;
    // All waiters wake, but on an event without manual reset the first to get the mutex consumes
    // the signal and the others go back to waiting.
    m_condition.notify_all();
    return m_valid;
}

bool EventHandle::Reset()
{
    const std::lock_guard lock(m_mutex);
    m_signalled = false;
    return m_valid;
}

bool EventHandle::Close()
{
    const std::lock_guard lock(m_mutex);
    const bool wasValid = m_valid;
    m_valid = false;
    m_condition.notify_all();
    return wasValid;
}

int64_t EventHandle::Wait(uint64_t milliseconds)
{
    std::unique_lock lock(m_mutex);
    const auto ended = [this] { return m_signalled || !m_valid; };
    // A timeout of zero skips both waits and only polls the flags.
    if (milliseconds == kWaitInfinite) {
        m_condition.wait(lock, ended);
    } else if (milliseconds > 0) {
        m_condition.wait_for(lock, std::chrono::milliseconds(std::min(milliseconds, kLongestTimeout)), ended);
    }

    // Closing wins over a signal: an event that was set and then closed still fails the wait.
    if (!m_valid) {
        return kWaitFailed;
    }
    if (!m_signalled) {
        return kWaitTimeout;
    }
    m_signalled = m_manualReset;
    return kWaitSignalled;
}

EventHandle* CreateEventHandle(void* /*security*/, bool manualReset, bool initialState, const char* /*name*/)
{
    auto* event = new EventHandle(manualReset);
    if (initialState) {
        event->Set();
    }
    return event;
}

bool SetEventHandle(EventHandle* event)
{
    return event && event->Set();
}

bool ResetEventHandle(EventHandle* event)
{
    return event && event->Reset();
}

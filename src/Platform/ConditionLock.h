#pragma once

#include <condition_variable>
#include <mutex>

namespace Platform {

// A lock that carries a number, for handing work between threads. Unlike a mutex it has no owner:
// any thread may release it, held or not.
class ConditionLock {
public:
    explicit ConditionLock(int condition = 0) : m_condition(condition) {}

    // Waits until the lock is free and carries this condition, then holds it.
    void lockWhenCondition(int condition)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return !m_held && m_condition == condition; });
        m_held = true;
    }

    void unlockWithCondition(int condition)
    {
        const std::lock_guard lock(m_mutex);
        m_held = false;
        m_condition = condition;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_condition;
    bool m_held = false;
};

} // namespace Platform

#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

namespace Camlink {

/// A lock that is not recursive. It also fits std::lock_guard.
class CToolCriticalSection : public std::mutex {
public:
    void EnterCriticalSection() { lock(); }
    void LeaveCriticalSection() { unlock(); }
};

/// Lets one thread wait, once, for a PTP event that another thread sees.
class CToolWaitPTPEvent {
public:
    static constexpr uint32_t INFINITE_TIME_OUT = 0xFFFFFFFF;
    enum Result { Received = 0, TimedOut = 2 };

    /// The first code stays.
    void PrepareWaitPTPEvent(uint16_t code);
    Result WaitPTPEvent(uint32_t milliseconds);
    void ReceivePTPEvent(uint16_t code);
    /// Ends the wait as if the event had come.
    void ReleasePTPEventWait();

private:
    std::mutex m_mutex;
    std::condition_variable m_signal;
    std::optional<uint16_t> m_expected;
    bool m_received = false;
};

/// A thread that is asked to stop and then joined, never cancelled.
class CToolThread {
public:
    /// False if no thread can be started.
    bool CreateThread(std::function<void(std::stop_token)> entry) noexcept;
    /// Returns when the thread has ended; false if there was none.
    bool TerminateThread();
    /// Sleeps on the thread itself, and wakes at once when it is asked to stop.
    static void Idle(const std::stop_token& stop, uint32_t milliseconds);
    static void Yield() { std::this_thread::yield(); }

private:
    std::jthread m_thread;
};

/// The named semaphore that marks an open camera for other processes.
class CToolMutex {
public:
    /// Null if the name exists already or cannot be made.
    static void* CreateMutex(std::string_view name);
    static void ReleaseMutex(void* semaphore);
};

/// An event object for modules that were written around one. It is always signalled.
class CToolEvent {
public:
    static constexpr uint32_t INFINITE_TIME_OUT = 0xFFFFFFFF;

    static void* CreateEventHandle() { return nullptr; }
    static void SetEvent(void*) {}
    static long WaitForEventObject(void*, uint32_t) { return 0; }
    static void DeleteEventHandle(void*) {}
};

} // namespace Camlink

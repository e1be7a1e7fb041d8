#pragma once

#include "QLN/BatteryInfo.h"
#include "QLN/Common/ThreadHandle.h"
#include "QLN/CoreEvent.h"

#include <atomic>
#include <optional>
#include <string>
#include <string_view>

struct PreferenceConfig;

// The camera monitor: a thread that looks for a camera, follows its batteries and notices its loss,
// and reports all that through the callback. After every failure it waits for its pace before it
// tries again, and a failure that repeats is logged and reported once, until the camera answers. Any
// thread may call it, the callback included, except for Stop.
class ThreadObserveSession {
public:
    ThreadObserveSession();
    ~ThreadObserveSession();

    // The two camera intervals are read from the record at every wait.
    void SetConfig(const PreferenceConfig* config) { m_config = config; }
    void SetCallback(CoreEventCallback callback, void* userParam) { m_events.Set(callback, userParam); }

    bool Start();

    // Closes an open camera and waits for the thread. The callback may be waiting for the main
    // thread, so call it elsewhere.
    void Stop();

    void Pause();
    void Resume();

    bool IsConnected() const { return m_connected; }

private:
    // How long to wait before the next cycle.
    enum class Pace { AtOnce, Connection, Connected };

    // The camera call that failed, by its name, and its result.
    struct Failure {
        std::string_view call;
        int64_t code = 0;
        bool operator==(const Failure&) const = default;
    };

    static void* ThreadSessionMonitoring(void* monitor);

    void Run();
    bool WaitForRun();
    void WaitForPace(Pace pace);
    Pace Connect();
    Pace CheckBatteries();
    int64_t Disconnect();
    // Logs and remembers a failure that is not the one last logged; true when it is new, so to be told.
    bool NoteFailure(const Failure& failure);
    void Answered();

    std::atomic<const PreferenceConfig*> m_config = nullptr;
    std::atomic<bool> m_connected = false;
    CoreEventSender m_events;
    EventHandle m_stopEvent{true};
    EventHandle m_runEvent{true};
    UniqueHandle<ThreadHandle> m_thread;

    // The thread's own.
    std::string m_cameraText;
    tagBATTERY_INFO m_lastLevels;
    // The failure last logged and reported, until the camera answers again.
    std::optional<Failure> m_failure;
};

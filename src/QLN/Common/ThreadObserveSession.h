#pragma once

#include "QLN/BatteryInfo.h"
#include "QLN/Common/ThreadHandle.h"
#include "QLN/CoreEvent.h"

#include <atomic>
#include <string>

struct PreferenceConfig;

// The camera monitor: a thread that looks for a camera, follows its batteries and notices its loss,
// and reports all that through the callback. Any thread may call it, the callback included, except
// for Stop.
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

    static void* ThreadSessionMonitoring(void* monitor);

    void Run();
    bool WaitForRun();
    void WaitForPace(Pace pace);
    Pace Connect();
    Pace CheckBatteries();
    int64_t Disconnect();

    std::atomic<const PreferenceConfig*> m_config = nullptr;
    std::atomic<bool> m_connected = false;
    CoreEventSender m_events;
    EventHandle m_stopEvent{true};
    EventHandle m_runEvent{true};
    UniqueHandle<ThreadHandle> m_thread;

    // The thread's own.
    std::string m_cameraText;
    tagBATTERY_INFO m_lastLevels;
};

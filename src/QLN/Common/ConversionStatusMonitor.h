#pragma once

#include "QLN/Common/ThreadHandle.h"

#include <atomic>
#include <functional>

enum class ConversionStatus : int32_t { None = 0, Converting = 1, Idle = 2 };

// A thread that asks QDEV ten times a second whether the camera is developing an image, and calls the
// callback, on that thread, when the answer changes.
class ConversionStatusMonitor {
public:
    using Callback = std::function<void(ConversionStatus)>;

    // Stops and replaces the current instance. It is shared, since one thread may delete it while
    // another has just looked it up.
    static std::shared_ptr<ConversionStatusMonitor> CreateInstance(Callback callback);
    static std::shared_ptr<ConversionStatusMonitor> GetInstance();

    // Waits for the thread. The callback may be waiting for the main thread, so call it elsewhere.
    static void DeleteInstance();

    explicit ConversionStatusMonitor(Callback callback = {});
    ~ConversionStatusMonitor();

    bool Start();
    bool Stop();

    void SetCameraConnected(bool connected) { m_cameraConnected = connected; }

    // Raises or lowers a count; while it is above 0, QDEV is left alone. Returns 0.
    int SetBusy(bool busy);

private:
    static void* ThreadStatusMonitoring(void* monitor);

    void Run();
    ConversionStatus AskLibrary() const;

    const Callback m_callback;
    std::atomic<int32_t> m_busyCount = 0;
    std::atomic<bool> m_cameraConnected = false;
    EventHandle m_stopEvent{false};
    UniqueHandle<ThreadHandle> m_thread;
};

/*
 * Polls QDEV on a thread of its own and passes changes of the status to the callback.
 * CreateInstance builds and registers a monitor but does not start it; Start launches Run, which
 * loops until Stop sets the event. Other threads steer the loop through two atomics, the busy
 * count and the camera flag, while the last reported status stays local to Run.
 */
#include "QLN/Common/ConversionStatusMonitor.h"

#include "QDEV.h"
#include "QLN/Common/TraceLog.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int32_t kPollInterval = 100;

std::mutex g_instanceMutex;
std::shared_ptr<ConversionStatusMonitor> g_instance;

void ReplaceInstance(std::shared_ptr<ConversionStatusMonitor> monitor)
{
    std::unique_lock lock(g_instanceMutex);
    const auto old = std::exchange(g_instance, std::move(monitor));
    lock.unlock();
    // Stopped after the unlock: Stop waits for the thread, and a callback that calls GetInstance
    // there would need this mutex.
    if (old) {
        old->Stop();
    }
}

} // namespace

std::shared_ptr<ConversionStatusMonitor> ConversionStatusMonitor::CreateInstance(Callback callback)
{
    auto monitor = std::make_shared<ConversionStatusMonitor>(std::move(callback));
    ReplaceInstance(monitor);
    return monitor;
}

std::shared_ptr<ConversionStatusMonitor> ConversionStatusMonitor::GetInstance()
{
    const std::lock_guard lock(g_instanceMutex);
    return g_instance;
}

void ConversionStatusMonitor::DeleteInstance()
{
    ReplaceInstance(nullptr);
}

ConversionStatusMonitor::ConversionStatusMonitor(Callback callback) : m_callback(std::move(callback)) {}

ConversionStatusMonitor::~ConversionStatusMonitor()
{
    // The thread holds a plain pointer to this object, so it must end first.
    Stop();
}

bool ConversionStatusMonitor::Start()
{
    if (m_thread) {
        return false;
    }
    // An earlier Stop may have left the event set, which would end Run at its first wait.
    m_stopEvent.Reset();
    m_thread.reset(CreateThreadHandle(nullptr, 0, ThreadStatusMonitoring, this, 0, nullptr));
    return m_thread != nullptr;
}

bool ConversionStatusMonitor::Stop()
{
    m_stopEvent.Set();
    m_thread.reset();
    return true;
}

int ConversionStatusMonitor::SetBusy(bool busy)
{
    int32_t count = m_busyCount;
    // A failed exchange reloads count, so the new value is worked out again from the current one.
    // Lowering stops at 0.
    while (!m_busyCount.compare_exchange_weak(count, busy ? count + 1 : std::max(count - 1, 0))) {
    }
    return 0;
}

void* ConversionStatusMonitor::ThreadStatusMonitoring(void* monitor)
{
    static_cast<ConversionStatusMonitor*>(monitor)->Run();
    return nullptr;
}

void ConversionStatusMonitor::Run()
{
    ConversionStatus lastStatus = ConversionStatus::None;
    ConversionStatus busyStatus = ConversionStatus::None;
    int32_t wait = kPollInterval;
    while (m_stopEvent.Wait(static_cast<uint64_t>(wait)) == kWaitTimeout) {
        const auto start = static_cast<uint32_t>(GetTickMilliseconds());
        ConversionStatus status = ConversionStatus::None;
        if (m_busyCount == 0) {
            status = AskLibrary();
        } else {
            // Nothing is known while QDEV is left alone, so a conversion counts as ended.
            if (lastStatus == ConversionStatus::None || m_cameraConnected) {
                status = lastStatus == ConversionStatus::None ? busyStatus : ConversionStatus::Idle;
            }
            busyStatus = status;
        }
        if (status != lastStatus && m_callback) {
            m_callback(status);
            lastStatus = status;
        }
        // 30 ms of work leaves a wait of 70; 130 ms leaves 0, and the event is still checked
        // before the next turn.
        wait = kPollInterval - std::clamp(GetMillisecondsSince(start), 0, kPollInterval);
    }
}

ConversionStatus ConversionStatusMonitor::AskLibrary() const
{
    int64_t transferring = QDEV_STATUS_IDLE;
    int64_t developing = QDEV_STATUS_IDLE;
    // Without a camera QDEV is not asked, and a failed call gives None as well.
    if (!m_cameraConnected || QDEV_GetConversionStatus(&transferring, &developing) != QDEV_OK) {
        return ConversionStatus::None;
    }
    const bool working = transferring == QDEV_STATUS_BUSY || developing == QDEV_STATUS_BUSY;
    return working ? ConversionStatus::Converting : ConversionStatus::Idle;
}

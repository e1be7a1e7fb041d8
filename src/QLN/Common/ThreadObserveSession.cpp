/*
 * Runs a thread that looks for a camera, announces it, and then reads its battery levels until a
 * read fails. Each round of Run passes the gate in WaitForRun, calls Connect or CheckBatteries
 * depending on m_connected, and sleeps for the pace that call returned. Stop and Pause act through
 * two events, which the thread looks at between calls and not during one. A repeated failure is
 * kept quiet by NoteFailure until another failure or a good battery read comes between.
 */
#include "QLN/Common/ThreadObserveSession.h"

#include "QLN/Common/ConversionStatusMonitor.h"
#include "QLN/Common/TraceLog.h"
#include "QLN/MainController.h"
#include "QLN/TestLogger.h"

namespace {

// A Pause can follow the Stop that opened the gate, so a paused thread looks for itself this often.
constexpr uint64_t kGateInterval = 50;

// These names tell failures apart and also appear in the trace after "QDEV_", as in
// "QDEV_OpenUSB".
constexpr std::string_view kOpenCall = "OpenUSB";
constexpr std::string_view kInquireCall = "Inquire";
constexpr std::string_view kBatteryCall = "CheckBatteryInfo";

void TellStatusMonitor(bool connected)
{
    if (const auto monitor = ConversionStatusMonitor::GetInstance()) {
        monitor->SetCameraConnected(connected);
    }
}

} // namespace

ThreadObserveSession::ThreadObserveSession()
{
    // The gate starts open, so Start works without a Resume.
    m_runEvent.Set();
}

ThreadObserveSession::~ThreadObserveSession()
{
    Stop();
}

bool ThreadObserveSession::Start()
{
    if (WaitForHandle(m_thread.get(), 0) == kWaitTimeout) {
        return false;
    }
    // Stop leaves this event set, and it has to be cleared before the thread first looks at it.
    // The gate is not touched, so a Pause given before Start holds the new thread.
    m_stopEvent.Reset();
    m_thread.reset(CreateThreadHandle(nullptr, 0, ThreadSessionMonitoring, this, 0, nullptr));
    return m_thread != nullptr;
}

void ThreadObserveSession::Stop()
{
    // Set before the gate opens, so that a paused thread let through finds the stop at once.
    m_stopEvent.Set();
    m_runEvent.Set();
    WaitForHandle(m_thread.get(), kWaitInfinite);
}

void ThreadObserveSession::Pause()
{
    m_runEvent.Reset();
}

void ThreadObserveSession::Resume()
{
    m_runEvent.Set();
}

void* ThreadObserveSession::ThreadSessionMonitoring(void* monitor)
{
    static_cast<ThreadObserveSession*>(monitor)->Run();
    return nullptr;
}

void ThreadObserveSession::Run()
{
    // What an earlier run left behind is dropped, as the monitor can be started again.
    m_cameraText.clear();
    m_lastLevels.Clear();
    m_failure.reset();
    while (!WaitForRun()) {
        Pace pace = Pace::Connection;
        // Without a callback the camera is left alone, and the thread just waits at the connection
        // pace.
        if (m_events.IsSet()) {
            pace = m_connected ? CheckBatteries() : Connect();
        }
        WaitForPace(pace);
    }
    // Closes the camera on the way out without sending CameraLost.
    if (m_connected) {
        Disconnect();
    }
}

// Waits while the monitor is paused. True when it is to stop.
bool ThreadObserveSession::WaitForRun()
{
    // A wait of 0 looks at the event without sleeping; a timeout means that it is not set.
    const auto isStopped = [this] { return m_stopEvent.Wait(0) != kWaitTimeout; };
    while (!isStopped()) {
        if (m_runEvent.Wait(kGateInterval) != kWaitTimeout) {
            // Asked again because Stop opens the gate as well.
            return isStopped();
        }
    }
    return true;
}

void ThreadObserveSession::WaitForPace(Pace pace)
{
    if (pace == Pace::AtOnce) {
        return;
    }
    const PreferenceConfig defaults;
    // Read once, so that the test and the use see the same pointer. Null stands for the default
    // intervals.
    const PreferenceConfig* given = m_config;
    const PreferenceConfig& config = given ? *given : defaults;
    const int64_t interval = pace == Pace::Connected ? config.CameraConnectedMonitoringInterval
                                                     : config.CameraConnectionMonitoringInterval;
    // Waits on the stop event instead of sleeping, so that Stop cuts the pace short. Resume does
    // not.
    m_stopEvent.Wait(static_cast<uint64_t>(interval));
}

ThreadObserveSession::Pace ThreadObserveSession::Connect()
{
    MainController& core = *MainController::GetInstance();
    // QDEV_NOTHING_TO_DO counts as success here and goes on to the inquiry.
    if (const int64_t code = core.OpenUSB(); code != QDEV_OK && code != QDEV_NOTHING_TO_DO) {
        if (NoteFailure({kOpenCall, code})) {
            m_events.Send(CoreEvent::CameraOpenFailed, code);
        }
        return Pace::Connection;
    }
    if (const int64_t code = core.Inquire(m_cameraText)) {
        const bool isNew = NoteFailure({kInquireCall, code});
        if (isNew) {
            TestLogger::LogCameraConnect(false, "", {});
        }
        // Closed before the event is sent, because the event carries the closing code too. The
        // close happens for a repeated failure as well, since the next round opens the camera
        // again.
        const int64_t closeCode = Disconnect();
        if (isNew) {
            m_events.Send(CoreEvent::CameraNotAnswering, EventValue(m_cameraText.c_str()), code, closeCode);
        }
        return Pace::Connection;
    }

    tagBATTERY_INFO levels;
    const int64_t batteryCode = core.CheckBatteryInfo(levels);
    // The first failed read still announces the camera, but with null levels. If the same code
    // already ended the last connection, the camera is closed without an event.
    if (batteryCode == QDEV_OK) {
        Answered();
    } else if (!NoteFailure({kBatteryCall, batteryCode})) {
        // The read that lost this camera fails again: announced, it would be lost again at every pace.
        Disconnect();
        return Pace::Connection;
    }
    m_connected = true;
    // The levels are a local, so the pointer is good until this method returns at the latest.
    m_events.Send(CoreEvent::CameraConnected, EventValue(m_cameraText.c_str()),
                  EventValue(batteryCode == QDEV_OK ? &levels : nullptr));
    TellStatusMonitor(true);
    // The levels just read are announced at once; a read that failed is tried again at the pace.
    return batteryCode == QDEV_OK ? Pace::AtOnce : Pace::Connected;
}

ThreadObserveSession::Pace ThreadObserveSession::CheckBatteries()
{
    tagBATTERY_INFO levels;
    if (const int64_t code = MainController::GetInstance()->CheckBatteryInfo(levels)) {
        // Noted so that Connect recognises the same failure when it reads the batteries again.
        NoteFailure({kBatteryCall, code});
        TellStatusMonitor(false);
        const int64_t closeCode = Disconnect();
        // Makes the next camera's first reading count as a change.
        m_lastLevels.Clear();
        m_events.Send(CoreEvent::CameraLost, code, closeCode);
        return Pace::Connection;
    }
    Answered();
    // Connect does not store its levels, so the first reading here is compared with cleared ones
    // and sent if it differs. Later readings are sent when they differ from the last one sent.
    if (levels != m_lastLevels) {
        m_lastLevels.Copy(levels);
        m_events.Send(CoreEvent::BatteryChanged, EventValue(&m_lastLevels));
    }
    return Pace::Connected;
}

int64_t ThreadObserveSession::Disconnect()
{
    const int64_t code = MainController::GetInstance()->Close();
    m_connected = false;
    return code;
}

bool ThreadObserveSession::NoteFailure(const Failure& failure)
{
    // If OpenUSB fails with the same code ten times in a row, this gives one trace line and one
    // true.
    if (m_failure == failure) {
        return false;
    }
    m_failure = failure;
    TRACE_LOG("QDEV_%.*s failed [0x%lX]; tried again at each pace, logged again once it changes",
              static_cast<int>(failure.call.size()), failure.call.data(), failure.code);
    return true;
}

void ThreadObserveSession::Answered()
{
    // Forgets the failure and tells whether there was one, so a recovery is logged once and the
    // next failure counts as new.
    if (std::exchange(m_failure, std::nullopt)) {
        TRACE_LOG("The camera answers again");
    }
}

#pragma once

#include "Common/ProcessingStatus.h"
#include "Controller/MainWindow/MonitorControl.h"

#include <memory>

namespace Platform {
class SleepAssertion;
}

// Everything that a job takes from the window while it runs. Its end gives all of it back and requests the
// status that ends this kind of job, so no path out of a job can leave the window locked. Main thread.
class JobScope {
public:
    JobScope(WindowContext& context, ProcessingStatus status, Monitors paused = {});
    ~JobScope();
    JobScope(const JobScope&) = delete;
    JobScope& operator=(const JobScope&) = delete;

    // From a question to the work itself, such as from ConfirmingDelete to Deleting.
    void setStatus(ProcessingStatus status);

    // Each of these lasts until the end of the job.
    void disableMainWindow();
    void showOverlay(bool withSpinners);
    void keepDisplayAwake();

private:
    WindowContext& m_context;
    ProcessingStatus m_status;
    MonitorPause m_pause;
    bool m_disablesMainWindow = false;
    bool m_showsOverlay = false;
    std::unique_ptr<Platform::SleepAssertion> m_sleepAssertion;
};

#pragma once

#include "Controller/Progress/ProgressGenericDelegate.h"

#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class ProgressGenericWindowController;

// Runs one job over a list of files on a background task, with a progress window if asked. Make it with
// std::make_shared; it keeps itself alive while the job runs. Any thread may call it.
//
// The owner calls showProgress and the two title setters, if it wants a window, and then execute. The job
// calls checkCancelConfirm and updateProgressStatus before each file, and finishProgress at its end.
class ProgressGenericMgr final : public std::enable_shared_from_this<ProgressGenericMgr>,
                                 private ProgressGenericDelegate {
public:
    struct Param {
        std::vector<std::string> fileIDList;
        ProgressUIKeys UIKeys;
    };
    using Job = std::function<void(ProgressGenericMgr&)>;

    // A shorter job is over too soon to be worth a window.
    static constexpr std::size_t kFewestFilesForWindow = 3;

    ProgressGenericMgr(Param param, Job job);
    ~ProgressGenericMgr() override;

    const Param& userParam() const { return m_userParam; }

    void showProgress();
    void setProgressWindowTitle(const QString& title);
    void setProgressCancelButtonTitle(const QString& title);
    void execute();

    // True to stop. Waits while the user is being asked.
    bool checkCancelConfirm();
    // The index counts from 0.
    void updateProgressStatus(int index, const std::string& processTerget, int errorCount);
    bool checkCameraConnected();
    // What the last check found; true before the first.
    bool isCameraConnected() const { return m_isCameraConnected; }
    // Waits until the user has closed the alert.
    void showAlertCameraDisconnected();
    // Closes the window, and its question if that is still open.
    void finishProgress();

    // Stops the job before its next file without asking, and closes the window.
    void cancel();

private:
    enum class State { Running, Asking, Cancelled };

    void delegateProgressGenericStopProcessing() override { setState(State::Asking); }
    void delegateProgressGenericConfirmOK() override { setState(State::Cancelled); }
    void delegateProgressGenericConfirmCancel() override { setState(State::Running); }
    void setState(State state);

    const Param m_userParam;
    const Job m_job;
    std::atomic<bool> m_isCameraConnected = true;

    std::mutex m_mutex;
    std::condition_variable m_answered;
    State m_state = State::Running;

    // Touched on the main thread only.
    std::unique_ptr<ProgressGenericWindowController> m_windowController;
};

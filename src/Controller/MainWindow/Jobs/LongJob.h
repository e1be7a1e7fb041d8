#pragma once

#include "Common/Alerts/AlertWindowControllerDelegate.h"
#include "Controller/MainWindow/FileQueries.h"
#include "Controller/MainWindow/JobScope.h"
#include "Controller/MainWindow/Jobs/JobFailure.h"
#include "Controller/MainWindow/Jobs/PauseGate.h"

#include <QPointer>

#include <optional>

class DialogWindow;
class JobProgressWindow;

// What converting, copying and deleting share: the files that the user named, a run on the camera queue
// that the progress window can pause and stop, and a list of the failures at the end. Main thread.
class LongJob : protected AlertWindowControllerDelegate {
public:
    // The window is closing: a running job must return as soon as it can.
    void stop();

protected:
    explicit LongJob(WindowContext& context);
    ~LongJob() override;

    // Takes the processing status. False, with nothing done, unless that is Idle and there are files.
    bool begin(FileIDList targets, ProcessingStatus status, Monitors paused);

    // Runs a question that stop() may close. True only for OK.
    bool ask(DialogWindow& question);

    // Starts the run, from inside the progress window's loop if there is a window.
    void start(std::unique_ptr<JobProgressWindow> progressWindow);

    // On the camera queue. Passes the gate between its steps and returns the files that failed.
    virtual JobFailures run() = 0;

    // On the camera queue, after the file at `index` of `count`: a pause asked for during that file holds
    // here. After the last one nothing is left to stop, so an open stop question closes with the window.
    void passAfterFile(std::size_t index, std::size_t count)
    {
        if (index + 1 < count)
            m_gate.pass();
    }

    // The window is gone and the status is Idle again.
    virtual void didFinish() {}
    virtual FailureHeading failureHeading() const = 0;

    WindowContext& m_context;
    std::optional<JobScope> m_scope;
    PauseGate m_gate;

    // Neither changes during the run, so the run may read them.
    FileIDList m_targets;
    std::unique_ptr<JobProgressWindow> m_progressWindow;

private:
    void startRun();
    void finish(const JobFailures& failures);

    void delegateProgressStatusStartConvertImage() override { startRun(); }
    void delegateProgressStatusStartSaveCopyImage() override { startRun(); }
    void delegateProgressStatusStartDeleteImage() override { startRun(); }
    void delegateAlertWindowControllerConfirmStopConvert() override { m_gate.pause(); }
    void delegateAlertWindowControllerConfirmStopCopyImage() override { m_gate.pause(); }
    void delegateAlertWindowControllerConfirmStopDeleteImage() override { m_gate.pause(); }
    void delegateAlertWindowControllerContinueConvert() override { m_gate.resume(); }
    void delegateAlertWindowControllerContinueCopyImage() override { m_gate.resume(); }
    void delegateAlertWindowControllerContinueDeleteImage() override { m_gate.resume(); }
    void delegateAlertWindowControllerStopConvert() override { m_gate.stop(); }
    void delegateAlertWindowControllerStopCopyImage() override { m_gate.stop(); }
    void delegateAlertWindowControllerStopDeleteImage() override { m_gate.stop(); }

    QPointer<DialogWindow> m_question;
};

#pragma once

#include "Common/Alerts/BaseAlertWindowController.h"

#include <atomic>
#include <memory>
#include <string>

class ConfirmAlertWindowController;
class CustomProgressIndicator;

// The common part of the modal windows of a conversion, a copy and a delete. Run it with doModal: it tells
// its delegate to start the job once its loop runs, and stays until the owner closes or destroys it. Cancel
// and the close box pause the job and ask whether to stop it.
//
// The counters may be read and raised on any thread for as long as the owner keeps the window alive; the
// rest belongs to the main thread.
class JobProgressWindow : public BaseAlertWindowController, private AlertWindowControllerDelegate {
public:
    ~JobProgressWindow() override;

    // The next file begins.
    void setProgressStatus(const std::string& fileName);

    QPushButton* btnCancelProgress() const { return m_btnCancelProgress; }
    CustomProgressIndicator* progressIndicator() const { return m_progressIndicator; }

protected:
    using Message = void (AlertWindowControllerDelegate::*)();

    // All that tells one job's window from another's.
    struct Job {
        const char* titleKey;
        const char* positionKey;
        const char* onlyFileKey;
        const char* countKey;
        const char* countOfOneKey;
        bool isCopyProcess;
        bool isDeleteProcess;
        Message start;
        Message confirmStop;
        Message resume;
        Message stop;
    };

    explicit JobProgressWindow(const Job& job);

    void initCounters(int total, int currentIndex, int count);
    int currentIndex() const { return m_currentIndex; }
    int doneCount() const { return m_doneCount; }
    void raiseDoneCount() { ++m_doneCount; }
    // The line of failed or skipped files, hidden at first.
    QLabel* countLine() const { return m_countLine; }
    void updateCountLine(int count, bool hideAtZero);

    virtual void didPushStop();
    virtual void didConfirmStop() {}

    void windowDidLoad() override;
    void windowWillClose() override;
    void didPushCloseBox() override;

private:
    void delegateAlertWindowControllerStopConvert() override { stopJob(); }
    void delegateAlertWindowControllerStopCopyImage() override { stopJob(); }
    void delegateAlertWindowControllerStopDeleteImage() override { stopJob(); }
    void delegateAlertWindowControllerContinueConvert() override { resumeJob(); }
    void delegateAlertWindowControllerContinueCopyImage() override { resumeJob(); }
    void delegateAlertWindowControllerContinueDeleteImage() override { resumeJob(); }

    void stopJob();
    void resumeJob();
    void send(Message message);
    void showCount(int count);

    const Job m_job;
    std::atomic<int> m_total = 0;
    std::atomic<int> m_currentIndex = 0;
    std::atomic<int> m_doneCount = 0;
    bool m_isStopped = false;
    CustomProgressIndicator* m_progressIndicator;
    QLabel* m_countLine;
    QPushButton* m_btnCancelProgress;
    std::unique_ptr<ConfirmAlertWindowController> m_stopQuestion;
};

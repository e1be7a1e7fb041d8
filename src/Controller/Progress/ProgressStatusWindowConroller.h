#pragma once

#include "Controller/Progress/JobProgressWindow.h"

class QButtonGroup;

// The progress of a batch conversion, with the time that remains and the choice of how much the preview
// shows meanwhile. Threads as in JobProgressWindow.
class ProgressStatusWindowConroller final : public JobProgressWindow {
public:
    ProgressStatusWindowConroller();

    // Before doModal. The preview mode is 0 low, 1 middle or 2 high speed.
    void initProgressStatus(int total, int currentDevelopedImageIndex, int previewMode, int errorCount);

    void updateDevelopedImageNum() { raiseDoneCount(); }
    void updateErrorCount(int count) { updateCountLine(count, true); }
    int getDevelopedImageNum() const { return doneCount(); }
    int getCurrenrtDevelopmentIndex() const { return currentIndex(); }

    // Main thread.
    void setProgressRemainingTime(double seconds);
    QLabel* textRemainingTime() const { return m_textRemainingTime; }
    QLabel* textErrorCount() const { return countLine(); }

protected:
    void didPushStop() override;
    void didConfirmStop() override;

private:
    void addSpeedChoice();

    QLabel* m_textRemainingTime;
    QButtonGroup* m_speedChoice;
};

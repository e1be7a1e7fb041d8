/*
 * Gives the shared progress window the vocabulary of a copy job, forwarding its calls to the base
 * class's counters and count line.
 */
#pragma once

#include "Controller/Progress/JobProgressWindow.h"

// The progress of saving copies into a folder. Threads as in JobProgressWindow.
class CopyProgressStatusWindowController final : public JobProgressWindow {
public:
    CopyProgressStatusWindowController();

    // Before doModal.
    void initProgressStatus(int total, int currentCopiedImageIndex, const std::string& copyFolderPath,
                            int errorCount);

    void updateCopiedImageNum() { raiseDoneCount(); }
    // With false, a count of zero updates the text but neither shows nor hides the line.
    void updateErrorCount(int count) { updateCountLine(count, false); }
    int getCopiedImageNum() const { return doneCount(); }
    int getCurrentCopingIndex() const { return currentIndex(); }

    QLabel* textErrorCount() const { return countLine(); }
    QLabel* textSaveFolderPath() const { return m_textSaveFolderPath; }

private:
    // A child widget of this window, which deletes it.
    QLabel* m_textSaveFolderPath;
};

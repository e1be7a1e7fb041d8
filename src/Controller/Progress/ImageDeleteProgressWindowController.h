/*
 * Gives the shared progress window the vocabulary of a delete job, forwarding to the base class's
 * counters.
 */
#pragma once

#include "Controller/Progress/JobProgressWindow.h"

// The progress of deleting files. Threads as in JobProgressWindow.
class ImageDeleteProgressWindowController final : public JobProgressWindow {
public:
    ImageDeleteProgressWindowController();

    // Before doModal.
    void initProgressStatus(int total, int currentDeletedImageIndex, int skipCount)
    {
        initCounters(total, currentDeletedImageIndex, skipCount);
    }

    void updateDeletedImageNum() { raiseDoneCount(); }
    void updateSkipCount(int count) { updateCountLine(count, false); }
    // Counts finished deletions, whereas the index below advances as each file begins, so the two
    // can differ.
    int getDeletedImageNum() const { return doneCount(); }
    int getCurrentDeletingIndex() const { return currentIndex(); }

    QLabel* textSkipCount() const { return countLine(); }
};

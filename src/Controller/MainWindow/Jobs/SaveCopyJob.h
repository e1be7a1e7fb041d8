#pragma once

#include "Controller/MainWindow/FileQueries.h"

struct WindowContext;

// Asks for a folder and copies files into it. Main thread.
class SaveCopyJob {
public:
    explicit SaveCopyJob(WindowContext& context);
    ~SaveCopyJob();

    void startSaveCopyImage(const FileIDList& targets);

    // The window is closing: a running job must return as soon as it can.
    void stop();

private:
    WindowContext& m_context;
};

#pragma once

#include "Controller/MainWindow/FileQueries.h"

struct WindowContext;

// Has the camera develop KDW files into new files, one after another. Main thread.
class ConvertJob {
public:
    explicit ConvertJob(WindowContext& context);
    ~ConvertJob();

    // Converts those of the files that the camera supports.
    void startConvertImage(const FileIDList& targets);

    // The window is closing: a running job must return as soon as it can.
    void stop();

private:
    WindowContext& m_context;
};

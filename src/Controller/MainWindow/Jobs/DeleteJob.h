#pragma once

#include "Controller/MainWindow/FileQueries.h"

struct WindowContext;

// Deletes files once the user has confirmed it. Main thread.
class DeleteJob {
public:
    explicit DeleteJob(WindowContext& context);
    ~DeleteJob();

    void startDeleteImage(const FileIDList& targets);

    // The window is closing: a running job must return as soon as it can.
    void stop();

private:
    WindowContext& m_context;
};

#pragma once

#include "Controller/MainWindow/FileQueries.h"

#include <functional>
#include <memory>

class JobScope;
class ProgressGenericMgr;
struct WindowContext;

// A change to many files, as BatchRunner needs to know it.
struct BatchJob {
    enum class Admission { Work, PassOver, CountAsError };

    FileIDList fileIDList;
    const char* titleKey = nullptr;
    const char* countKey = nullptr;

    // Such a job stops when the camera is lost, and works on each file in the camera queue.
    bool needsCamera = false;

    // Traced when the user cancels; may be null.
    const char* cancelTrace = nullptr;

    // These two run in the background. Without the first every file is worked on; the second says
    // whether it succeeded.
    std::function<Admission(const QLNFileInfo&)> admit;
    std::function<bool(const QLNFileInfo&)> work;

    // On the main thread, however the walk ended, and before the status is given back. May be empty.
    std::function<void()> didFinish;
};

// Walks a job's files on a ProgressGenericMgr, with the main window disabled. Main thread.
class BatchRunner {
public:
    explicit BatchRunner(WindowContext& context);
    ~BatchRunner();

    // The scope ends with the job.
    void start(BatchJob job, std::unique_ptr<JobScope> scope);
    void stop();

private:
    void walk(const BatchJob& job, ProgressGenericMgr& progress);
    bool workOn(const BatchJob& job, const QLNFileInfo& file);

    WindowContext& m_context;
    std::unique_ptr<JobScope> m_scope;
    std::shared_ptr<ProgressGenericMgr> m_progressMgr;
};

#pragma once

#include "Controller/MainWindow/FileQueries.h"
#include "Controller/MainWindow/Jobs/JobFailure.h"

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
    // The message above the list of the files that failed, which the user sees once the job has ended.
    const char* failureKey = nullptr;

    // Such a job stops when the camera is lost, and works on each file in the camera queue.
    bool needsCamera = false;

    // Traced when the user cancels; may be null.
    const char* cancelTrace = nullptr;

    // These two run in the background. Without the first every file is worked on; the second gives the
    // core's result, CoreResult::kOk for success. A file counted as an error without work fails with its
    // send error.
    std::function<Admission(const QLNFileInfo&)> admit;
    std::function<std::int64_t(const QLNFileInfo&)> work;

    // On the main thread, however the walk ended, before the failures are listed and the status is given
    // back. May be empty.
    std::function<void()> didFinish;
};

// Walks a job's files on a ProgressGenericMgr, with the main window disabled, and lists the files that
// failed at its end. Main thread.
class BatchRunner {
public:
    explicit BatchRunner(WindowContext& context);
    ~BatchRunner();

    // The scope ends with the job.
    void start(BatchJob job, std::unique_ptr<JobScope> scope);
    void stop();

private:
    JobFailures walk(const BatchJob& job, ProgressGenericMgr& progress);
    std::int64_t workOn(const BatchJob& job, const QLNFileInfo& file);

    WindowContext& m_context;
    std::unique_ptr<JobScope> m_scope;
    std::shared_ptr<ProgressGenericMgr> m_progressMgr;
};

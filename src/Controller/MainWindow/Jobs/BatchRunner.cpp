/*
 * Runs one change over a list of files away from the main thread and reports the outcome on it.
 * start() keeps the scope and gives a progress manager the callback that calls walk(), which takes
 * the files one at a time and leaves the work on each to workOn(). The failures then go back
 * through postToMain, where the manager is dropped, the job told, the alert asked for and the
 * scope ended, in that order.
 */
#include "Controller/MainWindow/Jobs/BatchRunner.h"

#include "Controller/MainWindow/AttentionPresenter.h"
#include "Controller/MainWindow/JobScope.h"
#include "Controller/MainWindow/WindowContext.h"
#include "Controller/Progress/ProgressGenericMgr.h"
#include "Platform/Gui/Text.h"
#include "QLN/Common/TraceLog.h"
#include "QLN/CoreResult.h"

#include <future>
#include <string>

BatchRunner::BatchRunner(WindowContext& context) : m_context(context) {}

BatchRunner::~BatchRunner() = default;

void BatchRunner::start(BatchJob job, std::unique_ptr<JobScope> scope)
{
    m_scope = std::move(scope);
    m_scope->disableMainWindow();
    // The callback keeps its own copy of the job, because it may still run after start() has
    // returned and its parameter is gone.
    m_progressMgr = std::make_shared<ProgressGenericMgr>(
        ProgressGenericMgr::Param{job.fileIDList, {job.countKey}}, [this, job](ProgressGenericMgr& progress) {
            JobFailures failures = walk(job, progress);
            progress.finishProgress();
            if (!progress.isCameraConnected() && !m_context.tasks.isClosing())
                progress.showAlertCameraDisconnected();
            m_context.tasks.postToMain([this, job, failures = std::move(failures)] {
                m_progressMgr.reset();
                if (job.didFinish)
                    job.didFinish();
                if (!m_context.tasks.isClosing())
                    m_context.attention->showFailures({job.failureKey}, failures);
                // Last, so that the window stays claimed through didFinish and the alert call.
                m_scope.reset();
            });
        });

    if (job.fileIDList.size() >= ProgressGenericMgr::kFewestFilesForWindow) {
        m_progressMgr->showProgress();
        m_progressMgr->setProgressWindowTitle(Platform::text(job.titleKey));
        m_progressMgr->setProgressCancelButtonTitle(Platform::text("BUTTON_CANCEL"));
    }
    m_progressMgr->execute();
}

void BatchRunner::stop()
{
    if (m_progressMgr)
        m_progressMgr->cancel();
}

JobFailures BatchRunner::walk(const BatchJob& job, ProgressGenericMgr& progress)
{
    using Admission = BatchJob::Admission;
    JobFailures failures;
    int position = 0;
    for (const std::string& fileID : job.fileIDList) {
        if (progress.checkCancelConfirm()) {
            if (job.cancelTrace)
                TRACE_LOG("%s", job.cancelTrace);
            break;
        }
        if (job.needsCamera && !progress.checkCameraConnected())
            break;
        const Ref<QLNFileInfo> file = FileQueries::record(fileID);
        // A file whose record is gone is not passed over: it counts as an error and is listed by
        // its ID.
        const Admission admission = !file       ? Admission::CountAsError
                                    : job.admit ? job.admit(*file)
                                                : Admission::Work;
        // A file passed over does not advance the position: if the second of three is, the third
        // is reported at position 1, not 2.
        if (admission == Admission::PassOver)
            continue;
        const auto errorCount = static_cast<int>(failures.size());
        if (admission == Admission::Work)
            progress.updateProgressStatus(position, file->m_fileName, errorCount);
        // Stays the result of a file counted as an error that has no record or no send error, so
        // it is still listed.
        std::int64_t result = CoreResult::kFailed;
        if (admission == Admission::Work)
            result = workOn(job, *file);
        else if (file && file->m_sendError != CoreResult::kOk)
            result = file->m_sendError;
        if (result != CoreResult::kOk)
            failures.push_back({file ? file->m_fileName : fileID, result});
        ++position;
    }
    return failures;
}

std::int64_t BatchRunner::workOn(const BatchJob& job, const QLNFileInfo& file)
{
    if (!job.needsCamera)
        return job.work(file);
    const auto result = std::make_shared<std::promise<std::int64_t>>();
    std::future<std::int64_t> answer = result->get_future();
    // The job and the file can go by reference because this thread waits below until the work is
    // done. The promise is shared, so it outlives set_value() even if the waiting thread goes on
    // first.
    m_context.tasks.postToCamera([&job, &file, result] { result->set_value(job.work(file)); });
    return answer.get();
}

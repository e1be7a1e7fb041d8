#include "Controller/MainWindow/Jobs/BatchRunner.h"

#include "Controller/MainWindow/JobScope.h"
#include "Controller/MainWindow/WindowContext.h"
#include "Controller/Progress/ProgressGenericMgr.h"
#include "Platform/Gui/Text.h"
#include "QLN/Common/TraceLog.h"

#include <future>

BatchRunner::BatchRunner(WindowContext& context) : m_context(context) {}

BatchRunner::~BatchRunner() = default;

void BatchRunner::start(BatchJob job, std::unique_ptr<JobScope> scope)
{
    m_scope = std::move(scope);
    m_scope->disableMainWindow();
    m_progressMgr = std::make_shared<ProgressGenericMgr>(
        ProgressGenericMgr::Param{job.fileIDList, {job.countKey}}, [this, job](ProgressGenericMgr& progress) {
            walk(job, progress);
            progress.finishProgress();
            if (!progress.isCameraConnected() && !m_context.tasks.isClosing())
                progress.showAlertCameraDisconnected();
            m_context.tasks.postToMain([this, didFinish = job.didFinish] {
                m_progressMgr.reset();
                if (didFinish)
                    didFinish();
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

void BatchRunner::walk(const BatchJob& job, ProgressGenericMgr& progress)
{
    using Admission = BatchJob::Admission;
    int position = 0;
    int errorCount = 0;
    for (const std::string& fileID : job.fileIDList) {
        if (progress.checkCancelConfirm()) {
            if (job.cancelTrace)
                TRACE_LOG("%s", job.cancelTrace);
            return;
        }
        if (job.needsCamera && !progress.checkCameraConnected())
            return;
        const Ref<QLNFileInfo> file = FileQueries::record(fileID);
        const Admission admission = !file       ? Admission::CountAsError
                                    : job.admit ? job.admit(*file)
                                                : Admission::Work;
        if (admission == Admission::PassOver)
            continue;
        if (admission == Admission::Work)
            progress.updateProgressStatus(position, file->m_fileName, errorCount);
        if (admission == Admission::CountAsError || !workOn(job, *file))
            ++errorCount;
        ++position;
    }
}

bool BatchRunner::workOn(const BatchJob& job, const QLNFileInfo& file)
{
    if (!job.needsCamera)
        return job.work(file);
    const auto result = std::make_shared<std::promise<bool>>();
    std::future<bool> succeeded = result->get_future();
    m_context.tasks.postToCamera([&job, &file, result] { result->set_value(job.work(file)); });
    return succeeded.get();
}

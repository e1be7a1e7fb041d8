#include "Controller/MainWindow/Jobs/ConvertJob.h"

#include "Common/AppShell.h"
#include "Controller/MainWindow/Jobs/RemainingTime.h"
#include "Controller/MainWindow/Preview/ConversionPreview.h"
#include "Controller/MainWindow/WindowContext.h"
#include "Controller/Progress/ProgressStatusWindowConroller.h"
#include "QLN/Common/TraceLog.h"
#include "QLN/MainController.h"
#include "QLN/PreferenceController.h"

#include <algorithm>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The preview's own work. The Convert button stays enabled and uncovered through it.
bool isShowingPreview(ProcessingStatus status)
{
    return status == ProcessingStatus::LoadingPreview || status == ProcessingStatus::Rendering;
}

} // namespace

void ConvertJob::startConvertImage(const FileIDList& targets)
{
    // A start asked for while the preview loads is kept until it has loaded; a second one replaces it.
    if (isShowingPreview(AppShell::shared().getProcessingStatus())) {
        if (!std::exchange(m_waitingTargets, targets))
            m_context.tasks.runWhen(
                [] { return !isShowingPreview(AppShell::shared().getProcessingStatus()); },
                [this] { startConvertImage(*std::exchange(m_waitingTargets, {})); });
        return;
    }
    FileIDList supported;
    std::copy_if(targets.begin(), targets.end(), std::back_inserter(supported), FileQueries::isSupportKdw);
    if (!begin(std::move(supported), ProcessingStatus::Converting, kHeldFolderMonitors))
        return;

    m_isFinishConvertImage = false;
    m_scope->showOverlay(false);
    m_context.conversionPreview->begin(m_targets.size() > 1);
    auto window = std::make_unique<ProgressStatusWindowConroller>();
    window->initProgressStatus(static_cast<int>(m_targets.size()), 0, m_context.config().PreviewDisplayMode,
                               0);
    start(std::move(window));
}

JobFailures ConvertJob::run()
{
    TRACE_LOG("--->%s", "convertImage");
    JobFailures failures;
    RemainingTime remainingTime;
    std::size_t filesLeft = m_targets.size();

    // The names are taken now: a camera that is lost half way must not make the rest pass for converted.
    std::vector<std::string> names;
    for (const std::string& fileID : m_targets) {
        const Ref<QLNFileInfo> file = FileQueries::record(fileID);
        names.push_back(file ? file->m_fileName : fileID);
    }

    for (std::size_t index = 0; index < m_targets.size(); ++index, --filesLeft) {
        if (!m_gate.pass()) {
            TRACE_LOG("convertImage loop break.");
            break;
        }
        TRACE_LOG("------convert Target FileID %s", m_targets[index].c_str());
        if (const std::optional<double> seconds = remainingTime.secondsFor(filesLeft))
            m_context.tasks.postToMain([this, seconds] { progress().setProgressRemainingTime(*seconds); });
        progress().setProgressStatus(names[index]);

        if (const Outcome outcome = convertFile(m_targets[index]); outcome.result == CoreResult::kOk)
            remainingTime.addDuration(outcome.seconds);
        else
            failures.push_back({names[index], outcome.result});
        progress().updateDevelopedImageNum();
        progress().updateErrorCount(static_cast<int>(failures.size()));
    }

    // A stop question that is still open has nothing left to stop: it closes with the progress window.
    m_isFinishConvertImage = true;
    TRACE_LOG("<---%s", "convertImage");
    return failures;
}

ConvertJob::Outcome ConvertJob::convertFile(const std::string& fileID)
{
    // A camera that is lost takes the support of its files with it.
    if (!FileQueries::isSupportKdw(fileID))
        return {FileQueries::isCameraConnected() ? CoreResult::kFailed : CoreResult::kNoCamera, 0};

    // Also for the file on the screen: the core skips the transfer if the camera really holds it.
    const Clock::time_point sendStart = Clock::now();
    TRACE_LOG("------>Start SendImagePreConv %s", fileID.c_str());
    const std::int64_t result = m_context.core.SendImagePreConv(fileID);
    TRACE_LOG("<------Finish SendImagePreConv %s, lRet = 0x%08x", fileID.c_str(),
              static_cast<unsigned>(result));
    const double sendSeconds = secondsSince(sendStart);

    const bool goesOn = m_gate.pass();
    if (result != CoreResult::kOk || !goesOn)
        return {result, sendSeconds};

    const Clock::time_point convertStart = Clock::now();
    TRACE_LOG("------>Start doConvertImage %s", fileID.c_str());
    std::string newFileID;
    const std::int64_t converted = doConvertImage(fileID, newFileID);
    TRACE_LOG("<------Finish doConvertImage %s, newFileID = %s", fileID.c_str(),
              converted == CoreResult::kOk ? newFileID.c_str() : "0");
    if (converted != CoreResult::kOk)
        return {converted, 0};
    m_context.conversionPreview->showConvertedFile(newFileID);
    return {CoreResult::kOk, sendSeconds + secondsSince(convertStart)};
}

std::int64_t ConvertJob::doConvertImage(const std::string& fileID, std::string& newFileID)
{
    const Ref<QLNFileInfo> file = FileQueries::record(fileID);
    return file ? m_context.core.ConvertImage(file->m_folder, newFileID) : CoreResult::kFailed;
}

void ConvertJob::didFinish()
{
    m_context.conversionPreview->end();
}

void ConvertJob::delegateAlertWindowControllerSetPreviewMode(int previewMode)
{
    m_context.config().PreviewDisplayMode = previewMode;
    m_context.preferences().SaveConfig();
}

ProgressStatusWindowConroller& ConvertJob::progress() const
{
    return static_cast<ProgressStatusWindowConroller&>(*m_progressWindow);
}

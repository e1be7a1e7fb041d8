/*
 * Deletes files one after another, after one question for the whole job and further ones for KDW
 * files. startDeleteImage() claims the window, asks and starts the run; run() then gets an answer
 * for each file from answerFor() and deletes it, skips it or stops. The answers about KDW files
 * come from a dialog on the main thread, whose delegate call leaves them in m_ApplyContinue for
 * the waiting run to read.
 */
#include "Controller/MainWindow/Jobs/DeleteJob.h"

#include "Common/Alerts/QLNAlertWindowController.h"
#include "Controller/MainWindow/Browser/FolderCoordinator.h"
#include "Controller/MainWindow/SelectionQueries.h"
#include "Controller/MainWindow/WindowContext.h"
#include "Controller/Progress/ImageDeleteProgressWindowController.h"
#include "Platform/Gui/Text.h"
#include "QLN/Common/PathUtility.h"
#include "QLN/Common/TraceLog.h"
#include "QLN/MainController.h"

namespace {

constexpr std::int64_t kDeleteOption = 0;

} // namespace

void DeleteJob::startDeleteImage(const FileIDList& targets)
{
    if (!begin(targets, ProcessingStatus::ConfirmingDelete, kFolderMonitors))
        return;
    if (!confirmDeletionStart()) {
        // No run follows whose end would give the window back, so it is given back here.
        m_scope.reset();
        return;
    }
    // An answer applied to all holds for one job only. Left over from the last one, it would
    // decide about KDW files without a question.
    m_ApplyContinue = 0;
    m_scope->setStatus(ProcessingStatus::Deleting);
    m_scope->showOverlay(true);
    auto window = std::make_unique<ImageDeleteProgressWindowController>();
    window->initProgressStatus(static_cast<int>(m_targets.size()), 0, 0);
    start(std::move(window));
}

bool DeleteJob::confirmDeletionStart()
{
    const bool isSingle = m_context.selection->selectedFileIDs().size() < 2;
    QLNAlertWindowController alert;
    alert.setTitleTextValue(Platform::text("TITLE_IMAGE_DELETE"));
    alert.setAlertMessageTextValue(Platform::text(isSingle ? "IMAGE_DELETE_MSG_1" : "IMAGE_DELETE_MSG"));
    alert.setContentWidth(alert.contentWidth() * 3 / 2);
    return ask(alert);
}

JobFailures DeleteJob::run()
{
    TRACE_LOG("--->%s", "deleteImage");
    auto& progress = static_cast<ImageDeleteProgressWindowController&>(*m_progressWindow);
    JobFailures failures;
    int skipCount = 0;

    // An edit that was still to be stored would otherwise be attached to a file that is gone.
    m_context.core.changeImage();
    // The records are taken before the first file is deleted, so names and paths need no lookup
    // while the files disappear.
    const std::vector<Ref<QLNFileInfo>> files = FileQueries::records(m_targets);
    for (std::size_t index = 0; index < files.size(); ++index) {
        if (!m_gate.pass())
            break;
        const Ref<QLNFileInfo>& file = files[index];
        TRACE_LOG("------delete Target File %s", file->m_fileName.c_str());
        progress.setProgressStatus(file->m_fileName);

        const std::uint64_t answer = answerFor(*file);
        if (answer == DeleteAnswer::kSkip) {
            progress.updateSkipCount(++skipCount);
        } else if (answer != DeleteAnswer::kDelete) {
            // Whatever is neither a skip nor a delete ends the run, so an unexpected mix of flags
            // deletes nothing.
            TRACE_LOG("Cancel DeleteImage %s", file->m_fileName.c_str());
            break;
        } else if (const std::int64_t result = deleteImage(*file); result != CoreResult::kOk) {
            failures.push_back({file->m_fileName, result});
        }
        // Reached after a skip and after a failure too, so the progress counts files dealt with,
        // not only those deleted. Only a stop leaves the loop before it.
        passAfterFile(index, files.size());
        progress.updateDeletedImageNum();
    }
    TRACE_LOG("<---%s", "deleteImage");
    return failures;
}

// Only a fresh answer, or one that the user applied to all, deletes a KDW file. No answer stops the job.
std::uint64_t DeleteJob::answerFor(const QLNFileInfo& file)
{
    if (!file.IsKdw())
        return DeleteAnswer::kDelete;
    if ((m_ApplyContinue & DeleteAnswer::kApplyToFollowing) == 0) {
        // Set before the question, so that a dialog that closes without calling the delegate
        // leaves the stop in place.
        m_ApplyContinue = DeleteAnswer::kStop;
        m_context.tasks.runOnMain([&] { askAboutKdw(file.m_fileName); });
    }
    // The gate is asked again, since the job may have been stopped while the question was open.
    // The mask then takes off the apply flag, so that run() can compare with the plain choices:
    // kDelete with kApplyToFollowing comes back as kDelete, while the stored flags spare the next
    // KDW file its question.
    const bool stops = (m_ApplyContinue & DeleteAnswer::kStop) != 0 || !m_gate.pass();
    return stops ? DeleteAnswer::kStop : m_ApplyContinue & DeleteAnswer::kChoiceMask;
}

void DeleteJob::askAboutKdw(const std::string& fileName)
{
    ImageDeleteKDWConfirmWindowController question;
    question.setDelegate(this);
    question.setConfirmFileName(fileName);
    ask(question);
}

std::int64_t DeleteJob::deleteImage(const QLNFileInfo& file)
{
    const char* name = file.m_fileName.c_str();
    TRACE_LOG("------>Start DeleteImage %s", name);
    const std::int64_t result = m_context.core.DeleteImage(file.GetFullPath(), nullptr, kDeleteOption);
    // Posted without waiting, and whether or not the file could be deleted. The folder is copied
    // into the task, which may run after the record is gone.
    m_context.tasks.postToMain([this, folder = JoinPath(file.m_folder, std::string())] {
        m_context.folders->saveActiveThumbnail(folder);
    });
    TRACE_LOG("<------Finish DeleteImage %s, lRet = 0x%08x", name, static_cast<unsigned>(result));
    return result;
}

// A fifth of the progress window's width to its right and half its height below, so that both can be read.
void DeleteJob::delegateImageDeleteSetWindowPos(ImageDeleteKDWConfirmWindowController* question)
{
    // With a progress window at (100, 100) that is 500 wide and 200 high, the question is asked to
    // go to (200, 200).
    const QRect frame = m_progressWindow->frameGeometry();
    question->moveInsideScreen(frame.topLeft() + QPoint(frame.width() / 5, frame.height() / 2));
}

void DeleteJob::delegateImageDeleteSetApplyContinueFlag(ImageDeleteKDWConfirmWindowController*,
                                                        std::uint64_t flags)
{
    // Kept whole, because answerFor() needs both the choice and the apply flag.
    m_ApplyContinue = flags;
}

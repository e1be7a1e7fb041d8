/*
 * Takes a copy through three steps: a panel asks for the folder, the answer is stored and a
 * progress window built if the batch is large enough, and run() copies the files one by one. A
 * single m_scope carries the status from ChoosingFolder to Copying, and is reset here when the
 * panel yields no folder. The chosen path must be in m_copyFolderPath before start() is called,
 * because run() takes no arguments and reads it from there.
 */
#include "Controller/MainWindow/Jobs/SaveCopyJob.h"

#include "Common/UIUtility.h"
#include "Controller/MainWindow/MainWindow.h"
#include "Controller/MainWindow/WindowContext.h"
#include "Controller/Progress/CopyProgressStatusWindowController.h"
#include "Controller/Progress/ProgressGenericMgr.h"
#include "Platform/Folders.h"
#include "Platform/Gui/FileNames.h"
#include "Platform/Gui/Text.h"
#include "QLN/Common/PathUtility.h"
#include "QLN/Common/TraceLog.h"
#include "QLN/MainController.h"
#include "QLN/PreferenceController.h"

#include <QFileDialog>

namespace {

constexpr std::int64_t kCopyOption = 1;

} // namespace

void SaveCopyJob::startSaveCopyImage(const FileIDList& targets)
{
    if (begin(targets, ProcessingStatus::ChoosingFolder, {}))
        selectFolderForSaveCopyImage();
}

void SaveCopyJob::selectFolderForSaveCopyImage()
{
    // The stored folder may be gone by now. The panel then opens at the pictures folder, or at the
    // home folder if that is missing too.
    std::string folder = Platform::expandTilde(m_context.config().CopyImageFolderPath);
    if (!IsDirectory(folder))
        folder =
            IsDirectory(Platform::picturesFolder()) ? Platform::picturesFolder() : Platform::homeFolder();

    auto* panel = new QFileDialog(&m_context.window, Platform::text("TITLE_SELECT_IMAGE_COPY_FOLDER"));
    panel->setObjectName("saveCopyFolderPanel");
    panel->setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ShowDirsOnly);
    panel->setFileMode(QFileDialog::Directory);
    panel->setDirectory(Platform::toQString(folder));
    panel->setLabelText(QFileDialog::FileName, Platform::text("SELECT_IMAGE_SAVE_FOLDER"));
    panel->setLabelText(QFileDialog::Accept, Platform::text("BUTTON_OK"));
    UIUtility::prepareFileDialog(panel);
    // open() returns at once, so the answer arrives here later, when the window may already be
    // closing: even an accepted folder then starts no copy, and the scope is let go as after a
    // cancel.
    QObject::connect(panel, &QDialog::finished, panel, [this, panel](int answer) {
        // Deletion waits for the event loop, since the panel is still emitting this signal and its
        // selection is read below.
        panel->deleteLater();
        if (answer == QDialog::Accepted && !panel->selectedFiles().isEmpty() && !m_context.tasks.isClosing())
            saveCopyImage(Platform::toBytes(panel->selectedFiles().front()));
        else
            m_scope.reset();
    });
    panel->open();
}

void SaveCopyJob::saveCopyImage(const std::string& folder)
{
    m_copyFolderPath = folder;
    // Stored before the first file is copied, so the choice is remembered even if copies fail or
    // the run is stopped.
    m_context.config().CopyImageFolderPath = folder;
    m_context.preferences().SaveConfig();
    m_scope->setStatus(ProcessingStatus::Copying);

    std::unique_ptr<CopyProgressStatusWindowController> window;
    // A smaller batch leaves the pointer null, and run() then skips its progress calls.
    if (m_targets.size() >= ProgressGenericMgr::kFewestFilesForWindow) {
        m_scope->showOverlay(true);
        window = std::make_unique<CopyProgressStatusWindowController>();
        window->initProgressStatus(static_cast<int>(m_targets.size()), 0, folder, 0);
    }
    start(std::move(window));
}

JobFailures SaveCopyJob::run()
{
    TRACE_LOG("--->%s", "saveCopyImage");
    // The cast relies on saveCopyImage() handing start() no other type of window.
    auto* progress = static_cast<CopyProgressStatusWindowController*>(m_progressWindow.get());
    JobFailures failures;

    // A copy takes the file's attached settings along, so the last edit must be among them.
    m_context.core.changeImage();
    const std::vector<Ref<QLNFileInfo>> files = FileQueries::records(m_targets);
    for (std::size_t index = 0; index < files.size(); ++index) {
        // Files not reached when the run is stopped are neither copied nor listed as failures.
        if (!m_gate.pass())
            break;
        const Ref<QLNFileInfo>& file = files[index];
        const char* name = file->m_fileName.c_str();
        TRACE_LOG("------copy Target File %s", name);
        if (progress)
            progress->setProgressStatus(name);

        std::string newName;
        TRACE_LOG("------>Start CopyImage %s", name);
        const std::int64_t result =
            m_context.core.CopyImage(file->GetFullPath(), m_copyFolderPath, kCopyOption, newName);
        TRACE_LOG("<------Finish CopyImage %s, lRet = 0x%08x, output = %s", name,
                  static_cast<unsigned>(result), newName.c_str());

        passAfterFile(index, files.size());
        // A failed file does not end the run.
        if (result != CoreResult::kOk)
            failures.push_back({file->m_fileName, result});
        if (progress) {
            // The errors are passed as a running total, while the next call is made once per file,
            // failed or not: with five files of which one fails, it is made five times.
            progress->updateErrorCount(static_cast<int>(failures.size()));
            progress->updateCopiedImageNum();
        }
    }
    TRACE_LOG("<---%s", "saveCopyImage");
    return failures;
}

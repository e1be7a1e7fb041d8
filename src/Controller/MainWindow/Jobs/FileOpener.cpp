/*
 * Brings files named from outside into the main window. openFiles() waits until the program is
 * free, open() sorts the paths into one folder's openable files and the refused rest, and
 * openInFolder() shows that folder, inspects the files in the background and returns to the main
 * thread to select them. The refusals are carried along and added to on the way, so that tell()
 * can report them together at the end. The beginRestore() made before the background work is
 * paired with the endRestore() in the last task.
 */
#include "Controller/MainWindow/Jobs/FileOpener.h"

#include "Common/AppShell.h"
#include "Controller/Lifecycle/OpenableFiles.h"
#include "Controller/MainWindow/AttentionPresenter.h"
#include "Controller/MainWindow/Browser/FolderCoordinator.h"
#include "Controller/MainWindow/FileQueries.h"
#include "Controller/MainWindow/MainWindow.h"
#include "Controller/MainWindow/MonitorControl.h"
#include "Controller/MainWindow/Preview/CropController.h"
#include "Controller/MainWindow/WindowContext.h"
#include "QLN/Common/PathUtility.h"
#include "QLN/Common/TraceLog.h"
#include "QLN/FileController.h"
#include "QLN/MainController.h"
#include "QLN/PreferenceController.h"
#include "Views/ThumbnailPain/ThumbnailPainView.h"

namespace {

void traceInspectError(const std::string& path)
{
    TRACE_LOG_AS("openFiles", "open files inspect error. [%s]", path.c_str());
}

} // namespace

FileOpener::FileOpener(WindowContext& context) : m_context(context) {}

FileOpener::~FileOpener() = default;

void FileOpener::openFiles(const std::vector<std::string>& paths)
{
    // A job needs its selection and its records to the end.
    const auto isFree = [] { return AppShell::shared().isIdle() || AppShell::shared().isCroppingProcess(); };
    // Cropping counts as free because open() leaves the crop mode itself. The paths are copied,
    // since the request may run after the caller has returned.
    m_context.tasks.runWhen(isFree, [this, paths] { open(paths); });
}

void FileOpener::open(const std::vector<std::string>& paths)
{
    OpenableFiles::Sorted sorted = OpenableFiles::sort(paths);
    for (const OpenableFiles::Refusal& refusal : sorted.refused) {
        if (refusal.reason == OpenableFiles::Reason::OtherFolder)
            TRACE_LOG_AS("openFiles", "skip diffrent folder path. [%s]", refusal.path.c_str());
        else
            traceInspectError(refusal.path);
    }
    // Without a file that can be opened, the window stays as it is.
    if (sorted.openable.empty()) {
        m_context.monitors->resumeUnheld();
        tell(sorted.refused, false);
        return;
    }
    m_context.crop->leaveCropMode();
    m_context.window.thumbnailPainView->clearSelectedList();

    // Names are enough from here on: the openable files share sorted.folder, and a path from
    // another folder is among the refused.
    std::vector<std::string> names;
    for (const std::string& path : sorted.openable)
        names.push_back(GetFileNamePart(path));
    openInFolder(sorted.folder, names, std::move(sorted.refused));
}

void FileOpener::openInFolder(const std::string& folder, const std::vector<std::string>& names,
                              std::vector<OpenableFiles::Refusal> refused)
{
    // Only the switch depends on a change of folder; the refresh and the entry in the recent
    // folders happen for the current one too.
    if (folder != m_context.config().FolderPath.get())
        m_context.folders->switchToFolder(folder);
    m_context.folders->changeFolderRefresh(folder);
    m_context.folders->addToRecentFolders(folder);

    // These files need not wait for the watch to reach them.
    m_context.folders->beginRestore();
    // The generation is read here, after the folder change, and not inside the task. Read there,
    // it could already belong to a folder chosen later, and the inspection would not be recognised
    // as outdated. The lambda is mutable because it adds to its own list of refusals.
    m_context.tasks.postToBackground([=, this, refused = std::move(refused),
                                      generation = m_context.files().GetGeneration()]() mutable {
        FileIDList fileIDs;
        for (const std::string& name : names) {
            const std::string fileID = CreateFileID(folder, name);
            // A file that already has a record counts as opened without another inspection.
            const std::int64_t result = FileQueries::record(fileID)
                                            ? CoreResult::kOk
                                            : m_context.core.Inspect(folder, name, fileID, false, generation);
            if (result == CoreResult::kOk) {
                fileIDs.push_back(fileID);
                continue;
            }
            traceInspectError(JoinPath(folder, name));
            // The core examines any file that is there, so it failed for one that was moved or deleted since
            // the request. It is cancelled when another folder was chosen meanwhile, which is no fault of the
            // file.
            if (result != CoreResult::kCancelled)
                refused.push_back({JoinPath(folder, name), OpenableFiles::Reason::Missing});
        }
        // The first file that could be opened leads: if the first of three names is missing, it is
        // the second. With none left the path is empty.
        const std::string basePath = fileIDs.empty() ? std::string() : FileQueries::fullPath(fileIDs.front());
        TRACE_LOG_AS("openFiles", "drug&drop. [%s]", basePath.c_str());
        m_context.tasks.postToMain([=, this] {
            // The folder may have changed while the files were inspected, and the selection must
            // not land in another one. endRestore() stays outside the condition, since
            // beginRestore() has to be matched in either case.
            if (folder == m_context.config().FolderPath.get())
                m_context.folders->restoreActiveThumbnail(basePath, fileIDs);
            m_context.folders->endRestore();
            // With three names of which one was missing, the alert lists that one and is told that
            // others were opened.
            tell(refused, !fileIDs.empty());
        });
    });
}

void FileOpener::tell(const std::vector<OpenableFiles::Refusal>& refused, bool othersOpened)
{
    if (refused.empty())
        return;
    // Not const, so that its lines can be moved into the alert.
    OpenableFiles::Notice notice = OpenableFiles::noticeOf(refused, othersOpened);
    m_context.attention->showErrorList(notice.messageKey, std::move(notice.lines));
}

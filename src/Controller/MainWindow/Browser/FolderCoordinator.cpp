/*
 * Moves the window from one folder to another and brings back the image that was active there. A
 * choice of folder waits until the preview is free, then switchToFolder stores the path, clears
 * records and selection and points the folder watch at it; the load reports back through
 * folderLoadDidStart and folderLoadDidFinish. Restoring an image examines the file in the
 * background and finishes on the main thread, where a generation counter discards results that a
 * newer restore or folder change has overtaken. A second counter tells how many restores are
 * underway, so beginRestore and endRestore must be called in pairs.
 */
#include "Controller/MainWindow/Browser/FolderCoordinator.h"

#include "Common/AppShell.h"
#include "Common/UIUtility.h"
#include "Controller/MainWindow/Browser/FilterController.h"
#include "Controller/MainWindow/Browser/ThumbnailCoordinator.h"
#include "Controller/MainWindow/FileQueries.h"
#include "Controller/MainWindow/Jobs/RatingJobs.h"
#include "Controller/MainWindow/MainWindow.h"
#include "Controller/MainWindow/MonitorControl.h"
#include "Controller/MainWindow/Preview/CropController.h"
#include "Controller/MainWindow/Preview/PreviewLoader.h"
#include "Controller/MainWindow/Preview/ViewModeController.h"
#include "Controller/MainWindow/SelectionQueries.h"
#include "Controller/MainWindow/WindowContext.h"
#include "Platform/Folders.h"
#include "Platform/Gui/Workspace.h"
#include "QLN/ActiveImageRecollection.h"
#include "QLN/Common/PathUtility.h"
#include "QLN/Common/ThreadObserveFile.h"
#include "QLN/Common/TraceLog.h"
#include "QLN/CoreResult.h"
#include "QLN/FileController.h"
#include "QLN/FolderHistory.h"
#include "QLN/MainController.h"
#include "QLN/PreferenceController.h"
#include "Views/LeftPain/FolderSelectOutLineView.h"
#include "Views/LeftPain/FolderSelectPain/FolderView.h"
#include "Views/ThumbnailPain/Path/ThumbnailSelectedPathView.h"
#include "Views/ThumbnailPain/Strip/ThumbnailScrollView.h"
#include "Views/ThumbnailPain/ThumbnailPainView.h"
#include "Views/ThumbnailPain/ThumbnailSplitView.h"

#include <algorithm>
#include <utility>

namespace {

// Serves as the factor of the percentage and as the value shown when a load is done.
constexpr int kComplete = 100;

// An unknown total counts as 0 percent, which also avoids a division by zero. The inspected count
// is capped at the total: 30 of 120 gives 25, and 130 of 120 gives 100, not 108.
int loadPercentage()
{
    const std::int64_t total = FolderLoadProgress::totalCount;
    const std::int64_t inspected = FolderLoadProgress::inspectedCount;
    return total > 0 ? static_cast<int>(std::min(inspected, total) * kComplete / total) : 0;
}

} // namespace

// The folder history exists exactly as long as this object: it is created and loaded here and
// destroyed by the destructor, and the methods below reach it through GetInstance.
FolderCoordinator::FolderCoordinator(WindowContext& context) : m_context(context)
{
    FolderHistory::Create(FolderHistory::kMaximumFromFile)->Load();
}

FolderCoordinator::~FolderCoordinator()
{
    FolderHistory::Destroy();
}

bool FolderCoordinator::isValidFolder(const std::string& path)
{
    return IsDirectory(path);
}

std::string FolderCoordinator::folderOf(const std::string& path)
{
    const std::string folder = GetDirectoryPart(path);
    return folder.empty() ? "/" : folder;
}

// Only shows the stored folder in the path views and the tree; no load is started here.
void FolderCoordinator::initFolderSelectPain()
{
    const std::string folder = m_context.config().FolderPath;
    showPath(folder);
    m_context.window.folderView().makeRootOnly();
    m_context.window.folderView().setSelectPath(folder);
}

void FolderCoordinator::switchToFolder(const std::string& path)
{
    // Held until the function returns, so the watch stays paused across the change of path as well
    // as the reload, which takes a pause of its own.
    const MonitorPause pause(m_context, kFolderWatch);
    m_context.crop->leaveCropMode();
    m_context.window.thumbnailPainView->clearSelectedList();
    // Stored before reloadFolder, which takes the folder for the watch from the configuration and
    // not from a parameter.
    m_context.config().FolderPath = path;
    m_context.preferences().SaveConfig();
    showPath(path);
    reloadFolder();
    m_context.viewModes->updateBAButtonState(false);
    m_context.thumbnails->updateCropControl();
}

void FolderCoordinator::reloadFolder()
{
    // The watch must not register a file between the clearing of the records and that of the pair groups.
    const MonitorPause pause(m_context, kFolderWatch);
    ThumbnailPainView& pane = *m_context.window.thumbnailPainView;
    // A restore still underway for the old records no longer matches this number, so its result is
    // dropped.
    ++m_restoreGeneration;
    // Makes the next folderLoadDidStart reset the progress display once.
    m_isChangedFolder = true;
    m_isFolderSearching = true;
    m_context.ratingJobs->clearFavoritesFileIDList();
    pane.showProgress();
    pane.setDataSource({});
    pane.thumbnailScrollView()->setIsManualScrolled(false);
    m_context.preview->clearPreviewImageAndRAWSettings();

    m_context.files().Clear();
    m_context.files().ClearPairGroups();
    FolderLoadProgress::inspectedCount = 0;
    // Comes after the records, the pair groups and the count are cleared, so that what the watch
    // finds in the folder is entered into empty records.
    m_context.folderWatch().setFolderPath(m_context.config().FolderPath);
    m_context.preview->setRawSettinrPainButtonState();
}

void FolderCoordinator::didSelectFolder(const std::string& path)
{
    TRACE_SCOPE();
    // The tree also reports by itself, when its folder vanishes, and a job needs its records to the end.
    const auto isFree = [] {
        return PreviewLoader::isPreviewAllowed() || AppShell::shared().isCroppingProcess();
    };
    // The path is copied because the task may run long after the caller has returned. The switch
    // has to precede the restore: it raises the restore generation and would cancel a restore
    // begun before it.
    m_context.tasks.runWhen(isFree, [this, path] {
        switchToFolder(path);
        restoreRememberedImage(path);
    });
}

// The tree and the recent folders are updated here even if the switch itself still has to wait for
// the preview.
void FolderCoordinator::changeSelectFolder(const std::string& path, const std::string& viewString)
{
    didSelectFolder(path);
    changeFolderRefresh(path);
    addToRecentFolders(path, viewString);
}

void FolderCoordinator::changeFolderRefresh(const std::string& path)
{
    m_context.window.folderView().setSelectPath(path);
}

void FolderCoordinator::didChangeFolder(const std::string& path)
{
    showPath(path);
    m_context.ratingJobs->folderChosenAgain(path);
}

void FolderCoordinator::folderRefresh()
{
    m_context.window.folderSelectOutLineView->folderSelectPainView()->folderRefresh();
}

void FolderCoordinator::leaveMissingFolder(const std::string& path)
{
    // The watch repeats its report in every cycle.
    if (path != m_context.config().FolderPath.get() || !PreviewLoader::isPreviewAllowed())
        return;
    const std::string pictures = Platform::picturesFolder();
    const std::string fallback = isValidFolder(pictures) ? pictures : Platform::homeFolder();
    // Must run before the switch: an empty path stands for the configured folder, which is still
    // the missing one here, so its remembered image is forgotten and not that of the fallback.
    saveActiveThumbnail({});
    didSelectFolder(fallback);
    changeFolderRefresh(fallback);
}

void FolderCoordinator::restoreRememberedImage(const std::string& folder)
{
    if (const auto path = ActiveImageRecollection::GetInstance()->GetActiveFileName(folder))
        restoreActiveThumbnail(*path);
}

void FolderCoordinator::restoreActiveThumbnail(const std::string& path, const FileIDList& alsoSelected)
{
    if (path.empty()) {
        m_context.preview->clearPreviewImageAndRAWSettings();
        m_context.monitors->resumeUnheld();
        return;
    }
    // Raising the counter makes this the newest restore; any earlier one finds a different number
    // when it returns to the main thread and leaves the selection alone.
    const std::uint64_t generation = ++m_restoreGeneration;
    const std::uint64_t recordsGeneration = m_context.files().GetGeneration();
    beginRestore();
    // The first selected file is noted now, on the main thread, to be compared later. Path and
    // other IDs are copied, as the references do not outlive the call. A file that already has a
    // record is not inspected again, and a failed inspection is only logged.
    m_context.tasks.postToBackground([=, this, selected = m_context.selection->firstSelectedFileID()] {
        const std::string folder = folderOf(path);
        const std::string name = GetFileNamePart(path);
        const std::string fileID = CreateFileID(folder, name);
        if (!fileID.empty() && !FileQueries::record(fileID) &&
            m_context.core.Inspect(folder, name, fileID, false, recordsGeneration) != CoreResult::kOk)
            TRACE_LOG_AS("restoreActiveThumbnail", "open files inspect error. [%s]", path.c_str());

        m_context.tasks.postToMain([=, this] {
            // Whatever the user has chosen meanwhile stands.
            if (generation == m_restoreGeneration && selected == m_context.selection->firstSelectedFileID())
                finishRestore(path, fileID, alsoSelected);
            // Outside the condition on purpose: an overtaken restore must still be counted down
            // and the monitors resumed, or waiting tasks would never get their turn.
            endRestore();
            m_context.monitors->resumeUnheld();
        });
    });
}

void FolderCoordinator::beginRestore()
{
    ++m_restoresUnderway;
}

void FolderCoordinator::endRestore()
{
    // Only the last restore wakes the waiting tasks. With two underway, the first end takes the
    // count from 2 to 1 and does nothing more.
    if (--m_restoresUnderway == 0)
        m_context.tasks.reconsiderWaitingTasks();
}

void FolderCoordinator::finishRestore(const std::string& path, const std::string& fileID,
                                      const FileIDList& alsoSelected)
{
    // A file that the filter hides cannot become the active image, so its folder also forgets it
    // and the preview is left empty.
    if (!FileQueries::isMathcFiltering(FileQueries::record(fileID).get(),
                                       m_context.filter->getFilterCondition())) {
        m_context.preview->clearPreviewImageAndRAWSettings();
        ActiveImageRecollection::GetInstance()->SetActiveImage(folderOf(path), {});
        return;
    }
    // The first entry of the selection is the active image, so the file is moved to the front
    // without being listed twice: B, A, C with A as the file becomes A, B, C.
    FileIDList selection = alsoSelected;
    std::erase(selection, fileID);
    selection.insert(selection.begin(), fileID);

    ThumbnailPainView& pane = *m_context.window.thumbnailPainView;
    pane.thumbnailScrollView()->setIsManualScrolled(false);
    pane.setSelectedFileIDList(std::move(selection));
    // The selection is checked against the new list only when other files came along.
    m_context.thumbnails->reloadStrip(!alsoSelected.empty());
    m_context.preview->execPreview();
    m_context.thumbnails->updateCropControl();
    saveActiveThumbnail(path);
}

void FolderCoordinator::saveActiveThumbnail(const std::string& path)
{
    const std::string folder = path.empty() ? m_context.config().FolderPath.get() : folderOf(path);
    ActiveImageRecollection::GetInstance()->SetActiveImage(folder, GetFileNamePart(path));
}

void FolderCoordinator::addToRecentFolders(const std::string& path)
{
    // Every selected thumbnail asks for this.
    const std::vector<tagRecentFolderInfo> recent = FolderHistory::GetInstance()->GetList();
    // Only a repeat of the front entry is skipped, which spares a save and a new menu; a folder
    // further down still goes through AddPath.
    if (recent.empty() || recent.front().fullPath != path)
        addToRecentFolders(path, UIUtility::createDisplayPathString(path).toStdString());
}

void FolderCoordinator::addToRecentFolders(const std::string& path, const std::string& viewString)
{
    FolderHistory::GetInstance()->AddPath(path, viewString);
    FolderHistory::GetInstance()->Save();
    // The menu item that was chosen may be among those that the new menu replaces.
    m_context.tasks.postToMain(m_context.setMenuRecentFolderHistory);
}

// Files without a known path are left out. If none remains, the current folder is shown, just as
// for an empty list.
void FolderCoordinator::openFolder(const FileIDList& fileIDs)
{
    std::vector<std::string> paths;
    for (const std::string& fileID : fileIDs) {
        if (std::string path = FileQueries::fullPath(fileID); !path.empty())
            paths.push_back(std::move(path));
    }
    if (paths.empty())
        Platform::Workspace::shared().showFolder(m_context.config().FolderPath);
    else
        Platform::Workspace::shared().revealFiles(paths);
}

void FolderCoordinator::showPath(const std::string& path)
{
    m_context.window.thumbnailPainView->setSelectedPath(path);
    m_context.window.thumbnailSplitView->viewSelectedPath()->setFolderPath(path);
}

void FolderCoordinator::folderLoadDidStart()
{
    ThumbnailPainView& pane = *m_context.window.thumbnailPainView;
    m_isFolderSearching = true;
    // Later starts in the same folder go on from the progress already shown.
    if (std::exchange(m_isChangedFolder, false))
        pane.resetProgressNum();
    pane.setProgressNum(loadPercentage());
    pane.showProgress();
    pane.setIsFolderLoading(true);
}

void FolderCoordinator::folderLoadDidFinish(const std::string& path)
{
    // A late report from a folder that has since been left must not end the progress of the
    // current one.
    if (path != m_context.config().FolderPath.get())
        return;
    ThumbnailPainView& pane = *m_context.window.thumbnailPainView;
    m_isFolderSearching = false;
    pane.setProgressNum(kComplete);
    pane.setIsFolderLoading(false);
    pane.hideProgress();
    // The list of favorites is made from the freshly loaded strip, and has to be in place before
    // the conversion is started.
    m_context.ratingJobs->createFavoritesFileIDList(m_context.thumbnails->reloadStrip(true));
    m_context.ratingJobs->doConvertFavorites();
}

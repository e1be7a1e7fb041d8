/*
 * Builds the list of files in the strip from the core's records and keeps selection, preview and
 * file IDs in step with it. Every reload goes through reloadStrip, but requests are gathered
 * first: updateThumbnailPain merges those made before the queued task runs, and showAddedFiles
 * spaces out reloads while files keep arriving. After a reload asked for by updateThumbnailPain,
 * followSelection brings the preview to the first selected file. A renamed file takes another
 * path, in which the core learns the new ID first and the views then follow on the main thread.
 */
#include "Controller/MainWindow/Browser/ThumbnailCoordinator.h"

#include "Controller/MainWindow/Browser/FilterController.h"
#include "Controller/MainWindow/Browser/FolderCoordinator.h"
#include "Controller/MainWindow/FileQueries.h"
#include "Controller/MainWindow/MainWindow.h"
#include "Controller/MainWindow/Preview/PreviewLoader.h"
#include "Controller/MainWindow/SelectionQueries.h"
#include "Controller/MainWindow/WindowContext.h"
#include "QLN/Common/TraceLog.h"
#include "QLN/FileController.h"
#include "QLN/MainController.h"
#include "Views/LeftPain/ImageInformationpain/ImageInformationpain.h"
#include "Views/PreviewPain/PreviewPainView.h"
#include "Views/PreviewPain/PreviewView.h"
#include "Views/PreviewPain/Toolbar/ToolbarView.h"
#include "Views/RawSettingPain/RawProfileView.h"
#include "Views/ThumbnailPain/Strip/ThumbnailDocumentView.h"
#include "Views/ThumbnailPain/Strip/ThumbnailScrollView.h"
#include "Views/ThumbnailPain/ThumbnailPainView.h"
#include "Views/ThumbnailPain/ThumbnailSelectedList.h"

#include <algorithm>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

// While a folder loads, its list is built for at most a twentieth of the time.
constexpr int kRestPerReload = 20;
// Keeps a pause even after a very quick reload.
constexpr std::chrono::milliseconds kShortestRest{50};

} // namespace

// The set of stand-alone files is rebuilt along with the list, so it covers just the files that
// passed the filter in the latest load.
FileIDList ThumbnailCoordinator::loadThumbnailData()
{
    const Ref<QLNFileInfoArray> records = m_context.files().SearchFileInfo(
        m_context.filter->sortOrder(), m_context.filter->getFilterCondition());
    FileIDList data;
    data.reserve(records->GetCount());
    m_standAloneFileIDs.clear();
    for (const Ref<QLNFileInfo>& record : *records) {
        data.push_back(record->m_fileID);
        if (record->m_standAlone)
            m_standAloneFileIDs.insert(record->m_fileID);
    }
    return data;
}

// The selection is reduced to listed files before the pane gets the new list. The list is also
// returned, so that a caller can go on with the same files without a second search.
FileIDList ThumbnailCoordinator::reloadStrip(bool recreate)
{
    TRACE_LOG("reload thumbnail list");
    ThumbnailPainView& pane = *m_context.window.thumbnailPainView;
    FileIDList data = loadThumbnailData();
    if (recreate) {
        TRACE_LOG("recreating select list.");
        pane.setSelectedFileIDList(getExistSelectedFileList(data));
    }
    pane.setDataSource(data);
    updateDisplayThumbnailPain();
    m_context.updateMenuStatus();
    return data;
}

FileIDList ThumbnailCoordinator::getExistSelectedFileList(const FileIDList& data) const
{
    TRACE_SCOPE();
    FileIDList selected = m_context.selection->selectedFileIDs();
    if (!selected.empty()) {
        // The views point into the strings of data, which outlive this set. Erasing keeps the
        // order, so if A is gone from A, B, C, then B moves up as the active image.
        const std::unordered_set<std::string_view> listed(data.begin(), data.end());
        std::erase_if(selected, [&](const std::string& fileID) { return !listed.contains(fileID); });
    }
    return selected;
}

void ThumbnailCoordinator::updateThumbnailPain(bool recreate)
{
    TRACE_SCOPE();
    if (m_context.folders->isFolderSearching())
        m_context.window.thumbnailPainView->showProgress();
    // One request that needs the selection rebuilt is enough for the whole batch: calls with
    // false, true and false before the task runs lead to a single reload with true.
    m_recreatesSelection |= recreate;
    if (std::exchange(m_isUpdateQueued, true))
        return;
    m_context.tasks.postToMain([this] {
        // Cleared before the reload, so that a request made during it queues a new one instead of
        // being lost.
        m_isUpdateQueued = false;
        reloadStrip(std::exchange(m_recreatesSelection, false));
        m_context.tasks.runWhen(PreviewLoader::isPreviewAllowed, [this] { followSelection(); });
    });
}

void ThumbnailCoordinator::followSelection()
{
    const std::string fileID = m_context.selection->firstSelectedFileID();
    // The profile view already holds this file, so the preview is not loaded again for a mere
    // change of the list.
    if (!fileID.empty() && fileID == m_context.window.profileView().currentFileID())
        return;
    if (fileID.empty())
        m_context.folders->restoreActiveThumbnail({});
    else
        m_context.folders->saveActiveThumbnail(FileQueries::fullPath(fileID));
    m_context.preview->execPreview();
    updateCropControl();
}

void ThumbnailCoordinator::showAddedFiles()
{
    if (std::exchange(m_areAddedFilesQueued, true))
        return;
    // A time already past gives no wait. The wait is rounded up to whole milliseconds, since
    // rounding down could start the reload before its time.
    const Clock::duration wait = std::max(m_nextAddedFilesTime - Clock::now(), Clock::duration::zero());
    m_context.tasks.postToMainAfter(std::chrono::ceil<std::chrono::milliseconds>(wait), [this] {
        m_areAddedFilesQueued = false;
        const Clock::time_point start = Clock::now();
        reloadStrip();
        const Clock::time_point end = Clock::now();
        // The rest is counted from the end of the reload: 30 ms of work gives 600 ms of rest,
        // while 1 ms would give 20 and is raised to 50.
        m_nextAddedFilesTime = end + std::max<Clock::duration>((end - start) * kRestPerReload, kShortestRest);
    });
}

void ThumbnailCoordinator::updateDisplayThumbnailPain()
{
    m_context.window.thumbnailPainView->thumbnailScrollView()->documentView()->reloadData();
}

void ThumbnailCoordinator::updateThumbnailPainWithFileID(const std::string& fileID)
{
    ThumbnailPainView& pane = *m_context.window.thumbnailPainView;
    // A file outside the selection is not redrawn.
    if (pane.selectedThumbnailList().containsObject(fileID))
        pane.updateThumbnailItem(fileID);
}

void ThumbnailCoordinator::updateFileInfo(const std::string& fileID, const std::string& newFileID,
                                          bool redraw)
{
    // The core comes first because followFileID looks up the record under the new ID.
    m_context.core.RenameFileID(fileID, newFileID);
    m_context.tasks.forwardToMain([=, this] { followFileID(fileID, newFileID, redraw); });
}

void ThumbnailCoordinator::followFileID(const std::string& fileID, const std::string& newFileID, bool redraw)
{
    MainWindow& window = m_context.window;
    // Has to be read before the next line puts the new ID into the selection, after which the old
    // one would no longer match.
    const bool isActive = fileID == m_context.selection->firstSelectedFileID();
    window.thumbnailPainView->selectedThumbnailList().replaceObject(fileID, newFileID);
    if (m_standAloneFileIDs.erase(fileID) > 0)
        m_standAloneFileIDs.insert(newFileID);
    window.thumbnailPainView->updateFileInfo(fileID, newFileID, redraw);
    window.thumbnailPainView->updateThumbnailItem(newFileID);

    // An area that is about to be loaded again keeps the old ID, which its picture belongs to, until then.
    const bool reloads = redraw && isActive;
    const bool isComparing = isBeforeAfter(window.previewPainView->splitMode());
    for (int index = 0; PreviewView* area = window.previewPainView->getPreviewAtIndex(index); ++index) {
        // Skips areas that show another file. If a reload follows, it also skips the active area,
        // or in a before-and-after comparison every area with this file.
        if (area->currentfileID() != fileID || (reloads && (isComparing || area->isActive())))
            continue;
        area->setCurrentfileID(newFileID);
        if (const Ref<QLNFileInfo> file = FileQueries::record(newFileID))
            area->setRatingState(file->m_rating, file->m_objectInfo.favorites);
        if (area->isActive())
            window.information().viewExifInfo(newFileID);
    }
    // followSelection compares this ID with the selection; if it stayed old, the next reload of
    // the strip would load the same picture again.
    if (window.profileView().currentFileID() == fileID)
        window.profileView().setCurrentFileID(newFileID);
    if (reloads)
        m_context.preview->reloadPreviewImage();
}

// A file that is not in the current list counts as not stand-alone.
bool ThumbnailCoordinator::isStandAlone(const std::string& fileID) const
{
    return m_standAloneFileIDs.contains(fileID);
}

// Reads the selection at the moment of the call, so it has to be called again after the active
// image changes.
void ThumbnailCoordinator::updateCropControl()
{
    m_context.window.toolbarView->setHiddenCropControl(!m_context.selection->isActiveImageSupportedCrop());
}

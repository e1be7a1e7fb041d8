/*
 * Turns the events of the thumbnail pane into commands for the rest of the window. File commands
 * go to the jobs, either for the file the pane names or for its whole selection. Selecting and
 * deselecting end in selectionDidChange, which brings buttons, menus and the crop control up to
 * date; while the pane selects or deselects everything, its flags hold this back so that it need
 * not run for each file. When the last file is deselected, the crop mode, the preview and the
 * comparison are wound up as well.
 */
#include "Controller/MainWindow/Requests/ThumbnailPaneRequests.h"

#include "Common/CustomProgressIndicator.h"
#include "Controller/MainWindow/Browser/FolderCoordinator.h"
#include "Controller/MainWindow/Browser/ThumbnailCoordinator.h"
#include "Controller/MainWindow/CameraCoordinator.h"
#include "Controller/MainWindow/FileQueries.h"
#include "Controller/MainWindow/Jobs/ConvertJob.h"
#include "Controller/MainWindow/Jobs/DeleteJob.h"
#include "Controller/MainWindow/Jobs/OpenWith.h"
#include "Controller/MainWindow/Jobs/ProfileJobs.h"
#include "Controller/MainWindow/Jobs/RatingJobs.h"
#include "Controller/MainWindow/Jobs/SaveCopyJob.h"
#include "Controller/MainWindow/Layout/WindowLayout.h"
#include "Controller/MainWindow/MainWindow.h"
#include "Controller/MainWindow/Preview/CropController.h"
#include "Controller/MainWindow/Preview/PreviewLoader.h"
#include "Controller/MainWindow/Preview/ViewModeController.h"
#include "Controller/MainWindow/Requests/StarRating.h"
#include "Controller/MainWindow/SelectionQueries.h"
#include "Controller/MainWindow/WindowContext.h"
#include "QLN/Common/TraceLog.h"
#include "QLN/MainController.h"
#include "Views/PreviewPain/PreviewPainView.h"
#include "Views/PreviewPain/PreviewView.h"
#include "Views/RawSettingPain/ProfileSelection.h"
#include "Views/RawSettingPain/RawProfileView.h"
#include "Views/ThumbnailPain/Strip/ThumbnailScrollView.h"
#include "Views/ThumbnailPain/ThumbnailPainView.h"
#include "Views/ThumbnailPain/ThumbnailSelectedList.h"
#include "Views/ThumbnailPain/ThumbnailSplitView.h"

#include <QAbstractButton>

namespace {

// Long enough for the click that deselected one file to select the next, which keeps the comparison.
constexpr std::chrono::milliseconds kComparisonGrace{250};

// The picture comes in from the side of the key: Left gives FromLeft and Right gives FromRight.
// Any other key gives None.
SlideDirection slideDirectionOf(ThumbnailKeyCode keyCode)
{
    if (keyCode == ThumbnailKeyCode::Left)
        return SlideDirection::FromLeft;
    return keyCode == ThumbnailKeyCode::Right ? SlideDirection::FromRight : SlideDirection::None;
}

} // namespace

void ThumbnailPaneRequests::delegateThumbnailPainSetDirection(ThumbnailPainView*, ThumbnailKeyCode keyCode,
                                                              const std::string& fileID)
{
    // The direction is set on the first preview area alone, and nothing happens if there is none.
    if (PreviewView* area = m_context.window.previewPainView->getPreviewAtIndex(0))
        area->setImageViewSlideDirection(slideDirectionOf(keyCode), fileID);
}

void ThumbnailPaneRequests::delegateThumbnailPainSetOpenPanelButtonState(ThumbnailPainView* pane, bool hidden)
{
    // The button needs all three: the pane wants it shown, the active preview area has a file, and
    // no loading progress is on display.
    const bool isShown =
        !hidden && !m_context.selection->shownFileID().empty() && pane->loadProgress()->isHidden();
    m_context.window.thumbnailSplitView->btnOpenPanelThumbnail()->setVisible(isShown);
    // Showing the button also expands the panel; hiding it leaves the panel as it is.
    if (isShown)
        m_context.panels->expandThumbnailPanel();
}

bool ThumbnailPaneRequests::delegateThumbnailPainIsExistParent(ThumbnailPainView*, const std::string& fileID)
{
    return m_context.thumbnails->isStandAlone(fileID);
}

void ThumbnailPaneRequests::delegateThumbnailPainCopyToCustomSettings(ThumbnailPainView*,
                                                                      const std::string& fileID)
{
    TRACE_SCOPE();
    m_context.profileJobs->doCopyToCustomSettings(fileID);
}

void ThumbnailPaneRequests::delegateThumbnailPainProfileCopy(ThumbnailPainView*, const std::string& fileID)
{
    m_context.profileJobs->doProfileCopy(fileID);
}

void ThumbnailPaneRequests::delegateThumbnailPainProfilePaste(ThumbnailPainView* pane,
                                                              const std::string& fileID)
{
    // A command on a selected file means the whole selection, one on any other file means that
    // file alone. With A and B selected, pasting on B changes A and B, while pasting on C changes
    // just C and leaves the selection as it was.
    if (pane->selectedThumbnailList().containsObject(fileID))
        m_context.profileJobs->doProfilePaste(pane->getSelectedFileIDList());
    else
        m_context.profileJobs->doProfilePaste({fileID});
}

// This and the next three commands get no file from the pane, so they work on what is selected at
// the moment of the call.
void ThumbnailPaneRequests::delegateThumbnailPainConvertImage(ThumbnailPainView* pane)
{
    m_context.convertJob->startConvertImage(pane->getSelectedFileIDList());
}

void ThumbnailPaneRequests::delegateThumbnailPainSaveImageCopy(ThumbnailPainView* pane)
{
    m_context.saveCopyJob->startSaveCopyImage(pane->getSelectedFileIDList());
}

void ThumbnailPaneRequests::delegateThumbnailPainDeleteImage(ThumbnailPainView* pane)
{
    m_context.deleteJob->startDeleteImage(pane->getSelectedFileIDList());
}

void ThumbnailPaneRequests::delegateThumbnailPainOpenFolder(ThumbnailPainView* pane)
{
    m_context.folders->openFolder(pane->getSelectedFileIDList());
}

void ThumbnailPaneRequests::delegateThumbnailPainSetRating(ThumbnailPainView*,
                                                           const std::vector<std::string>& fileIDList,
                                                           std::int64_t rating, bool clicked)
{
    // The star path below takes the first element of the list, which an empty list does not have.
    if (fileIDList.empty())
        return;
    // After a click the stars already show a new value, so that path updates the display at once
    // and can put the stored rating back. Otherwise the job is started without a display of its
    // own beforehand.
    if (clicked)
        setRatingFromStars(m_context, fileIDList, rating);
    else
        m_context.ratingJobs->doSetRating(fileIDList, rating);
}

void ThumbnailPaneRequests::delegateThumbnailPainChangeRating(ThumbnailPainView*,
                                                              const std::vector<std::string>& fileIDList,
                                                              bool increase)
{
    m_context.ratingJobs->doChangeRating(fileIDList, increase);
}

void ThumbnailPaneRequests::delegateThumbnailPainApplications(ThumbnailPainView* pane, QMenu& submenu)
{
    m_context.openWith->fillMenu(submenu, pane->getSelectedFileIDList());
}

void ThumbnailPaneRequests::delegateThumbnailPainDidSelect(ThumbnailPainView* pane, const std::string& fileID)
{
    // Selecting all is over once the number of selected files equals the number in the strip. With
    // three files, the calls that see one and two selected leave the flag set and skip the refresh
    // below; the call that sees three clears it, so the refresh runs once. The check must
    // therefore stand before the test of the flag.
    if (pane->selectedThumbnailList().count() ==
        static_cast<std::size_t>(pane->thumbnailScrollView()->count()))
        pane->setIsSelectAll(false);
    if (!pane->isDeSelectAll())
        m_context.core.ClearFileMark(fileID);
    if (!pane->isSelectAll())
        selectionDidChange();

    // Without a record there is neither a folder nor a path to remember, so the recent folders and
    // the saved active thumbnail stay as they were. The selection has been dealt with by then.
    const Ref<QLNFileInfo> file = FileQueries::record(fileID);
    if (!file) {
        TRACE_LOG("folder history push error. can't get file information.");
        return;
    }
    m_context.folders->addToRecentFolders(file->m_folder);
    m_context.folders->saveActiveThumbnail(file->GetFullPath());
}

void ThumbnailPaneRequests::delegateThumbnailPainDidDeSelect(ThumbnailPainView* pane,
                                                             const std::string& fileID)
{
    TRACE_SCOPE();
    // Other files are still selected, so the preview and the modes stay and a refresh is enough.
    // During a deselection of everything even that waits for the last file.
    if (m_context.selection->isSelectedThumbnails()) {
        if (!pane->isDeSelectAll())
            selectionDidChange();
        return;
    }

    // This was the last file, which also ends a deselection of everything.
    pane->setIsDeSelectAll(false);
    m_context.crop->leaveCropMode();
    // In a before/after comparison the winding up is put off for the grace time. If another file
    // is selected within those 250 ms, the delayed call finds a selection and does nothing. The
    // steps below do not wait for it.
    if (isBeforeAfter(m_context.window.previewPainView->splitMode()))
        m_context.tasks.postToMainAfter(kComparisonGrace, [this] { deSelectThumbnailPostProcessing(); });
    else
        deSelectThumbnailPostProcessing();

    m_context.preview->forgetInvalidFile(fileID);
    m_context.preview->clearPreviewImageAndRAWSettings();
    selectionDidChange();
    // An empty path records that no thumbnail is active. It is saved only if the file still has a
    // record; after a deselection because the file has gone, the saved path is kept.
    if (FileQueries::record(fileID))
        m_context.folders->saveActiveThumbnail({});
}

void ThumbnailPaneRequests::delegateThumbnailPainActiveThumbnail(ThumbnailPainView*,
                                                                 const std::string& fileID)
{
    m_context.preview->activate(fileID);
}

void ThumbnailPaneRequests::delegateThumbnailPainSetDataSourceFinish()
{
    // While the folder is still being searched the list is not final, so the progress display
    // stays and nothing is updated yet.
    if (m_context.folders->isFolderSearching())
        return;
    // An update of the camera connection keeps the progress display up, but the thumbnails are
    // still updated.
    if (!m_context.camera->isConnectUpdating())
        m_context.window.thumbnailPainView->hideProgress();
    m_context.thumbnails->updateDisplayThumbnailPain();
}

void ThumbnailPaneRequests::selectionDidChange()
{
    m_context.preview->setRawSettinrPainButtonState();
    // This merely queues the update, so frequent selection changes do not each rebuild the menu
    // state.
    m_context.updateMenuStatus();
    m_context.thumbnails->updateCropControl();
}

void ThumbnailPaneRequests::deSelectThumbnailPostProcessing()
{
    // Needed for the delayed call, since a file may have been selected in the meantime. For the
    // direct call the selection is already known to be empty.
    if (m_context.selection->isSelectedThumbnails())
        return;
    m_context.window.profileView().setSelectProfileValue(ProfileSelection::kHandEdited);
    // The animation is off just for the change of the button state, so that leaving the comparison
    // is immediate. Afterwards it is on, whatever it was before.
    m_context.window.previewPainView->setIsAnimation(false);
    m_context.viewModes->updateBAButtonState(false);
    m_context.window.previewPainView->setIsAnimation(true);
}

/*
 * Answers the menus' and commands' questions by reading the thumbnail pane, the active preview
 * area, the file records and the core's history at the moment of each call. Nothing is cached, so
 * two calls in a row can differ if the selection changes between them. Most answers are built on
 * two lists of facts: the selected IDs, of which the first is the active image, and the ID shown
 * in the active area. A missing area, record or selection gives an empty or negative answer and
 * not an error.
 */
#include "Controller/MainWindow/SelectionQueries.h"

#include "Controller/MainWindow/FileQueries.h"
#include "Controller/MainWindow/MainWindow.h"
#include "Controller/MainWindow/WindowContext.h"
#include "QLN/Common/TraceLog.h"
#include "QLN/CoreResult.h"
#include "QLN/MainController.h"
#include "Views/PreviewPain/PreviewPainView.h"
#include "Views/PreviewPain/PreviewView.h"
#include "Views/ThumbnailPain/ThumbnailPainView.h"
#include "Views/ThumbnailPain/ThumbnailSelectedList.h"

#include <QAbstractButton>

#include <algorithm>
#include <optional>

namespace {

// Kept apart from kNoSharedRating so that a caller can tell an empty selection from one with mixed
// ratings.
constexpr std::int64_t kNothingSelected = -1000;
constexpr std::int64_t kNoSharedRating = -1;

struct History {
    std::int64_t count = 0;
    std::int64_t position = 0;
};

History historyOf(MainController& core)
{
    History history;
    // The core writes into both fields. If it fails, they are replaced by zeros, and with 0 of 0
    // neither undo nor redo is enabled.
    return core.GetHistoryNum(history.count, history.position) == CoreResult::kOk ? history : History();
}

} // namespace

FileIDList SelectionQueries::selectedFileIDs() const
{
    return m_context.window.thumbnailPainView->getSelectedFileIDList();
}

std::string SelectionQueries::firstSelectedFileID() const
{
    return m_context.window.thumbnailPainView->selectedThumbnailList().firstObject();
}

std::string SelectionQueries::shownFileID() const
{
    const PreviewView* area = m_context.window.previewPainView->getActivePreview();
    // There may be no active area, which counts the same as an area without a file.
    return area ? area->currentfileID() : std::string();
}

bool SelectionQueries::isSelectedThumbnails() const
{
    return !firstSelectedFileID().empty();
}

bool SelectionQueries::isInvalidImagesOnly() const
{
    // The first test matters because none_of is true for an empty list, and an empty selection is
    // not one of invalid images.
    return isSelectedThumbnails() && std::ranges::none_of(selectedFileIDs(), FileQueries::isSendable);
}

bool SelectionQueries::isSelectedSupportImages() const
{
    // One supported file is enough, and one sendable file; they need not be the same file.
    return FileQueries::isContainsSupportKdw(selectedFileIDs()) && !isInvalidImagesOnly();
}

bool SelectionQueries::isSelectedRatingSupportImages() const
{
    TRACE_SCOPE();
    return FileQueries::isContainsSupportRating(selectedFileIDs());
}

std::int64_t SelectionQueries::getSelectedThumbnailRating() const
{
    TRACE_SCOPE();
    std::optional<std::int64_t> shared;
    for (const std::string& fileID : selectedFileIDs()) {
        const Ref<QLNFileInfo> file = FileQueries::record(fileID);
        // The first file sets the value and each later one must match it. Ratings 3 and 3 give 3,
        // while 3 and 4 give -1. A file without a record gives -1 too, since its rating is
        // unknown.
        if (!file || (shared && *shared != file->m_rating))
            return kNoSharedRating;
        shared = file->m_rating;
    }
    // Still unset only if the loop had no file to look at, which gives -1000.
    return shared.value_or(kNothingSelected);
}

bool SelectionQueries::isActiveImagesSupported() const
{
    return FileQueries::isSupportKdw(firstSelectedFileID());
}

bool SelectionQueries::isActiveImageHasProfile() const
{
    const Ref<QLNFileInfo> file = FileQueries::record(firstSelectedFileID());
    // The record is tested first, as an empty or unknown ID has none to read from. A file with a
    // send error counts as having no profile.
    return file && file->m_sendError == 0 && file->HasAttachedSettings();
}

bool SelectionQueries::isActiveImagesSupportedAndHasProfile() const
{
    // Fetched once, so that both tests are about the same file.
    const std::string fileID = firstSelectedFileID();
    return FileQueries::isSendable(fileID) && FileQueries::isSupportedFile(fileID);
}

bool SelectionQueries::isActiveImageMultiOrLarge() const
{
    return FileQueries::isDeferredDevelopment(firstSelectedFileID());
}

bool SelectionQueries::isActiveImageSupportedCrop() const
{
    // An ID without a record, such as the empty one, is not a JPEG, so a missing selection or an
    // empty area rules the crop out.
    const auto isJpeg = [](const std::string& fileID) {
        const Ref<QLNFileInfo> file = FileQueries::record(fileID);
        return file && file->m_fileType == ImageType::JPEG;
    };
    // The crop works in the active area, which may have been clicked while it shows another file, or none.
    return isJpeg(firstSelectedFileID()) && isJpeg(shownFileID());
}

bool SelectionQueries::isShowEnableImage() const
{
    const PreviewView* area = m_context.window.previewPainView->getActivePreview();
    return area && area->isShowEnableImage();
}

bool SelectionQueries::isShowThumbnailImages() const
{
    return m_context.window.thumbnailPainView->isExistValidData();
}

bool SelectionQueries::isHiddenUpdatePreviewButton() const
{
    const PreviewView* area = m_context.window.previewPainView->getActivePreview();
    // Without an active area there is no button, which counts as hidden. In Qt isHidden asks
    // whether the button itself was hidden, so one inside a window that is not on the screen does
    // not count.
    return !area || area->btnUpdatePreview()->isHidden();
}

bool SelectionQueries::isEnableUnDo() const
{
    // The position is the number of steps that can be taken back. At 2 of 3 both undo and redo are
    // possible, at 3 of 3 just undo, and at 0 of 3 just redo.
    return historyOf(m_context.core).position > 0;
}

bool SelectionQueries::isEnableReDo() const
{
    const History history = historyOf(m_context.core);
    return history.position < history.count;
}

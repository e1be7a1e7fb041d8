/*
 * Saves what the preview shows before a conversion, shows converted files in it meanwhile, and
 * puts the earlier view back at the end. A run goes through begin on the main thread,
 * showConvertedFile on the conversion's thread for the files made, and end on the main thread. The
 * saved areas are filled only when a comparison was on the screen, and their presence is what
 * tells end to rebuild it instead of previewing the selection again. Each begin needs its end
 * before the next one, because saving appends to that list.
 */
#include "Controller/MainWindow/Preview/ConversionPreview.h"

#include "Controller/MainWindow/Browser/ThumbnailCoordinator.h"
#include "Controller/MainWindow/FileQueries.h"
#include "Controller/MainWindow/MainWindow.h"
#include "Controller/MainWindow/Preview/PreviewLoader.h"
#include "Controller/MainWindow/Preview/PreviewRenderer.h"
#include "Controller/MainWindow/Preview/ViewModeController.h"
#include "Controller/MainWindow/SelectionQueries.h"
#include "Controller/MainWindow/WindowContext.h"
#include "QLN/Common/TraceLog.h"
#include "QLN/CoreResult.h"
#include "QLN/ImageController.h"
#include "QLN/MainController.h"
#include "QLN/PreferenceController.h"
#include "Views/LeftPain/HIstogramPain/HIstogramPainView.h"
#include "Views/LeftPain/ImageInformationpain/ImageInformationpain.h"
#include "Views/PreviewPain/PreviewPainView.h"
#include "Views/PreviewPain/PreviewView.h"
#include "Views/RawSettingPain/RawSettingPainView.h"

#include <QAbstractButton>

#include <utility>

namespace {

// The values of the configuration's PreviewDisplayMode; any other shows nothing.
constexpr int kShowFullImage = 0;
constexpr int kShowThumbnail = 1;

} // namespace

void ConversionPreview::begin(bool hasSeveralFiles)
{
    MainWindow& window = m_context.window;
    m_hasSeveralFiles = hasSeveralFiles;
    m_didConvert = false;
    m_beforeSplitMode = window.previewPainView->splitMode();
    // Must come before the update button is hidden below, or the active area's button would be
    // recorded as hidden.
    if (isBeforeAfter(m_beforeSplitMode))
        savePreviewInfo();

    PreviewView& area = *window.previewPainView->getActivePreview();
    m_offeredUpdate = !area.btnUpdatePreview()->isHidden();
    area.btnUpdatePreview()->hide();
    area.backupScrollPosition();
    // Kept because each converted file sets the zoom to fit.
    m_scaleValue = area.currentScaleValue();
    window.information().viewExifInfo({});
    if (hasSeveralFiles) {
        window.rawSettingPainView->setHideSetting(true);
        window.rawSettingPainView->reloadData();
    }
}

void ConversionPreview::showConvertedFile(const std::string& newFileID)
{
    const int displayMode = m_context.config().PreviewDisplayMode;
    const bool showsImage = displayMode == kShowFullImage || displayMode == kShowThumbnail;
    int index = 0;
    // The lambda writes the index through a reference to a local, so this call has to finish
    // before the method goes on. It also yields false once the window is closing, and then nothing
    // is loaded.
    const bool isWindowOpen = m_context.tasks.runOnMain([&] {
        prepareForConvertedFile();
        // Read after the comparison may have been left, so that it names the active area of the
        // layout now on the screen.
        index = m_context.window.previewPainView->activePreviewIndex();
        if (!showsImage)
            m_context.window.previewPainView->clearAllPreviewImage();
    });
    if (!isWindowOpen || !showsImage)
        return;

    TRACE_SCOPE();
    bool sizeChanged = false;
    // Loads on the conversion's thread, to keep the main thread free. If it fails, the conversion
    // goes on and this file is simply not shown.
    if (m_context.core.LoadImage(newFileID, index, sizeChanged) != CoreResult::kOk)
        return;
    // The image is fetched here, when the task is posted, and not inside it: by the time the task
    // runs, the next file may have been loaded under the same index. The other values are copied
    // for the same reason, as this method will have returned.
    m_context.tasks.postToMain([=, this, image = m_context.images().GetImageInfo(index)] {
        PreviewPainView& pane = *m_context.window.previewPainView;
        if (displayMode == kShowFullImage)
            pane.setImageDataAtIndex(image, index, newFileID);
        else
            pane.setThumbnailImageDataAtIndex(image, index, newFileID);
        m_context.window.histogram().setHistogramImageInfo(image.get());
    });
}

// Called through runOnMain, so m_didConvert is written on the main thread, where end reads it.
void ConversionPreview::prepareForConvertedFile()
{
    m_didConvert = true;
    m_context.viewModes->setScaleValue(kZoomFit);
    if (m_hasSeveralFiles)
        m_context.viewModes->leaveComparison();
}

void ConversionPreview::end()
{
    MainWindow& window = m_context.window;
    window.rawSettingPainView->setHideSetting(false);
    if (m_didConvert)
        m_context.thumbnails->reloadStrip();

    // Filled only if begin found a comparison, which is then restored in place of the ordinary
    // preview.
    if (!m_backUpImageInfoArray.empty()) {
        restorePreviewInfo();
        return;
    }
    m_context.preview->execPreview();
    m_context.viewModes->setScaleValue(m_scaleValue);
    // If the load is still running, the zoom is handed to the loader to keep, and the file
    // information and update button are not filled in here.
    if (m_context.preview->isLoading()) {
        m_context.preview->keepScaleValue();
    } else {
        window.information().viewExifInfo(m_context.selection->shownFileID());
        window.previewPainView->getActivePreview()->btnUpdatePreview()->setVisible(m_offeredUpdate);
    }
}

void ConversionPreview::savePreviewInfo()
{
    const PreviewPainView& pane = *m_context.window.previewPainView;
    // Stops at the first index without an area, so an entry's position in the list equals its
    // area's index. The restore relies on this.
    for (int index = 0; const PreviewView* area = pane.getPreviewAtIndex(index); ++index) {
        m_backUpImageInfoArray.push_back({area->btnUpdatePreview()->isHidden(),
                                          m_context.images().GetImageInfo(index), area->currentfileID()});
    }
}

void ConversionPreview::restorePreviewInfo()
{
    PreviewPainView& pane = *m_context.window.previewPainView;
    // Emptied before anything else, so that the early return below leaves no entries for the next
    // run either. The local list also keeps alive the strings that fileID refers to.
    const std::vector<BackUpPreviewInfo> saved = std::exchange(m_backUpImageInfoArray, {});
    m_context.viewModes->showSplitMode(m_beforeSplitMode);
    const std::string& fileID = saved.at(kAfterAreaIndex).fileID;
    // For such a file the saved images are dropped and the preview is loaded afresh; zoom and
    // scroll position are not brought back on this path.
    if (!FileQueries::isSupportKdw(fileID)) {
        m_context.preview->reloadPreviewImage();
        return;
    }

    for (int index = 0; const BackUpPreviewInfo& info : saved) {
        m_context.images().SetImageInfo(index, info.imageInfo);
        pane.setImageDataAtIndex(info.imageInfo, index, info.fileID);
        pane.getPreviewAtIndex(index)->btnUpdatePreview()->setHidden(info.isUpdatePreviewHidden);
        ++index;
    }
    // Zoom before scrolling, since the scroll position was recorded at this scale.
    m_context.viewModes->setScaleValue(m_scaleValue);
    pane.getActivePreview()->restoreScrollPosition();
    // The histogram follows the area that has the focus, while the information below is for the
    // after area.
    m_context.window.histogram().setHistogramImageInfo(saved.at(pane.focusPreviewIndex()).imageInfo.get());
    m_context.window.information().viewExifInfo(fileID);
    m_context.preview->setRawSettinrPainButtonState();

    // The camera holds the last converted file, and must be given this one again.
    m_context.renderer->isResorePreview = FileQueries::isDeferredDevelopment(fileID);
    m_context.renderer->doPreviewImage(fileID);
}

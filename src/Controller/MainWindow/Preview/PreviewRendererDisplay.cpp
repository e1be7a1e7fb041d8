#include "Controller/MainWindow/Browser/ThumbnailCoordinator.h"
#include "Controller/MainWindow/Preview/PreviewRenderer.h"

#include "Common/AppShell.h"
#include "Controller/MainWindow/AttentionPresenter.h"
#include "Controller/MainWindow/FileQueries.h"
#include "Controller/MainWindow/MainWindow.h"
#include "Controller/MainWindow/Preview/NeighbourDecoder.h"
#include "Controller/MainWindow/Preview/PreviewLoader.h"
#include "Controller/MainWindow/Preview/ViewModeController.h"
#include "Controller/MainWindow/SelectionQueries.h"
#include "Controller/MainWindow/WindowContext.h"
#include "QDEV.h"
#include "QLN/Common/TraceLog.h"
#include "QLN/ImageController.h"
#include "QLN/QLNImageInfo.h"
#include "Views/LeftPain/HIstogramPain/HIstogramPainView.h"
#include "Views/LeftPain/ImageInformationpain/ImageInformationpain.h"
#include "Views/PreviewPain/PreviewPainView.h"
#include "Views/PreviewPain/PreviewView.h"
#include "Views/RawSettingPain/RawProfileView.h"
#include "Views/RawSettingPain/RawSettingPainView.h"
#include "Views/ThumbnailPain/ThumbnailPainView.h"

#include <QAbstractButton>

#include <cmath>
#include <utility>

namespace {

constexpr int kFirstTurnedOrientation = 5;

bool differInShape(QSize shown, const QLNImageInfo& image)
{
    if (shown.isEmpty() || image.m_height == 0)
        return false;
    const double shownShape = static_cast<double>(shown.width()) / shown.height();
    const double newShape = static_cast<double>(image.m_width) / image.m_height;
    return std::abs(shownShape - newShape) > PreviewRenderer::kProportionTolerance;
}

} // namespace

void PreviewRenderer::showImage(const Ref<QLNImageInfo>& loaded, const std::string& fileID)
{
    PreviewPainView& pane = *m_context.window.previewPainView;
    // The file's own load keeps the picture that was decoded ahead and is on the screen already.
    const Ref<QLNImageInfo> image = m_context.neighbours->sameAs(fileID, loaded);
    const auto showIn = [&](int index) {
        m_context.images().SetImageInfo(index, image);
        pane.setImageDataAtIndex(image, index, fileID);
    };
    showIn(pane.activePreviewIndex());
    m_context.thumbnails->updateCropControl();
    if (isNeedSetBeforeImage && isBeforeAfter(pane.splitMode()))
        showIn(kBeforeAreaIndex);
}

void PreviewRenderer::displayDevelopment(const Target& target, const Development& development)
{
    MainWindow& window = m_context.window;
    if (!isNeedChangePreviewImage)
        adaptViewModes(development, differsFromComparedImage(target.fileID, development.orientation));

    const bool isBeforeInFocus = isBeforeAfter(window.previewPainView->splitMode()) &&
                                 window.previewPainView->focusPreviewIndex() == kBeforeAreaIndex;
    if (!isBeforeInFocus || isNeedSetBeforeImage)
        window.histogram().setHistogramImageInfo(development.image.get());
    window.information().viewExifInfo(target.fileID);
    replaceImage(development.image, target.fileID);
    m_hovers.at(target.index) = {};
    window.previewPainView->getActivePreview()->btnUpdatePreview()->hide();
    m_context.viewModes->updateBAButtonState(true);

    // Developing the file of another area has made that the one being edited.
    window.profileView().setCurrentFileID(target.fileID);
    window.rawSettingPainView->reloadData();
    if (!m_context.selection->isSelectedThumbnails())
        m_context.preview->clearPreviewImageAndRAWSettings();
}

void PreviewRenderer::displayHover(const Target& target, const Development& development,
                                   const Ref<QLNImageInfo>& shownBefore)
{
    // The first of a run of hovers notes what the area showed before it.
    HoverPictures& hover = m_hovers.at(target.index);
    if (shownBefore != hover.shown || hover.path != FileQueries::fullPath(target.fileID))
        hover = {shownBefore, nullptr, FileQueries::fullPath(target.fileID)};
    m_context.window.histogram().setHistogramImageInfo(development.image.get());
    adaptViewModes(development, false);
    replaceImage(development.image, target.fileID);
    hover.shown = m_context.images().GetImageInfo(target.index);
}

// Whatever put a hover's development aside, or ended it before it began (another area made active, a
// rating that gave the file a new ID, a job), the value is no longer tried, and an area that still shows it
// is given back the picture of its file from before the hover. That needs no camera, so it holds however busy
// the window is.
void PreviewRenderer::putBackUntriedPictures()
{
    PreviewPainView& pane = *m_context.window.previewPainView;
    for (int index = 0; const PreviewView* area = pane.getPreviewAtIndex(index); ++index) {
        const HoverPictures hover = std::exchange(m_hovers.at(index), {});
        // The path, since a rating changes the file's ID but not what the area shows.
        if (!hover.before || FileQueries::fullPath(area->currentfileID()) != hover.path)
            continue;
        const std::string fileID = area->currentfileID();
        m_context.images().SetImageInfo(index, hover.before);
        pane.setImageDataAtIndex(hover.before, index, fileID);
        if (index == pane.activePreviewIndex())
            m_context.window.histogram().setHistogramImageInfo(hover.before.get());
    }
}

// The zoom of another shape means nothing, and pictures of different sizes cannot be compared side by side.
void PreviewRenderer::adaptViewModes(const Development& development, bool isAnotherPicture)
{
    const PreviewView& area = *m_context.window.previewPainView->getActivePreview();
    const bool isAnotherShape = isAnotherPicture || differInShape(area.imageSize(), *development.image);
    if (isAnotherShape)
        m_context.viewModes->setScaleValue(kZoomFit);
    if (isAnotherShape || development.sizeChanged)
        m_context.viewModes->leaveComparison();
}

bool PreviewRenderer::differsFromComparedImage(const std::string& fileID, int orientation) const
{
    const bool wasTurned = m_compared.orientation >= kFirstTurnedOrientation;
    if (m_compared.orientation != 0 && orientation != 0 &&
        wasTurned != (orientation >= kFirstTurnedOrientation))
        return true;

    // A record forgets its size each time the file is inspected, as it is after every edit.
    const Ref<QLNFileInfo> file = FileQueries::record(fileID);
    const bool areSizesKnown = file && file->m_width > 0 && m_compared.width > 0;
    return areSizesKnown && isBeforeAfter(m_context.window.previewPainView->splitMode()) &&
           (file->m_width != m_compared.width || file->m_height != m_compared.height);
}

void PreviewRenderer::replaceImage(const Ref<QLNImageInfo>& image, const std::string& fileID)
{
    PreviewView& area = *m_context.window.previewPainView->getActivePreview();
    area.backupScrollPosition();
    showImage(image, fileID);
    area.restoreScrollPosition();
    isNeedSetBeforeImage = false;
    isNeedChangePreviewImage = false;
}

void PreviewRenderer::reportFailure(const Target& target, std::int64_t result)
{
    TRACE_SCOPE();
    MainWindow& window = m_context.window;
    const std::string path = FileQueries::fullPath(target.fileID);
    isNeedChangePreviewImage = false;
    if (PreviewLoader::isPreviewAllowed()) {
        window.thumbnailPainView->updateThumbnailItem(target.fileID);
        m_context.preview->clearPreviewImageAndRAWSettings();
        if (result == QDEV_ERROR_WRITE || result == QDEV_ERROR_SIDECAR_BLOCKED) {
            // Only the changed settings could not be written back, to a full disk or past what stands at the
            // name of their file. The clearing has dropped them, and the file is shown again as it is stored.
            m_context.preview->execPreview();
        } else {
            m_context.preview->setSettingsControlsEnabled(false, false);
            m_context.preview->noteInvalidFile(target.fileID);
        }
    } else {
        window.rawSettingPainView->reloadData();
        window.previewPainView->getActivePreview()->btnUpdatePreview()->hide();
    }

    // A job that applies settings ends with a list of its own, which comes first.
    const auto isJobOver = [] {
        return AppShell::shared().getProcessingStatus() != ProcessingStatus::ApplyingSettings;
    };
    m_context.tasks.runWhen(
        isJobOver, [this, result, path] { m_context.attention->setCameraErrorAfterList(result, path); });
}

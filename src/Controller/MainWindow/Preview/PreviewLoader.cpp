#include "Controller/MainWindow/Preview/PreviewLoader.h"

#include "Common/AppShell.h"
#include "Common/CustomProgressIndicator.h"
#include "Controller/MainWindow/AttentionPresenter.h"
#include "Controller/MainWindow/Browser/FolderCoordinator.h"
#include "Controller/MainWindow/Browser/ThumbnailCoordinator.h"
#include "Controller/MainWindow/CameraCoordinator.h"
#include "Controller/MainWindow/FileQueries.h"
#include "Controller/MainWindow/Layout/WindowLayout.h"
#include "Controller/MainWindow/MainWindow.h"
#include "Controller/MainWindow/Preview/CropController.h"
#include "Controller/MainWindow/Preview/NeighbourDecoder.h"
#include "Controller/MainWindow/Preview/PreviewRenderer.h"
#include "Controller/MainWindow/Preview/ViewModeController.h"
#include "Controller/MainWindow/SelectionQueries.h"
#include "Controller/MainWindow/WindowContext.h"
#include "Platform/Gui/FileNames.h"
#include "QDEV.h"
#include "QLN/Common/TraceLog.h"
#include "QLN/CoreResult.h"
#include "QLN/ImageController.h"
#include "QLN/MainController.h"
#include "QLN/QLNImageInfo.h"
#include "QLN/TestLogger.h"
#include "Views/LeftPain/HIstogramPain/HIstogramPainView.h"
#include "Views/LeftPain/ImageInformationpain/ImageInformationpain.h"
#include "Views/PreviewPain/PreviewPainView.h"
#include "Views/PreviewPain/PreviewView.h"
#include "Views/RawSettingPain/ProfileSelection.h"
#include "Views/RawSettingPain/RawProfileView.h"
#include "Views/RawSettingPain/RawSettingPainView.h"
#include "Views/ThumbnailPain/ThumbnailPainView.h"
#include "Views/ThumbnailPain/ThumbnailSplitView.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <array>
#include <cmath>
#include <utility>

namespace {

bool scalesAlike(QSize shown, const QLNImageInfo& image)
{
    if (shown.isEmpty() || image.m_width == 0 || image.m_height == 0)
        return false;
    const double widthRatio = static_cast<double>(shown.width()) / image.m_width;
    const double heightRatio = static_cast<double>(shown.height()) / image.m_height;
    return std::abs(widthRatio - heightRatio) < PreviewRenderer::kProportionTolerance;
}

} // namespace

bool PreviewLoader::isPreviewAllowed()
{
    const ProcessingStatus status = AppShell::shared().getProcessingStatus();
    return status == ProcessingStatus::Idle || status == ProcessingStatus::Rendering ||
           status == ProcessingStatus::LoadingPreview || status == ProcessingStatus::ChangingSplit;
}

void PreviewLoader::activate(const std::string& fileID)
{
    if (fileID.empty())
        return;
    m_context.crop->leaveCropMode();
    execPreview();
    if (const std::string path = FileQueries::fullPath(fileID); !path.empty()) {
        m_context.folders->saveActiveThumbnail(path);
        m_context.thumbnails->updateCropControl();
    }
}

void PreviewLoader::execPreview()
{
    setRawSettinrPainButtonState();
    m_context.updateMenuStatus();
    updatePreviewImage();
}

void PreviewLoader::reloadPreviewImage()
{
    m_reloadsShownFile = true;
    updatePreviewImage();
}

void PreviewLoader::updatePreviewImage()
{
    TRACE_SCOPE();
    const std::string fileID = m_context.selection->firstSelectedFileID();
    MainWindow& window = m_context.window;
    // A profile chosen while the load waits goes to the file that the strip has selected.
    window.profileView().setCurrentFileID(fileID);
    if (putOffLoad(fileID))
        return;

    // An area may still show a file whose settings the camera has since given up for another's.
    const bool isShown = fileID == m_context.selection->shownFileID() &&
                         fileID == m_context.core.GetActiveFileID() && fileID != m_shownAhead;
    const bool reloads = std::exchange(m_reloadsShownFile, false);
    if (fileID.empty() || (isShown && !reloads)) {
        window.rawSettingPainView->showSettings(fileID);
        return;
    }
    // The core holds another file's settings, or none, until the load has given it this file's.
    window.rawSettingPainView->awaitSettings(fileID);

    const Ref<QLNFileInfo> file = FileQueries::record(fileID);
    if (!file) {
        clearPreviewImageAndRAWSettings();
        m_context.thumbnails->updateThumbnailPain(true);
        return;
    }
    if (file->m_sendError == 0 || fileID != m_selectedInvalidID)
        TestLogger::LogSelectImage(true, file->GetFullPath());
    if (file->m_sendError != 0) {
        m_selectedInvalidID = fileID;
        clearPreviewImageAndRAWSettings();
        return;
    }
    startLoadPreviewImage(fileID);
}

bool PreviewLoader::putOffLoad(const std::string& fileID)
{
    if (m_load) {
        m_isLoadReserved =
            m_reloadsShownFile || fileID != m_load->fileID || !m_context.renderer->isCurrent(*m_load);
        // The screen goes on to the file ahead of its load, and the settings pane may not show the load's.
        RawSettingPainView& settings = *m_context.window.rawSettingPainView;
        if (m_isLoadReserved || settings.isAwaitingSettings())
            settings.awaitSettings(fileID);
        // A load that only reads the file's own picture ends before another could be decoded.
        if (m_isLoadReserved && AppShell::shared().getProcessingStatus() == ProcessingStatus::Rendering)
            showAheadOfLoad(fileID);
        return true;
    }
    if (isPreviewAllowed())
        return false;
    if (!std::exchange(m_isLoadWaiting, true)) {
        m_context.tasks.runWhen(isPreviewAllowed, [this] {
            m_isLoadWaiting = false;
            execPreview();
        });
    }
    return true;
}

void PreviewLoader::startLoadPreviewImage(const std::string& fileID)
{
    PreviewRenderer& renderer = *m_context.renderer;
    PreviewPainView& pane = *m_context.window.previewPainView;
    const bool isSupported = FileQueries::isSupportKdw(fileID);
    // Before any picture of the file arrives, its own or one decoded ahead: a file that cannot be developed
    // cannot be compared, and a comparison leaves the area that stays.
    if (!isSupported)
        m_context.viewModes->updateBAButtonState(false);
    renderer.discardResults(pane.activePreviewIndex());
    renderer.isNeedSetBeforeImage = isBeforeAfter(pane.splitMode());
    renderer.isNeedChangePreviewImage = false;
    const PreviewRenderer::Target target = renderer.activeTarget(fileID);
    m_load = target;

    AppShell::shared().setProcessingStatus(ProcessingStatus::LoadingPreview);
    renderer.beginWork(true);

    const Ref<QLNFileInfo> file = FileQueries::record(fileID);
    const bool isAsShot = isSupported && file && file->IsShownAsShot();
    m_context.window.rawSettingPainView->setProfileValue(isAsShot ? ProfileSelection::kShootingConditions
                                                                  : ProfileSelection::kHandEdited);
    pane.getActivePreview()->btnUpdatePreview()->hide();

    // Enlarged, the embedded image would only flash by before the developed one. An area that shows the file
    // already, which a click on a comparison's area brings back to the camera, would step back to it; one
    // that shows only what was painted ahead of this load still takes the load's own steps.
    const bool isOnlyShownAhead = std::exchange(m_shownAhead, {}) == fileID;
    const bool isShownThere = pane.getActivePreview()->currentfileID() == fileID && !isOnlyShownAhead;
    const std::optional<std::uint64_t> camera = m_context.camera->settledRefreshes();
    if (isSupported && camera && !FileQueries::isDeferredDevelopment(fileID) &&
        (pane.scaleMode() != kZoomFit || isShownThere)) {
        m_context.tasks.postToCamera([this, fileID] { forgetIfHeld(fileID); });
        m_context.window.information().viewExifInfo(fileID);
        developLoadedFile(target);
        return;
    }
    m_context.window.information().clearExifInfo();
    // A neighbour decoded ahead is painted on the next frame; the load then finds it on the screen.
    if (const Ref<QLNImageInfo> cached = m_context.neighbours->cachedPicture(fileID))
        showChosenPicture(fileID, cached);
    else if (!m_context.tasks.isCameraQueueIdle())
        showAheadOfLoad(fileID);
    m_context.tasks.askCamera([this, target] { return doLoadImage(target); },
                              [this, target, camera](const EmbeddedImage& loaded) {
                                  embeddedImageDidLoad(target, loaded, camera);
                              });
}

void PreviewLoader::showAheadOfLoad(const std::string& fileID)
{
    if (fileID.empty() || m_context.window.previewPainView->scaleMode() != kZoomFit)
        return;
    m_context.neighbours->decodeChosen(
        fileID, [this, fileID](const Ref<QLNImageInfo>& picture) { showChosenPicture(fileID, picture); });
}

void PreviewLoader::showChosenPicture(const std::string& fileID, const Ref<QLNImageInfo>& picture)
{
    PreviewPainView& pane = *m_context.window.previewPainView;
    // Once the file's own picture is there, or the user has moved on, or zoomed in meanwhile, this one would
    // only step back.
    if (!m_load || pane.scaleMode() != kZoomFit || fileID != m_context.selection->firstSelectedFileID() ||
        pane.getActivePreview()->currentfileID() == fileID)
        return;
    PreviewRenderer& renderer = *m_context.renderer;
    // What the load in hand brings is of a file that the user has passed over, or was let go already when
    // the user came back to its file; either way this file is loaded next.
    if (m_load->fileID != fileID || !renderer.isCurrent(*m_load)) {
        renderer.discardResults(pane.activePreviewIndex());
        renderer.isNeedSetBeforeImage = isBeforeAfter(pane.splitMode());
        m_shownAhead = fileID;
    }
    renderer.showImage(picture, fileID);
    m_context.window.information().viewExifInfo(fileID);
    m_context.window.histogram().setHistogramImageInfo(picture.get());
    m_paintedAhead = picture;
}

void PreviewLoader::forgetIfHeld(const std::string& fileID)
{
    TRACE_SCOPE("QDEV_GetSentImage()");
    std::array<char, QDEV_TEXT_SIZE> sent{};
    if (QDEV_GetSentImage(sent.data()) == QDEV_OK && FileQueries::fullPath(fileID) == sent.data()) {
        m_context.core.changeImage();
        m_context.core.ClearRAWSettings();
    }
}

PreviewLoader::EmbeddedImage PreviewLoader::doLoadImage(const PreviewRenderer::Target& target)
{
    TRACE_SCOPE();
    MainController& core = m_context.core;
    core.ReloadAttachedProfile(target.fileID, false);
    // The core loads nothing for its active file, but this area's slot may hold another picture, or an older
    // one. And settings that could not be written back must not pass to the next file.
    core.ClearActiveFileID();

    EmbeddedImage loaded;
    loaded.result = core.LoadImage(target.fileID, target.index, loaded.sizeChanged);
    if (loaded.result == CoreResult::kOk)
        loaded.image = m_context.images().GetImageInfo(target.index);
    return loaded;
}

void PreviewLoader::embeddedImageDidLoad(const PreviewRenderer::Target& target, const EmbeddedImage& loaded,
                                         std::optional<std::uint64_t> camera)
{
    if (!m_context.renderer->isCurrent(target)) {
        clearCurrentProcessFileIDWithRestartCheck();
        return;
    }
    if (!loaded.image) {
        m_context.attention->setCameraError(loaded.result, FileQueries::fullPath(target.fileID));
        clearPreviewImageAndRAWSettings();
        clearCurrentProcessFileIDWithRestartCheck();
        return;
    }

    m_context.window.rawSettingPainView->showSettings(target.fileID);
    m_context.window.information().viewExifInfo(target.fileID);
    // A camera that came or went meanwhile has the file loaded again once the panes have followed it, and
    // that load develops it.
    const bool isSupported =
        FileQueries::isSupportKdw(target.fileID) && camera && camera == m_context.camera->settledRefreshes();
    displayEmbeddedImage(target, loaded);
    if (isSupported)
        developLoadedFile(target);
    else
        clearCurrentProcessFileIDWithRestartCheck();
}

void PreviewLoader::developLoadedFile(const PreviewRenderer::Target& target)
{
    const auto endLoad = [this, target] {
        // A load that a clearing or another file has overtaken leaves the core without this file's settings.
        if (m_context.renderer->isCurrent(target))
            m_context.window.rawSettingPainView->showSettings(target.fileID);
        clearCurrentProcessFileIDWithRestartCheck();
    };
    // A comparison needs the developed image at once, even that of a deferred-development file.
    if (isBeforeAfter(m_context.window.previewPainView->splitMode()))
        m_context.renderer->doUpdatePreview(target.fileID, endLoad);
    else
        m_context.renderer->doPreviewImage(target.fileID, endLoad);
}

void PreviewLoader::displayEmbeddedImage(const PreviewRenderer::Target& target, const EmbeddedImage& loaded)
{
    MainWindow& window = m_context.window;
    PreviewView& area = *window.previewPainView->getActivePreview();
    const bool keepsScale = std::exchange(m_isKeepScaleValue, false);
    if (loaded.sizeChanged && !keepsScale && !scalesAlike(area.imageSize(), *loaded.image))
        m_context.viewModes->setScaleValue(kZoomFit);

    if (loaded.image->m_imageType == ImageType::KDW)
        loaded.image->m_fromKdw = true;
    m_context.renderer->showImage(loaded.image, target.fileID);
    if (keepsScale)
        area.restoreScrollPosition();

    const bool offersPanelButton = FileQueries::isSendable(target.fileID) && loaded.image->GetSize() > 0 &&
                                   window.thumbnailPainView->loadProgress()->isHidden();
    window.thumbnailSplitView->btnOpenPanelThumbnail()->setVisible(offersPanelButton);
    // Until a developed picture replaces it, this is the one on the screen, which the histogram counts; a
    // picture that was painted ahead of the load and stays has been counted already.
    if (const Ref<QLNImageInfo> shown = m_context.neighbours->sameAs(target.fileID, loaded.image);
        shown != std::exchange(m_paintedAhead, {}))
        window.histogram().setHistogramImageInfo(shown.get());
}

void PreviewLoader::clearCurrentProcessFileIDWithRestartCheck()
{
    m_load.reset();
    // The next load begins before this one lets go, so that no command can slip in between them.
    if (std::exchange(m_isLoadReserved, false))
        execPreview();
    m_context.renderer->endWork();
}

void PreviewLoader::setRawSettinrPainButtonState()
{
    TRACE_SCOPE();
    const SelectionQueries& selection = *m_context.selection;
    setSettingsControlsEnabled(selection.isActiveImagesSupportedAndHasProfile(),
                               FileQueries::isContainsSupportKdw(selection.selectedFileIDs()));

    RawSettingPainView& pane = *m_context.window.rawSettingPainView;
    const Ref<QLNFileInfo> file = FileQueries::record(selection.firstSelectedFileID());
    pane.stopBlinkCameraName();
    pane.lblCameraName()->setText(file ? Platform::toQString(file->GetCameraModel()) : QString());
    if (file && file->IsKdw() && (!file->IsSupported() || file->m_sendError != 0))
        pane.startBlinkCameraName();
}

void PreviewLoader::setSettingsControlsEnabled(bool canSave, bool canApply)
{
    RawSettingPainView& pane = *m_context.window.rawSettingPainView;
    RawProfileView& profiles = m_context.window.profileView();
    pane.saveCustomProfileBtn()->setEnabled(canSave);
    profiles.customSettingsCopyBtn()->setEnabled(canSave);
    pane.convertImageButton()->setEnabled(canApply);
    profiles.reflectPhotographingConditionsBtn()->setEnabled(canApply);
    profiles.userProfileView()->setEnabled(canApply);
    profiles.cameraProfileView()->setEnabled(canApply);
}

void PreviewLoader::clearPreviewImageAndRAWSettings()
{
    // The panes report what is done to them, and some reports lead back here.
    if (std::exchange(m_isClearing, true))
        return;
    TRACE_SCOPE();
    MainWindow& window = m_context.window;
    m_shownAhead.clear();
    m_paintedAhead = {};
    m_context.renderer->discardAllResults();
    m_context.viewModes->moveMousePreviewPain({-1.0, -1.0});
    window.histogram().setHistogramImageInfo(nullptr);
    window.information().viewExifInfo({});
    window.previewPainView->clearAllPreviewImage();
    window.previewPainView->getActivePreview()->btnUpdatePreview()->hide();
    window.thumbnailSplitView->btnOpenPanelThumbnail()->hide();
    m_context.panels->expandThumbnailPanel();

    window.profileView().setCurrentFileID({});
    window.rawSettingPainView->awaitSettings({});
    if (m_context.tasks.isCameraQueueIdle()) {
        releaseActiveFile();
        window.rawSettingPainView->showSettings({});
    } else {
        m_context.tasks.postToCamera([this] {
            releaseActiveFile();
            m_context.tasks.postToMain([this] { m_context.window.rawSettingPainView->showSettings({}); });
            m_context.updateMenuStatus();
        });
    }
    window.rawSettingPainView->stopBlinkCameraName();
    window.rawSettingPainView->lblCameraName()->clear();
    m_context.updateMenuStatus();
    m_isClearing = false;
}

void PreviewLoader::releaseActiveFile()
{
    MainController& core = m_context.core;
    if (const std::int64_t result = core.changeImage(); result != CoreResult::kOk)
        m_context.attention->setCameraError(result, FileQueries::fullPath(core.GetActiveFileID()));
    core.ClearRAWSettings();
    core.ClearActiveFileID();
}

void PreviewLoader::forgetInvalidFile(const std::string& fileID)
{
    if (m_selectedInvalidID == fileID)
        m_selectedInvalidID.clear();
}

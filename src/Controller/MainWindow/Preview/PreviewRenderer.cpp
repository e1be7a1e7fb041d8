/*
 * Turns each request for a preview into work on the camera queue and takes the answer back on the
 * main thread. A request counts itself as work, snapshots the active area with its generation, and
 * queues the development. The answer is shown or reported only if that generation still holds, but
 * it is counted off either way. The last piece of work to end hides the overlay and returns the
 * status to Idle if rendering or loading had set it. Undo, redo, hover and re-rendering for a new
 * zoom or split all go through this same cycle.
 */
#include "Controller/MainWindow/Preview/PreviewRenderer.h"

#include "Common/AppShell.h"
#include "Controller/MainWindow/BusyIndicator.h"
#include "Controller/MainWindow/FileQueries.h"
#include "Controller/MainWindow/MainWindow.h"
#include "Controller/MainWindow/Preview/PreviewLoader.h"
#include "Controller/MainWindow/Preview/ViewModeController.h"
#include "Controller/MainWindow/SelectionQueries.h"
#include "Controller/MainWindow/WindowContext.h"
#include "QLN/Common/TraceLog.h"
#include "QLN/CoreResult.h"
#include "QLN/ImageController.h"
#include "QLN/ImageUtility.h"
#include "QLN/MainController.h"
#include "QLN/QLNImageInfo.h"
#include "Views/PreviewPain/PreviewPainView.h"
#include "Views/PreviewPain/PreviewView.h"
#include "Views/RawSettingPain/ProfileSelection.h"
#include "Views/RawSettingPain/RawProfileView.h"
#include "Views/RawSettingPain/RawSettingPainView.h"
#include "Views/RawSettingPain/RawSettingView.h"
#include "Views/ThumbnailPain/ThumbnailPainView.h"

#include <QAbstractButton>

#include <utility>

// The requests. What becomes of their results is in PreviewRendererDisplay.cpp.

void PreviewRenderer::doPreviewImage(const std::string& fileID, Completion completion)
{
    if (refuses(fileID, completion))
        return;
    // A deferred-development file gets no new picture here. sendOnly brings out the update button
    // instead, and a press of that leads through updateActivePreview to doUpdatePreview, which
    // makes no such distinction.
    if (FileQueries::isDeferredDevelopment(fileID))
        sendOnly(fileID, std::move(completion));
    else
        doUpdatePreview(fileID, std::move(completion));
}

void PreviewRenderer::doUpdatePreview(const std::string& fileID, Completion completion)
{
    if (refuses(fileID, completion))
        return;
    const PreviewPainView& pane = *m_context.window.previewPainView;
    m_context.window.rawSettingPainView->settingView()->setIsHoverEnabled(
        !FileQueries::isDeferredDevelopment(fileID));

    // The before area counts as unfinished, and gets a spinner of its own, if its update button is
    // visible, its slot is empty, or its image lacks m_previewMode. The button has to be examined
    // before it is hidden below, or the first test could not hold.
    bool isBeforeUnfinished = false;
    if (isBeforeAfter(pane.splitMode())) {
        QAbstractButton& button = *pane.getPreviewAtIndex(kBeforeAreaIndex)->btnUpdatePreview();
        const Ref<QLNImageInfo> before = m_context.images().GetImageInfo(kBeforeAreaIndex);
        isBeforeUnfinished = !button.isHidden() || !before || !before->m_previewMode;
        button.hide();
    }
    beginRendering(isBeforeUnfinished);

    const Target target = activeTarget(fileID);
    // The force flag serves one request: it is used up here, when the request is made, even if the
    // result is later discarded.
    const bool force = std::exchange(m_forcesNextSend, false);
    // Zero means that no orientation is known for the compared picture. There is then nothing to
    // compare with, and the file need not be opened to read one.
    const bool needsOrientation = m_compared.orientation != 0;
    m_context.tasks.askCamera([=, this] { return develop(target, force, needsOrientation); },
                              [=, this](const Development& development) {
                                  // A stale result is neither shown nor reported, since the area
                                  // now belongs to something else. finish still runs for it, as
                                  // otherwise the work count would stay above zero and the window
                                  // would remain busy.
                                  if (isCurrent(target) && development.image)
                                      displayDevelopment(target, development);
                                  else if (isCurrent(target))
                                      reportFailure(target, development.result);
                                  finish(completion);
                              });
}

void PreviewRenderer::sendOnly(const std::string& fileID, Completion completion)
{
    m_context.window.rawSettingPainView->settingView()->setIsHoverEnabled(false);
    beginRendering(false);
    const Target target = activeTarget(fileID);
    const auto send = [this, fileID] {
        TRACE_SCOPE_AS("sendOnly");
        return m_context.core.PreSendImage(fileID);
    };
    m_context.tasks.askCamera(send, [=, this](std::int64_t result) {
        // The flag is cleared before the result is judged, so a failed or stale send uses it up
        // too and the next send offers its update button again.
        const bool offersUpdate = !std::exchange(isResorePreview, false);
        // Success changes no picture: the profile view and the settings pane turn to the file that
        // the camera now holds, while the area keeps what it shows.
        if (isCurrent(target) && result == CoreResult::kOk) {
            if (offersUpdate)
                m_context.window.previewPainView->getActivePreview()->btnUpdatePreview()->show();
            m_context.window.profileView().setCurrentFileID(fileID);
            m_context.window.rawSettingPainView->reloadData();
            m_context.viewModes->updateBAButtonState(true);
        } else if (isCurrent(target)) {
            reportFailure(target, result);
        }
        finish(completion);
    });
}

void PreviewRenderer::redisplay(bool attachesSettings, bool rendersPreview, Completion completion)
{
    const std::string fileID = activateEditedArea();
    if (attachesSettings && FileQueries::isKdw(fileID)) {
        // Queued ahead of the development requested further down, so that the settings are
        // attached before the camera develops the file.
        m_context.tasks.postToCamera([this, fileID] {
            // By its turn in the queue the current settings may be those of another file, or of none.
            if (m_context.core.GetActiveFileID() == fileID &&
                m_context.core.AttachProfile(fileID) == CoreResult::kOk)
                m_context.tasks.postToMain(
                    [this, fileID] { m_context.window.thumbnailPainView->updateThumbnailItem(fileID); });
        });
    }
    if (rendersPreview && !fileID.empty()) {
        doPreviewImage(fileID, std::move(completion));
        return;
    }
    // Reached without rendering, or when activateEditedArea gave no file. The completion goes by
    // way of the camera queue, so it comes after the attaching queued above, and then returns to
    // the main thread.
    m_context.tasks.postToCamera([this, completion] {
        m_context.updateMenuStatus();
        if (completion)
            m_context.tasks.postToMain(completion);
    });
}

// The completion must be callable: the first early exit runs it without testing it, and it has no
// default.
void PreviewRenderer::hoverPreview(const std::string& fileID, Completion completion)
{
    // The file that is edited now was loaded with its own settings, and shows them already.
    if (m_context.core.GetActiveFileID() != fileID || activateEditedArea() != fileID) {
        putBackUntriedPictures();
        completion();
        return;
    }
    if (refuses(fileID, completion))
        return;
    beginRendering(false);
    const Target target = activeTarget(fileID);
    // The camera puts each picture that it develops into the area's slot itself.
    const Ref<QLNImageInfo> shown = m_context.images().GetImageInfo(target.index);
    const auto developHover = [=, this] {
        // Only the camera's own settings show the value, and only while they are still this file's.
        if (m_context.core.GetActiveFileID() != target.fileID)
            return Development{};
        return develop(target, false, false);
    };
    m_context.tasks.askCamera(developHover, [=, this](const Development& development) {
        // The empty Development returned when the camera has moved to another file has no image,
        // so it ends like a failed or stale hover: the earlier picture comes back and no error is
        // reported.
        if (isCurrent(target) && development.image)
            displayHover(target, development, shown);
        else
            putBackUntriedPictures();
        finish(completion);
    });
}

void PreviewRenderer::doUnDoSetting()
{
    stepHistory(HistoryStep::Undo);
}

void PreviewRenderer::doReDoSetting()
{
    stepHistory(HistoryStep::Redo);
}

void PreviewRenderer::stepHistory(HistoryStep step)
{
    const std::string fileID = activateEditedArea();
    if (fileID.empty())
        return;
    beginRendering(false);
    const Target target = activeTarget(fileID);
    m_context.tasks.askCamera([this, step] { return m_context.core.RestoreHistory(step); },
                              [this, target](std::int64_t result) {
                                  // The thumbnail is refreshed even if the area has moved on,
                                  // because the change concerns the file and not what the area
                                  // shows.
                                  if (result == CoreResult::kUndoAttachedSettings)
                                      m_context.window.thumbnailPainView->updateThumbnailItem(target.fileID);
                                  if (isCurrent(target)) {
                                      m_context.window.profileView().setSelectProfileValue(
                                          ProfileSelection::kHandEdited);
                                      // Starts its own work before this step's is ended. The count
                                      // goes 1, 2, 1, and the overlay and the busy status last
                                      // without a gap from the undo to the new picture.
                                      doPreviewImage(target.fileID);
                                  }
                                  endWork();
                              });
}

// A click on an area that shows no picture, or one that the strip does not list, makes it active without
// changing the file whose settings are being edited.
std::string PreviewRenderer::activateEditedArea()
{
    // A load writes the last edit back itself, and the file that it brings has not been edited.
    if (m_context.preview->isLoading())
        return {};
    std::string fileID = m_context.core.GetActiveFileID();
    // The strip has moved on to a file whose load is still to come: the one left is given nothing more, and
    // the window does not turn back to it.
    if (fileID != m_context.selection->firstSelectedFileID())
        return {};
    if (fileID.empty() || fileID == m_context.selection->shownFileID())
        return fileID;

    PreviewPainView& pane = *m_context.window.previewPainView;
    // getPreviewAtIndex ends the loop by returning null. If no area shows the file, the active
    // area stays as it is and the ID is still returned, so the file is developed there.
    for (int index = 0; const PreviewView* area = pane.getPreviewAtIndex(index); ++index) {
        if (area->currentfileID() == fileID) {
            pane.setActivePreviewIndex(index);
            break;
        }
    }
    return fileID;
}

void PreviewRenderer::doForcedPreviewImage()
{
    rerender(true);
}

void PreviewRenderer::doPreviewImageIfNessary()
{
    rerender(false);
}

void PreviewRenderer::rerender(bool isForced)
{
    PreviewPainView& pane = *m_context.window.previewPainView;
    const std::string fileID = m_context.selection->shownFileID();
    const Ref<QLNImageInfo> image = m_context.images().GetImageInfo(pane.activePreviewIndex());
    if (!image || !FileQueries::isSupportKdw(fileID) || getPreviewImageMode() != PreviewMode::FullQuality)
        return;
    // The camera is a job's, or is about to be given another file.
    if (!PreviewLoader::isPreviewAllowed() || m_context.preview->isLoading())
        return;
    // A forced call goes ahead even over an image that has m_previewMode, provided the before area
    // still offers its update button. Without force, such an image is enough to return.
    const bool awaitsUpdate =
        isForced && !pane.getPreviewAtIndex(kBeforeAreaIndex)->btnUpdatePreview()->isHidden();
    // The flag stays set until a development is displayed, fails or is discarded. Together with a
    // count above zero it means that an improvement is already on its way, and a second would
    // repeat it.
    const bool isUnderWay = isNeedChangePreviewImage && m_workCount > 0;
    if ((image->m_previewMode && !awaitsUpdate) || isUnderWay)
        return;

    // Both flags must be set before the request, as the display of its result reads and then
    // clears them.
    isNeedChangePreviewImage = true;
    isNeedSetBeforeImage = isBeforeAfter(pane.splitMode());
    if (isForced)
        doUpdatePreview(fileID);
    else
        doPreviewImage(fileID);
}

void PreviewRenderer::updateActivePreview()
{
    const std::string fileID = m_context.selection->shownFileID();
    if (fileID.empty() || !AppShell::shared().isIdle())
        return;
    // Cleared so that this development may adapt zoom and split mode to its picture, which one
    // that merely improves the image does not.
    isNeedChangePreviewImage = false;
    doUpdatePreview(fileID);
}

void PreviewRenderer::noteComparedImage()
{
    const Ref<QLNFileInfo> file = FileQueries::record(m_context.selection->shownFileID());
    if (!file)
        return;
    // The orientation stays 0 until the camera queue answers. A development requested in between
    // skips that comparison and is judged by size alone.
    m_compared = {file->m_width, file->m_height, 0};
    m_context.tasks.askCamera([this, fileID = file->m_fileID] { return getImageRotation(fileID); },
                              [this](int orientation) { m_compared.orientation = orientation; });
}

PreviewRenderer::Development PreviewRenderer::develop(const Target& target, bool force, bool needsOrientation)
{
    TRACE_SCOPE_AS("doUpdatePreview");
    Development development;
    development.result =
        m_context.core.PreviewImage(target.fileID, target.index, target.mode, development.sizeChanged, force);
    if (development.result == CoreResult::kOk) {
        // The slot is read while still on the camera queue, before a later development can put
        // another picture into it.
        development.image = m_context.images().GetImageInfo(target.index);
        development.orientation = needsOrientation ? getImageRotation(target.fileID) : 0;
    }
    return development;
}

// Remembers one file, so repeated developments of the same file open it once. The two cached
// members need no lock because they are touched on the camera queue alone.
int PreviewRenderer::getImageRotation(const std::string& fileID)
{
    constexpr int kUpright = 1;
    if (fileID != m_orientedFileID) {
        TRACE_SCOPE();
        const Ref<QLNImageInfo> image = LoadImageInfo(FileQueries::record(fileID).get());
        // An unreadable image counts as upright, not as 0, which would mean that no orientation
        // was read.
        m_orientation = image && image->GetSize() > 0 ? static_cast<int>(image->m_rotation) : kUpright;
        m_orientedFileID = fileID;
    }
    return m_orientation;
}

// When this returns true the completion has already run and no work was counted, so the caller
// must simply return, without finish.
bool PreviewRenderer::refuses(const std::string& fileID, const Completion& completion)
{
    if (FileQueries::isSupportKdw(fileID))
        return false;
    TRACE_LOG("no development for %s", fileID.c_str());
    if (completion)
        completion();
    return true;
}

PreviewMode PreviewRenderer::getPreviewImageMode() const
{
    // A comparison needs full quality even at fit zoom, and so does any other zoom in a single
    // view. Only a single view at fit zoom takes the configured mode.
    const PreviewPainView& pane = *m_context.window.previewPainView;
    const bool showsDetail = pane.scaleMode() != kZoomFit || isBeforeAfter(pane.splitMode());
    return showsDetail ? PreviewMode::FullQuality : PreviewMode::AsConfigured;
}

PreviewRenderer::Target PreviewRenderer::activeTarget(const std::string& fileID) const
{
    const int index = m_context.window.previewPainView->activePreviewIndex();
    return {fileID, index, getPreviewImageMode(), m_generations.at(index)};
}

bool PreviewRenderer::isCurrent(const Target& target) const
{
    // A request made at generation 7 is dropped once discardResults has raised its area to 8.
    // Requests for the other areas are unaffected.
    return target.generation == m_generations.at(target.index);
}

void PreviewRenderer::discardResults(int index)
{
    ++m_generations.at(index);
}

void PreviewRenderer::discardAllResults()
{
    for (std::uint64_t& generation : m_generations)
        ++generation;
    // The development that would have cleared this flag will no longer be displayed. Left set, it
    // would keep the next picture from adapting zoom and split mode.
    isNeedChangePreviewImage = false;
}

void PreviewRenderer::beginRendering(bool withBeforeSpinner)
{
    // If a job or a dialog owns the status it is left alone, but the work is counted all the same,
    // so that endWork stays balanced.
    if (PreviewLoader::isPreviewAllowed())
        AppShell::shared().setProcessingStatus(ProcessingStatus::Rendering);
    beginWork(withBeforeSpinner);
}

void PreviewRenderer::beginWork(bool withBeforeSpinner)
{
    ++m_workCount;
    m_context.busy->setIndicatorVisibility(false, withBeforeSpinner);
}

void PreviewRenderer::finish(const Completion& completion)
{
    // The completion runs before the count drops, so that a request it makes joins the current
    // work and the window does not turn idle in between.
    if (completion)
        completion();
    endWork();
}

void PreviewRenderer::endWork()
{
    if (--m_workCount > 0)
        return;
    m_context.busy->setIndicatorVisibility(true);
    const ProcessingStatus status = AppShell::shared().getProcessingStatus();
    // Any other status was set by someone else and is theirs to end. The split buttons are
    // likewise released only when this work held the status.
    if (status == ProcessingStatus::Rendering || status == ProcessingStatus::LoadingPreview) {
        AppShell::shared().setProcessingStatus(ProcessingStatus::Idle);
        // A split change whose status this work took over has left its buttons to it.
        m_context.viewModes->enableSplitButtons();
    }
    m_context.updateMenuStatus();
}

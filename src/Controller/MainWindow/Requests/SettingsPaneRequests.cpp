/*
 * Passes what the settings pane asks on to the renderer, the profile jobs, the monitors and the
 * thumbnail pane; the pane argument itself is not used. Requests reach their targets in three
 * ways: some are called directly, applying a profile is forwarded to the main thread without
 * waiting, and redisplay and hover go through runToCompletion. That last way holds a calling
 * worker thread until the renderer reports that it has finished, while a call from the main thread
 * returns without waiting.
 */
#include "Controller/MainWindow/Requests/SettingsPaneRequests.h"

#include "Controller/MainWindow/AttentionPresenter.h"
#include "Controller/MainWindow/FileQueries.h"
#include "Controller/MainWindow/Jobs/ProfileJobs.h"
#include "Controller/MainWindow/MainWindow.h"
#include "Controller/MainWindow/MonitorControl.h"
#include "Controller/MainWindow/Preview/PreviewRenderer.h"
#include "Controller/MainWindow/SelectionQueries.h"
#include "Controller/MainWindow/WindowContext.h"
#include "QLN/Common/TraceLog.h"
#include "QLN/MainController.h"
#include "Views/ThumbnailPain/ThumbnailPainView.h"

#include <future>
#include <memory>

// Keys pressed while the settings pane has the focus are handled by the thumbnail pane, as are
// their releases below.
void SettingsPaneRequests::delegateRawSettingPainKeyDown(RawSettingPainView*, QKeyEvent* event)
{
    m_context.window.thumbnailPainView->keyDown(event, true);
}

void SettingsPaneRequests::delegateRawSettingPainKeyUp(RawSettingPainView*, QKeyEvent* event)
{
    m_context.window.thumbnailPainView->keyUp(event);
}

// Answers for the first selected file, not for the one in the active preview area. Without a
// selection the ID passed on is empty.
bool SettingsPaneRequests::delegateRawSettingPainIsKDW(RawSettingPainView*)
{
    return FileQueries::isKdw(m_context.selection->firstSelectedFileID());
}

// The pane has made an edit that the preview shows already.
void SettingsPaneRequests::delegateRawSettingPainUpdateThumbnail(RawSettingPainView*)
{
    m_context.renderer->hoverWasChosen();
    m_context.window.thumbnailPainView->refreshThumbnailItem();
}

void SettingsPaneRequests::delegateRawSettingPainRedisplay(RawSettingPainView*, bool isNeedAttachProfile,
                                                           bool isNeedPreviewImage)
{
    // The completion travels with the request into the renderer, which has to call it or let go of
    // it; as long as it does neither, a worker thread that asked stays blocked.
    runToCompletion([&](Completion completion) {
        m_context.renderer->redisplay(isNeedAttachProfile, isNeedPreviewImage, std::move(completion));
    });
}

void SettingsPaneRequests::delegateRawSettingPainHoverChangeRawSetting(RawSettingPainView*,
                                                                       const std::string& fileID)
{
    TRACE_SCOPE();
    runToCompletion(
        [&](Completion completion) { m_context.renderer->hoverPreview(fileID, std::move(completion)); });
}

void SettingsPaneRequests::delegateRawSettingPainPushShootingCondition(RawSettingPainView*)
{
    TRACE_SCOPE();
    m_context.profileJobs->reflectShootingCondition();
}

void SettingsPaneRequests::delegateRawSettingPainPushUserProfile(RawSettingPainView*)
{
    // No completion is passed, so unlike delegateRawSettingPainRedisplay this does not wait for
    // the new picture.
    m_context.renderer->redisplay(true, true);
}

// The number of the camera profile is not needed here: the redisplay is the same as after a user
// profile.
void SettingsPaneRequests::delegateRawSettingPainPushCameraProfile(RawSettingPainView*, std::int64_t)
{
    m_context.renderer->redisplay(true, true);
}

void SettingsPaneRequests::delegateRawSettingPainApplyUserProfile(RawSettingPainView*,
                                                                  const std::string& folderPath,
                                                                  const std::string& profileName,
                                                                  std::int64_t currentResult)
{
    TRACE_SCOPE();
    // The strings are captured by value, because the job may run after this call has returned and
    // the caller's references have ended.
    m_context.tasks.forwardToMain(
        [=, this] { m_context.profileJobs->applyUserProfile(folderPath, profileName, currentResult); });
}

void SettingsPaneRequests::delegateRawSettingPainApplyCameraProfile(RawSettingPainView*,
                                                                    std::int64_t customNo,
                                                                    std::int64_t currentResult)
{
    TRACE_SCOPE();
    m_context.tasks.forwardToMain(
        [=, this] { m_context.profileJobs->applyCameraProfile(customNo, currentResult); });
}

void SettingsPaneRequests::delegateRawSettingPainCopyToCustomSettings(
    RawSettingPainView*, const std::optional<std::string>& profileName,
    const std::optional<std::string>& profileSavePath)
{
    // The settings on display are those of the file being edited, whichever area is active.
    const std::string fileID = profileName ? std::string() : m_context.core.GetActiveFileID();
    // A given profile name is the source by itself and goes with an empty file ID. Without a name
    // the source is the core's active file, so exactly one of the two is meant to identify the
    // settings.
    m_context.profileJobs->doCopyToCustomSettings(fileID, profileName, profileSavePath);
}

void SettingsPaneRequests::delegateRawSettingPainQDEVError(RawSettingPainView*, std::int64_t errorCode,
                                                           const std::string& target)
{
    m_context.attention->setCameraError(errorCode, target);
}

void SettingsPaneRequests::delegateRawSettingPainSetFolderMonitoring(RawSettingPainView*, bool monitoring)
{
    m_context.monitors->setFolderMonitoring(monitoring);
}

void SettingsPaneRequests::runToCompletion(const std::function<void(Completion)>& request)
{
    // A completion that is dropped with the window breaks its promise, which ends the wait as well.
    std::future<void> end;
    // The lambda fills a local variable that is read below, so this relies on runOnMain having run
    // it by the time it returns true.
    const bool didStart = m_context.tasks.runOnMain([&] {
        // A std::function must be copyable and a promise is not, hence the shared pointer. It also
        // ties the promise to the copies of the completion: when the last one goes unused, the
        // future becomes ready. The completion may be called once at most, as a second set_value
        // throws.
        const auto promise = std::make_shared<std::promise<void>>();
        end = promise->get_future();
        request([promise] { promise->set_value(); });
    });
    // On the main thread a wait could block the very work it is waiting for. If the request did
    // not start, the future has no state and must not be waited on. Using wait rather than get
    // means that a broken promise ends the wait without an exception.
    if (didStart && !Platform::isMainThread())
        end.wait();
}

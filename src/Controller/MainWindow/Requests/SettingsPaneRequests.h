/*
 * Declares the receiver for the RAW-settings pane, which turns the pane's calls into work for the
 * parts of the window. Since calls may come from a worker thread, the private helper brings those
 * that need a finished result to the main thread and holds the worker until they are done. There
 * is no state besides the context reference.
 */
#pragma once

#include "Views/RawSettingPain/RawSettingPainViewDelegate.h"

#include <functional>

struct WindowContext;

// Acts on what the RAW-settings pane asks, on whichever thread the pane asks it.
class SettingsPaneRequests final : public RawSettingPainViewDelegate {
public:
    // The context must outlive this object, and also the tasks that its methods have forwarded.
    explicit SettingsPaneRequests(WindowContext& context) : m_context(context) {}

    void delegateRawSettingPainKeyDown(RawSettingPainView* pane, QKeyEvent* event) override;
    void delegateRawSettingPainKeyUp(RawSettingPainView* pane, QKeyEvent* event) override;
    // The one call here that returns an answer; it concerns the first selected file.
    bool delegateRawSettingPainIsKDW(RawSettingPainView* pane) override;
    void delegateRawSettingPainUpdateThumbnail(RawSettingPainView* pane) override;
    // From a worker thread this returns after the redisplay has completed or been dropped; from
    // the main thread it returns once the redisplay has been started.
    void delegateRawSettingPainRedisplay(RawSettingPainView* pane, bool isNeedAttachProfile,
                                         bool isNeedPreviewImage) override;
    void delegateRawSettingPainHoverChangeRawSetting(RawSettingPainView* pane,
                                                     const std::string& fileID) override;
    void delegateRawSettingPainPushShootingCondition(RawSettingPainView* pane) override;
    void delegateRawSettingPainPushUserProfile(RawSettingPainView* pane) override;
    void delegateRawSettingPainPushCameraProfile(RawSettingPainView* pane, std::int64_t customNo) override;
    // Returns before the profile is applied, as the job is forwarded to the main thread;
    // currentResult is handed to it unchanged.
    void delegateRawSettingPainApplyUserProfile(RawSettingPainView* pane, const std::string& folderPath,
                                                const std::string& profileName,
                                                std::int64_t currentResult) override;
    void delegateRawSettingPainApplyCameraProfile(RawSettingPainView* pane, std::int64_t customNo,
                                                  std::int64_t currentResult) override;
    // Without a profile name the settings are taken from the core's active file; with one, no file
    // is named.
    void
    delegateRawSettingPainCopyToCustomSettings(RawSettingPainView* pane,
                                               const std::optional<std::string>& profileName,
                                               const std::optional<std::string>& profileSavePath) override;
    void delegateRawSettingPainQDEVError(RawSettingPainView* pane, std::int64_t errorCode,
                                         const std::string& target) override;
    void delegateRawSettingPainSetFolderMonitoring(RawSettingPainView* pane, bool monitoring) override;

private:
    using Completion = std::function<void()>;

    // Starts the request on the main thread, and from any other waits for its completion.
    void runToCompletion(const std::function<void(Completion)>& request);

    WindowContext& m_context;
};

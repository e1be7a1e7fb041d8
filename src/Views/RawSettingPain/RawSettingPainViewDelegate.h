#pragma once

#include <cstdint>
#include <optional>
#include <string>

class QKeyEvent;
class RawSettingPainView;

// What the RAW-settings pane asks of the main window. Requests arrive on the main thread unless their
// comment says otherwise.
class RawSettingPainViewDelegate {
public:
    virtual ~RawSettingPainViewDelegate() = default;

    virtual void delegateRawSettingPainKeyDown(RawSettingPainView* pane, QKeyEvent* event) = 0;
    virtual void delegateRawSettingPainKeyUp(RawSettingPainView* pane, QKeyEvent* event) = 0;
    virtual bool delegateRawSettingPainIsKDW(RawSettingPainView* pane) = 0;
    virtual void delegateRawSettingPainUpdateThumbnail(RawSettingPainView* pane) = 0;

    // These two arrive in the background, one at a time. They return when the work is done: until then the
    // pane tries no value on the file, so a value that was only pointed at is never attached.
    virtual void delegateRawSettingPainRedisplay(RawSettingPainView* pane, bool isNeedAttachProfile,
                                                 bool isNeedPreviewImage) = 0;
    // Shows the file on which values were tried with the settings now in force, unless it has been left.
    virtual void delegateRawSettingPainHoverChangeRawSetting(RawSettingPainView* pane,
                                                             const std::string& fileID) = 0;

    // Attaches the settings and renders the preview.
    void delegateRawSettingPainRedisplay(RawSettingPainView* pane)
    {
        delegateRawSettingPainRedisplay(pane, true, true);
    }

    // The pane has changed the active file. The rest of the selection is to follow the shooting conditions.
    virtual void delegateRawSettingPainPushShootingCondition(RawSettingPainView* pane) = 0;
    virtual void delegateRawSettingPainPushUserProfile(RawSettingPainView* pane) = 0;
    virtual void delegateRawSettingPainPushCameraProfile(RawSettingPainView* pane, std::int64_t customNo) = 0;

    // In the background: the rest of the selection is to follow. currentResult is the active file's.
    virtual void delegateRawSettingPainApplyUserProfile(RawSettingPainView* pane,
                                                        const std::string& folderPath,
                                                        const std::string& profileName,
                                                        std::int64_t currentResult) = 0;
    virtual void delegateRawSettingPainApplyCameraProfile(RawSettingPainView* pane, std::int64_t customNo,
                                                          std::int64_t currentResult) = 0;

    // Without a name and a folder, the active file's own settings are meant.
    virtual void
    delegateRawSettingPainCopyToCustomSettings(RawSettingPainView* pane,
                                               const std::optional<std::string>& profileName,
                                               const std::optional<std::string>& profileSavePath) = 0;

    virtual void delegateRawSettingPainQDEVError(RawSettingPainView* pane, std::int64_t errorCode,
                                                 const std::string& target) = 0;
    virtual void delegateRawSettingPainSetFolderMonitoring(RawSettingPainView* pane, bool monitoring) = 0;
};

#pragma once

#include <cstdint>
#include <string>

class QKeyEvent;

// What the list of settings reports to the pane around it.
class RawSettingViewDelegate {
public:
    virtual ~RawSettingViewDelegate() = default;

    virtual void delegateRawSettingViewKeyDown(QKeyEvent* event) = 0;
    virtual void delegateRawSettingViewKeyUp(QKeyEvent* event) = 0;
    virtual bool delegateRawSettingViewIsKDW() = 0;

    // The settings have changed, and the preview has yet to show them.
    virtual void delegateRawSettingViewRedisplay() = 0;

    // The settings have changed, and the preview shows them already.
    virtual void delegateRawSettingViewUpdateCustomProfile() = 0;

    // The settings that were put aside while values were tried could not be put back, so the last value
    // tried stays in force. A choice that follows at once replaces it.
    virtual void delegateRawSettingViewSettingsNotRestored(std::int64_t code) = 0;

    // These two arrive on the settings queue.
    virtual void delegateRawSettingViewRedisplay(bool isNeedAttachProfile, bool isNeedPreviewImage) = 0;
    // Shows the file with the settings now in force; it is the file on which the values were tried, and the
    // request is void once another is being edited.
    virtual void delegateRawSettingViewHoverChangeRawSetting(const std::string& fileID) = 0;
};

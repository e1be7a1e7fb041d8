#pragma once

#include "QLN/CoreEvent.h"
#include "QLN/PreferenceConfig.h"
#include "QLN/PreferenceLayout.h"

#include <memory>

// Moves the two settings records between memory and their files. Any thread may call it. File errors
// are silent: what cannot be read takes its default.
class PreferenceController {
public:
    // A missing file is first written from the record. Both return 0.
    int LoadConfig();
    int LoadLayout();

    // Then sends CoreEvent::ConfigSaved on the calling thread.
    void SaveConfig();
    void SaveLayout();

    void SetCallback(CoreEventCallback callback, void* userParam);

    // Derives SplitThumbnailHeight when the file had none; the offset is the title bar's height.
    void FixSplitPosition(int64_t heightOffset);

    // Copies what a user can choose; the source's ActiveFilePath goes to the active-image history.
    void SetConfig(const PreferenceConfig& source);
    void SetLayout(const PreferenceLayout& source);

    const std::unique_ptr<PreferenceConfig> m_preferenceConfig = std::make_unique<PreferenceConfig>();
    const std::unique_ptr<PreferenceLayout> m_preferenceLayout = std::make_unique<PreferenceLayout>();

private:
    std::mutex m_ConfigCriticalSection;
    std::mutex m_LayoutCriticalSection;
    CoreEventSender m_events;
};

#pragma once

#include "QLN/Setting.h"

#include <cstdint>
#include <string>

// The application's settings. Each field is named as its key in configsettings.plist. Change them
// directly, then call PreferenceController::SaveConfig. Intervals are in milliseconds.
struct PreferenceConfig {
    Setting<int32_t> DevelopmentMode{0};   // 0 speed, 1 quality
    Setting<int32_t> HistogramViewMode{0}; // 0 brightness, 1 RGB levels
    Setting<int64_t> OverExposedWarning{250};
    Setting<int64_t> UnderExposedWarning{5};
    Setting<std::string> FolderPath{"~/Pictures"};
    Setting<int64_t> CameraConnectionMonitoringInterval{1000}; // while no camera is connected
    Setting<int64_t> CameraConnectedMonitoringInterval{3000};
    Setting<int64_t> FolderMonitoringInterval{3000};
    Setting<int64_t> MonitoringIntervalShowStatus{0};
    Setting<int32_t> PreviewDisplayMode{1}; // what the preview shows during a conversion
    Setting<std::string> CopyImageFolderPath{"~/Pictures"};
    Setting<int64_t> InformationDisplayMode{0}; // 0 shows the preview's overlays
    Setting<int64_t> BlinkInterval{1000};       // not saved
    Setting<int64_t> PreviewTimerInterval{500}; // not saved
    Setting<bool> ProfileCopyToCurrent{true};
    Setting<bool> ProfileCopyToCustom{true};
    Setting<int64_t> SelectedCustomSetting{1}; // 1 to 7
    Setting<int64_t> CropStyle{0};
    Setting<int64_t> CropRatioWidth{1};
    Setting<int64_t> CropRatioHeight{1};
    Setting<std::string> ActiveFilePath{""};
};

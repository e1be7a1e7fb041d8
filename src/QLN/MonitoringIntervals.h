#pragma once

#include "QLN/PreferenceConfig.h"

#include <algorithm>
#include <cstdint>

// How far each monitoring interval of the settings may go, in milliseconds. Loading the settings raises a
// shorter interval to the shortest, so the preferences window offers nothing below it: a value that it
// saved would not be the one in use after the next start.
struct MonitoringInterval {
    Setting<int64_t> PreferenceConfig::*setting;
    int64_t shortest;
    int64_t longest;

    int64_t clamped(int64_t value) const { return std::clamp(value, shortest, longest); }
};

// Opening a camera, asking it for its batteries and listing a folder each take long enough that a
// shorter pace would keep the camera or the disk busy.
inline constexpr MonitoringInterval kCameraConnectionInterval{
    &PreferenceConfig::CameraConnectionMonitoringInterval, 1000, 30'000};
inline constexpr MonitoringInterval kCameraConnectedInterval{
    &PreferenceConfig::CameraConnectedMonitoringInterval, 3000, 30'000};
inline constexpr MonitoringInterval kFolderInterval{&PreferenceConfig::FolderMonitoringInterval, 3000,
                                                    3'600'000};

inline constexpr const MonitoringInterval* kMonitoringIntervals[] = {
    &kCameraConnectionInterval, &kCameraConnectedInterval, &kFolderInterval};

#pragma once

#include "Views/RawSettingPain/RawSettingValueInfo.h"

#include <atomic>
#include <functional>

class RawSettingViewDelegate;
class SettingsQueue;

// What the list of settings lends to its two editors.
struct EditContext {
    const RawSettingRows& rows;
    const std::atomic<bool>& isHoverEnabled;
    RawSettingViewDelegate& delegate;
    SettingsQueue& queue;
    std::function<void()> rebuildRows;
};

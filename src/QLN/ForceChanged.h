#pragma once

#include "QDEV.h"

#include <algorithm>

// True when QDEV had to change a parameter for the settings to fit a file.
inline bool HasForceChangedParameter(const ForceChangedInfo& info)
{
    return std::count(info.values, info.values + QDEV_FORCE_CHANGED_CHECKED_COUNT, 1) > 0;
}

// True when a custom-setting slot did not take every value as it was.
inline bool IsCustomResultChanged(const CustomForceChangedInfo& info)
{
    return std::any_of(std::begin(info.values), std::end(info.values),
                       [](int64_t value) { return value != 0; });
}

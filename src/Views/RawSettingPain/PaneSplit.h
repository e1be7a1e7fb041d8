#pragma once

#include "QDEV.h"
#include "Views/RawSettingPain/ProfileListHeights.h"

#include <algorithm>

// The division of the RAW-setting pane between the profiles above and the list of settings below.
inline constexpr int kMinimumProfileHeight = 205;
inline constexpr int kMinimumSettingHeight = 105;
inline constexpr int kSettingRowHeight = 26;
// The settings list's margins above and below its rows.
inline constexpr int kSettingListMargins = 2 + 2;
inline constexpr int kMostCameraSlots = QDEV_CUSTOM_SLOT_COUNT;

// The height of the settings list when it shows whole rows only, and at least its least height.
constexpr int wholeSettingRowsHeight(int wanted)
{
    const int leastRows =
        (kMinimumSettingHeight - kSettingListMargins + kSettingRowHeight - 1) / kSettingRowHeight;
    const int rows = std::max((wanted - kSettingListMargins) / kSettingRowHeight, leastRows);
    return rows * kSettingRowHeight + kSettingListMargins;
}

// The profile pane's height until the user moves the divider, in a split view of this height less its
// divider. The profiles get the room in which every slot of a camera shows, and the user's profiles as
// much; the settings list keeps at least its least height, and shows whole rows, the rest going to the
// profiles.
constexpr int defaultProfilePaneHeight(int available)
{
    const int allRows = kProfileChromeHeight + 2 * kMostCameraSlots * kProfileRowHeight;
    const int settings = wholeSettingRowsHeight(available - allRows);
    return std::max(available - settings, kMinimumProfileHeight);
}

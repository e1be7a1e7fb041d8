#pragma once

#include <algorithm>

// The least room for a parameter's title, so that a very long value never hides it.
inline constexpr int kLeastSettingTitleWidth = 90;

// The width of the value column. It holds the widest value button whole, and gives the titles the room
// of the widest one while that fits too. A value that cannot fit leaves the titles their least width.
constexpr int settingValueColumnWidth(int tableWidth, int widestTitleWidth, int widestButtonWidth)
{
    const int wanted = std::max(widestButtonWidth, tableWidth - widestTitleWidth);
    return std::clamp(wanted, 0, std::max(tableWidth - kLeastSettingTitleWidth, 0));
}

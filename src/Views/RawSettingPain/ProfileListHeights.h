#pragma once

#include <algorithm>

inline constexpr int kProfileRowHeight = 23;
inline constexpr int kProfileHeadingHeight = 22;
inline constexpr int kShootingRowHeight = 26;
inline constexpr int kProfileFooterHeight = 34;
// What the pane shows besides its two lists: three headings, the shooting-conditions row and the footer.
inline constexpr int kProfileChromeHeight =
    3 * kProfileHeadingHeight + kShootingRowHeight + kProfileFooterHeight;

struct ProfileListHeights {
    int user = 0;
    int camera = 0;

    bool operator==(const ProfileListHeights&) const = default;
};

// Shares the room between the two lists. Beside the user's profiles the slots get what they need, up to half.
constexpr ProfileListHeights profileListHeights(int available, bool isUserShown, bool isCameraShown,
                                                int slotCount)
{
    if (!isUserShown || !isCameraShown)
        return {isUserShown ? available : 0, isCameraShown ? available : 0};
    const int camera = std::min(slotCount * kProfileRowHeight, available / 2);
    return {available - camera, camera};
}

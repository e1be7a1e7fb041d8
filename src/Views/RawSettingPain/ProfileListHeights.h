#pragma once

#include <algorithm>

inline constexpr int kProfileRowHeight = 23;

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

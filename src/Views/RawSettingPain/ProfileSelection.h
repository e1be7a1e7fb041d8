#pragma once

// Where the active file's settings come from. A code of 0 or more is a user profile's place in the list.
namespace ProfileSelection {

inline constexpr int kShootingConditions = -100;
inline constexpr int kHandEdited = -200;

// Slots count from 1.
constexpr int cameraSlot(int slot)
{
    return -300 - slot;
}

} // namespace ProfileSelection

#pragma once

#include "QLN/QLNImageInfo.h"

#include <array>
#include <mutex>

// The image of each preview area. Any thread may call it; an index outside 0 to 3 changes nothing.
class ImageController final : public QLNBaseObj {
public:
    static constexpr int kSlotCount = 4;

    // Null for an empty slot.
    Ref<QLNImageInfo> GetImageInfo(int index) const;
    void SetImageInfo(int index, Ref<QLNImageInfo> info);
    void SwapImageInfo(int first, int second);

    // False, and nothing changes, when there is no image to copy.
    bool CopyImageInfo(int from, int to);
    void ReleaseAll();

private:
    mutable std::mutex m_mutex;
    std::array<Ref<QLNImageInfo>, kSlotCount> m_slots;
};

/*
 * Holds one image reference per preview slot, and each method checks its indexes and does its work
 * under one mutex.
 */
#include "QLN/ImageController.h"

namespace {

bool IsSlot(int index)
{
    return index >= 0 && index < ImageController::kSlotCount;
}

} // namespace

Ref<QLNImageInfo> ImageController::GetImageInfo(int index) const
{
    const std::lock_guard lock(m_mutex);
    return IsSlot(index) ? m_slots[index] : nullptr;
}

void ImageController::SetImageInfo(int index, Ref<QLNImageInfo> info)
{
    const std::lock_guard lock(m_mutex);
    if (IsSlot(index)) {
        m_slots[index] = std::move(info);
    }
}

void ImageController::SwapImageInfo(int first, int second)
{
    const std::lock_guard lock(m_mutex);
    // Both slots change under a single lock, so no other caller can see a half-finished exchange.
    if (IsSlot(first) && IsSlot(second)) {
        std::swap(m_slots[first], m_slots[second]);
    }
}

bool ImageController::CopyImageInfo(int from, int to)
{
    const std::lock_guard lock(m_mutex);
    // An empty source is refused, as copying it would clear the target.
    if (!IsSlot(from) || !IsSlot(to) || !m_slots[from]) {
        return false;
    }
    m_slots[to] = m_slots[from];
    return true;
}

void ImageController::ReleaseAll()
{
    const std::lock_guard lock(m_mutex);
    m_slots.fill(nullptr);
}

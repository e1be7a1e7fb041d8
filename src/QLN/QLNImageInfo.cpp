/*
 * Manages the byte array behind an encoded image: allocating it, copying into it, adopting a
 * caller's array, and freeing it or giving it up.
 */
#include "QLN/QLNImageInfo.h"

#include "QLN/Common/SystemServices.h"

#include <new>
#include <tuple>

void QLNImageInfo::Clear(bool freeData)
{
    if (m_data) {
        m_width = 0;
        m_height = 0;
    }
    // After release() the pointer is already null, so the reset below frees nothing and the
    // caller's array survives.
    if (!freeData) {
        std::ignore = m_data.release();
    }
    m_data.reset();
    m_size = 0;
}

bool QLNImageInfo::Alloc(uint64_t size)
{
    Clear(true);
    m_data.reset(new (std::nothrow) uint8_t[size]);
    m_size = m_data ? size : 0;
    return m_data != nullptr;
}

bool QLNImageInfo::SetData(const uint8_t* bytes, uint64_t size, bool copy)
{
    if (!copy) {
        Clear(true);
        m_data.reset(const_cast<uint8_t*>(bytes));
        m_size = size;
        return true;
    }
    if (!Alloc(size)) {
        return false;
    }
    CopyMemoryBlock(m_data.get(), bytes, size);
    return true;
}

#pragma once

#include "QLN/Common/QLNBaseObj.h"
#include "QLN/Common/Ref.h"
#include "QLN/ImageType.h"

#include <atomic>
#include <memory>
#include <span>

// An image as its encoded bytes. It is filled by one thread and, once shared, only read, except for
// m_fromKdw.
class QLNImageInfo final : public QLNBaseObj {
public:
    uint8_t* GetData() const { return m_data.get(); }
    uint64_t GetSize() const { return m_size; }
    std::span<const uint8_t> GetBytes() const { return {m_data.get(), m_size}; }

    // Dropping bytes zeroes width and height. Without freeData the caller has taken the array over.
    void Clear(bool freeData);
    bool Alloc(uint64_t size);

    // Without copy, the array must come from new[] and now belongs to this object.
    bool SetData(const uint8_t* bytes, uint64_t size, bool copy);

    // As displayed, that is after the orientation; 0 when unknown.
    int32_t m_width = 0;
    int32_t m_height = 0;
    uint32_t m_rotation = 0;    // the Exif orientation; 0 when unknown
    bool m_previewMode = false; // developed at full quality
    ImageType m_imageType = ImageType::Unknown;
    std::atomic<bool> m_fromKdw = false;

private:
    std::unique_ptr<uint8_t[]> m_data;
    uint64_t m_size = 0;
};

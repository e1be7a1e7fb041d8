#pragma once

#include "imaging/tiff/TiffTag.h"

#include <span>

// Added to a descriptor's type: its count is a maximum, not the exact count.
inline constexpr uint16_t kVariableCount = 0x4000;

template <typename Pointer>
struct BasicTagDescriptor {
    uint16_t tag = 0;
    uint16_t type = 0;
    uint32_t count = 0;
    Pointer data = nullptr;

    constexpr uint16_t BareType() const { return type & (kVariableCount - 1); }
    constexpr bool IsVariable() const { return (type & kVariableCount) != 0; }
    constexpr uint64_t ByteSize() const { return uint64_t{TiffType::SizeOf(BareType())} * count; }
};

// A tag that a reader expects, with its default as data, or that a writer produces, with its value.
using TagDescriptor = BasicTagDescriptor<const void*>;
using TagList = std::span<const TagDescriptor>;

// A tag for TiffIfd::ReadList, which puts the values into data and their number into count.
using TagRequest = BasicTagDescriptor<void*>;

constexpr const TagDescriptor* FindDescriptor(TagList list, uint16_t tag)
{
    for (const TagDescriptor& descriptor : list) {
        if (descriptor.tag == tag)
            return &descriptor;
    }
    return nullptr;
}

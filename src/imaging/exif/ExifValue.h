#pragma once

#include "imaging/tiff/TiffTag.h"

#include <memory>
#include <utility>
#include <vector>

namespace Quillon::Exif {

// The value of one tag, with its numbers in the host's order.
class IValue {
public:
    virtual ~IValue() = default;
    virtual std::unique_ptr<IValue> Clone() const = 0;

    virtual uint32_t GetType() const = 0;

    // Bytes for each element. A text or a binary value is one element.
    virtual uint64_t GetSize() const = 0;
    virtual uint64_t GetCount() const = 0;
    virtual const void* GetData() const = 0;
};

template <uint16_t kType, typename Element>
class Value final : public IValue {
public:
    explicit Value(std::vector<Element> elements) : m_elements(std::move(elements)) {}
    explicit Value(Element element) : m_elements{element} {}

    std::unique_ptr<IValue> Clone() const override { return std::make_unique<Value>(m_elements); }
    uint32_t GetType() const override { return kType; }
    uint64_t GetSize() const override { return kIsOneBlock ? m_elements.size() : sizeof(Element); }
    uint64_t GetCount() const override { return kIsOneBlock ? 1 : m_elements.size(); }
    const void* GetData() const override { return m_elements.data(); }

    const std::vector<Element>& GetElements() const { return m_elements; }

private:
    static constexpr bool kIsOneBlock = kType == TiffType::Ascii || kType == TiffType::Undefined;

    std::vector<Element> m_elements;
};

template <typename Number>
struct Ratio {
    Number numerator;
    Number denominator;
};

using ValBYTE = Value<TiffType::Byte, uint8_t>;
using ValASCII = Value<TiffType::Ascii, char>; // With a NUL after the file's characters.
using ValUINT16 = Value<TiffType::Short, uint16_t>;
using ValUINT32 = Value<TiffType::Long, uint32_t>;
using ValURATIONAL = Value<TiffType::Rational, Ratio<uint32_t>>;
using ValBINARY = Value<TiffType::Undefined, uint8_t>;
using ValINT32 = Value<TiffType::SLong, int32_t>;
using ValSRATIONAL = Value<TiffType::SRational, Ratio<int32_t>>;

class ExifEntry {
public:
    ExifEntry(uint16_t tag, std::unique_ptr<IValue> value) : m_tag(tag), m_value(std::move(value)) {}
    ExifEntry(const ExifEntry& other)
        : m_tag(other.m_tag), m_value(other.m_value ? other.m_value->Clone() : nullptr)
    {
    }
    ExifEntry(ExifEntry&&) = default;
    ExifEntry& operator=(const ExifEntry& other) { return *this = ExifEntry(other); }
    ExifEntry& operator=(ExifEntry&&) = default;

    uint16_t GetTag() const { return m_tag; }

    // Null for a type without a value class, and for a value larger than the file can account for.
    const IValue* GetValue() const { return m_value.get(); }

private:
    uint16_t m_tag;
    std::unique_ptr<IValue> m_value;
};

} // namespace Quillon::Exif

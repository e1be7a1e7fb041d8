/*
 * ReadInto walks the fixed-size entries of a directory, and ReadValue picks a value class for each
 * by its TIFF type. Single numbers and short blocks come from the entry's own four-byte field;
 * longer blocks, ratios and the preview are fetched from a position relative to m_base. Such
 * fetches first draw their size from m_budget. The budget is shared by all directories read
 * through one reader and is not refilled, so the order of reading decides which values still fit.
 */
#include "imaging/exif/ExifDirectoryReader.h"

#include "imaging/stream/ByteStream.h"

#include <algorithm>
#include <vector>

namespace Quillon::Exif {
namespace {

// Tag 2, type 2, count 4 and value field 4 bytes.
constexpr uint64_t kEntrySize = 12;
constexpr uint64_t kValueFieldPosition = 8;
constexpr uint64_t kValueFieldSize = 4;
constexpr uint64_t kSlack = 4096;

} // namespace

// A source of 10000 bytes allows 14096 bytes of fetched values.
DirectoryReader::DirectoryReader(ExifSource& source, uint64_t base)
    : m_source(source), m_base(base), m_budget(source.Size() + kSlack)
{
}

// The map may already hold entries from an earlier call; those win over the new ones as well.
void DirectoryReader::ReadInto(std::map<uint16_t, ExifEntry>& entries, uint64_t position)
{
    const auto count = m_source.NumberAt<uint16_t>(position);
    position += sizeof count;
    for (unsigned i = 0; i < count; ++i, position += kEntrySize) {
        uint8_t bytes[kEntrySize] = {};
        m_source.Read(position, bytes, sizeof bytes);
        // The entry's field points into the local bytes, so it is valid only within this round of
        // the loop.
        const RawEntry entry{m_source.Decode<uint16_t>(bytes), m_source.Decode<uint16_t>(bytes + 2),
                             m_source.Decode<uint32_t>(bytes + 4), bytes + kValueFieldPosition};
        // Checked before ReadValue, because try_emplace would evaluate its arguments first and a
        // duplicate would use up budget. An entry whose value is null is stored too, and it also
        // keeps later duplicates out.
        if (!entries.contains(entry.tag))
            entries.try_emplace(entry.tag, entry.tag, ReadValue(entry));
        if (position >= m_source.Size())
            break; // All further entries are zeros like this one.
    }
}

// Byte, short and long types yield only their first number, whatever the count says. A type not
// listed gives null.
std::unique_ptr<IValue> DirectoryReader::ReadValue(const RawEntry& entry)
{
    switch (entry.type) {
    case TiffType::Byte:
        return std::make_unique<ValBYTE>(entry.field[0]);
    case TiffType::Ascii:
        return ReadBlock<ValASCII, char>(entry, 1);
    case TiffType::Short:
        return std::make_unique<ValUINT16>(m_source.Decode<uint16_t>(entry.field));
    case TiffType::Long:
        if (entry.tag == TiffTag::PrivatePreview)
            return ReadPreview(entry);
        return std::make_unique<ValUINT32>(m_source.Decode<uint32_t>(entry.field));
    case TiffType::Rational:
        return ReadRatios<ValURATIONAL, uint32_t>(entry);
    case TiffType::Undefined:
        return ReadBlock<ValBINARY, uint8_t>(entry, 0);
    case TiffType::SLong:
        return std::make_unique<ValINT32>(m_source.Decode<int32_t>(entry.field));
    case TiffType::SRational:
        return ReadRatios<ValSRATIONAL, int32_t>(entry);
    default:
        return nullptr;
    }
}

// Counts are used as byte counts, so Element must be one byte wide. Values of up to four bytes sit
// in the entry itself and cost no budget.
template <typename Class, typename Element>
std::unique_ptr<IValue> DirectoryReader::ReadBlock(const RawEntry& entry, uint64_t terminatorSize)
{
    const bool isInline = entry.count <= kValueFieldSize;
    if (!isInline && !Spend(entry.count))
        return nullptr;
    // The vector starts zeroed, so the extra element closes a text that has no NUL: four
    // characters make a block of five.
    std::vector<Element> block(entry.count + terminatorSize);
    if (isInline)
        CopyBytes(block.data(), entry.field, entry.count);
    else
        m_source.Read(Target(entry), block.data(), entry.count);
    return std::make_unique<Class>(std::move(block));
}

template <typename Class, typename Number>
std::unique_ptr<IValue> DirectoryReader::ReadRatios(const RawEntry& entry)
{
    // A count of 0 is read as 1, so the value holds at least one ratio. Three ratios cost 24 bytes
    // of budget.
    const uint64_t count = std::max(entry.count, 1u);
    if (!Spend(count * sizeof(Ratio<Number>)))
        return nullptr;
    std::vector<Ratio<Number>> ratios(count);
    m_source.Read(Target(entry), ratios.data(), count * sizeof(Ratio<Number>));
    for (Ratio<Number>& ratio : ratios) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(&ratio);
        // Decodes in place. Both numbers are built from the raw bytes before the assignment
        // overwrites them.
        ratio = {m_source.Decode<Number>(bytes), m_source.Decode<Number>(bytes + sizeof(Number))};
    }
    return std::make_unique<Class>(std::move(ratios));
}

std::unique_ptr<IValue> DirectoryReader::ReadPreview(const RawEntry& entry)
{
    const auto offset = m_source.NumberAt<uint32_t>(Target(entry));
    const auto length = m_source.NumberAt<uint32_t>(Target(entry) + sizeof offset);
    if (!Spend(length))
        return nullptr;
    std::vector<uint8_t> jpeg(length);
    // If no start marker is found, the block keeps its full length and stays zeros.
    if (const auto start = m_source.FindSoi(m_base + offset, length))
        m_source.Read(*start, jpeg.data(), length);
    return std::make_unique<ValBINARY>(std::move(jpeg));
}

uint64_t DirectoryReader::Target(const RawEntry& entry) const
{
    // The 64-bit base widens the sum, so a large offset does not wrap to a small one.
    return m_base + m_source.Decode<uint32_t>(entry.field);
}

bool DirectoryReader::Spend(uint64_t bytes)
{
    // Compared before subtracting, as the unsigned budget would wrap. A refusal costs nothing, so
    // a smaller value may still fit later.
    if (bytes > m_budget)
        return false;
    m_budget -= bytes;
    return true;
}

} // namespace Quillon::Exif

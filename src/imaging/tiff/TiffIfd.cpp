/*
 * Keeps one directory in memory as entries in the host's byte order, sorted by tag once it is read
 * or placed, and moves it to and from a TiffStream. A value of up to four bytes lives in its
 * entry; a longer one lies elsewhere in the stream and the entry holds its offset, so reading or
 * writing it moves the stream's position. The first Write fixes where the table lies, and later
 * ones overwrite it there. Inline values change only in memory until the table is written again.
 */
#include "imaging/tiff/TiffIfd.h"

#include <algorithm>
#include <cstring>

using enum ImageStatus;

namespace {

constexpr size_t kMaximumEntries = 2048;

// The size of the numbers whose bytes follow the file's order. FLOAT and DOUBLE are moved unswapped.
uint32_t UnitSize(uint16_t type)
{
    // A rational is a pair of LONGs, so it is swapped as two 4-byte units, not as one of 8.
    switch (type) {
    case TiffType::Short:
    case TiffType::SShort:
        return 2;
    case TiffType::Long:
    case TiffType::SLong:
    case TiffType::Rational:
    case TiffType::SRational:
        return 4;
    default:
        return 1;
    }
}

void ConvertHead(const TiffStream& tiff, TiffEntry& entry)
{
    tiff.ConvertUnits(1, sizeof entry.tag, &entry.tag);
    tiff.ConvertUnits(1, sizeof entry.type, &entry.type);
    tiff.ConvertUnits(1, sizeof entry.count, &entry.count);
}

// The entry's head must be in the host's order.
void ConvertValueField(const TiffStream& tiff, TiffEntry& entry)
{
    // The field is swapped by what it holds: two SHORTs are two units of 2 bytes, bytes stay as
    // they are, and an offset is one unit of 4 whatever the entry's type.
    const uint32_t unitSize = entry.IsInline() ? UnitSize(entry.type) : sizeof entry.value;
    tiff.ConvertUnits(sizeof entry.value / unitSize, unitSize, &entry.value);
}

} // namespace

void TiffIfd::Init(TiffStream& tiff)
{
    m_tiff = &tiff;
    m_offset = 0;
    m_nextIfdOffset = 0;
    m_entries.clear();
}

ImageStatus TiffIfd::Read(uint32_t offset)
{
    // A directory is read into only while new, so entries already added are never mixed with those
    // of the file.
    IMAGING_TRY(Require(!IsPlaced() && !HasEntries(), WrongState));
    m_offset = offset;
    const ImageStatus status = ReadTable();
    // A failure can leave a half-read table and an offset that marks it as placed. Init clears
    // both, so the object can be used again.
    if (status != Ok)
        Init(*m_tiff);
    return status;
}

ImageStatus TiffIfd::ReadTable()
{
    uint16_t count = 0;
    IMAGING_TRY(m_tiff->Seek(m_offset));
    IMAGING_TRY(m_tiff->ReadShorts(1, &count));
    IMAGING_TRY(Require(count <= kMaximumEntries, NotTiff));

    m_entries.resize(count);
    IMAGING_TRY(m_tiff->ReadBytes(count * sizeof(TiffEntry), m_entries.data()));
    IMAGING_TRY(m_tiff->ReadLongs(1, &m_nextIfdOffset));
    if (m_tiff->GetByteOrder() != TiffStream::HostByteOrder()) {
        for (TiffEntry& entry : m_entries) {
            // The head goes first, because the value's conversion depends on the type and count in
            // it. WriteTable swaps in the opposite order for the same reason.
            ConvertHead(*m_tiff, entry);
            ConvertValueField(*m_tiff, entry);
        }
    }
    // An entry of an unknown type has no known value size, so nothing could tell whether its field
    // is a value or an offset.
    std::erase_if(m_entries, [](const TiffEntry& entry) { return !TiffType::IsKnown(entry.type); });
    SortEntries();
    return Ok;
}

ImageStatus TiffIfd::Write()
{
    uint32_t offset = m_offset;
    // Entries are sorted only before the first write. The two zero bytes take the place of the
    // entry count and give an even offset at the stream's end; the rest of the table then extends
    // the stream from there.
    if (!IsPlaced()) {
        SortEntries();
        IMAGING_TRY(m_tiff->AppendZeros(sizeof(uint16_t), offset));
    }
    IMAGING_TRY(WriteTable(offset));
    m_offset = offset;

    for (TiffEntry& entry : m_entries) {
        // Room is reserved only after the table is written, so that it cannot overlap the table.
        // The offsets are then known only in memory. A held value is not 0 and is passed over.
        if (!entry.IsInline() && entry.value == 0)
            IMAGING_TRY(m_tiff->AppendZeros(entry.ByteSize(), entry.value));
    }
    return Ok;
}

ImageStatus TiffIfd::WriteTable(uint32_t offset)
{
    const auto count = static_cast<uint16_t>(m_entries.size());
    IMAGING_TRY(m_tiff->Seek(offset));
    IMAGING_TRY(m_tiff->WriteShorts(1, &count));
    // The loop works on copies, because the entries in memory must stay in the host's order.
    for (TiffEntry entry : m_entries) {
        ConvertValueField(*m_tiff, entry);
        ConvertHead(*m_tiff, entry);
        IMAGING_TRY(m_tiff->WriteBytes(sizeof entry, &entry));
    }
    return m_tiff->WriteLongs(1, &m_nextIfdOffset);
}

void TiffIfd::SortEntries()
{
    // The sort is stable, so of two entries with the same tag the one that came first in the file
    // stays first, and it is the one that FindEntry returns.
    const auto byTag = [](const TiffEntry& left, const TiffEntry& right) { return left.tag < right.tag; };
    if (!std::is_sorted(m_entries.begin(), m_entries.end(), byTag))
        std::stable_sort(m_entries.begin(), m_entries.end(), byTag);
}

ImageStatus TiffIfd::SetNextIfdOffset(uint32_t offset)
{
    m_nextIfdOffset = offset;
    // Before placement the link is only remembered, and WriteTable stores it behind the entries.
    // Afterwards it is patched in place: for 3 entries that Write put at 100, it lies at 100 + 2 +
    // 36 = 138.
    if (!IsPlaced())
        return Ok;
    IMAGING_TRY(
        m_tiff->GetStream().SeekWide(m_offset + sizeof(uint16_t) + m_entries.size() * sizeof(TiffEntry)));
    return m_tiff->WriteLongs(1, &offset);
}

const TiffEntry* TiffIfd::FindEntry(uint16_t tag) const
{
    for (const TiffEntry& entry : m_entries) {
        if (entry.tag == tag)
            return &entry;
    }
    return nullptr;
}

const TiffEntry* TiffIfd::EntryAt(size_t index) const
{
    return index < m_entries.size() ? &m_entries[index] : nullptr;
}

ImageStatus TiffIfd::AddEntry(uint16_t tag, uint16_t type, uint32_t count)
{
    // The table's size is fixed once it is placed, since other data may follow it. The limit on
    // entries is the one that ReadTable applies, and it keeps the count within 16 bits. Adding an
    // entry can move the array, so pointers from FindEntry do not outlive this call.
    IMAGING_TRY(Require(!IsPlaced(), WrongState));
    IMAGING_TRY(Require(!FindEntry(tag), TagAlreadyPresent));
    IMAGING_TRY(Require(TiffType::IsKnown(type), WrongTagType));
    IMAGING_TRY(Require(count > 0, WrongTagCount));
    IMAGING_TRY(Require(m_entries.size() < kMaximumEntries, OutOfMemory));
    m_entries.push_back({tag, type, count});
    return Ok;
}

uint16_t TiffIfd::GetType(uint16_t tag) const
{
    const TiffEntry* entry = FindEntry(tag);
    return entry ? entry->type : 0;
}

uint32_t TiffIfd::GetCount(uint16_t tag) const
{
    const TiffEntry* entry = FindEntry(tag);
    return entry ? entry->count : 0;
}

uint64_t TiffIfd::GetByteSize(uint16_t tag) const
{
    const TiffEntry* entry = FindEntry(tag);
    return entry ? entry->ByteSize() : 0;
}

ImageStatus TiffIfd::CheckValueInStream(uint16_t tag) const
{
    const TiffEntry* entry = FindEntry(tag);
    IMAGING_TRY(Require(entry, TagAbsent));
    // An entry's count comes from the file and may be absurd. The vector overloads call this
    // before they allocate, so 1,000,000 LONGs are refused unless 4,000,000 bytes really lie at
    // the offset.
    return Require(entry->IsInline() || m_tiff->GetStream().Contains(entry->value, entry->ByteSize()),
                   BadArgument);
}

ImageStatus TiffIfd::ReadEntryValue(const TiffEntry& entry, void* values) const
{
    if (entry.IsInline()) {
        // The field was already converted by unit, so the values stand packed at its start, and
        // one SHORT is its first two bytes on any host.
        CopyBytes(values, &entry.value, entry.ByteSize());
        return Ok;
    }
    const uint32_t unitSize = UnitSize(entry.type);
    IMAGING_TRY(m_tiff->Seek(entry.value));
    return m_tiff->ReadUnits(entry.ByteSize() / unitSize, unitSize, values);
}

ImageStatus TiffIfd::ReadValue(uint16_t tag, void* values) const
{
    const TiffEntry* entry = FindEntry(tag);
    return entry ? ReadEntryValue(*entry, values) : TagAbsent;
}

ImageStatus TiffIfd::ReadExactly(const TagRequest& request) const
{
    const TiffEntry* entry = FindEntry(request.tag);
    IMAGING_TRY(Require(entry, TagAbsent));
    IMAGING_TRY(Require(entry->type == request.type, WrongTagType));
    IMAGING_TRY(Require(entry->count == request.count, WrongTagCount));
    return ReadEntryValue(*entry, request.data);
}

ImageStatus TiffIfd::ReadValue(uint16_t tag, std::vector<uint8_t>& bytes) const
{
    IMAGING_TRY(CheckValueInStream(tag));
    bytes.resize(GetByteSize(tag));
    return ReadValue(tag, bytes.data());
}

ImageStatus TiffIfd::ReadInteger(uint16_t tag, uint32_t* values) const
{
    const TiffEntry* entry = FindEntry(tag);
    IMAGING_TRY(Require(entry, TagAbsent));
    IMAGING_TRY(Require(TiffType::IsInteger(entry->type), WrongTagType));
    // SHORTs arrive packed at the front of the wider buffer. Three of them fill bytes 0 to 5; the
    // last moves from bytes 4-5 to 8-11, then the middle one from 2-3 to 4-7.
    IMAGING_TRY(ReadEntryValue(*entry, values));
    if (entry->type == TiffType::Short) {
        // From the last to the first, so that no short is overwritten before it is widened.
        for (size_t i = entry->count; i-- > 0;) {
            uint16_t value = 0;
            std::memcpy(&value, reinterpret_cast<const uint8_t*>(values) + i * sizeof value, sizeof value);
            values[i] = value;
        }
    }
    return Ok;
}

ImageStatus TiffIfd::ReadInteger(uint16_t tag, std::vector<uint32_t>& values) const
{
    IMAGING_TRY(Require(FindEntry(tag), TagAbsent));
    IMAGING_TRY(Require(TiffType::IsInteger(GetType(tag)), WrongTagType));
    IMAGING_TRY(CheckValueInStream(tag));
    values.resize(GetCount(tag));
    return ReadInteger(tag, values.data());
}

std::optional<uint32_t> TiffIfd::FindInteger(uint16_t tag) const
{
    uint32_t value = 0;
    // The count is checked first because ReadInteger stores every value of the entry, and there is
    // room here for just one.
    if (GetCount(tag) != 1 || ReadInteger(tag, &value) != Ok)
        return std::nullopt;
    return value;
}

std::optional<uint16_t> TiffIfd::FindShort(uint16_t tag) const
{
    return GetType(tag) == TiffType::Short ? std::optional<uint16_t>(FindInteger(tag)) : std::nullopt;
}

ImageStatus TiffIfd::WriteValue(uint16_t tag, const void* values)
{
    const TiffEntry* found = FindEntry(tag);
    IMAGING_TRY(Require(found, TagAbsent));
    // FindEntry returns a const pointer, so its index is used to reach the entry that can be
    // changed.
    TiffEntry& entry = m_entries[found - m_entries.data()];
    if (entry.IsInline()) {
        CopyBytes(&entry.value, values, entry.ByteSize());
        return Ok;
    }
    if (entry.value == 0)
        IMAGING_TRY(m_tiff->AppendZeros(entry.ByteSize(), entry.value));
    const uint32_t unitSize = UnitSize(entry.type);
    IMAGING_TRY(m_tiff->Seek(entry.value));
    return m_tiff->WriteUnits(entry.ByteSize() / unitSize, unitSize, values);
}

ImageStatus TiffIfd::PlaceValueAt(uint16_t tag, uint32_t offset)
{
    const TiffEntry* found = FindEntry(tag);
    IMAGING_TRY(Require(found, TagAbsent));
    IMAGING_TRY(Require(!found->IsInline() && offset != 0, BadArgument));
    m_entries[found - m_entries.data()].value = offset;
    // The new offset goes to the file at once if the table is already there. The held mark is not
    // a real offset, so setting it causes no write.
    return IsPlaced() && offset != kHeldValue ? WriteTable(m_offset) : Ok;
}

ImageStatus TiffIfd::WriteIntegers(uint16_t tag, std::span<const uint32_t> values)
{
    const TiffEntry* entry = FindEntry(tag);
    IMAGING_TRY(Require(entry, TagAbsent));
    IMAGING_TRY(Require(TiffType::IsInteger(entry->type), WrongTagType));
    IMAGING_TRY(Require(entry->count == values.size(), WrongTagCount));
    if (entry->type == TiffType::Long)
        return WriteValue(tag, values.data());
    const std::vector<uint16_t> shorts(values.begin(), values.end());
    // Narrowing drops the high bits, so the shorts are compared with the originals: 70000 would
    // become 4464 and is refused before anything is written.
    IMAGING_TRY(Require(std::equal(shorts.begin(), shorts.end(), values.begin()), InvalidTagValue));
    return WriteValue(tag, shorts.data());
}

#pragma once

#include "imaging/tiff/TagDescriptor.h"
#include "imaging/tiff/TiffStream.h"

#include <optional>
#include <vector>

// A directory entry as in the file, with its numbers in the host's order.
struct TiffEntry {
    uint16_t tag = 0;
    uint16_t type = 0;
    uint32_t count = 0;
    uint32_t value = 0; // The values themselves if they fit, else their offset; 0 until it has either.

    uint64_t ByteSize() const { return uint64_t{TiffType::SizeOf(type)} * count; }
    bool IsInline() const { return ByteSize() <= sizeof value; }
};
static_assert(sizeof(TiffEntry) == 12);

// One image file directory. It is new, and takes entries, until Read or Write places it in the stream.
// A writer places it, writes its values, and writes it once more so that their offsets reach the file.
class TiffIfd {
public:
    explicit TiffIfd(TiffStream& tiff) { Init(tiff); }

    void Init(TiffStream& tiff);
    ImageStatus Read(uint32_t offset);
    ImageStatus Write();

    TiffStream& GetTiff() const { return *m_tiff; }
    uint32_t GetOffset() const { return m_offset; }
    bool IsPlaced() const { return m_offset != 0; }
    uint32_t GetNextIfdOffset() const { return m_nextIfdOffset; }
    ImageStatus SetNextIfdOffset(uint32_t offset);

    std::span<const TiffEntry> Entries() const { return m_entries; }
    bool HasEntries() const { return !m_entries.empty(); }
    const TiffEntry* FindEntry(uint16_t tag) const;
    const TiffEntry* EntryAt(size_t index) const;
    ImageStatus AddEntry(uint16_t tag, uint16_t type, uint32_t count);

    // Each is 0 for an absent tag.
    uint16_t GetType(uint16_t tag) const;
    uint32_t GetCount(uint16_t tag) const;
    uint64_t GetByteSize(uint16_t tag) const;

    // The buffer holds the entry's byte size; for ReadInteger, one number for each value.
    ImageStatus ReadValue(uint16_t tag, void* values) const;
    ImageStatus ReadInteger(uint16_t tag, uint32_t* values) const;
    ImageStatus WriteValue(uint16_t tag, const void* values);

    // For a value that must lie where the caller chooses. Held, Write reserves no room for it; placed, it
    // lies at the offset, whose room the caller has made.
    ImageStatus HoldValue(uint16_t tag) { return PlaceValueAt(tag, kHeldValue); }
    ImageStatus PlaceValueAt(uint16_t tag, uint32_t offset);

    // Checks presence, type and count, in this order, and then reads into the request's data.
    ImageStatus ReadExactly(const TagRequest& request) const;

    // These size the buffer themselves, and only once they know that the value lies in the stream.
    ImageStatus ReadValue(uint16_t tag, std::vector<uint8_t>& bytes) const;
    ImageStatus ReadInteger(uint16_t tag, std::vector<uint32_t>& values) const;

    // The value of a tag that holds exactly one SHORT or LONG, and exactly one SHORT.
    std::optional<uint32_t> FindInteger(uint16_t tag) const;
    std::optional<uint16_t> FindShort(uint16_t tag) const;

    // TIFF 6.0 lets many tags be either; the numbers are narrowed to the entry's type if they fit.
    ImageStatus WriteIntegers(uint16_t tag, std::span<const uint32_t> values);
    ImageStatus WriteInteger(uint16_t tag, uint32_t value) { return WriteIntegers(tag, {&value, 1}); }

    // By descriptor. An absent tag reads as its default; a null buffer only checks the entry.
    ImageStatus EnsureEntry(const TagDescriptor& descriptor);
    ImageStatus GetDescribed(const TagDescriptor& descriptor, void* values) const;
    ImageStatus GetDescribedUpTo(const TagDescriptor& descriptor, void* values, uint32_t maximum) const;
    ImageStatus SetDescribed(const TagDescriptor& descriptor, const void* values);

    // The same with the descriptor that a list has for the tag.
    ImageStatus EnsureListed(TagList list, uint16_t tag);
    ImageStatus GetListed(TagList list, uint16_t tag, void* values) const;
    ImageStatus GetListedUpTo(TagList list, uint16_t tag, void* values, uint32_t maximum) const;
    ImageStatus SetListed(TagList list, uint16_t tag, const void* values);

    // Whole lists, and other directories. Each stops at its first failure.
    ImageStatus AddEntriesFromList(TagList list);
    ImageStatus ReadList(std::span<TagRequest> requests, std::optional<TagList> defaults = {}) const;
    ImageStatus WriteList(TagList list);
    ImageStatus AddMissingEntries(const TiffIfd& other);
    ImageStatus AddEntriesLike(const TiffIfd& other, std::optional<TagList> list);
    ImageStatus CopyValues(const TiffIfd& other);
    ImageStatus CopyFrom(const TiffIfd& other, std::optional<TagList> list);

private:
    static constexpr uint32_t kHeldValue = UINT32_MAX;

    ImageStatus ReadTable();
    ImageStatus WriteTable(uint32_t offset);
    ImageStatus CheckValueInStream(uint16_t tag) const;
    ImageStatus ReadEntryValue(const TiffEntry& entry, void* values) const;
    ImageStatus ReadDescribed(const TagDescriptor& descriptor, void* values) const;
    ImageStatus AddEntryLike(const TiffIfd& other, const TiffEntry& entry);
    void SortEntries();

    TiffStream* m_tiff = nullptr;
    uint32_t m_offset = 0;
    uint32_t m_nextIfdOffset = 0;
    std::vector<TiffEntry> m_entries;
};

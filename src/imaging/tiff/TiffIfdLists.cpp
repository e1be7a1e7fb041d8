// The side of TiffIfd that works from descriptors, tag lists and other directories.

#include "imaging/tiff/TiffIfd.h"

using enum ImageStatus;

namespace {

// Callers run this before they look for the entry, so a descriptor with a type beyond Double gives
// BadArgument whether or not the tag is present.
ImageStatus CheckType(uint16_t bareType)
{
    return Require(bareType <= TiffType::Double, BadArgument);
}

// A list of defaults ends at its first descriptor without data.
ImageStatus ReadDefault(TagList defaults, TagRequest& request)
{
    for (const TagDescriptor& fallback : defaults) {
        if (!fallback.data)
            break;
        if (fallback.tag != request.tag)
            continue;
        IMAGING_TRY(Require(fallback.BareType() == request.BareType(), WrongTagType));
        // The count of a variable request is the room in its buffer; that of a fixed one is a
        // demand. A default of 3 values satisfies a variable request for 4, whose count becomes 3,
        // but fails a fixed request for 4.
        const bool fits =
            request.IsVariable() ? fallback.count <= request.count : fallback.count == request.count;
        IMAGING_TRY(Require(fits, WrongTagCount));
        CopyBytes(request.data, fallback.data, fallback.ByteSize());
        request.count = fallback.count;
        return Ok;
    }
    return TagAbsent;
}

} // namespace

// An entry that is already there is kept as it is, even if its type or count differs from the
// descriptor's.
ImageStatus TiffIfd::EnsureEntry(const TagDescriptor& descriptor)
{
    // A new entry of a tag that may be either gets the type that holds every value.
    const uint16_t type =
        descriptor.BareType() == TiffType::ShortOrLong ? uint16_t{TiffType::Long} : descriptor.BareType();
    return FindEntry(descriptor.tag) ? Ok : AddEntry(descriptor.tag, type, descriptor.count);
}

ImageStatus TiffIfd::GetDescribed(const TagDescriptor& descriptor, void* values) const
{
    IMAGING_TRY(CheckType(descriptor.BareType()));
    const TiffEntry* entry = FindEntry(descriptor.tag);
    // The count must match exactly, because the caller's buffer is sized by the descriptor. An
    // absent tag passes here and is left to ReadDescribed, which falls back on the default.
    IMAGING_TRY(Require(!entry || entry->count == descriptor.count, WrongTagCount));
    return ReadDescribed(descriptor, values);
}

ImageStatus TiffIfd::GetDescribedUpTo(const TagDescriptor& descriptor, void* values, uint32_t maximum) const
{
    IMAGING_TRY(CheckType(descriptor.BareType()));
    const TiffEntry* entry = FindEntry(descriptor.tag);
    IMAGING_TRY(Require(entry || descriptor.data, TagAbsent));
    // The maximum is a number of values, not bytes, and it binds the default as well as the entry.
    // With 3 values and a maximum of 2 nothing is copied.
    IMAGING_TRY(Require((entry ? entry->count : descriptor.count) <= maximum, WrongTagCount));
    return ReadDescribed(descriptor, values);
}

// Checks the type but not the count, so callers must first have made sure that the values fit the
// buffer.
ImageStatus TiffIfd::ReadDescribed(const TagDescriptor& descriptor, void* values) const
{
    const TiffEntry* entry = FindEntry(descriptor.tag);
    if (!entry) {
        IMAGING_TRY(Require(descriptor.data, TagAbsent));
        if (values)
            CopyBytes(values, descriptor.data, descriptor.ByteSize());
        return Ok;
    }
    if (descriptor.BareType() == TiffType::ShortOrLong) {
        IMAGING_TRY(Require(TiffType::IsInteger(entry->type), WrongTagType));
        // Either integer type is delivered as 32-bit numbers, so the buffer needs four bytes for
        // each value even if the entry holds SHORTs.
        return values ? ReadInteger(descriptor.tag, static_cast<uint32_t*>(values)) : Ok;
    }
    IMAGING_TRY(Require(entry->type == descriptor.BareType(), WrongTagType));
    return values ? ReadEntryValue(*entry, values) : Ok;
}

ImageStatus TiffIfd::SetDescribed(const TagDescriptor& descriptor, const void* values)
{
    IMAGING_TRY(CheckType(descriptor.BareType()));
    const TiffEntry* entry = FindEntry(descriptor.tag);
    IMAGING_TRY(Require(entry, TagAbsent));
    IMAGING_TRY(Require(entry->type == descriptor.BareType(), WrongTagType));
    // A variable descriptor does not bound the count, so the caller must supply as many values as
    // the entry holds, not as many as the descriptor names.
    IMAGING_TRY(Require(descriptor.IsVariable() || entry->count == descriptor.count, WrongTagCount));
    return WriteValue(descriptor.tag, values);
}

ImageStatus TiffIfd::EnsureListed(TagList list, uint16_t tag)
{
    const TagDescriptor* descriptor = FindDescriptor(list, tag);
    // A tag that the list lacks is the caller's mistake and gives BadArgument, while TagAbsent
    // speaks of the directory. The other listed methods keep the same distinction.
    return descriptor ? EnsureEntry(*descriptor) : BadArgument;
}

ImageStatus TiffIfd::GetListed(TagList list, uint16_t tag, void* values) const
{
    const TagDescriptor* descriptor = FindDescriptor(list, tag);
    return descriptor ? GetDescribed(*descriptor, values) : BadArgument;
}

ImageStatus TiffIfd::GetListedUpTo(TagList list, uint16_t tag, void* values, uint32_t maximum) const
{
    const TagDescriptor* descriptor = FindDescriptor(list, tag);
    return descriptor ? GetDescribedUpTo(*descriptor, values, maximum) : BadArgument;
}

ImageStatus TiffIfd::SetListed(TagList list, uint16_t tag, const void* values)
{
    const TagDescriptor* descriptor = FindDescriptor(list, tag);
    return descriptor ? SetDescribed(*descriptor, values) : BadArgument;
}

ImageStatus TiffIfd::AddEntriesFromList(TagList list)
{
    // If a list names a tag twice, its first descriptor decides the entry. Entries added before a
    // failure stay.
    for (const TagDescriptor& descriptor : list)
        IMAGING_TRY(EnsureEntry(descriptor));
    return Ok;
}

// A request's count goes in as the wanted number or the room, and comes out as the number
// delivered. Room for 8 comes back as 3 if the entry has 3 values, so it must be set again before
// the request is reused.
ImageStatus TiffIfd::ReadList(std::span<TagRequest> requests, std::optional<TagList> defaults) const
{
    for (TagRequest& request : requests) {
        if (!request.data)
            continue;
        IMAGING_TRY(CheckType(request.BareType()));
        if (const TiffEntry* entry = FindEntry(request.tag)) {
            const TagDescriptor descriptor{request.tag, request.type, request.count};
            IMAGING_TRY(request.IsVariable() ? GetDescribedUpTo(descriptor, request.data, request.count)
                                             : GetDescribed(descriptor, request.data));
            request.count = entry->count;
        } else if (defaults) {
            // With defaults, a tag that neither the directory nor the defaults can supply is an
            // error. Without them it is reported by a count of 0, and the buffer is left
            // untouched.
            IMAGING_TRY(ReadDefault(*defaults, request));
        } else {
            request.count = 0;
        }
    }
    return Ok;
}

ImageStatus TiffIfd::WriteList(TagList list)
{
    for (const TagDescriptor& descriptor : list) {
        // A descriptor without data is only skipped here, whereas in ReadDefault it ends the
        // search.
        if (!descriptor.data)
            continue;
        const TiffEntry* entry = FindEntry(descriptor.tag);
        IMAGING_TRY(Require(entry, TagAbsent));
        // An entry whose type or count differs from the default's keeps its present value, since
        // the default's bytes would not fit its layout. This is not an error.
        if (entry->type == descriptor.BareType() && entry->count == descriptor.count)
            IMAGING_TRY(WriteValue(descriptor.tag, descriptor.data));
    }
    return Ok;
}

// Write reserves room for every entry, so a count that the source cannot back is refused here.
ImageStatus TiffIfd::AddEntryLike(const TiffIfd& other, const TiffEntry& entry)
{
    // Only a source that is placed is measured against its stream; the entries of a new one have
    // no values there yet.
    IMAGING_TRY(
        Require(!other.IsPlaced() || entry.ByteSize() <= other.m_tiff->GetStream().Size(), BadArgument));
    return AddEntry(entry.tag, entry.type, entry.count);
}

ImageStatus TiffIfd::AddMissingEntries(const TiffIfd& other)
{
    for (const TiffEntry& entry : other.m_entries) {
        if (!FindEntry(entry.tag))
            IMAGING_TRY(AddEntryLike(other, entry));
    }
    return Ok;
}

ImageStatus TiffIfd::AddEntriesLike(const TiffIfd& other, std::optional<TagList> list)
{
    if (!list)
        return AddMissingEntries(other);
    for (const TagDescriptor& descriptor : *list) {
        const TiffEntry* entry = other.FindEntry(descriptor.tag);
        // A tag that the source lacks, or that this directory already has, is passed over without
        // any check of its type or count.
        if (!entry || FindEntry(descriptor.tag))
            continue;
        const bool typeMatches = descriptor.BareType() == TiffType::ShortOrLong
                                     ? TiffType::IsInteger(entry->type)
                                     : entry->type == descriptor.BareType();
        IMAGING_TRY(Require(typeMatches, WrongTagType));
        IMAGING_TRY(Require(descriptor.IsVariable() || entry->count == descriptor.count, WrongTagCount));
        // The entry takes the source's type rather than the descriptor's, so a SHORT stays a SHORT
        // and CopyValues will accept it.
        IMAGING_TRY(AddEntryLike(other, *entry));
    }
    return Ok;
}

ImageStatus TiffIfd::CopyValues(const TiffIfd& other)
{
    std::vector<uint8_t> value;
    for (const TiffEntry& entry : m_entries) {
        const TiffEntry* source = other.FindEntry(entry.tag);
        // Values are copied as raw numbers, so only entries of equal type and count can take them;
        // others keep what they have. A number that is itself an offset still refers to the
        // source's stream.
        if (!source || source->type != entry.type || source->count != entry.count)
            continue;
        IMAGING_TRY(other.ReadValue(entry.tag, value));
        IMAGING_TRY(WriteValue(entry.tag, value.data()));
    }
    return Ok;
}

ImageStatus TiffIfd::CopyFrom(const TiffIfd& other, std::optional<TagList> list)
{
    // Entries come first because a placed directory takes no more, and Write then reserves room
    // for the long values. The copied inline values are not yet in the file's table, so the
    // directory has to be written once more.
    IMAGING_TRY(AddEntriesLike(other, list));
    IMAGING_TRY(Write());
    return CopyValues(other);
}

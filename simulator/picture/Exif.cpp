/*
 * Reads the directories of a TIFF block into one map sorted by tag, then either writes that map as
 * a new block or patches values inside the old one. parse follows the pointers between directories
 * and drops them, and appendDirectory makes them anew from the fields it finds. Patching relies on
 * the position that readDirectory stored with each field, and replaces bytes by equally many
 * bytes. Reading and writing share m_order, which has to be set before either starts.
 */
#include "simulator/picture/Exif.h"

#include <algorithm>

namespace Simulator {
namespace {

constexpr std::size_t kEntrySize = 12;
constexpr std::size_t kInlineSize = 4;
constexpr std::size_t kFirstLink = 4;
constexpr std::uint16_t kTiffMagic = 42;

// What a TIFF file holds beyond these is strips and layers, which are no reason to read megabytes.
constexpr std::uint64_t kLargestField = 0xFFFF;
constexpr std::uint64_t kLargestDirectory = 1 << 20;

// Photo has to come before Interoperability, whose pointer is itself a Photo field and is found
// only once that directory has been read.
constexpr std::pair<Tag, Directory> kPointers[] = {
    {Tags::kPhotoPointer, Directory::Photo},
    {Tags::kGpsPointer, Directory::Gps},
    {Tags::kInteroperabilityPointer, Directory::Interoperability}};

// A small copy is wiped as well as unlinked: it shows what the photographer has just cut away.
void wipeJpeg(std::string& block, std::uint64_t offset, std::uint64_t length)
{
    const ByteReader tiff(block);
    // The check for the JPEG start marker keeps a stray offset from blanking other data. The
    // replacement has the same length, so nothing behind it moves.
    if (tiff.holds(offset, length) && tiff.matches(offset, "\xFF\xD8"))
        block.replace(offset, length, length, '\0');
}

} // namespace

std::size_t Exif::widthOfType(std::uint32_t type)
{
    // The index is the TIFF type number: 3 (Short) gives 2 bytes, 5 (Rational) gives 8. A width of
    // 0 makes the field's length 0, and readDirectory skips it.
    constexpr std::size_t kWidths[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4};
    return type < std::size(kWidths) ? kWidths[type] : 0;
}

Exif Exif::parse(const ByteReader& tiff)
{
    Exif exif;
    if (!tiff.holds(kFirstLink, 4))
        return exif;
    // Anything but "MM" counts as little-endian, and the magic number is then read in that order.
    // The bytes 2A 00 give 42 here, but would give 10752 as big-endian.
    exif.m_order = tiff.matches(0, "MM") ? ByteOrder::Big : ByteOrder::Little;
    if (tiff.number(2, 2, exif.m_order) != kTiffMagic)
        return exif;

    exif.m_nextPictureLink =
        exif.readDirectory(tiff, Directory::Image, tiff.number(kFirstLink, 4, exif.m_order));
    for (const auto& [pointer, directory] : kPointers) {
        const std::string offset = exif.bytes(pointer);
        if (offset.size() == 4)
            exif.readDirectory(tiff, directory, decodeNumber(offset, exif.m_order));
        // The pointer goes even if its directory could not be read, so that no offset into the old
        // block reaches a newly written one.
        exif.remove(pointer);
    }
    return exif;
}

// Returns the position of the link to the next directory, or 0.
std::uint64_t Exif::readDirectory(const ByteReader& tiff, Directory directory, std::uint64_t offset)
{
    if (offset == 0 || !tiff.holds(offset, 2))
        return 0;
    const std::uint64_t tableOffset = offset + 2;
    const std::uint64_t tableSize = tiff.number(offset, 2, m_order) * kEntrySize;
    if (!tiff.holds(tableOffset, tableSize))
        return 0;

    const std::string tableBytes = tiff.read(tableOffset, tableSize);
    const ByteReader table(tableBytes);
    std::uint64_t total = 0;
    // The total is tested before each entry, so the last field accepted may carry it past the
    // limit by less than kLargestField.
    for (std::uint64_t entry = 0; entry < tableSize && total < kLargestDirectory; entry += kEntrySize) {
        const Tag tag{directory, static_cast<std::uint16_t>(table.number(entry, 2, m_order))};
        const std::uint32_t type = table.number(entry + 2, 2, m_order);
        const std::uint64_t length = widthOfType(type) * table.number(entry + 4, 4, m_order);
        const bool isInline = length <= kInlineSize;
        // A value of up to four bytes sits in the entry itself, from byte 8 on; for a longer one
        // the entry holds an offset. Two Shorts are inline, a single Rational is not.
        const std::uint64_t position =
            isInline ? tableOffset + entry + 8 : table.number(entry + 8, 4, m_order);
        if (length == 0 || length > kLargestField || !tiff.holds(position, length))
            continue;
        m_fields[tag] = {static_cast<Type>(type),
                         isInline ? table.read(entry + 8, length) : tiff.read(position, length), position};
        total += length;
    }
    // The caller gets the place of the link, not its value, so that dropThumbnail can both follow
    // the link and overwrite it.
    return tiff.holds(tableOffset + tableSize, 4) ? tableOffset + tableSize : 0;
}

std::string Exif::patchedForNewPixels(std::string block, Size size)
{
    const Exif exif = parse(ByteReader(block));
    const std::pair<Tag, int> changes[] = {{Tags::kOrientation, 1},
                                           {Tags::kImageWidth, size.width},
                                           {Tags::kImageLength, size.height},
                                           {Tags::kPixelXDimension, size.width},
                                           {Tags::kPixelYDimension, size.height}};
    // Only integer fields that exist already are changed, each in the width of its own type,
    // because a new entry would shift the bytes behind it.
    for (const auto& [tag, value] : changes) {
        if (!exif.integer(tag))
            continue;
        const Field& field = exif.m_fields.at(tag);
        const std::size_t width = widthOfType(static_cast<std::uint32_t>(field.type));
        block.replace(field.position, width, exif.encode(value, width));
    }
    exif.dropThumbnail(block);
    exif.dropPrivatePreviews(block);
    return block;
}

void Exif::dropThumbnail(std::string& block) const
{
    if (m_nextPictureLink == 0)
        return;
    const ByteReader tiff(block);
    // The second picture uses the same tags as the first, so it is read into an Exif of its own.
    // That one needs the byte order before it can read anything.
    Exif thumbnail;
    thumbnail.m_order = m_order;
    thumbnail.readDirectory(tiff, Directory::Image, tiff.number(m_nextPictureLink, 4, m_order));
    wipeJpeg(block, thumbnail.integer(Tags::kThumbnailOffset).value_or(0),
             thumbnail.integer(Tags::kThumbnailLength).value_or(0));
    block.replace(m_nextPictureLink, 4, encode(0, 4));
}

// The entry cannot go without moving its neighbours, so it is left pointing beyond any file.
void Exif::dropPrivatePreviews(std::string& block) const
{
    const ByteReader tiff(block);
    for (const Tag tag : Tags::kPrivatePreviews) {
        if (bytes(tag).size() != kInlineSize)
            continue;
        // The field holds the place of two 4-byte numbers, the offset and the length of the JPEG.
        const std::uint64_t place = decodeNumber(bytes(tag), m_order);
        if (tiff.holds(place, 8))
            wipeJpeg(block, tiff.number(place, 4, m_order), tiff.number(place + 4, 4, m_order));
        block.replace(m_fields.at(tag).position, kInlineSize, encode(UINT32_MAX, kInlineSize));
    }
}

std::string Exif::serialize() const
{
    std::string block = (m_order == ByteOrder::Big ? "MM" : "II") + encode(kTiffMagic, 2) + encode(0, 4);
    const std::uint32_t first = appendDirectory(block, Directory::Image);
    return block.replace(kFirstLink, 4, encode(first, 4));
}

// Each round drops the field with the most bytes and serializes again, since the layout and the
// pointers depend on what is left. With no fields left, the block is 14 bytes (header 8, count 2,
// link 4) and is returned even if the limit is lower.
std::string Exif::serializeWithin(std::size_t sizeLimit) const
{
    Exif rest = *this;
    std::string block = serialize();
    while (block.size() > sizeLimit && !rest.m_fields.empty()) {
        rest.m_fields.erase(std::max_element(rest.m_fields.begin(), rest.m_fields.end(),
                                             [](const auto& left, const auto& right) {
                                                 return left.second.bytes.size() < right.second.bytes.size();
                                             }));
        block = rest.serialize();
    }
    return block;
}

// Appends the directory, its values and the directories below it. Returns its offset.
std::uint32_t Exif::appendDirectory(std::string& block, Directory directory) const
{
    // One directory is a contiguous range of the map, because tags sort by directory first.
    std::map<Tag, Field> fields(m_fields.lower_bound({directory, 0}),
                                m_fields.upper_bound({directory, 0xFFFF}));
    for (const auto& [pointer, child] : kPointers) {
        // lower_bound may land on a field of a later directory, hence the check of its directory
        // below. The placeholder has to be in the map before the entries are counted for the
        // layout.
        const auto firstOfChild = m_fields.lower_bound({child, 0});
        if (pointer.directory == directory && firstOfChild != m_fields.end() &&
            firstOfChild->first.directory == child)
            fields[pointer] = {Type::Long, encode(0, 4)};
    }

    const std::size_t offset = block.size();
    // The values follow the count, the entries and the link. Two fields at offset 8 put them at 8
    // + 2 + 24 + 4 = 38.
    const std::size_t valuesOffset = offset + 2 + fields.size() * kEntrySize + 4;
    std::map<Tag, std::size_t> slots;
    std::string values;
    block += encode(fields.size(), 2);
    for (const auto& [tag, field] : fields) {
        const auto type = static_cast<std::uint32_t>(field.type);
        block += encode(tag.number, 2) + encode(type, 2) + encode(field.bytes.size() / widthOfType(type), 4);
        // Remembers where the entry's four value bytes begin, so that a pointer can be filled in
        // later.
        slots[tag] = block.size();
        if (field.bytes.size() <= kInlineSize) {
            block += field.bytes + std::string(kInlineSize - field.bytes.size(), '\0');
        } else {
            // Values of odd length are padded below, which keeps every following offset even, as
            // TIFF requires.
            block += encode(valuesOffset + values.size(), 4);
            values += field.bytes + std::string(field.bytes.size() % 2, '\0');
        }
    }
    block += encode(0, 4) + values;

    // A child's offset is known only once everything before it has been appended, so the pointer
    // is written afterwards. The recursion ends because each child directory comes later than its
    // parent.
    for (const auto& [pointer, child] : kPointers) {
        if (!slots.contains(pointer))
            continue;
        const std::uint32_t childOffset = appendDirectory(block, child);
        block.replace(slots[pointer], 4, encode(childOffset, 4));
    }
    return static_cast<std::uint32_t>(offset);
}

std::string Exif::encode(std::uint64_t value, std::size_t width) const
{
    return encodeNumber(static_cast<std::uint32_t>(value), width, m_order);
}

} // namespace Simulator

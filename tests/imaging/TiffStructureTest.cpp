/*
 * Tests byte streams, the TIFF table reader and writer, and the strip copier on small files built
 * in memory. Parsed joins a file's bytes to the streams over them and parses as it is constructed,
 * so a test starts from a status and a set of tables. The written file is read back twice, by
 * exiftool and by the same parser that the damaged files go through.
 */
#include "Fixtures.h"

#include "imaging/exif/ExifIfdSet.h"
#include "imaging/stream/MemStreamBuf.h"
#include "imaging/tiff/TagLists.h"
#include "imaging/tiff/TiffStripCopier.h"

using namespace Fixtures;
using namespace TiffType;
using enum ImageStatus;

namespace {

// Members are initialised in the order of their declaration, so status has to stay last: its
// initialiser calls set.Parse on tiff, and both must exist by then.
struct Parsed {
    explicit Parsed(Bytes file, bool skipExif = true)
        : bytes(std::move(file)), status(set.Parse(tiff, skipExif))
    {
    }

    Bytes bytes;
    MemoryByteStream stream{bytes};
    TiffStream tiff{stream};
    ExifIfdSet set{stream};
    ImageStatus status;
};

} // namespace

TEST(Streams, NoPositionWrapsRoundIntoTheData)
{
    OwnedMemoryByteStream stream(100);
    ASSERT_OK(stream.Assign(20, Bytes(20, 7).data()));
    WindowByteStream window(stream, 14);
    // The window starts at byte 14 of 20, which leaves 20 - 14 = 6 bytes.
    EXPECT_EQ(window.Size(), 6u);
    EXPECT_EQ(window.Tell(), 6u);

    uint8_t buffer[16];
    for (ByteStream* victim : std::initializer_list<ByteStream*>{&stream, &window}) {
        // The seek itself succeeds; the access after it must fail. In 32 bits, 0xFFFFFFF8 + 16
        // wraps to 8, which lies inside the stream's 20 bytes, and the window's start wraps it
        // too: 0xFFFFFFF8 + 14 is 6.
        ASSERT_OK(victim->Seek(0xFFFFFFF8));
        EXPECT_EQ(victim->Read(sizeof buffer, buffer), BadArgument);
        EXPECT_EQ(victim->Write(sizeof buffer, buffer), OutOfMemory);
    }
    EXPECT_EQ(bytesOf(stream), Bytes(20, 7));

    MemStreamBuf standard("0123456789", 10);
    EXPECT_EQ(standard.pubseekoff(-2, std::ios::end), 8);
    // From 8, three further is 11, past the end at 10. The refused seek must leave the position at
    // 8, as the next read shows.
    EXPECT_EQ(standard.pubseekoff(3, std::ios::cur), -1);
    EXPECT_EQ(standard.sgetc(), '8');
}

TEST(TiffStructure, DamageGivesItsStatusAndLeavesAnEmptySet)
{
    // 26 is the first byte after an IFD0 with one entry: 8 for the header, 2 for the count, 12 for
    // the entry and 4 for the next offset. There emptyIfd follows, a count of 0 and a next offset
    // of 0; without it the pointer leads to the end of the file.
    const Entry exifPointer{TiffTag::ExifIfdPointer, Long, 1, 26};
    const Bytes emptyIfd(6);
    const std::tuple<const char*, Bytes, ImageStatus> cases[] = {
        {"whole", bareTiff({exifPointer}, emptyIfd), Ok},
        {"IFD1 is IFD0 again", bareTiff({exifPointer}, emptyIfd, 8), Ok},
        {"too short", {'I', 'I', 42, 0, 8, 0, 0}, NotTiff},
        {"wrong magic", {'M', 'M', 0, 43, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0}, NotTiff},
        {"table cut off", {'I', 'I', 42, 0, 8, 0, 0, 0, 0, 0}, NotTiff},
        {"offset that wraps", {'I', 'I', 42, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0}, NotTiff},
        {"too many entries", bareTiff(std::vector<Entry>(2049, exifPointer)), NotTiff},
        {"no Exif pointer", bareTiff({}), NoExif},
        {"SHORT Exif pointer", bareTiff({{TiffTag::ExifIfdPointer, Short, 1, 26}}, emptyIfd), NoExif},
        {"Exif IFD outside", bareTiff({exifPointer}), NoExif},
        {"IFD1 outside", bareTiff({exifPointer}, emptyIfd, 5000), BadArgument},
    };
    for (const auto& [name, bytes, expected] : cases) {
        // With skipExif at false a missing Exif IFD is an error. The test below leaves it at true
        // and gets Ok for a table without the pointer.
        const Parsed parsed(bytes, false);
        EXPECT_EQ(parsed.status, expected) << name;
        // A failure that comes after IFD0 was found, as with an IFD1 outside the file, must not
        // leave a half-filled set either.
        EXPECT_EQ(parsed.set.ifd0 != nullptr, expected == Ok) << name;
    }
}

TEST(TiffStructure, EntriesAreSortedAndNoCountIsTrusted)
{
    const Parsed parsed(bareTiff({{30, Short, 2, 0x00070005},
                                  {20, 13, 1, 0},
                                  {10, Rational, 0x20000000, 8},
                                  {30, Long, 1, 9},
                                  {40, Long, 0x40000001, 8}}));
    ASSERT_OK(parsed.status);
    const TiffIfd& ifd = *parsed.set.ifd0;
    EXPECT_EQ(ifd.Entries().size(), 4u);
    EXPECT_EQ(ifd.EntryAt(0)->tag, 10);

    std::vector<uint32_t> numbers;
    // Two SHORTs fit into the entry's own four bytes: 0x00070005 holds 5 in its low half and 7 in
    // its high half. The later entry with the same tag, a LONG of 9, must not replace them.
    EXPECT_OK(ifd.ReadInteger(30, numbers));
    EXPECT_THAT(numbers, testing::ElementsAre(5, 7));
    // The type is refused before the impossible size of this entry matters; ReadValue, which takes
    // any type, reports the size below.
    EXPECT_EQ(ifd.ReadInteger(10, numbers), WrongTagType);

    // In 32 bits these sizes would be 0 and 4.
    Bytes bytes;
    // 0x20000000 rationals of 8 bytes make 0x100000000 bytes, and 0x40000001 LONGs of 4 make
    // 0x100000004.
    EXPECT_EQ(ifd.ReadValue(10, bytes), BadArgument);
    EXPECT_EQ(ifd.ReadInteger(40, numbers), BadArgument);
    // The size must be refused before memory is set aside for it.
    EXPECT_EQ(bytes.capacity(), 0u);
}

TEST(TiffStructure, ListsWriteWhatExiftoolReadsAndReadItBackWithDefaults)
{
    for (const TiffByteOrder order : {TiffByteOrder::LittleEndian, TiffByteOrder::BigEndian}) {
        const uint32_t resolution[] = {600, 2};
        const uint16_t orientation = 6;
        // Make counts its closing zero: 8 letters and 1. The list is not in the order of the tags.
        const TagDescriptor written[] = {{TiffTag::XResolution, Rational, 1, resolution},
                                         {TiffTag::Make, Ascii, 9, "Kestravo"},
                                         {TiffTag::Orientation, Short, 1, &orientation}};
        OwnedMemoryByteStream stream(4096);
        TiffStream tiff(stream);
        TiffIfd ifd(tiff);
        ASSERT_OK(tiff.WriteHeader(order));
        // One byte after the 8 of the header puts the stream at 9. TIFF wants a table at an even
        // offset, hence the 10 expected below.
        ASSERT_OK(tiff.WriteBytes(1, "x"));
        ASSERT_OK(ifd.AddEntriesFromList(written));
        ASSERT_OK(ifd.EnsureListed(Ifd0ExifTags, TiffTag::TransferFunction));
        EXPECT_EQ(ifd.AddEntry(TiffTag::Make, Ascii, 2), TagAlreadyPresent);
        // The first Write gives the table its place and closes it to new entries. The values come
        // after it, and the second Write follows once they are written; the header is pointed at
        // the table last.
        ASSERT_OK(ifd.Write());
        EXPECT_EQ(ifd.GetOffset(), 10u);
        EXPECT_EQ(ifd.AddEntry(TiffTag::Model, Ascii, 2), WrongState);
        ASSERT_OK(ifd.WriteList(written));
        ASSERT_OK(ifd.WriteValue(TiffTag::TransferFunction,
                                 FindDescriptor(Ifd0ExifTags, TiffTag::TransferFunction)->data));
        ASSERT_OK(ifd.Write());
        ASSERT_OK(tiff.SetFirstIfdOffset(ifd.GetOffset()));

        EXPECT_EQ(tagsOf(bytesOf(stream), "-Make -Orientation -XResolution"), "Kestravo|6|300");
        EXPECT_THAT(report(bytesOf(stream), "exiftool -b -TransferFunction in"),
                    testing::AllOf(testing::StartsWith("0 0 2 4 7 11 17 24 "),
                                   testing::EndsWith(" 63851 64410 64971 65535")));

        const Parsed parsed(bytesOf(stream));
        char make[64] = {};
        uint16_t unit = 0;
        // With kVariableCount the count is the room in the buffer going in, 64, and the number of
        // values found coming out, 9.
        TagRequest requests[] = {{TiffTag::Make, Ascii | kVariableCount, sizeof make, make},
                                 {TiffTag::ResolutionUnit, Short, 1, &unit}};
        ASSERT_OK(parsed.set.ifd0->ReadList(requests, ResolutionTags));
        EXPECT_STREQ(make, "Kestravo");
        EXPECT_EQ(requests[0].count, 9u);
        // The file has no ResolutionUnit, so the 2 comes from the defaults in ResolutionTags.
        EXPECT_EQ(unit, 2);
        EXPECT_EQ(parsed.set.ifd0->GetListed(Ifd0ExifTags, TiffTag::Make, make), WrongTagCount);
        EXPECT_OK(parsed.set.ifd0->GetListedUpTo(Ifd0ExifTags, TiffTag::Make, make, 32));
        EXPECT_EQ(parsed.set.ifd0->GetListed(Ifd0ExifTags, TiffTag::Model, make), TagAbsent);
        // The file lacks ImageWidth just as it lacks Model, but the status differs: BadArgument
        // instead of TagAbsent.
        EXPECT_EQ(parsed.set.ifd0->GetListed(Ifd0ExifTags, TiffTag::ImageWidth, make), BadArgument);
    }
}

TEST(TiffStructure, StripsAreNotCopiedIntoEntriesThatCannotDescribeThem)
{
    const auto copy = [](uint32_t sourceByteCounts, uint16_t destinationType) {
        const Parsed source(bareTiff(
            {{TiffTag::StripOffsets, Short, 1, 8}, {TiffTag::StripByteCounts, Short, sourceByteCounts, 4}}));
        OwnedMemoryByteStream stream(100000);
        TiffStream tiff(stream);
        TiffIfd destination(tiff);
        uint32_t offset = 0;
        tiff.WriteHeader(TiffByteOrder::None);
        // Moves the end of the destination past 65535, the largest offset that a SHORT can hold,
        // so the copied strip's offset needs a LONG.
        tiff.AppendZeros(70000, offset);
        destination.AddEntry(TiffTag::StripOffsets, destinationType, 1);
        destination.AddEntry(TiffTag::StripByteCounts, destinationType, 1);
        return TiffStripCopier(*source.set.ifd0, destination).CopyStrips();
    };
    EXPECT_OK(copy(1, Long));
    // Two byte counts cannot belong to one strip offset.
    EXPECT_EQ(copy(2, Long), WrongTagCount);
    EXPECT_EQ(copy(1, Short), InvalidTagValue);
}

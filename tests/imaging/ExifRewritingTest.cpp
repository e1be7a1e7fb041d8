/*
 * Rewrites JPEG files that carry Exif data with JpegExifRebuilder and JpegExifCopier, then
 * compares tags, thumbnail, scan bytes and decoded pixels with the source. Source makes the input,
 * and its rewrite method runs the fixed order of Scan, Open, the steps a test passes in, Write and
 * Close. The rebuilder carries over a few essentials and swaps the APP2 segments, while the copier
 * takes the listed tags and the other segments along. Entries that a test adds to a copy go in
 * before CopyIfds.
 */
#include "Fixtures.h"

#include "imaging/writers/JpegExifRewriters.h"
#include "imaging/writers/JpegExifWriter.h"

using namespace Fixtures;
using enum ImageStatus;

namespace {

const Bytes kSourceApp2 = segment(0xE2, Bytes(40, 's'));
const Bytes kComment = segment(0xFE, {'h', 'i'});

struct Source {
    explicit Source(const std::string& tags = "", size_t thumbnailPadding = 0)
    {
        thumbnail = cjpeg(Picture::photoLike(16, 8));
        // The padding is a comment segment right behind the two-byte start marker, so the
        // thumbnail grows but stays a valid JPEG.
        if (thumbnailPadding > 0)
            thumbnail = inserted(thumbnail, 2, segment(0xFE, Bytes(thumbnailPadding, 'x')));
        const Bytes plain = cjpeg(Picture::photoLike(48, 32), "-quality 80");
        // Everything from the start-of-scan marker on. A rewriter must carry these bytes over
        // unchanged, since it does not encode the picture again.
        scan.assign(plain.begin() + find(plain, {0xFF, 0xDA}), plain.end());
        // The width tag says 47 although the picture is 48 wide, so a 47 in the result can only
        // have come from the tag.
        bytes = withExif(
            plain,
            "-Orientation=6 -ExifImageWidth=47 -GPSLatitude=48.5 -InteropIndex=R98 '-ThumbnailImage<=" +
                saved(thumbnail) + "' " + tags);

        // Behind the Exif segment: an APP2 segment, a fill byte and a comment.
        const size_t afterExif = 22 + (bytes[22] << 8 | bytes[23]);
        // All three go in at the same offset, so the one inserted last comes first in the file:
        // APP2, fill byte, comment. The offset counts 2 bytes of start marker, 18 of JFIF segment
        // and 2 of Exif marker, then adds the Exif segment's length, which includes its own two
        // bytes.
        bytes = inserted(inserted(inserted(bytes, afterExif, kComment), afterExif, {0xFF}), afterExif,
                         kSourceApp2);
    }

    template <typename Rewriter, typename Steps>
    Bytes rewrite(Steps steps, ImageStatus expected = Ok) const
    {
        MemoryByteStream stream(bytes);
        JpegExifReader reader(stream);
        OwnedMemoryByteStream destination(1 << 20);
        Rewriter rewriter(destination);
        EXPECT_OK(reader.Scan());
        EXPECT_OK(rewriter.Open(reader));
        // The steps must succeed even when a failure is expected, because that failure belongs to
        // Write.
        EXPECT_OK(steps(rewriter));
        EXPECT_EQ(rewriter.Write(), expected);
        // Close has to repeat what Write reported, so a caller who looks only at the last status
        // still learns of the failure.
        EXPECT_EQ(rewriter.Close(), expected);
        return bytesOf(destination);
    }

    Bytes thumbnail;
    Bytes scan;
    Bytes bytes;
};

bool contains(const Bytes& bytes, const Bytes& part)
{
    return std::search(bytes.begin(), bytes.end(), part.begin(), part.end()) != bytes.end();
}

Bytes thumbnailOf(const Bytes& jpeg)
{
    return filter(jpeg, "exiftool -b -ThumbnailImage in >out");
}

} // namespace

TEST(ExifRewriting, TheRebuilderKeepsTheEssentialsAndReplacesTheApp2Segments)
{
    Source source;
    // The X resolution becomes a SHORT of 300. The rebuilder does not accept that type here, and
    // the result shows 72 instead.
    source.bytes =
        withEntry(source.bytes, TiffType::Rational, {TiffTag::XResolution, TiffType::Short, 1, 300});
    const Bytes app2(10, 'n');
    const Bytes rebuilt = source.rewrite<JpegExifRebuilder>([&](JpegExifRebuilder& rebuilder) {
        // The counts include the terminating zero: five letters and one for the artist, seven and
        // one for the software.
        IMAGING_TRY(rebuilder.ifd0->AddEntry(TiffTag::Artist, TiffType::Ascii, 6));
        IMAGING_TRY(rebuilder.ifd0->AddEntry(TiffTag::Software, TiffType::Ascii, 8));
        IMAGING_TRY(rebuilder.ifd0->WriteValue(TiffTag::Artist, "wrong"));
        IMAGING_TRY(rebuilder.ifd0->WriteValue(TiffTag::Software, "Quillon"));
        IMAGING_TRY(rebuilder.ifd0->WriteValue(TiffTag::Artist, "Maren")); // Leaves the stream mid-structure.
        IMAGING_TRY(rebuilder.AddAPP2Segment(app2));
        return rebuilder.CopyThumbnail();
    });

    EXPECT_EQ(tagsOf(rebuilt, "-Artist -Software -Make -IFD0:XResolution -IFD0:YResolution -ExifImageWidth "
                              "-ExifImageHeight -ExifVersion"),
              "Maren|Quillon|-|72|300|47|32|0230");
    EXPECT_EQ(thumbnailOf(rebuilt), source.thumbnail);
    // The new APP2 segment must stand directly before the comment, which also shows that the fill
    // byte between them has gone.
    EXPECT_TRUE(contains(rebuilt, source.scan) &&
                contains(rebuilt, inserted(kComment, 0, segment(0xE2, app2))));
    EXPECT_FALSE(contains(rebuilt, kSourceApp2));
    EXPECT_EQ(djpeg(rebuilt), djpeg(source.bytes));
}

TEST(ExifRewriting, TheCopierKeepsTheListedTagsAndEverySegment)
{
    // MM makes the source big-endian, so its values have to be read in that order to come out
    // right.
    Source source("-ExifImageWidth= -ExifByteOrder=MM -DateTimeOriginal='2026:05:04 03:02:01'");
    const Bytes copy = source.rewrite<JpegExifCopier>([](JpegExifCopier& copier) {
        IMAGING_TRY(copier.CopyIfds());
        // Written after CopyIfds, so it replaces the copied name, which has the same eight
        // letters.
        IMAGING_TRY(copier.ifd0->WriteValue(TiffTag::Make, "KESTRAVO"));
        return copier.CopyThumbnail();
    });
    EXPECT_EQ(tagsOf(copy, "-Make -Orientation -DateTimeOriginal -GPSLatitude -InteropIndex"),
              "KESTRAVO|6|2026:05:04 03:02:01|48.5|R98");
    EXPECT_EQ(thumbnailOf(copy), source.thumbnail);
    EXPECT_TRUE(contains(copy, source.scan) && contains(copy, kSourceApp2) && contains(copy, kComment));

    // Without CopyIfds there are no directories to write, so Write and Close must both refuse.
    source.rewrite<JpegExifCopier>([](JpegExifCopier&) { return Ok; }, WrongState);
}

TEST(ExifRewriting, AThumbnailThatNoLongerFitsIsRefusedOrCutWithoutHarm)
{
    // The 60000 bytes of padding still fit into a JPEG segment, whose 16-bit length allows at most
    // 65535. The 8000 bytes of text added below push the total past that.
    const Source source("-ExifImageWidth=", 60000);
    const auto addLongText = [](ExifIfdSetWriter& writer) {
        IMAGING_TRY(writer.ifd1GpsIfd->AddEntriesFromList(GpsTags));
        return writer.ifd0->AddEntry(TiffTag::ImageDescription, TiffType::Ascii, 8000);
    };
    // CopyThumbnail itself still returns Ok; the rebuilder gives up only in Write.
    source.rewrite<JpegExifRebuilder>(
        [&](JpegExifRebuilder& rebuilder) {
            IMAGING_TRY(addLongText(rebuilder));
            return rebuilder.CopyThumbnail();
        },
        ThumbnailTooLarge);

    // The copier drops the thumbnail instead and finishes, so the tags and the picture survive.
    const Bytes copy = source.rewrite<JpegExifCopier>([&](JpegExifCopier& copier) {
        IMAGING_TRY(addLongText(copier));
        IMAGING_TRY(copier.CopyIfds());
        return copier.CopyThumbnail();
    });
    EXPECT_EQ(tagsOf(copy, "-Make -ThumbnailLength"), "Kestravo|-");
    EXPECT_EQ(djpeg(copy), djpeg(source.bytes));
    // Only zero bytes may follow the scan, so no remains of the thumbnail are left there; an empty
    // tail passes too.
    const Bytes tail(copy.begin() + find(copy, source.scan) + source.scan.size(), copy.end());
    EXPECT_EQ(tail, Bytes(tail.size(), 0));
}

TEST(ExifRewriting, TheCopierMovesAnUncompressedThumbnailAndItsOwnDirectories)
{
    const Picture small = Picture::photoLike(12, 6);
    const Image_RGBBitmap thumbnail = small.bitmap();
    const Image_RGBBitmap bitmap = Picture::photoLike(32, 16).bitmap();
    OwnedMemoryByteStream original(1 << 16);
    JpegExifWriter writer(original);
    ASSERT_OK(writer.Begin());
    // A GPS directory under IFD1 with just the first tag of the list, to see that the copier also
    // follows directories that do not hang on IFD0.
    ASSERT_OK(writer.ifd1GpsIfd->AddEntriesFromList(GpsTags.first(1)));
    ASSERT_OK(writer.ifd1GpsIfd->WriteList(GpsTags.first(1)));
    ASSERT_OK(writer.EncodeRGBWithThumbnail(&bitmap, &thumbnail));
    ASSERT_OK(writer.End());

    Source source;
    source.bytes = bytesOf(original);
    const Bytes copy = source.rewrite<JpegExifCopier>([](JpegExifCopier& copier) {
        IMAGING_TRY(copier.ifd0->AddEntry(TiffTag::Artist, TiffType::Ascii, 101)); // Moves all behind it.
        IMAGING_TRY(copier.CopyIfds());
        return copier.CopyThumbnail();
    });
    // The offset must point at the moved pixels, so it is compared with the place where they are
    // found in the copy. Their size is 12 * 6 * 3 = 216 bytes.
    EXPECT_EQ(tagsOf(copy, "-IFD1:StripOffsets -IFD1:StripByteCounts -GPSVersionID"),
              std::to_string(find(copy, small.rgb)) + "|216|2 2 0 0");
    EXPECT_EQ(djpeg(copy), djpeg(source.bytes));
}

TEST(ExifRewriting, TheCopierTakesEveryTypeAndCountThatExifAllows)
{
    // exiftool writes small dimensions as SHORT, as most cameras do, and leaves out what it is told to.
    const Source source("-ExifImageHeight=32 -SubjectArea='10 20' -GPSProcessingMethod=NETWORK "
                        "-GPSAreaInformation=Harbour -ExifVersion=");
    const Bytes copy = source.rewrite<JpegExifCopier>([](JpegExifCopier& copier) {
        IMAGING_TRY(copier.CopyIfds());
        return copier.CopyThumbnail();
    });
    // The source has no ExifVersion, so the 0230 comes from the copier.
    EXPECT_EQ(tagsOf(copy, "-ExifImageWidth -ExifImageHeight -SubjectArea -GPSProcessingMethod "
                           "-GPSAreaInformation -ExifVersion -Orientation"),
              "47|32|10 20|NETWORK|Harbour|0230|6");
    EXPECT_EQ(thumbnailOf(copy), source.thumbnail);
}

TEST(ExifRewriting, AFailedStepIsTheFailureOfTheWholeCopy)
{
    // No list allows a LONG orientation, so copying IFD0 fails before the Exif IFD is placed.
    Source source;
    source.bytes = withEntry(source.bytes, TiffType::Short, {TiffTag::Orientation, TiffType::Long, 1, 6});
    MemoryByteStream stream(source.bytes);
    JpegExifReader reader(stream);
    ASSERT_OK(reader.Scan());
    OwnedMemoryByteStream destination(1 << 20);
    JpegExifCopier copier(destination);
    ASSERT_OK(copier.Open(reader));
    EXPECT_EQ(copier.CopyIfds(), WrongTagType);
    // From here on each call returns the first failure instead of doing its work, so a caller may
    // check the last status alone.
    EXPECT_EQ(copier.CopyThumbnail(), WrongTagType);
    EXPECT_EQ(copier.Write(), WrongTagType);
    EXPECT_EQ(copier.Close(), WrongTagType);

    // The same copier starts its next copy afresh.
    const Source whole;
    MemoryByteStream wholeStream(whole.bytes);
    JpegExifReader wholeReader(wholeStream);
    ASSERT_OK(wholeReader.Scan());
    // Open has to clear the remembered failure, or the calls below would still give WrongTagType.
    ASSERT_OK(copier.Open(wholeReader));
    EXPECT_OK(copier.CopyIfds());
    EXPECT_OK(copier.Write());
    EXPECT_OK(copier.Close());
}

TEST(ExifRewriting, AMakerNoteKeepsItsOffsetOrHasItsOffsetsMoved)
{
    // A big-endian note of its maker's name and a directory whose one text lies inside the note, at an
    // offset from the TIFF header. The source's IFD0 also holds a tag that no list knows.
    const Bytes name{'K', 'E', 'S', 'T', 'R', 'A', 'V', 'O', 0, 0, 0, 1};
    const std::string text = "Fisherman's";
    constexpr uint32_t kTextInNote = 28;
    constexpr uint32_t kNoteSize = kTextInNote + 12;
    constexpr size_t kTiffHeader = 12;
    const Image_RGBBitmap bitmap = Picture::photoLike(32, 16).bitmap();
    OwnedMemoryByteStream original(1 << 16);
    JpegExifWriter writer(original, TiffByteOrder::BigEndian);
    ASSERT_OK(writer.Begin());
    ASSERT_OK(writer.ifd0->AddEntry(700, TiffType::Byte, 2000));
    ASSERT_OK(writer.exifIfd->AddEntry(TiffTag::MakerNote, TiffType::Undefined, kNoteSize));
    // The directories must be laid out before the next line, because only then does the note's
    // entry hold its offset. The note needs that offset to point into itself.
    ASSERT_OK(writer.WriteMainIfds());
    const uint32_t noteOffset = writer.exifIfd->FindEntry(TiffTag::MakerNote)->value;
    Bytes note = name;
    const uint32_t textOffset = noteOffset + kTextInNote;
    for (const uint8_t byte : {0, 1, 0, 2, 0, 0, 0, 12})
        note.push_back(byte);
    // Highest byte first, to match the byte order of the file.
    for (int shift = 24; shift >= 0; shift -= 8)
        note.push_back(static_cast<uint8_t>(textOffset >> shift));
    // Twelve bytes of name, eight of entry and four of offset make 24; four zero bytes bring the
    // note to 28, where the text has to begin.
    note.resize(kTextInNote);
    note.insert(note.end(), text.begin(), text.end() + 1);
    ASSERT_OK(writer.exifIfd->WriteValue(TiffTag::MakerNote, note.data()));
    ASSERT_OK(writer.EncodeRGB(&bitmap));
    ASSERT_OK(writer.End());

    Source source;
    source.bytes = bytesOf(original);
    // Without added text the note can stay where it was. The 3000 bytes outweigh the 2000 of the
    // tag that is not copied, so the note has to move towards the end.
    for (const uint32_t addedText : {0u, 3000u}) {
        SCOPED_TRACE(addedText);
        const Bytes copy = source.rewrite<JpegExifCopier>([&](JpegExifCopier& copier) {
            if (addedText > 0)
                IMAGING_TRY(copier.ifd0->AddEntry(TiffTag::Artist, TiffType::Ascii, addedText));
            return copier.CopyIfds();
        });
        // The name occurs at the start of the note, so this is its place in the file; taking off
        // the 12 bytes before the TIFF header gives an offset like those in the entries.
        const size_t at = find(copy, name);
        if (addedText == 0)
            EXPECT_EQ(at - kTiffHeader, noteOffset);
        else
            EXPECT_GT(at - kTiffHeader, noteOffset);
        uint32_t pointer = 0;
        // Reads back the offset stored 20 bytes into the note. If the note moved and this did not,
        // the text below would be looked up in the old place.
        for (size_t i = 0; i < 4; ++i)
            pointer = pointer << 8 | copy[at + name.size() + 8 + i];
        EXPECT_EQ(
            std::string(copy.begin() + kTiffHeader + pointer, copy.begin() + kTiffHeader + pointer + 11),
            text);
        EXPECT_EQ(djpeg(copy), djpeg(source.bytes));
    }
}

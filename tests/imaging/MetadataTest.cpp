/*
 * Checks the metadata readers against files made by cjpeg, libtiff tools and exiftool, and against
 * small TIFF structures laid out by hand. Helpers at the top reshape a JPEG or shorten access to a
 * reader's result. The tests then load the same bytes through CExifMetaInfo, ExifReader,
 * JpegExifReader or ExifAttributeReader and compare sizes, tags and status codes. Much of the
 * hand-made data depends on exact byte offsets, so adding a directory entry or a header byte means
 * recomputing the offsets that follow it.
 */
#include "Fixtures.h"

#include "imaging/exif/CExifMetaInfo.h"
#include "imaging/exif/ExifAttributeReader.h"
#include "imaging/exif/ExifReader.h"
#include "support/Sandbox.h"

#include <sys/stat.h>

#include <cstring>

using namespace Fixtures;
using namespace Quillon::Exif;
using enum ImageStatus;

namespace {

// Cuts the 18 bytes after SOI: a two-byte marker and a segment of length 16. This holds only while
// the input starts with a JFIF APP0 that has no thumbnail. Afterwards the next segment, Exif where
// there is one, follows SOI directly.
Bytes withoutApp0(Bytes jpeg)
{
    jpeg.erase(jpeg.begin() + 2, jpeg.begin() + 20);
    return jpeg;
}

// Puts a zero-filled header of 148 bytes before the JPEG. Byte 87 repeats that length, as the
// place where the JPEG starts, and bytes 90 and 91 hold its size with the high byte first. Two
// bytes limit the JPEG to 65535 bytes.
Bytes kdwAround(const Bytes& jpeg)
{
    const std::string magic = "KESTRAVOCCD-RAW";
    Bytes header(magic.begin(), magic.end());
    header.resize(148);
    header[87] = 148;
    header[90] = jpeg.size() >> 8;
    header[91] = jpeg.size() & 0xFF;
    return inserted(jpeg, 0, header);
}

// The tag must be present, since the result of FindTag is dereferenced unchecked. Casting to a
// reference makes a value of another type throw std::bad_cast, so a wrong type fails the test
// instead of being misread.
template <typename Class>
auto elementsOf(const ExifReader& reader, uint16_t tag)
{
    return dynamic_cast<const Class&>(*reader.FindTag(tag)->GetValue()).GetElements();
}

ImageStatus scan(const Bytes& jpeg)
{
    MemoryByteStream stream(jpeg);
    return JpegExifReader(stream).Scan();
}

} // namespace

TEST(Metadata, SizeOrientationAndTagsAreThoseThatExiftoolWrote)
{
    const Picture picture = Picture::photoLike(45, 31);
    for (uint32_t orientation = 1; orientation <= 8; ++orientation) {
        SCOPED_TRACE(orientation);
        // Byte order alternates while the APP0 choice below changes after 4, so CExifMetaInfo
        // meets each byte order both with and without an APP0.
        const bool bigEndian = orientation % 2 == 0;
        const std::string tags = "-Orientation=" + std::to_string(orientation) +
                                 " -ExposureCompensation=-0.5" + (bigEndian ? " -ExifByteOrder=MM" : "");
        const Bytes jfif = withExif(cjpeg(picture), tags);
        const Bytes jpeg = withoutApp0(jfif);

        CExifMetaInfo info;
        uint32_t width = 0;
        uint32_t height = 0;
        uint32_t value = 0;
        std::string text;
        ASSERT_EQ(info.LoadFile(saved(orientation > 4 ? jfif : jpeg)), 0);
        // The size is already known after loading, before Parse. It stays 45 by 31 for
        // orientations 5 to 8 too, although those turn the picture on its side.
        ASSERT_TRUE(info.GetImageSize(width, height));
        ASSERT_EQ(info.Parse(), 0);
        EXPECT_EQ(info.GetIfd0Integer(TiffTag::Orientation, value), 0);
        EXPECT_EQ(info.GetIfd0Text(TiffTag::Make, 9, text), 0);
        EXPECT_EQ(std::tuple(width, height, value, text), std::tuple(45u, 31u, orientation, "Kestravo"));

        const std::pair<Bytes, FileKind> files[] = {
            {jfif, FileKind::JfifJpeg},
            {jpeg, FileKind::ExifJpeg},
            {kdwAround(jpeg), FileKind::Kdw},
            {withExif(tiff(picture, bigEndian ? "-B" : ""), tags), FileKind::Tiff}};
        for (const auto& [bytes, kind] : files) {
            const auto reader = ExifReader::ReadFile(saved(bytes));
            ASSERT_TRUE(reader);
            EXPECT_EQ(reader->GetKind(), kind);
            EXPECT_EQ(elementsOf<ValUINT16>(*reader, TiffTag::Orientation)[0], orientation);
            EXPECT_STREQ(elementsOf<ValASCII>(*reader, TiffTag::Make).data(), "Kestravo");
            EXPECT_EQ(elementsOf<ValURATIONAL>(*reader, TiffTag::ExposureTime)[0].denominator, 250u);
            EXPECT_EQ(elementsOf<ValSRATIONAL>(*reader, TiffTag::ExposureBiasValue)[0].numerator, -1);
            if (reader->GetKdwJpegInfo(width, height)) {
                // Here the two variables receive an offset and a length, not a size. 160 is the
                // 148-byte header plus 12 bytes of JPEG: SOI, the APP1 marker, its length and the
                // six bytes of the Exif identifier.
                EXPECT_EQ(std::pair(width, height), std::pair(160u, static_cast<uint32_t>(jpeg.size())));
            }
        }
    }
}

TEST(Metadata, TheScanAcceptsWhatIsLegalAndNamesWhatIsNot)
{
    const Picture picture = Picture::photoLike(16, 16);
    const Bytes good = withoutApp0(withExif(cjpeg(picture)));
    // Finds the baseline frame header of three components, whose length is 8 + 3 * 3 = 17. From
    // here precision is at +4, height at +5, width at +7, the component count at +9, and the first
    // component's sampling and table number at +11 and +12.
    const size_t frame = find(good, {0xFF, 0xC0, 0, 17});
    const auto changed = [&](size_t position, uint8_t byte) {
        Bytes bytes = good;
        bytes[position] = byte;
        return bytes;
    };
    // The segments are identical, so inserting each at the front gives the same bytes as
    // appending.
    Bytes manyApp2;
    for (int i = 0; i < 513; ++i)
        manyApp2 = inserted(manyApp2, 0, segment(0xE2, {1}));

    // Cutting at frame + 8 ends the file inside the width field. Byte 12 of the good file is the
    // first of the TIFF header, after 2 bytes of SOI, 4 of marker and length and 6 of identifier.
    // A segment length counts its own two bytes, so 0 is illegal, and sampling factors go from 1
    // to 4, which rules out 5x1.
    const std::tuple<const char*, Bytes, ImageStatus> cases[] = {
        {"another APP1 first", inserted(good, 2, segment(0xE1, Bytes(20, 'x'))), Ok},
        {"a second, damaged Exif segment",
         inserted(good, frame, segment(0xE1, {'E', 'x', 'i', 'f', 0, 0, 1, 2})), Ok},
        {"fill bytes", inserted(good, frame, {0xFF, 0xFF, 0xFF}), Ok},
        {"no Exif", cjpeg(picture), NoExif},
        {"progressive", withExif(cjpeg(picture, "-progressive")), NotBaselineJpeg},
        {"cut off", Bytes(good.begin(), good.begin() + frame + 8), NotBaselineJpeg},
        {"segment of length 0", inserted(good, 2, {0xFF, 0xE5, 0, 0}), NotBaselineJpeg},
        {"damaged TIFF header", changed(12, 'X'), NotTiff},
        {"12 bits", changed(frame + 4, 12), BadJpegSegment},
        {"four components", changed(frame + 9, 4), UnsupportedLayout},
        {"sampling 5x1", changed(frame + 11, 0x51), BadJpegSegment},
        {"undefined quantisation table", changed(frame + 12, 2), BadJpegSegment},
        {"513 APP2 segments", inserted(good, frame, manyApp2), BadArgument},
    };
    for (const auto& [name, bytes, expected] : cases) {
        EXPECT_EQ(scan(bytes), expected) << name;
        CExifMetaInfo info;
        // The result is ignored because several cases are meant to fail; the size check below must
        // agree with the scan either way.
        info.LoadBuffer(bytes.data(), bytes.size());
        uint32_t width = 0;
        uint32_t height = 0;
        EXPECT_EQ(info.GetImageSize(width, height) && width == 16, expected == Ok) << name;
    }
}

TEST(Metadata, ExifDimensionsCountOnlyInsideTheFrame)
{
    const Bytes jpeg = withExif(cjpeg(Picture::photoLike(40, 24)), "-ExifImageWidth=33 -ExifImageHeight=20");
    // 33 fits in the 40-pixel frame and is used; 41 is too wide and 0 is no size. 0x80007FFF is
    // negative as a signed number and 32767 in its low 16 bits, so it catches a comparison made
    // after narrowing or a change of sign.
    for (const auto& [claimed, expected] : {std::pair{33u, 33}, {41u, 40}, {0u, 40}, {0x80007FFFu, 40}}) {
        const Bytes bytes =
            withEntry(jpeg, TiffType::Short, {TiffTag::PixelXDimension, TiffType::Long, 1, claimed});
        MemoryByteStream stream(bytes);
        JpegExifReader reader(stream);
        // Until a scan has run, the getter returns this number and not the width of the picture.
        EXPECT_EQ(reader.GetWidth(), 1001);
        ASSERT_OK(reader.Scan());
        EXPECT_EQ(reader.GetWidth(), expected);
        // Width and height are taken as a pair: when the claimed width is refused, the legal
        // height of 20 is dropped with it and the frame's 24 is used.
        EXPECT_EQ(reader.GetHeight(), expected == 33 ? 20 : 24);
        reader.SetUseFrameSize(1);
        ASSERT_OK(reader.Rescan());
        EXPECT_EQ(reader.GetWidth(), 40);
    }
}

TEST(Metadata, LoadingDropsTheParseAndNeverBlocks)
{
    const Bytes jpeg = withExif(cjpeg(Picture::photoLike(8, 8)), "-Orientation=3");
    const std::string fifo = Testing::makeFolder() + "/x.jpg";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);

    CExifMetaInfo info;
    EXPECT_EQ(info.Parse(), CExifMetaInfo::kNothingToRead);
    // Opening a FIFO for reading normally waits for a writer. None comes here, so a plain blocking
    // open would hang the test.
    EXPECT_EQ(info.LoadFile(fifo), CExifMetaInfo::kFailed);
    EXPECT_FALSE(ExifReader::ReadFile(fifo));
    ASSERT_EQ(info.LoadFile(saved(kdwAround(jpeg)), 0), 0);
    // The source lies inside the object's own buffer, just past the 148-byte header, so the bytes
    // must be taken over before that buffer is released or resized. The limit of 0 above loaded
    // the whole file.
    ASSERT_EQ(info.LoadBuffer(&info.GetBuffer()[148], jpeg.size()), 0);
    ASSERT_EQ(info.Parse(), 0);
    ASSERT_EQ(info.LoadFile(saved(jpeg), 100), 0);
    EXPECT_EQ(info.GetBuffer().size(), 100u);
    uint32_t orientation = 0;
    // The parse of the previous buffer had an orientation of 3; loading the first 100 bytes of a
    // file must forget it.
    EXPECT_EQ(info.GetIfd0Integer(TiffTag::Orientation, orientation), CExifMetaInfo::kFailed);
    EXPECT_EQ(info.Parse(), CExifMetaInfo::kNotExifJpeg);
}

TEST(Metadata, ExposureTimesAreWrittenAsPhotographersReadThem)
{
    const Bytes plain = withoutApp0(cjpeg(Picture::photoLike(8, 8)));
    const auto textOf = [&](uint16_t tag, uint16_t type, int32_t numerator, int32_t denominator) {
        // A directory with one entry takes 8 + 2 + 12 + 4 = 26 bytes. The second one is appended
        // at 26 without its own 8-byte header, so its value, at 26 when alone, ends up at 26 + 18
        // = 44. The memcpy calls write in the host's byte order, which has to match that of
        // bareTiff.
        Bytes exifIfd = bareTiff({{tag, type, 1, 44}}, Bytes(8));
        std::memcpy(&exifIfd[26], &numerator, 4);
        std::memcpy(&exifIfd[30], &denominator, 4);
        const Bytes structure = bareTiff({{TiffTag::ExifIfdPointer, TiffType::Long, 1, 26}},
                                         {exifIfd.begin() + 8, exifIfd.end()});
        const Bytes jpeg =
            inserted(plain, 2, segment(0xE1, inserted(structure, 0, {'E', 'x', 'i', 'f', 0, 0})));
        CExifMetaInfo info;
        info.LoadBuffer(jpeg.data(), jpeg.size());
        info.Parse();
        std::string text;
        EXPECT_OK(info.GetExposureTimeText(text));
        return text;
    };
    // Below one second the fraction is turned over: 10/33 gives 33 / 10 = 3.3, hence 1/3.3. A
    // denominator of 0 gives empty text, yet the call still succeeds.
    const std::tuple<int, int, const char*> times[] = {{1, 250, "1/250"}, {10, 33, "1/3.3"}, {5, 2, "2.5"},
                                                       {4, 1, "4"},       {0, 1, "0"},       {3, 0, ""}};
    for (const auto& [numerator, denominator, text] : times)
        EXPECT_EQ(textOf(TiffTag::ExposureTime, TiffType::Rational, numerator, denominator), text);
    // An APEX value v means 2^-v seconds. 10 gives 1/1024, written 1/1000; 9.4 gives about 1/676,
    // written 1/680; -1 gives 2 seconds. 20 still gets a text, 21 does not.
    const std::tuple<int, int, const char*> apex[] = {
        {10, 1, "1/1000"},    {94, 10, "1/680"}, {19, 1, "1/520000"}, {199, 10, "1/950000"},
        {20, 1, "1/1000000"}, {-1, 1, "2"},      {21, 1, ""},         {1, 0, ""}};
    for (const auto& [numerator, denominator, text] : apex)
        EXPECT_EQ(textOf(TiffTag::ShutterSpeedValue, TiffType::SRational, numerator, denominator), text);
}

TEST(Metadata, MakerNoteSettingsGetTheirNames)
{
    // The text has no terminating NUL within its 256 bytes, and the space at index 4 ends the
    // first word. It is stored at 62, after 8 bytes of header, 2 of count, 4 * 12 of entries and 4
    // of next-directory offset.
    Bytes quality(256, 'x');
    quality[4] = ' ';
    const Bytes note = bareTiff({{4096, TiffType::Ascii, 256, 62},
                                 {4098, TiffType::Short, 1, 4080},
                                 {4099, TiffType::Short, 1, 770},
                                 {4101, TiffType::Short, 1, 5500}},
                                quality);
    MemoryByteStream stream(note);
    TiffStream tiff(stream);
    TiffIfd ifd(tiff);
    ASSERT_OK(tiff.ReadHeader());
    ASSERT_OK(ifd.Read(8));

    CExifMetaInfo info;
    std::string word, stockmode, whiteBalance;
    EXPECT_EQ(info.GetStockmodeName(stockmode), CExifMetaInfo::kUnknownValue);
    // Nothing was loaded into info: the names come from this directory alone. It is handed over by
    // pointer and is declared earlier, so it outlives info.
    info.SetMakerNoteIfd(&ifd);
    info.GetMakerNoteWord(word);
    info.GetStockmodeName(stockmode);
    info.GetWhiteBalanceName(whiteBalance);
    EXPECT_EQ(std::tuple(word, stockmode, whiteBalance), std::tuple("xxxx", "GRISANT+Ye FILTER", "5500K"));
}

TEST(Metadata, TheTagReaderFindsThePreviewAndAllocatesNoMoreThanTheFileHolds)
{
    using namespace TiffType;
    // Placed at 86, after six entries. The first two numbers say offset 94 and size 5. Three other
    // bytes stand at 94, so the preview begins at the FF D8 found at 97, and the five bytes are
    // counted from there, leaving out the 10.
    const Bytes tail{94, 0, 0, 0, 5, 0, 0, 0, 1, 2, 3, 0xFF, 0xD8, 7, 8, 9, 10};
    // Up to four bytes of text sit in the entry itself, and the first of two Make entries wins.
    // 0x20000001 rationals of 8 bytes make 0x100000008, which wraps to a harmless-looking 8 in 32
    // bits. Entries with an impossible count or type are still found, but with a null value.
    const Bytes file = bareTiff({{TiffTag::PrivatePreview, Long, 1, 86},
                                 {TiffTag::Make, Ascii, 3, 'A' | 'B' << 8},
                                 {TiffTag::Make, Ascii, 2, 'Z'},
                                 {TiffTag::Model, Ascii, 0xFFFFFFFF, 8},
                                 {TiffTag::XResolution, Rational, 0x20000001, 8},
                                 {TiffTag::ExifIfdPointer, Float, 1, 8}},
                                tail);
    // An empty directory takes 8 + 2 + 4 = 14 bytes. Assigning over it checks that the preview and
    // tags of the second file replace the first state.
    ExifReader copy = *ExifReader::ReadMemory(bareTiff({}).data(), 14);
    copy = *ExifReader::ReadMemory(file.data(), file.size());

    const auto* preview = static_cast<const uint8_t*>(copy.GetThumbnailData());
    EXPECT_EQ(Bytes(preview, preview + copy.GetThumbnailSize()), (Bytes{0xFF, 0xD8, 7, 8, 9}));
    EXPECT_STREQ(elementsOf<ValASCII>(copy, TiffTag::Make).data(), "AB");
    for (const uint16_t tag : {TiffTag::Model, TiffTag::XResolution, TiffTag::ExifIfdPointer})
        EXPECT_EQ(copy.FindTag(tag)->GetValue(), nullptr);
    // The APP1 length is read from two of the x characters, 0x7878, far more than the 10 bytes
    // given.
    EXPECT_FALSE(ExifReader::ReadMemory("\xFF\xD8\xFF\xE1xxxxxx", 10));
}

TEST(Metadata, TheAttributeReaderTellsFilesApartAndChecksEachValue)
{
    using Kind = ExifAttributeReader::ImageKind;
    const Picture picture = Picture::photoLike(20, 12);
    const std::string tags = "-DateTimeOriginal='2026:05:04 03:02:01' -ExposureCompensation=-0.5";
    const std::tuple<Bytes, ImageStatus, Kind> files[] = {
        {cjpeg(picture), JpegWithoutExif, Kind::None},
        {tiff(picture), TiffWithoutExif, Kind::None},
        {picture.ppm(), UnsupportedLayout, Kind::None},
        {withExif(cjpeg(picture), tags), Ok, Kind::Jpeg},
        {withExif(tiff(picture), tags), Ok, Kind::RgbChunky},
        {withExif(tiff(picture, "-p separate"), tags), Ok, Kind::RgbPlanar},
    };
    for (const auto& [bytes, status, kind] : files) {
        MemoryByteStream stream(bytes);
        ExifAttributeReader reader(stream);
        char text[20] = {};
        ExifAttributeReader::SignedRational bias;
        uint16_t flash = 0;
        EXPECT_EQ(reader.Open(), status);
        EXPECT_EQ(reader.GetFacts().imageKind, kind);
        // A missing tag and a missing Exif directory have different codes, and the getter can be
        // called after Open has failed.
        EXPECT_EQ(reader.GetFlash(flash), status == Ok ? TagAbsent : NoExif);
        if (status != Ok)
            continue;
        EXPECT_EQ(reader.GetFacts().width, 20);
        // Eight letters need a ninth byte for the NUL, and the date needs 19 + 1. Too small a
        // buffer is refused instead of receiving shortened text.
        EXPECT_EQ(reader.GetMake({text, 8}), BadArgument);
        EXPECT_EQ(reader.GetDateTimeOriginal({text, 19}), BadArgument);
        EXPECT_OK(reader.GetDateTimeOriginal(text));
        EXPECT_STREQ(text, "2026:05:04 03:02:01");
        EXPECT_OK(reader.GetExposureBiasValue(bias));
        // Compares the ratio, so -1/2 and -5/10 would both pass.
        EXPECT_EQ(bias.numerator * 2, -bias.denominator);
    }
}

TEST(Metadata, TheInteroperabilityIndexIsReadOnlyFromInsideTheBuffer)
{
    const Bytes jpeg = withoutApp0(withExif(cjpeg(Picture::photoLike(8, 8)), "-InteropIndex=R03"));
    // The pointer now leads to 65535, past the end of this small file. Parse must still succeed,
    // and only the index is reported as unknown.
    const Bytes stray =
        withEntry(jpeg, TiffType::Long, {TiffTag::InteropIfdPointer, TiffType::Short, 1, UINT16_MAX});
    for (const auto& [bytes, expected] : {std::pair{jpeg, "R03"}, {stray, ""}}) {
        CExifMetaInfo info;
        std::string index;
        info.LoadBuffer(bytes.data(), bytes.size());
        ASSERT_EQ(info.Parse(), CExifMetaInfo::kOk);
        EXPECT_EQ(info.GetInteropIndex(index), *expected ? CExifMetaInfo::kOk : CExifMetaInfo::kUnknownValue);
        EXPECT_EQ(index, expected);
    }
}

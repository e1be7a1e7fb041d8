/*
 * Writes Exif JPEG files into memory and lets djpeg, cjpeg and exiftool judge them, as well as the
 * reader of the same library. A test passes its calls on the writer as Steps, and write runs them
 * between Begin and End. The encoding helper supplies the usual steps: parameters first, then one
 * call that encodes. Other tests compare single blocks bit for bit, demand identical files from
 * different kinds of source, or make the writer fail and check the status it returns.
 */
#include "Fixtures.h"

#include "imaging/colour/FromYccConverter.h"
#include "imaging/colour/ToYccConverter.h"
#include "imaging/exif/JpegExifReader.h"
#include "imaging/jpeg/JpegScanEncoder.h"
#include "imaging/writers/JpegExifWriter.h"

using namespace Fixtures;
using enum ImageStatus;
using enum ChromaPositioning;
using WidthMode = JpegExifWriter::WidthMode;

namespace {

using Steps = std::function<ImageStatus(JpegExifWriter&)>;

// The first status other than Ok is returned at once, so End is not reached after a failed step.
// Tests of failures use this form; the overload below expects success and has room for one
// megabyte.
ImageStatus write(OwnedMemoryByteStream& stream, const Steps& steps)
{
    JpegExifWriter writer(stream, TiffByteOrder::BigEndian);
    IMAGING_TRY(writer.Begin());
    IMAGING_TRY(steps(writer));
    return writer.End();
}

Bytes write(const Steps& steps)
{
    OwnedMemoryByteStream stream(1 << 20);
    EXPECT_OK(write(stream, steps));
    return bytesOf(stream);
}

// The closure holds its own copy of the picture, so the steps may outlive the arguments. The scale
// of 512 corresponds to quality 75 of cjpeg and 1024 to quality 50.
Steps encoding(const Picture& picture, uint16_t h, uint16_t v, WidthMode mode = WidthMode::PadToMcu,
               int32_t scale = 512)
{
    return [=](JpegExifWriter& writer) {
        const Image_RGBBitmap bitmap = picture.bitmap();
        IMAGING_TRY(writer.SetYCCParameters(h, v, Centred, nullptr));
        IMAGING_TRY(writer.SetWidthMode(mode));
        IMAGING_TRY(writer.SetQuantScale(scale));
        return writer.EncodeRGBWithThumbnail(&bitmap, nullptr);
    };
}

Bytes scanOf(const Bytes& jpeg)
{
    // The length of 12 belongs to a scan header of three components: 2 + 1 + 3 * 2 + 3. The result
    // begins with the marker and includes the end marker of the file.
    return {jpeg.begin() + find(jpeg, {0xFF, 0xDA, 0, 12}), jpeg.end()};
}

JpegQuantTable quantTableOf(const Bytes& jpeg, uint8_t id)
{
    MemoryByteStream stream(jpeg);
    JpegHeaderParser parser(stream);
    EXPECT_OK(parser.ReadHeader());
    // The table is copied out before the parser goes. The file must define a table of this id,
    // since the pointer is followed unchecked.
    return *parser.GetQuantTable(id);
}

} // namespace

TEST(JpegEncoding, DjpegReadsEverySamplingWidthModeAndSize)
{
    for (const auto& [h, v] : {std::pair{1, 1}, {2, 1}, {2, 2}}) {
        for (const WidthMode mode : {WidthMode::PadToMcu, WidthMode::PadTo64WithRestarts}) {
            for (const auto& [width, height] : {std::pair{1, 1}, {101, 75}, {121, 33}}) {
                SCOPED_TRACE(testing::Message()
                             << h << 'x' << v << " mode " << static_cast<int>(mode) << " width " << width);
                const Picture picture = Picture::photoLike(width, height);
                const Picture decoded = djpeg(write(encoding(picture, h, v, mode)));
                // Padding to 64 shows in the frame's width once it reaches a whole MCU: 1 becomes
                // 64 and 101 becomes 128. For 121 it is 7 columns, less than an MCU of 8 or 16, so
                // the frame keeps 121.
                EXPECT_EQ(decoded.width,
                          mode == WidthMode::PadToMcu || width == 121 ? width : (width + 63) / 64 * 64);
                EXPECT_GT(psnr(decoded.topLeft(width, height), picture), width == 1 ? 25 : 35);
            }
        }
    }
}

TEST(JpegEncoding, EdgesBeyondWholeMcusAreAsCleanAsCjpegs)
{
    const auto lastColumnAndRow = [](const Picture& picture) {
        // The corner belongs to the column and is left out of the row, so it counts once: 17 x 9
        // gives 9 + 16 = 25 pixels.
        Picture edge{picture.width + picture.height - 1, 1, {}};
        for (int y = 0; y < picture.height; ++y) {
            const auto pixel = picture.rgb.begin() + (y * picture.width + picture.width - 1) * 3;
            edge.rgb.insert(edge.rgb.end(), pixel, pixel + 3);
        }
        const auto row = picture.rgb.begin() + (picture.height - 1) * picture.width * 3;
        edge.rgb.insert(edge.rgb.end(), row, row + (picture.width - 1) * 3);
        return edge;
    };
    for (const auto& [h, v] : {std::pair{1, 1}, {2, 1}, {2, 2}}) {
        for (const auto& [width, height] : {std::pair{333, 221}, {1, 1}, {17, 9}}) {
            SCOPED_TRACE(testing::Message() << h << 'x' << v << ' ' << width << 'x' << height);
            const Picture picture = Picture::photoLike(width, height);
            const Picture ours = djpeg(write(encoding(picture, h, v)));
            const Picture theirs =
                djpeg(cjpeg(picture, "-quality 75 -sample " + std::to_string(h) + 'x' + std::to_string(v)));
            ASSERT_EQ(ours.width, width);
            // One pixel has too few samples for a ratio; its largest error says it all.
            if (width > 1) {
                // Up to 2 dB worse than cjpeg is accepted along the edge, where the samples that
                // fill up the last MCU affect the result.
                EXPECT_GT(psnr(lastColumnAndRow(ours), lastColumnAndRow(picture)),
                          psnr(lastColumnAndRow(theirs), lastColumnAndRow(picture)) - 2);
            }
            EXPECT_LE(largestDifference(ours, picture), largestDifference(theirs, picture) + 4);
        }
    }
}

TEST(JpegEncoding, TablesQualityAndSizeMatchCjpeg)
{
    const Picture picture = Picture::photoLike(320, 240);
    for (const auto& [quality, scale] : {std::pair{"50", 1024}, {"75", 512}}) {
        const Bytes ours = write(encoding(picture, 1, 1, WidthMode::Exact, scale));
        const Bytes theirs = cjpeg(picture, std::string("-sample 1x1 -quality ") + quality);
        EXPECT_EQ(quantTableOf(ours, 0), quantTableOf(theirs, 0));
        // The writer's chroma table has id 2, that of cjpeg has id 1.
        EXPECT_EQ(quantTableOf(ours, 2), quantTableOf(theirs, 1));
        EXPECT_NEAR(psnr(djpeg(ours), picture), psnr(djpeg(theirs), picture), 0.5);
        EXPECT_NEAR(1.0 * scanOf(ours).size() / scanOf(theirs).size(), 1, 0.08);
    }
}

TEST(JpegEncoding, BlocksAreCodedBitForBit)
{
    // Positions count in zigzag order and kZigzag turns them into places in the block. With a
    // quantizer of 10 throughout, the expected bits can be worked out by hand; Flush fills the
    // last byte with ones.
    const auto code = [](std::vector<std::pair<size_t, int16_t>> values, bool isChroma) {
        std::array<int16_t, kBlockSize> block{};
        for (const auto& [position, value] : values)
            block[kZigzag[position]] = value;
        JpegQuantTable tens;
        tens.fill(10);
        OwnedMemoryByteStream stream(64);
        JpegBitWriter bits(stream);
        JpegComponentCoder coder;
        coder.SetQuantTable(tens);
        coder.SetTables(&DefaultHuffmanTable(JpegHuffmanTable::Dc0),
                        &DefaultHuffmanTable(JpegHuffmanTable::Ac0));
        EXPECT_OK(isChroma ? coder.EncodeChromaCoefficientBlock(block.data(), bits)
                           : coder.EncodeCoefficientBlock(block.data(), bits));
        bits.Flush();
        return bytesOf(stream);
    };
    // 360 / 10 = 36 takes six bits: 1110 names that size, 100100 is the value, 1010 ends the block
    // and 11 is filling.
    EXPECT_EQ(code({{0, 360}}, false), (Bytes{0b1110'1001, 0b00'1010'11}));
    // -2.5 rounds away from zero to -3, coded as 011 for two bits and 00 for the value. 0.4 rounds
    // to 0, so the end of the block follows.
    EXPECT_EQ(code({{0, -25}, {1, 4}}, false), (Bytes{0b011'00'101, 0b0'1111111}));
    // The DC value 0 is 00, and 0.5 rounds up to 1. Of the 20 zeros before it, 16 take the code
    // 11111111001; the other four and the size of one bit share 111011. Then come the value 1 and
    // the end code, which makes 24 bits and needs no filling.
    EXPECT_EQ(code({{21, 5}}, false), (Bytes{0b00'111111, 0b11001'111, 0b011'1'1010}));
    // Chroma drops the last two positions: both would be 5 after quantization, yet the block is
    // coded as empty.
    EXPECT_EQ(code({{62, 50}, {63, 50}}, true), (Bytes{0b00'1010'11}));

    std::array<int16_t, kBlockSize> flat{};
    ForwardDCT(Bytes(kBlockSize, 200).data(), flat.data());
    // Samples are centred on 128 first, so the DC value is (200 - 128) * 8 = 576 and the other
    // coefficients are zero.
    EXPECT_EQ(flat, (std::array<int16_t, kBlockSize>{576}));
}

TEST(JpegEncoding, EveryKindOfSourceGivesTheSameScan)
{
    const Picture picture = Picture::photoLike(48, 32);
    const Image_RGBBitmap pixels = picture.bitmap(BitmapFormat::Pixels);
    const Image_PixelMap map = pixelMapOf(pixels);
    const Bytes dib = picture.dib();
    const auto image = ToYccConverter::ConvertImage(pixels, 2, 2);
    const auto from = [&](const Steps& encode) {
        return write([&](JpegExifWriter& writer) {
            IMAGING_TRY(writer.SetYCCParametersFrom(image.get()));
            return encode(writer);
        });
    };
    JpegExifWriter::Report sizes;
    // Scale 1024 and the exact width must match the writer's own defaults, since the steps made by
    // from set neither. At 48 x 32 the picture is three by two whole MCUs, so no padding comes
    // into play.
    const Bytes expected = write(encoding(picture, 2, 2, WidthMode::Exact, 1024));
    EXPECT_EQ(from([&](auto& writer) { return writer.EncodeImage(&map); }), expected);
    EXPECT_EQ(from([&](auto& writer) { return writer.EncodeImage(dib.data()); }), expected);
    EXPECT_EQ(from([&](auto& writer) { return writer.EncodeYCC(image.get()); }), expected);
    EXPECT_EQ(from([&](auto& writer) {
                  return writer.EncodeCoefficients(image.get(), ImageToCoefficientBlocks(*image), &sizes);
              }),
              expected);
    // The Exif part runs from behind the two bytes of the start marker to the first quantization
    // table.
    EXPECT_EQ(sizes.exifBytes, find(expected, {0xFF, 0xDB}) - 2);
    // Of the scan, 14 bytes are its header with the marker and 2 are the end marker, which leaves
    // the coded data.
    EXPECT_NEAR(sizes.codedBytes[0] + sizes.codedBytes[1] + sizes.codedBytes[2], scanOf(expected).size() - 16,
                5);

    // An interval that does not divide the three MCUs of a row.
    const Bytes restarted = from([&](auto& writer) {
        // Restarts fall after the second and fourth of six MCUs, so one lies inside each row. The
        // interval has to be set before encoding begins.
        writer.GetHeaderWriter().SetRestartInterval(2);
        return writer.EncodeYCC(image.get());
    });
    EXPECT_EQ(djpeg(restarted), djpeg(expected));
}

TEST(JpegEncoding, ExiftoolReadsBackTheTagsAndEveryKindOfThumbnail)
{
    const Image_RGBBitmap bitmap = Picture::photoLike(40, 30).bitmap();
    const Picture small = Picture::photoLike(31, 15);
    const Bytes app2(300, 'p');
    for (uint16_t mode = 1; mode <= 5; ++mode) {
        SCOPED_TRACE(mode);
        const Bytes jpeg = write([&](JpegExifWriter& writer) {
            const uint32_t latitude[] = {48, 1, 30, 1, 0, 1};
            const TagDescriptor gps[] = {
                GpsTags[0], {1, TiffType::Ascii, 2, "N"}, {2, TiffType::Rational, 3, latitude}};
            // Entries are added to a directory before their values are written. The latitude is
            // three fractions, 48/1, 30/1 and 0/1, which exiftool reports as 48.5 degrees.
            IMAGING_TRY(writer.gpsIfd->AddEntriesFromList(gps));
            IMAGING_TRY(writer.gpsIfd->WriteList(gps));
            IMAGING_TRY(writer.interopIfd->AddEntry(1, TiffType::Ascii, 4));
            IMAGING_TRY(writer.interopIfd->WriteValue(1, "R98"));
            IMAGING_TRY(writer.AddAPP2Segment(app2));
            IMAGING_TRY(writer.WriteMainIfds());
            IMAGING_TRY(writer.WriteGpsIfd());
            IMAGING_TRY(writer.WriteThumbnailFromImage(small.dib().data(), static_cast<ThumbnailMode>(mode)));
            return writer.EncodeRGB(&bitmap);
        });
        EXPECT_EQ(
            tagsOf(
                jpeg,
                "-IFD0:XResolution -ExifVersion -ExifImageWidth -ExifImageHeight -GPSLatitude -InteropIndex"),
            "72|0230|40|30|48.5|R98");
        // exiftool expects a JPEG thumbnail, and does not reckon with subsampled strips.
        const std::string allowed = std::string("^[0-9]+ Warn|Missing|Unknown APP2") +
                                    (mode <= 3 ? "|not allowed in JPEG|IFD1 tag 0x0103" : "") +
                                    (mode == 2 || mode == 3 ? "|Undersized IFD1" : "");
        // grep removes the tolerated messages, and whatever remains fails the test. It exits with
        // 1 when it prints nothing, which is the good case here, so "|| true" keeps run from
        // reporting a failure.
        EXPECT_EQ(
            report(jpeg, "exiftool -validate -warning -error -a -s3 in | grep -vE '" + allowed + "' || true"),
            "");
        EXPECT_EQ(djpeg(jpeg).width, 40);
        if (mode >= 4) {
            EXPECT_GT(psnr(djpeg(filter(jpeg, "exiftool -b -ThumbnailImage in >out")).topLeft(31, 15), small),
                      30);
        }

        MemoryByteStream stream(jpeg);
        JpegExifReader reader(stream);
        ASSERT_OK(reader.Scan());
        Bytes readBack(app2.size());
        EXPECT_EQ(reader.ReadAPP2Segment(0, readBack.data(), readBack.size() - 1), BadArgument);
        EXPECT_OK(reader.ReadAPP2Segment(0, readBack.data(), readBack.size()));
        EXPECT_EQ(readBack, app2);

        std::unique_ptr<Image_RGBBitmap> rgb;
        std::unique_ptr<Image_YCCImage> ycc;
        // The header takes 40 bytes. Rows of 31 pixels have 93 bytes and are padded to 96, just
        // what 32 pixels need, so the buffer suits both widths, with room for 16 rows.
        Bytes dib(40 + 96 * 16);
        ASSERT_OK(reader.GetThumbnailRGB(rgb));
        ASSERT_OK(reader.GetThumbnailYCC(ycc, 2));
        ASSERT_OK(reader.GetThumbnailDIB(dib.data(), dib.size()));
        EXPECT_EQ(reader.GetThumbnailWidth(), mode == 1 ? 31 : 32);
        for (const Picture& read :
             {Picture::of(*rgb), Picture::of(*Image_YCC2PixConverter::ConvertImage(*ycc)),
              Picture::ofDib(dib)})
            EXPECT_GT(psnr(read.topLeft(31, 15), small), 30);
    }
}

TEST(JpegEncoding, NoDamagedFileIsReportedAsWritten)
{
    const Picture picture = Picture::photoLike(24, 16);
    const Image_RGBBitmap bitmap = picture.bitmap();
    // As plain RGB this is 160 * 140 * 3 = 67200 bytes, more than the 65535 that a segment's
    // length can express.
    const Image_RGBBitmap large = Picture::photoLike(160, 140).bitmap();
    const auto full = ToYccConverter::ConvertImage(bitmap, 1, 1);
    // A width of 24 is one and a half MCUs of 16. The width 65544 would wrap to 8 in the frame's
    // 16 bits. EncodeRGB relies on directories written beforehand, unlike EncodeRGBWithThumbnail,
    // so calling it alone gives TagAbsent.
    const std::tuple<const char*, Steps, ImageStatus> cases[] = {
        {"exact width that is no whole MCU", encoding(picture, 2, 1, WidthMode::Exact), BadArgument},
        {"wider than a frame can say", encoding(Picture::photoLike(65544, 1), 1, 1), BadArgument},
        {"thumbnail beyond the segment",
         [&](auto& writer) { return writer.EncodeRGBWithThumbnail(&bitmap, &large); }, ThumbnailTooLarge},
        {"other factors than the writer's",
         [&](auto& writer) {
             writer.WriteMainIfds();
             return writer.EncodeYCC(full.get());
         },
         BadArgument},
        {"no directories", [&](auto& writer) { return writer.EncodeRGB(&bitmap); }, TagAbsent},
    };
    for (const auto& [name, steps, expected] : cases) {
        OwnedMemoryByteStream stream(1 << 20);
        EXPECT_EQ(write(stream, steps), expected) << name;
    }

    // Padded to a multiple of 64 by a whole MCU or more, these would declare more than the 65535 columns
    // that a frame can hold: refused before a table or a frame is written.
    for (const int width : {65473, 65520}) {
        OwnedMemoryByteStream stream(1 << 20);
        EXPECT_EQ(write(stream, encoding(Picture::photoLike(width, 1), 2, 1, WidthMode::PadTo64WithRestarts)),
                  BadArgument)
            << width;
        // Here find must throw, which proves that no quantization table reached the stream.
        EXPECT_THROW(find(bytesOf(stream), {0xFF, 0xDB}), std::runtime_error) << width;
    }
    EXPECT_EQ(
        djpeg(write(encoding(Picture::photoLike(65472, 1), 2, 1, WidthMode::PadTo64WithRestarts))).width,
        65472);
    // Padding of less than an MCU leaves the frame its own width, however wide the band. djpeg takes no more
    // than 65500 columns, so exiftool reads the frame.
    for (const WidthMode mode : {WidthMode::PadTo64WithRestarts, WidthMode::PadToMcu}) {
        EXPECT_EQ(tagsOf(write(encoding(Picture::photoLike(65535, 1), 2, 1, mode)), "-File:ImageWidth"),
                  "65535")
            << static_cast<int>(mode);
    }

    const Bytes app2(100, 'p');
    const Steps withApp2 = [&](JpegExifWriter& writer) {
        IMAGING_TRY(writer.AddAPP2Segment(app2));
        return writer.EncodeRGBWithThumbnail(&bitmap, &bitmap);
    };
    const size_t size = write(withApp2).size();
    // Runs out of room at each byte of the file in turn, so whichever step hits the limit has to
    // pass the failure on. ASSERT stops at the first capacity that does not.
    for (size_t capacity = 0; capacity < size; ++capacity) {
        OwnedMemoryByteStream stream(capacity);
        ASSERT_EQ(write(stream, withApp2), OutOfMemory) << capacity;
    }
}

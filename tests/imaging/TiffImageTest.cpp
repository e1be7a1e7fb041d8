/*
 * Writes TIFF files with the project's writers, reads them back with TiffExifReader and lets
 * libtiff and exiftool judge the results. The helpers wrap the calls in the order they need:
 * Begin, steps and End for a writer; ParseExif before reading pixels; Open, the copying steps and
 * Close for the copier. Files are built in memory, and damaged variants come from changing one or
 * two directory entries of a good file. Lossless RGB must match exactly, while subsampled colour
 * and JPEG thumbnails are held to a tolerance.
 */
#include "Fixtures.h"

#include "imaging/colour/ToYccConverter.h"
#include "imaging/exif/TiffExifReader.h"
#include "imaging/writers/TiffExifCopier.h"
#include "imaging/writers/TiffImageWriters.h"

using namespace Fixtures;
using enum ImageStatus;

namespace {

// Runs the steps between Begin and End, and takes the bytes only after End has finished the file.
// Failures are recorded with EXPECT because the ASSERT macros need a function that returns void.
// The stream's room is fixed at 1 MiB, so larger test pictures need a larger number.
template <typename Writer, typename Steps>
Bytes write(TiffByteOrder order, Steps steps)
{
    OwnedMemoryByteStream stream(1 << 20);
    Writer writer(stream, order);
    EXPECT_OK(writer.Begin());
    EXPECT_OK(steps(writer));
    EXPECT_OK(writer.End());
    return bytesOf(stream);
}

Bytes writeYcc(const Picture& picture, uint16_t h, uint16_t v,
               TiffByteOrder order = TiffByteOrder::LittleEndian)
{
    return write<TiffYccWriter>(order, [&](TiffYccWriter& writer) {
        // The sampling factors come first, since preparing for the image lays out strips that
        // depend on them.
        IMAGING_TRY(writer.SetYCCParameters(h, v, ChromaPositioning::Centred, nullptr));
        IMAGING_TRY(writer.PrepareForImage(picture.dib().data()));
        return writer.WriteImageStrips(picture.dib().data());
    });
}

// Decodes the file by three routes, into a new bitmap, a DIB and a caller's pixel map, and expects
// the same picture from each. If parsing or the first route is refused, that status is returned
// and the picture is left as it was, which the refusal tests rely on.
ImageStatus read(const Bytes& file, Picture& picture)
{
    MemoryByteStream stream(file);
    TiffExifReader reader(stream);
    std::unique_ptr<Image_RGBBitmap> bitmap;
    IMAGING_TRY(reader.ParseExif());
    IMAGING_TRY(reader.ReadImage(bitmap));
    picture = Picture::of(*bitmap);

    // Sized from the picture just decoded, so this must come after the first route. One byte less
    // must be refused.
    Bytes dib(picture.dib().size());
    EXPECT_EQ(reader.ReadDib(dib.data(), dib.size() - 1), BadArgument);
    EXPECT_OK(reader.ReadDib(dib.data(), dib.size()));
    EXPECT_EQ(Picture::ofDib(dib), picture);
    // Creating the bitmap anew in another format discards the first result, so ReadPixels cannot
    // pass on pixels left over from ReadImage.
    EXPECT_OK(bitmap->Create(picture.width, picture.height, BitmapFormat::Pixels));
    const Image_PixelMap map = pixelMapOf(*bitmap);
    EXPECT_OK(reader.ReadPixels(&map));
    EXPECT_EQ(Picture::of(*bitmap), picture);
    return Ok;
}

Picture read(const Bytes& file)
{
    Picture picture;
    EXPECT_OK(read(file, picture));
    return picture;
}

// Carries Exif, thumbnail and strips over to a new file without decoding the picture here. The
// source stream and reader stay alive until Close, as the copier is opened on them.
Bytes copied(const Bytes& file)
{
    MemoryByteStream source(file);
    TiffExifReader reader(source);
    OwnedMemoryByteStream destination(1 << 20);
    TiffExifCopier copier(destination);
    EXPECT_OK(reader.ParseExif());
    EXPECT_OK(copier.Open(reader));
    EXPECT_OK(copier.CopyExif());
    EXPECT_OK(copier.CopyThumbnail());
    EXPECT_OK(copier.CopyImageStrips());
    EXPECT_OK(copier.Close());
    return bytesOf(destination);
}

} // namespace

TEST(TiffImages, EveryLayoutThatLibtiffWritesIsReadExactly)
{
    const Picture picture = Picture::photoLike(37, 40);
    // With 40 rows, strips of 7 leave a last one of 5, and 1000 rows per strip means a single
    // strip. The width of 37 gives rows of 111 bytes, an odd number, so row padding mistaken for
    // data would show.
    for (const std::string layout : {"-p contig -r 1", "-p contig -r 7 -B", "-p contig -r 1000",
                                     "-p separate -r 1 -B", "-p separate -r 7", "-p separate -r 1000"})
        EXPECT_EQ(read(withExif(tiff(picture, layout))), picture) << layout;

    const Bytes file = withExif(tiff(picture, "-r 7"));
    MemoryByteStream stream(file);
    TiffExifReader reader(stream);
    ASSERT_OK(reader.ParseExif());
    // Bands of 16 rows do not line up with strips of 7: the first ends inside the third strip, so
    // the reader has to carry on from the middle of it. The last band has the remaining 8 rows,
    // and the call after it starts again at the top.
    for (const auto& [top, rows] : {std::pair{0, 16}, {16, 16}, {32, 8}, {0, 16}}) {
        std::unique_ptr<Image_RGBBitmap> band;
        ASSERT_OK(reader.ReadRgbRows(band, 16));
        EXPECT_EQ(Picture::of(*band).rgb,
                  Bytes(picture.rgb.begin() + top * 111, picture.rgb.begin() + (top + rows) * 111));
    }
}

TEST(TiffImages, LibtiffReadsWhatTheThreeWritersWrite)
{
    for (const auto& [width, height, order] :
         {std::tuple{100, 78, TiffByteOrder::LittleEndian}, {101, 75, TiffByteOrder::BigEndian}}) {
        SCOPED_TRACE(width);
        const Picture picture = Picture::photoLike(width, height);
        const Image_RGBBitmap bitmap = picture.bitmap();
        const auto steps = [&](auto& writer) { return writer.WriteRGB(&bitmap, nullptr); };
        const Bytes chunky = write<TiffRgbWriter>(order, steps);
        EXPECT_EQ(decodeTiff(chunky), picture);
        // Both heights are multiples of 3 and are split into three strips: 78 / 3 = 26 rows and 75
        // / 3 = 25.
        EXPECT_EQ(tagsOf(chunky, "-RowsPerStrip -ExifVersion"), std::to_string(height / 3) + "|0230");
        EXPECT_EQ(decodeTiff(write<TiffPlanarRgbWriter>(order, steps)), picture);

        for (const auto& [h, v] : {std::pair{1, 1}, {2, 1}, {2, 2}}) {
            SCOPED_TRACE(h + v);
            const Bytes file = writeYcc(picture, h, v, order);
            const Picture decoded = decodeTiff(file);
            // The stored size is rounded up to whole sampling units: with factors of 2, 101 by 75
            // becomes 102 by 76, while 100 by 78 stays as it is. The padding is cropped before the
            // comparison with the source.
            EXPECT_EQ(std::pair(decoded.width, decoded.height),
                      std::pair(width + width % h, height + height % v));
            EXPECT_GT(psnr(decoded.topLeft(width, height), picture), 42);
            // Both decoders start from the same samples, so they may differ only by the rounding
            // of the colour conversion, not by the loss from subsampling.
            EXPECT_LE(largestDifference(read(file), decoded), 3);
        }
    }
}

TEST(TiffImages, WhatCannotBeReadIsRefusedBeforeAnythingLargeIsAllocated)
{
    using namespace TiffTag;
    using TiffType::Long, TiffType::Short;
    const Picture picture = Picture::photoLike(16, 16);
    const Bytes rgb = withExif(tiff(picture, "-r 16"));
    const Bytes ycc = writeYcc(picture, 2, 2);
    // A strip of 16 by 16 RGB pixels holds 768 bytes, and one of 2x2 subsampled YCbCr holds 256 +
    // 64 + 64 = 384; 767 and 383 are each one short. Offset 0xFFFFFF00 plus 768 wraps to 512 in 32
    // bits, and 2^30 entries of 4 bytes wrap to 0, so sums done in 32 bits would let both through.
    // Both strip tables get the same huge count, so a mismatch between them cannot be the reason
    // for refusal.
    const std::tuple<const char*, Bytes, ImageStatus> cases[] = {
        {"compressed", withExif(tiff(picture, "-c lzw")), UnsupportedLayout},
        {"tiled", withExif(tiff(picture, "-t -w 16 -l 16")), TagAbsent},
        {"strip one byte short", withEntry(rgb, Long, {StripByteCounts, Long, 1, 767}), InvalidTagValue},
        {"strip outside the file", withEntry(rgb, Long, {StripOffsets, Long, 1, 0xFFFFFF00}), BadArgument},
        {"enormous width", withEntry(rgb, Short, {ImageWidth, Long, 1, 0x7FFFFFFF}), InvalidTagValue},
        {"enormous strip table",
         withEntry(withEntry(rgb, Long, {StripOffsets, Long, 1 << 30, 8}), Long,
                   {StripByteCounts, Long, 1 << 30, 8}),
         BadArgument},
        {"too few YCbCr strips", withEntry(ycc, Long, {RowsPerStrip, Long, 1, 8}), InvalidTagValue},
        {"half a data unit in a strip", withEntry(ycc, Long, {RowsPerStrip, Long, 1, 15}), InvalidTagValue},
        {"short YCbCr strip", withEntry(ycc, Long, {StripByteCounts, Long, 1, 383}), InvalidTagValue},
        {"factor 4", withEntry(ycc, Short, {YCbCrSubSampling, Short, 2, 0x00040004}), UnsupportedLayout},
    };
    for (const auto& [name, bytes, expected] : cases) {
        Picture ignored;
        EXPECT_EQ(read(bytes, ignored), expected) << name;
    }
}

TEST(TiffImages, GpsAndThumbnailSurviveWritingAndCopying)
{
    const Picture picture = Picture::photoLike(100, 75);
    const Picture small = Picture::photoLike(16, 8);
    const Image_RGBBitmap bitmap = picture.bitmap();
    const Image_RGBBitmap thumbnail = small.bitmap();
    const auto writeWith = [&](ThumbnailMode mode) {
        return write<TiffRgbWriter>(TiffByteOrder::BigEndian, [&](TiffRgbWriter& writer) {
            // The extra tags are entered in the GPS directory before the writer prepares the main
            // one, and WriteGpsIfd follows once that is done. Moving these steps changes what the
            // file's directories can refer to.
            writer.gpsExtraTags = GpsTags.first(1);
            IMAGING_TRY(writer.gpsIfd->AddEntriesFromList(writer.gpsExtraTags));
            IMAGING_TRY(writer.PrepareForBitmap(&bitmap));
            IMAGING_TRY(writer.WriteGpsIfd());
            IMAGING_TRY(writer.WriteThumbnailFromRGB(&thumbnail, mode));
            return writer.WriteStrips(&bitmap);
        });
    };
    const Bytes original = writeWith(ThumbnailMode::Rgb);
    const Bytes copy = copied(original);
    EXPECT_EQ(decodeTiff(copy), picture);

    for (const Bytes& file : {copy, writeWith(ThumbnailMode::Jpeg422)}) {
        // The main directory must keep its own width of 100 and not take the thumbnail's 16.
        EXPECT_EQ(tagsOf(file, "-IFD0:ImageWidth -GPSVersionID"), "100|2 2 0 0");
        MemoryByteStream stream(file);
        TiffExifReader again(stream);
        Image_RGBBitmap pixels = Picture::photoLike(16, 8).bitmap(BitmapFormat::Pixels);
        // The bitmap was made from the very picture that is expected, so it is cleared first;
        // otherwise a read that did nothing would pass. Pixels take 4 bytes each in this format.
        std::fill_n(pixels.GetData(), 16 * 8 * 4, 0);
        const Image_PixelMap map = pixelMapOf(pixels);
        ASSERT_OK(again.ParseExif());
        ASSERT_OK(again.ReadThumbnailPixels(&map));
        EXPECT_EQ(again.GetThumbnailHeight(), 8u);
        // A loose limit, because one of the two thumbnails went through JPEG.
        EXPECT_GT(psnr(Picture::of(pixels), small), 30);
    }

    MemoryByteStream withoutExif(original);
    TiffExifReader bare(withoutExif);
    // ParseTiff leaves the Exif directory unread, though the file has one. The copier still opens
    // on such a reader, and only CopyExif reports that there is nothing to copy.
    ASSERT_OK(bare.ParseTiff());
    OwnedMemoryByteStream destination(1 << 20);
    TiffExifCopier second(destination);
    ASSERT_OK(second.Open(bare));
    EXPECT_EQ(second.CopyExif(), NoExif);
}

TEST(TiffImages, EveryKindOfThumbnailMakesADirectoryThatLibtiffAccepts)
{
    const Image_RGBBitmap bitmap = Picture::photoLike(100, 75).bitmap();
    const Picture small = Picture::photoLike(16, 8);
    const Image_RGBBitmap thumbnail = small.bitmap();
    for (const ThumbnailMode mode : {ThumbnailMode::Rgb, ThumbnailMode::Ycc422, ThumbnailMode::Ycc420,
                                     ThumbnailMode::Jpeg422, ThumbnailMode::Jpeg420}) {
        SCOPED_TRACE(static_cast<int>(mode));
        const Bytes file = write<TiffRgbWriter>(TiffByteOrder::BigEndian, [&](TiffRgbWriter& writer) {
            IMAGING_TRY(writer.PrepareForBitmap(&bitmap));
            IMAGING_TRY(writer.WriteThumbnailFromRGB(&thumbnail, mode));
            return writer.WriteStrips(&bitmap);
        });
        // libtiff warns of every thumbnail in JPEG, the compression that Exif names, whatever its directory.
        EXPECT_THAT(report(file, "tiffinfo -D in 2>&1 | grep -v 'troublesome old-style JPEG'"),
                    testing::Not(testing::ContainsRegex("Error|Warning")));
        // A JPEG declares whole MCUs.
        EXPECT_EQ(tagsOf(file, "-IFD1:ImageWidth -IFD1:ImageHeight"),
                  mode == ThumbnailMode::Jpeg420 ? "16|16" : "16|8");

        const Bytes copy = copied(file);
        EXPECT_THAT(report(copy, "tiffinfo -D in 2>&1 | grep -v 'troublesome old-style JPEG'"),
                    testing::Not(testing::ContainsRegex("Error|Warning")));
        // The thumbnail must be carried over byte for byte, not decoded and compressed again.
        EXPECT_EQ(filter(copy, "exiftool -b -ThumbnailImage in >out"),
                  filter(file, "exiftool -b -ThumbnailImage in >out"));
    }
}

TEST(TiffImages, AStepRefusedBeforeItWritesStillFailsTheFile)
{
    // Each leaves a file without a directory or without its picture, which End must not call whole.
    const Image_RGBBitmap bitmap = Picture::photoLike(8, 4).bitmap();
    // std::function gives the lambdas one common type, since one of them captures the bitmap. In
    // the last case preparation succeeds, so only the missing picture is left to make the file
    // fail.
    const std::pair<const char*, std::function<ImageStatus(TiffRgbWriter&)>> refusals[] = {
        {"no bitmap to prepare for", [](TiffRgbWriter& writer) { return writer.PrepareForBitmap(nullptr); }},
        {"no image to prepare for", [](TiffRgbWriter& writer) { return writer.PrepareForImage(nullptr); }},
        {"no image for the strips",
         [&](TiffRgbWriter& writer) {
             IMAGING_TRY(writer.PrepareForBitmap(&bitmap));
             return writer.WriteImageStrips(nullptr);
         }},
    };
    for (const auto& [name, refusal] : refusals) {
        OwnedMemoryByteStream stream(1 << 16);
        TiffRgbWriter writer(stream);
        ASSERT_OK(writer.Begin());
        EXPECT_EQ(refusal(writer), BadArgument) << name;
        // End repeats the status of the refused step, so a caller who checks only End still learns
        // of it.
        EXPECT_EQ(writer.End(), BadArgument) << name;
    }
}

TEST(TiffImages, AStripWriterKeepsAPresetStripCountAndHangsOnAGpsDirectory)
{
    const Image_RGBBitmap bitmap = Picture::photoLike(4, 7).bitmap();
    OwnedMemoryByteStream stream(4096);
    TiffStream file(stream);
    TiffIfd ifd(file);
    RgbStripWriter writer(ifd);
    ASSERT_OK(file.WriteHeader(TiffByteOrder::None));
    // Without preparation there is no strip table to follow, so the writer reports an absent tag.
    EXPECT_EQ(writer.WriteStrips(&bitmap), TagAbsent);
    EXPECT_EQ(writer.PrepareForSize(0, 7), BadArgument);
    // The table of five strips is entered beforehand and sets the division: 7 rows over 5 strips
    // round up to 2 rows each. A row has 4 * 3 = 12 bytes, so the strips hold 24, 24, 24 and 12
    // bytes, and the fifth stays empty with 0.
    ASSERT_OK(ifd.AddEntry(TiffTag::StripOffsets, TiffType::Long, 5));
    ASSERT_OK(writer.PrepareWithGpsIfd(4, 7, GpsTags, file));
    ASSERT_OK(writer.WriteStrips(&bitmap));
    EXPECT_EQ(tagsOf(bytesOf(stream), "-StripByteCounts -GPSMapDatum"), "24 24 24 12 0|TOKYO");
}

TEST(TiffImages, PlanesAreWrittenAndReadBackWholeOrInBands)
{
    const Image_RGBBitmap bitmap = Picture::photoLike(300, 38).bitmap();
    const auto image = ToYccConverter::ConvertImage(bitmap, 2, 2);
    const Bytes file = write<TiffYccWriter>(TiffByteOrder::BigEndian, [&](TiffYccWriter& writer) {
        IMAGING_TRY(writer.PrepareForYCC(image.get()));
        IMAGING_TRY(writer.WriteThumbnailFromYCC(image.get(), ThumbnailMode::Ycc420));
        return writer.WriteStrips(image.get());
    });
    // Compares a part with the rows of the whole image that start at top. The row number is
    // divided by each plane's vertical factor, so top has to be a multiple of 2 here. A plane is
    // compared as one run of samples, which requires the same row spacing in both images.
    const auto expectRowsFrom = [&](int32_t top, const Image_YCCImage& part) {
        for (const YccPlane plane : kYccPlanes) {
            EXPECT_TRUE(std::equal(part.Row(plane, 0), part.Row(plane, part.GetHeight(plane)),
                                   image->Row(plane, top / image->FactorV(plane))));
        }
    };

    MemoryByteStream stream(file);
    TiffExifReader reader(stream);
    std::unique_ptr<Image_YCCImage> part;
    ASSERT_OK(reader.ParseExif());
    ASSERT_OK(reader.ReadYccImage(part));
    expectRowsFrom(0, *part);
    // The thumbnail was written from the full image in the same 2x2 sampling, so it must give back
    // the same samples as the picture itself.
    ASSERT_OK(reader.ReadThumbnailYcc(part, 2));
    expectRowsFrom(0, *part);
    // The request for 15 rows is rounded down to 14, a multiple of the vertical factor 2. That
    // splits 38 rows into 14, 14 and 10, after which reading starts over at the top.
    for (const auto& [top, rows] : {std::pair{0, 14}, {14, 14}, {28, 10}, {0, 14}}) {
        ASSERT_OK(reader.ReadYccRows(part, 15));
        ASSERT_EQ(part->GetHeight(), rows);
        expectRowsFrom(top, *part);
    }
    // A band holds whole groups of rows of the subsampled planes.
    EXPECT_EQ(reader.ReadYccRows(part, 1), BadArgument);
    // A refused call also clears the band left by the previous one, so old rows cannot be taken
    // for new.
    EXPECT_EQ(part, nullptr);
}

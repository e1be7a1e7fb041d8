/*
 * Checks how image files are recognised, read, measured and written, and how loaded images are
 * kept in slots. Damaged KDW files are made by overwriting big-endian fields of a sound one or by
 * cutting bytes off its end. The loader's result is then compared byte for byte with the part of
 * the file it should have taken. The tests make their own folders and run without the core
 * fixture.
 */
#include "CoreFixture.h"

#include "QLN/ImageType.h"
#include "QLN/ImageUtility.h"
#include "QLN/KdwContainer.h"

#include <sys/stat.h>

#include <array>

using namespace Testing;

namespace {

// The four bytes from offset on must lie within the string, as no length is checked here.
uint32_t field(const std::string& bytes, size_t offset)
{
    return ReadUInt32BE(reinterpret_cast<const uint8_t*>(bytes.data()) + offset);
}

// Works on its own copy, so the caller's bytes stay as they were. The shifts 24, 16, 8 and 0 write
// the highest byte first: 0x01020304 becomes 01 02 03 04.
std::string withField(std::string bytes, size_t offset, uint32_t value)
{
    for (size_t index = 0; index < 4; ++index) {
        bytes[offset + index] = static_cast<char>(value >> (24 - 8 * index));
    }
    return bytes;
}

std::string bytesOf(const QLNImageInfo& info)
{
    return {info.GetBytes().begin(), info.GetBytes().end()};
}

} // namespace

TEST(ImageLoader, SwapsTheSizeForTurnedOrientations)
{
    const std::string folder = makeFolder();
    // Orientations 5 to 8 exchange width and height. With 9, which lies outside the defined range
    // of 1 to 8, LoadImage keeps 96 by 64 and still reports the 9, while GetImageWidthAndHeight
    // exchanges the sides and gives a width of 64.
    for (int orientation = 1; orientation <= 9; ++orientation) {
        const Picture picture{.width = 96, .height = 64, .orientation = orientation};
        for (const std::string& path :
             {writeJpeg(folder + "/a.jpg", picture), writeKdw(folder + "/a.kdw", picture)}) {
            QLNImageInfo info;
            ASSERT_TRUE(LoadImage(path, &info, 0, nullptr));
            const bool turned = orientation >= 5 && orientation <= 8;
            EXPECT_EQ(std::pair(info.m_width, info.m_height), turned ? std::pair(64, 96) : std::pair(96, 64));
            EXPECT_EQ(info.m_rotation, static_cast<uint32_t>(orientation));

            int32_t width = 0;
            int32_t height = 0;
            MainController::GetImageWidthAndHeight(info.GetBytes(), width, height);
            EXPECT_EQ(width, orientation >= 5 ? 64 : 96);
        }
    }
}

TEST(ImageLoader, LoadsByContentAndNeverReadsPastItsBounds)
{
    const std::string kdw = kdwBytes();
    const uint32_t offset = field(kdw, kKdwJpegOffsetField);
    const uint32_t length = field(kdw, kKdwJpegLengthField);
    const std::string jpeg = kdw.substr(offset, length);
    const std::string tiff = tiffBytes();

    // An empty optional means that the load must fail, unlike an empty string, which stands for a
    // successful load without bytes. A limit of 0 sets no limit.
    struct Case {
        const char* name;
        std::string bytes;
        int64_t limit;
        std::optional<std::string> expected;
    };
    // The limit is inclusive: offset + length passes, one less does not. In the overflow case
    // offset and length add up to 8 in 32 bits, so a check of the 32-bit sum would let it through.
    // The stub of 92 bytes, the TIFF and the cut JPEG come back whole, the TIFF even with a limit
    // of 10.
    const Case cases[] = {
        {"misnamed.jpg", kdw, 0, jpeg},
        {"at limit.kdw", kdw, offset + length, jpeg},
        {"over limit.kdw", kdw, offset + length - 1, std::nullopt},
        {"truncated.kdw", kdw.substr(0, offset + length - 1), 0, std::nullopt},
        {"overflow.kdw", withField(kdw, kKdwJpegLengthField, 0 - offset + 8), 0, std::nullopt},
        {"far offset.kdw", withField(kdw, kKdwJpegOffsetField, 0xFFFFFFFF), 0, std::nullopt},
        {"stub.kdw", kdw.substr(0, 92), 0, kdw.substr(0, 92)},
        {"whole.dat", tiff, 10, tiff},
        {"cut.jpg", jpeg.substr(0, 80), 0, jpeg.substr(0, 80)},
        {"empty.jpg", "", 0, ""},
        {"notes.txt", std::string(100, 'x'), 0, std::nullopt},
    };
    const std::string folder = makeFolder();
    for (const Case& item : cases) {
        writeFile(folder + "/" + item.name, item.bytes);
        QLNImageInfo info;
        QLNFileInfo record;
        const bool loaded = LoadImage(folder + "/" + item.name, &info, item.limit, &record);
        EXPECT_TRUE((loaded ? std::optional(bytesOf(info)) : std::nullopt) == item.expected) << item.name;
    }

    // Opening a pipe for reading normally blocks until a writer comes, so a loader that opened it
    // like a plain file would hang here.
    ASSERT_EQ(mkfifo((folder + "/pipe.jpg").c_str(), 0644), 0);
    QLNImageInfo info;
    EXPECT_TRUE(LoadImage(folder + "/pipe.jpg", &info, 0, nullptr));
    EXPECT_EQ(info.GetData(), nullptr);
}

TEST(ImageLoader, TellsTheTypeByTheNameOrByTheFirstBytes)
{
    using enum ImageType;
    // Case does not matter, and the dot may be missing, as in PHOTOJPG. But jpg alone is not
    // enough, though .kdw is.
    const std::pair<const char*, ImageType> names[] = {
        {"x.tiff", TIFF},   {"Y.JPEG", JPEG},   {"z.kdw", KDW},   {".kdw", KDW},          {"a.TiF", TIFF},
        {"PHOTOJPG", JPEG}, {"A.TXT", Unknown}, {"jpg", Unknown}, {"a.jpg.bak", Unknown}, {"", Unknown},
    };
    for (const auto& [name, type] : names) {
        EXPECT_EQ(GetImageTypeFromExtension(name), type) << name;
        // Starts as KDW to show that Unknown is written too when no type matches.
        ImageType listed = KDW;
        EXPECT_EQ(GetImageTypeByExtension(name, listed), type != Unknown) << name;
        EXPECT_EQ(listed, type) << name;
    }

    // The lengths are given because the literals contain zero bytes. They are split after the 10,
    // since the E of Exif would otherwise be read as one more hex digit. JFIF counts after E0, but
    // not after E1 or DB.
    const std::pair<std::string, ImageType> headers[] = {
        {std::string(kKdwMagic), KDW},
        {std::string(kKdwMagic.substr(0, 14)), Unknown},
        {std::string("\xFF\xD8\xFF\xE0\0\x10"
                     "JFIF",
                     10),
         JPEG},
        {std::string("\xFF\xD8\xFF\xE1\0\x10"
                     "Exif",
                     10),
         JPEG},
        {std::string("\xFF\xD8\xFF\xE1\0\x10"
                     "JFIF",
                     10),
         Unknown},
        {std::string("\xFF\xD8\xFF\xDB\0\x10"
                     "JFIF",
                     10),
         Unknown},
        {std::string("II*\0", 4), TIFF},
        {std::string("MM\0*", 4), TIFF},
        {std::string("MM*\0", 4), Unknown},
        {"", Unknown},
    };
    for (const auto& [bytes, type] : headers) {
        // Behind a shorter sample the rest of the header stays zero.
        std::array<uint8_t, kImageHeaderSize> header{};
        std::copy(bytes.begin(), bytes.end(), header.begin());
        EXPECT_EQ(GetImageTypeFromHeader(header), type) << bytes;
    }
}

TEST(ImageLoader, ARecordTakesTheRawSizeOrElseThatOfTheJpeg)
{
    // Two records: tag 1 with two bytes, then tag 273 with the height 4000 and the width 6000.
    const std::string directory("\0\0\0\2"
                                "\0\1\0\2xx"
                                "\1\x11\0\4\x0F\xA0\x17\x70",
                                18);
    // Orientation 6 turns the JPEG to 64 by 96, so its size cannot be mistaken for the raw one,
    // which is not turned.
    const std::string plain = kdwBytes({.orientation = 6});
    // The directory is added at the end, so its offset is the size the file had before.
    const std::string kdw =
        withField(plain, kKdwDirectoryOffsetField, static_cast<uint32_t>(plain.size())) + directory;
    const std::string folder = makeFolder();
    // The cut grows from nothing to the whole directory. One missing byte is enough to make the
    // loader fall back on the size of the JPEG.
    for (size_t cut = 0; cut <= directory.size(); ++cut) {
        const std::string bytes = kdw.substr(0, kdw.size() - cut);
        writeFile(folder + "/a.kdw", bytes);
        QLNFileInfo record("id", folder, "a.kdw");
        ASSERT_TRUE(LoadImageInfo(&record));
        EXPECT_EQ(record.m_width, cut == 0 ? 6000 : 64);
        EXPECT_EQ(record.m_height, cut == 0 ? 4000 : 96);

        const std::vector<uint8_t> data(bytes.begin(), bytes.end());
        // Set to 0, so that the -1 written by a failed reading can be told from a width left
        // alone.
        int64_t width = 0;
        int64_t height = 0;
        EXPECT_EQ(ReadKdwRawSize(data, width, height), cut == 0);
        EXPECT_EQ(width, cut == 0 ? 6000 : -1);
    }
}

TEST(ImageLoader, WritesAnImageFileAsItWasLoaded)
{
    const std::string folder = makeFolder();
    const std::string jpeg = writeJpeg(folder + "/a.jpg", {.width = 32, .height = 16});
    QLNImageInfo info;
    ASSERT_TRUE(LoadImage(jpeg, &info, 0, nullptr));
    // Nothing of the earlier contents may remain once the image is written over them.
    writeFile(folder + "/copy.jpg", "an earlier and longer file of the same name");
    EXPECT_TRUE(WriteImageFile(folder + "/copy.jpg", &info));
    EXPECT_EQ(readFile(folder + "/copy.jpg"), readFile(jpeg));

    EXPECT_FALSE(WriteImageFile("", &info));
    EXPECT_FALSE(WriteImageFile(folder + "/b.jpg", nullptr));
    EXPECT_FALSE(WriteImageFile(folder + "/no such folder/b.jpg", &info));
}

TEST(ImageController, SlotsShareImagesAndIgnoreBadIndexes)
{
    ImageController store;
    const auto image = MakeRef<QLNImageInfo>();
    store.SetImageInfo(0, image);
    // Slot 3 is the last one, so index 4 is ignored.
    store.SetImageInfo(4, image);
    EXPECT_FALSE(store.GetImageInfo(4) || store.GetImageInfo(-1));
    // An empty source refuses the copy and leaves the target as it was, so slot 0 can still be
    // copied to itself and to slot 1.
    EXPECT_FALSE(store.CopyImageInfo(1, 0));
    EXPECT_TRUE(store.CopyImageInfo(0, 0));
    EXPECT_TRUE(store.CopyImageInfo(0, 1));
    // Moves the image from slot 1 to slot 3. Clearing slot 0 afterwards does not affect slot 3,
    // although both held the same object.
    store.SwapImageInfo(1, 3);
    store.SetImageInfo(0, nullptr);
    EXPECT_FALSE(store.GetImageInfo(0) || store.GetImageInfo(1));
    EXPECT_EQ(store.GetImageInfo(3), image);
}

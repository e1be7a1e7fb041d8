/*
 * Feeds files made in memory through the decoder and looks at the size and at the colours in the
 * upper corners of the result. Those two letters are enough to tell the eight orientations apart.
 * A TIFF file built by hand covers previews in a field of their own, and damaged input has to end
 * in a null image.
 */
#include "Views/ThumbnailPain/Loading/ThumbnailDecoder.h"

#include "support/Sandbox.h"
#include "support/TestPictures.h"

#include <QColor>

#include <gtest/gtest.h>

using namespace Testing;

namespace {

// The bytes go through a real file, as the decoder takes a path. The ending of the name decides
// whether they are treated as KDW, so it has to fit them.
QImage decode(const std::string& name, const std::string& bytes)
{
    const std::string path = home() + "/" + name;
    writeFile(path, bytes);
    return decodeThumbnail({name, path, name.ends_with("KDW"), true, 0x600000});
}

// Which of the picture's four colours lies in the top left, then the top right quarter.
std::string topQuarters(const QImage& image)
{
    std::string letters;
    // Samples the middle of each quarter, away from the edges where compression mixes the colours.
    for (const int x : {image.width() / 4, image.width() * 3 / 4}) {
        const QColor color = image.pixelColor(x, image.height() / 4);
        // The first match wins, and 'g', the darker green, is what remains when no channel is
        // bright enough.
        letters += color.red() > 160 ? 'R' : color.blue() > 160 ? 'B' : color.green() > 145 ? 'G' : 'g';
    }
    return letters;
}

// A TIFF file with no picture of its own: only an orientation, and a preview in a field of the given type.
std::string tiffWithPreview(int orientation, const std::string& preview, int previewType = 7)
{
    // The length is given because the header has zero bytes in it, at which a plain C string would
    // end.
    std::string bytes("II*\0\x08\0\0\0", 8);
    const auto append = [&](std::size_t value, int size) {
        // Lowest byte first, as the header promises: 274 in two bytes becomes 0x12, 0x01.
        for (int index = 0; index < size; ++index)
            bytes += static_cast<char>(value >> (8 * index));
    };
    const auto appendEntry = [&](int tag, int type, std::size_t count, int value) {
        append(tag, 2);
        append(type, 2);
        append(count, 4);
        append(value, 4);
    };
    // Header, entry count, two entries of 12 bytes and the offset of the next directory: 38 bytes,
    // so the preview begins at 38.
    constexpr int kEndOfDirectory = 8 + 2 + 2 * 12 + 4;
    append(2, 2);
    appendEntry(274, 3, 1, orientation);
    appendEntry(50426, previewType, preview.size(), kEndOfDirectory);
    append(0, 4);
    return bytes + preview;
}

TEST(ThumbnailDecoder, FitsTheLongEdge)
{
    // 1600 / 512 = 3.125, and 1200 / 3.125 = 384. The small TIFF below is enlarged to the same
    // size.
    EXPECT_EQ(decode("a.JPG", jpegBytes({.width = 1600, .height = 1200})).size(), QSize(512, 384));
    EXPECT_EQ(decode("b.KDW", kdwBytes({.width = 600, .height = 800})).size(), QSize(384, 512));
    EXPECT_EQ(decode("c.TIF", tiffBytes({.width = 160, .height = 120}, 16)).size(), QSize(512, 384));
}

TEST(ThumbnailDecoder, EveryKindOfFileIsUprightInEveryOrientation)
{
    // Upright, the picture has R and G above B and g. Orientation 3 turns it by half, which brings
    // g and B to the top; 5 to 8 also swap width and height.
    const std::string expected[] = {"RG", "GR", "gB", "Bg", "RB", "BR", "gG", "Gg"};
    for (int orientation = 1; orientation <= 8; ++orientation) {
        const Picture picture{.orientation = orientation};
        // The bare preview takes its orientation from the TIFF around it. The oriented one has it
        // in both places, and it must be applied once: orientation 3 applied twice would give "RG"
        // again.
        const std::pair<std::string, std::string> files[] = {
            {"a.JPG", jpegBytes(picture)},
            {"a.KDW", kdwBytes(picture)},
            {"a.TIF", tiffBytes(picture)},
            {"bare preview.TIF", tiffWithPreview(orientation, jpegBytes({.hasExif = false}))},
            {"oriented preview.TIF", tiffWithPreview(orientation, jpegBytes(picture))},
        };
        for (const auto& [name, bytes] : files) {
            SCOPED_TRACE(name + " " + std::to_string(orientation));
            const QImage image = decode(name, bytes);
            ASSERT_FALSE(image.isNull());
            EXPECT_EQ(image.height() > image.width(), orientation >= 5);
            EXPECT_EQ(topQuarters(image), expected[orientation - 1]);
        }
    }
}

TEST(ThumbnailDecoder, ADamagedFileGivesNothing)
{
    const std::string jpeg = jpegBytes({.width = 400, .height = 300, .detailed = true});
    constexpr int kDoubleType = 12;
    EXPECT_TRUE(decode("cut.JPG", jpeg.substr(0, jpeg.size() / 2)).isNull());
    EXPECT_TRUE(decode("cut.KDW", kdwBytes().substr(0, 200)).isNull());
    EXPECT_TRUE(decode("text.JPG", std::string(500, 'x')).isNull());
    // The preview itself is whole, so the field type alone must lead to the refusal. Its count
    // would mean doubles of 8 bytes here, far more than the file holds.
    EXPECT_TRUE(decode("odd type.TIF", tiffWithPreview(1, jpeg, kDoubleType)).isNull());
    EXPECT_TRUE(decodeThumbnail({"gone", home() + "/gone.JPG"}).isNull());
}

} // namespace

/*
 * Checks how the picture information panel turns a raw record and a file block into rows of text.
 * Most tests build a record, pass it to the model through valuesOf and compare the values by item
 * ID. A code without a text must give an empty value, never a raw key or a misleading number. The
 * last test fills the fields to the brim to show that reading stops at their ends.
 */
#include "Platform/Strings.h"
#include "QLN/ExifCodeTables.h"
#include "QLN/QLNImageExifInfo.h"

#include <gmock/gmock.h>

#include <cstring>
#include <map>
#include <numeric>

namespace {

using Record = ImageFileInfoRecord;
using Platform::localizedString;

// Either pointer may be null. Rows without a value are left out, so an expected map also states
// which items stay empty.
std::map<int, std::string> valuesOf(const InspectInfo* file, const Record* record)
{
    QLNImageExifInfo model;
    model.SetImageInfo(file, record, std::nullopt);
    std::map<int, std::string> values;
    for (const ExifViewerItem& item : model.GetViewerData()) {
        if (!item.value.empty())
            values[item.id] = item.value;
    }
    return values;
}

// By byte offset, so that the layout that QDEV fills is tested too.
Record recordWith(std::size_t offset, const std::vector<int64_t>& numbers)
{
    // Starts from zeros, so numbers that a case does not set read as 0. The copy is unchecked:
    // offset and numbers have to fit within the record.
    Record record{};
    std::memcpy(reinterpret_cast<char*>(&record) + offset, numbers.data(), numbers.size() * sizeof(int64_t));
    return record;
}

TEST(ExifInfo, StartsWithEveryTitleInOrderAndNoValue)
{
    const QLNImageExifInfo model;
    std::vector<int> expected;
    // IDs run from 0 to 54 with four gaps, which makes 51 rows.
    for (int id = 0; id <= 54; ++id) {
        if (id != 39 && id != 40 && id != 41 && id != 47)
            expected.push_back(id);
    }

    std::vector<int> ids;
    for (const ExifViewerItem& item : model.GetViewerData()) {
        ids.push_back(item.id);
        EXPECT_THAT(item.title, testing::Not(testing::HasSubstr("_"))) << "a key without a text";
        EXPECT_EQ(item.value, "");
    }
    EXPECT_EQ(ids, expected);
}

TEST(ExifInfo, AnUntouchedRecordShowsWhatZeroMeans)
{
    // Zero is a real value for these items, and for item 28 it even reads "+2". Items that are not
    // listed have no text for zero and stay empty.
    const std::map<int, std::string> expected = {
        {9, "Uncompressed"}, {17, "ISO0"}, {21, "WC: 0, MG: 0"},
        {23, "R: 0, B: 0"},  {24, "0"},    {25, "0"},
        {26, "0"},           {27, "0"},    {28, "+2"},
        {29, "0"},           {38, "0, 0"}, {44, "Off"},
    };
    const Record untouched{};
    EXPECT_EQ(valuesOf(nullptr, &untouched), expected);
}

TEST(ExifInfo, ARecordThatWasNotReadShowsOnlyWhatTheFileBlockKnows)
{
    InspectInfo file{};
    // 1.5 times 1048576 bytes, shown as 1.50MB.
    file.fileSize = 1572864;
    std::strcpy(file.fileName, "A.KDW");
    std::strcpy(file.dateTimeColon, "2024:05:17 10:30:00");
    const std::map<int, std::string> expected = {{0, "2024:05:17 10:30:00"}, {52, "A.KDW"}, {53, "1.50MB"}};
    EXPECT_EQ(valuesOf(&file, nullptr), expected);
}

TEST(ExifInfo, FormatsNumbersAndCodes)
{
    // Shifts count 10 per step and drop the rest towards zero: -35 gives -3 and 9 gives 0. In a
    // pair, one number without a meaning empties the whole item. A temperature counts only after
    // 32775, and there 5505 and 12000 have no text. INT64_MIN has no positive counterpart, so
    // negating it for display would overflow. At 1668 the first number says how many scenes
    // follow; unknown ones such as 999 are skipped and a negative count shows nothing.
    const struct {
        std::size_t offset;
        std::vector<int64_t> numbers;
        int id;
        std::string value;
    } cases[] = {
        {1320, {17}, 8, "TIFF (RGB)"},
        {1320, {4}, 8, ""},
        {1360, {2}, 13, "Aperture Priority"},
        {1416, {200}, 17, "ISO200"},
        {1416, {65535}, 17, ""},
        {1452, {19}, 20, localizedString("RawSetting_STOCKMODE_VERNISH")},
        {1460, {20, -35}, 21, "WC: +2, MG: -3"},
        {1460, {9, -15}, 21, "WC: 0, MG: -1"},
        {1460, {20, 65535}, 21, ""},
        {1476, {4, 5500}, 22, localizedString("RawSetting_WhiteBalance_DAYLIGHT")},
        {1476, {32775, 5500}, 22, "5500K"},
        {1476, {32775, 5505}, 22, ""},
        {1476, {32775, 12000}, 22, ""},
        {1492, {2, -3}, 23, "R: +2, B: -3"},
        {1492, {65535, 1}, 23, ""},
        {1508, {35}, 24, "+3.5"},
        {1516, {-5}, 25, "-0.5"},
        {1516, {-25}, 25, ""},
        {1524, {-40}, 26, "-4"},
        {1532, {15}, 27, ""},
        {1540, {0x7000}, 28, "-3"},
        {1548, {50}, 29, "+5"},
        {1548, {INT64_MIN}, 29, ""},
        {1604, {32770}, 36, "Continuous AF"},
        {1620, {3, 5}, 38, "3, 5"},
        {1620, {3, 65535}, 38, ""},
        {1668, {2, 16, 32}, 46, "Portrait / Landscape"},
        {1668, {2, 999, 16}, 46, "Portrait"},
        {1668, {3, 16, 999, 32}, 46, "Portrait / Landscape"},
        {1668, {-1, 16}, 46, ""},
    };
    for (const auto& [offset, numbers, id, value] : cases) {
        const Record record = recordWith(offset, numbers);
        EXPECT_EQ(valuesOf(nullptr, &record)[id], value) << "at " << offset << ": " << numbers.front();
    }

    // Size 0 counts as unknown and stays empty, while a single byte is rounded to 0.00MB.
    for (const auto& [size, value] :
         std::map<uint64_t, std::string>{{0, ""}, {1, "0.00MB"}, {1572864, "1.50MB"}}) {
        InspectInfo file{};
        file.fileSize = size;
        EXPECT_EQ(valuesOf(&file, nullptr)[53], value);
    }
}

TEST(ExifInfo, EveryCodeHasAText)
{
    // Tries 0 to 1000 and adds the white balance codes from their table, as some, like 32775, lie
    // far above that.
    std::vector<int64_t> codes(1001);
    std::iota(codes.begin(), codes.end(), 0);
    for (const ExifCodeTables::Row& row : ExifCodeTables::kWhiteBalance)
        codes.push_back(row.code);

    for (const int64_t code : codes) {
        Record record{};
        // Writes the same code into each 64-bit number of both ranges, so one pass tests many
        // items at once.
        for (const auto& [begin, end] : {std::pair(1320, 1376), std::pair(1444, 1804)}) {
            for (int offset = begin; offset < end; offset += sizeof code)
                std::memcpy(reinterpret_cast<char*>(&record) + offset, &code, sizeof code);
        }
        for (const auto& [id, value] : valuesOf(nullptr, &record))
            ASSERT_THAT(value, testing::Not(testing::HasSubstr("_"))) << "item " << id;
    }
}

TEST(ExifInfo, ReadsNothingBeyondAField)
{
    Record record{};
    std::memset(&record, 'x', sizeof record);
    // The count claims more scenes than there are slots. Only the last slot holds a known one, so
    // "Snow" alone proves that reading gets that far and no further.
    record.sceneCount = 99;
    for (int slot = 0; slot < QDEV_SCENE_COUNT; ++slot)
        record.scenes[slot] = slot == QDEV_SCENE_COUNT - 1 ? QDEV_SCENE_SNOW : 999;
    // Read as a seventeenth scene, this would be "Auto".
    std::memset(record.copyright1, 0, sizeof(int64_t));
    InspectInfo file{};
    std::memset(&file, 'y', sizeof file);

    auto values = valuesOf(&file, &record);
    EXPECT_EQ(values[46], "Snow");
    // These texts fill their fields without a terminating zero, so each length is the size of the
    // field: 20, 512, 20 and 256.
    EXPECT_EQ(values[1], std::string(20, 'x'));
    EXPECT_EQ(values[51], std::string(512, 'x'));
    EXPECT_EQ(values[0], std::string(20, 'y'));
    EXPECT_EQ(values[52], std::string(256, 'y'));
}

} // namespace

/*
 * Tests the record list of the core with handmade records that need no files, and the keys and IDs
 * that a record is sorted and found by. Facts go into a record's inspection data, Setup derives
 * the keys from them, and the controller then places, pairs and lists the record. A search also
 * sets the order for later insertions and updates the link state inside the records, so the
 * sequence of calls within a test matters. The tests keep references to their records to see what
 * a removal or replacement does to them.
 */
#include "CoreFixture.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <random>
#include <set>

using namespace Testing;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

// The defaults describe a supported file without a partner. Tests name only the fields they care
// about, and must do so in the order declared here.
struct Facts {
    // 0 means no pair: two records that both have 0 are not linked.
    int64_t pairKey = 0;
    int64_t rating = 0;
    int64_t favorites = -1;
    uint64_t size = 1;
    int second = 0;
    bool supported = true;
    std::string fileID; // the name, when empty
};

Ref<QLNFileInfo> makeRecord(const std::string& name, const Facts& facts = {})
{
    auto record = MakeRef<QLNFileInfo>(facts.fileID.empty() ? name : facts.fileID, "/shoot", name);
    InspectInfo& info = record->m_objectInfo;
    info.pairKey = facts.pairKey;
    info.rating = facts.rating;
    info.favorites = facts.favorites;
    info.fileSize = facts.size;
    // The mask changes nothing between 0 and 59. It bounds the number to two digits, so that the
    // text fits its field.
    std::snprintf(info.dateTimeColon, sizeof info.dateTimeColon, "2024:05:17 10:30:%02d",
                  facts.second % 60 & 63);
    std::snprintf(info.dateTimeSlash, sizeof info.dateTimeSlash, "2024/05/17 10:30:%02d",
                  facts.second % 60 & 63);
    record->m_supported = facts.supported;
    // Has to come after the fields are filled, because it derives the sort keys from them.
    record->Setup();
    return record;
}

class FileControllerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The current order is static and outlives a test, so each test begins by setting it back.
        QLNFileInfoArray::SetCurrentOrder(SortOrder::NameAscending, FileFilter::kDefault);
    }

    Ref<QLNFileInfo> add(const std::string& name, const Facts& facts = {})
    {
        const auto record = makeRecord(name, facts);
        files.AddFileInfo(record);
        return record;
    }

    std::vector<std::string> list(uint32_t filter = FileFilter::kDefault,
                                  SortOrder order = SortOrder::NameAscending)
    {
        return namesOf(*files.SearchFileInfo(order, filter));
    }

    FileController files;
};

} // namespace

TEST(QLNFileInfo, DerivesTypeAndSortKeysFromTheName)
{
    using enum ImageType;
    // The prefix ends at the last opening bracket and the number is read behind it: "a(1)(2).TiF"
    // gives "a(1)" and 2. Empty brackets give 0, no number gives -1, and too many digits stop at
    // INT64_MAX. "(12)x.jpg" keeps its whole stem as the prefix.
    const std::tuple<const char*, ImageType, const char*, int64_t> cases[] = {
        {"IMG_0001.JPG", JPEG, "IMG_0001", -1},
        {"IMG (12).jpeg", JPEG, "IMG ", 12},
        {"a(1)(2).TiF", TIFF, "a(1)", 2},
        {"x(ab).kdw", KDW, "x", -1},
        {"name().tiff", TIFF, "name", 0},
        {"(12)x.jpg", JPEG, "(12)x", 12},
        {"a)b(c.jpg", JPEG, "a)b", -1},
        {"n(99999999999999999999).jpg", JPEG, "n", INT64_MAX},
        {".jpg", JPEG, "", -1},
        {"a.jpg.bak", Unknown, "a.jpg", -1},
        {"PHOTOJPG", Unknown, "PHOTOJPG", -1},
    };
    for (const auto& [name, type, prefix, number] : cases) {
        const QLNFileInfo record("", "/", name);
        EXPECT_EQ(std::tie(record.m_fileType, record.m_sortPrefix, record.m_sortNumber),
                  std::tuple(type, std::string(prefix), number))
            << name;
    }
    EXPECT_EQ(QLNFileInfo::MakeDateTimeNumber("2019:05:03 14:07:09"), 20190503140709);
    // With one digit missing the text is rejected, not read as a shorter number.
    EXPECT_EQ(QLNFileInfo::MakeDateTimeNumber("2019:05:03 14:07:0"), -1);
}

TEST(QLNFileInfo, ReadsUnterminatedTextsWithinTheirFields)
{
    QLNFileInfo record;
    // Fills every field to its last byte, so no text has a terminator. Reading beyond the model
    // field would give a longer string than the field's size.
    std::memset(&record.m_objectInfo, '7', sizeof record.m_objectInfo);
    record.Setup();
    EXPECT_EQ(record.GetCameraModel().size(), sizeof record.m_objectInfo.model);
    EXPECT_EQ(record.m_dateTimeNumber, -1);
}

// The date sort reads a shooting time as local standard time, as mktime does, in any zone and at any time of
// its year: in daylight saving, in the hour that a change skips or repeats, or at a leap second.
TEST(QLNFileInfo, ReadsTheShootingTimeAsLocalStandardTime)
{
    const char* const zoneBefore = std::getenv("TZ");
    // Copied, because the setenv calls below can invalidate the pointer that getenv returned.
    const std::optional<std::string> restored =
        zoneBefore ? std::optional<std::string>(zoneBefore) : std::nullopt;
    for (const char* zone :
         {"UTC0", "CET-1CEST,M3.5.0,M10.5.0/3", "EST5EDT,M3.2.0,M11.1.0", "<+0530>-5:30"}) {
        setenv("TZ", zone, 1);
        tzset();
        // 02:30 on 31 March is skipped and on 27 October repeated in the CET zone; 10 March and 3
        // November do the same for EST5EDT. In UTC the 1969 time is -1, which mktime also returns
        // for a failure, so -1 is a valid time here.
        for (const char* text :
             {"2024/01/15 08:00:00", "2024/07/15 23:59:59", "2024/03/31 02:30:00", "2024/10/27 02:30:00",
              "2024/03/10 02:30:00", "2024/11/03 01:30:00", "2024/12/31 23:59:60", "1969/12/31 23:59:59"}) {
            QLNFileInfo record("", "/", "a.jpg");
            std::snprintf(record.m_objectInfo.dateTimeSlash, sizeof record.m_objectInfo.dateTimeSlash, "%s",
                          text);
            record.Setup();
            // Zeroed, so tm_isdst stays 0 and mktime reads standard time. In the CET zone 23:59:59
            // on 15 July thus becomes 22:59:59 UTC, not 21:59:59.
            std::tm calendar{};
            strptime(text, "%Y/%m/%d %T", &calendar);
            EXPECT_EQ(record.m_shootingTime, std::mktime(&calendar)) << zone << ' ' << text;
        }
    }
    // TZ belongs to the whole process, so later tests would otherwise run in the last zone of the
    // list.
    if (restored) {
        setenv("TZ", restored->c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

TEST(CreateFileID, NamesStemExtensionSizeAndLocalTime)
{
    const std::string folder = makeFolder();
    // Months count from 0 and years from 1900, so this is 1 May 2024, 10:15:30. With tm_isdst at
    // -1 mktime works out daylight saving itself, and the expected ID holds in any zone.
    std::tm local{
        .tm_sec = 30, .tm_min = 15, .tm_hour = 10, .tm_mday = 1, .tm_mon = 4, .tm_year = 124, .tm_isdst = -1};
    const timespec time{std::mktime(&local), 0};
    const timespec times[] = {time, time};
    // Only the last dot separates the extension: "a.b.c" gives "a.b_c". A name without a dot keeps
    // an empty extension, so "plain_" is followed by a second underscore.
    for (const auto& [name, start] :
         {std::pair{"IMG_1.KDW", "IMG_1_KDW"}, {"a.b.c", "a.b_c"}, {"plain", "plain_"}}) {
        writeFile(folder + "/" + name, "12345");
        // Must follow the write, which sets the time to now.
        utimensat(AT_FDCWD, (folder + "/" + name).c_str(), times, 0);
        EXPECT_EQ(CreateFileID(folder, name), start + std::string("_5_20240501101530"));
    }
    EXPECT_EQ(CreateFileID(folder, "missing.jpg"), "");
}

TEST_F(FileControllerTest, SortsByEachOrder)
{
    add("b (10).jpg", {.size = 4, .second = 1});
    add("b_1.kdw", {.size = 2, .second = 4});
    add("b.tif", {.size = 1, .second = 3});
    add("b (2).jpg", {.size = 3, .second = 2});

    using enum SortOrder;
    // Bracketed numbers compare as numbers, so 2 comes before 10. The two JPEG files tie in the
    // order by type and then follow their names.
    const std::tuple<SortOrder, SortOrder, std::vector<std::string>> cases[] = {
        {NameAscending, NameDescending, {"b.tif", "b (2).jpg", "b (10).jpg", "b_1.kdw"}},
        {DateAscending, DateDescending, {"b (10).jpg", "b (2).jpg", "b.tif", "b_1.kdw"}},
        {SizeAscending, SizeDescending, {"b.tif", "b_1.kdw", "b (2).jpg", "b (10).jpg"}},
        {TypeAscending, TypeDescending, {"b_1.kdw", "b (2).jpg", "b (10).jpg", "b.tif"}},
    };
    for (const uint32_t filter : {FileFilter::kDefault, FileFilter::kAll}) {
        for (const auto& [ascending, descending, names] : cases) {
            EXPECT_THAT(list(filter, ascending), ElementsAreArray(names));
            EXPECT_THAT(list(filter, descending), ElementsAreArray(names.rbegin(), names.rend()));
        }
    }
}

TEST_F(FileControllerTest, EqualRecordsKeepTheirOrderOfArrivalAndAReplacementItsPlace)
{
    list(FileFilter::kAll, SortOrder::DateAscending);
    add("z.jpg", {.second = 2});
    add("y.jpg", {.second = 2});
    list(FileFilter::kAll, SortOrder::DateAscending);
    add("x.jpg", {.second = 2});
    add("w.jpg", {.second = 1});
    // By its new time z.jpg would belong at the end, but a replacement stays in the place of the
    // old record, even when the same order is asked for again.
    add("z.jpg", {.second = 9});
    EXPECT_THAT(list(FileFilter::kAll, SortOrder::DateAscending),
                ElementsAre("w.jpg", "z.jpg", "y.jpg", "x.jpg"));

    files.RemoveFileInfo("z.jpg");
    EXPECT_THAT(list(FileFilter::kAll, SortOrder::DateAscending), ElementsAre("w.jpg", "y.jpg", "x.jpg"));
}

TEST_F(FileControllerTest, FiltersByKindSupportAndRating)
{
    // a.jpg and c.kdw form a pair through key 1. b.jpg and e.jpg differ only in name and
    // favorites, which is enough for 0x400003 to list b.jpg and leave out e.jpg.
    const auto partner = add("a.jpg", {.pairKey = 1, .rating = 3});
    add("b.jpg", {.rating = -1, .favorites = 0});
    add("c.kdw", {.pairKey = 1, .rating = 2});
    add("d.kdw", {.pairKey = 2, .rating = 5, .supported = false});
    add("e.jpg", {.rating = -1});

    const std::pair<uint32_t, std::vector<std::string>> cases[] = {
        {0x000003, {"a.jpg", "b.jpg", "c.kdw", "d.kdw", "e.jpg"}},
        {0x408003, {"b.jpg", "c.kdw", "a.jpg", "d.kdw"}},
        {0x400003, {"a.jpg", "b.jpg", "c.kdw", "d.kdw"}},
        {0x408002, {"c.kdw", "d.kdw"}},
        {0x408001, {"b.jpg", "c.kdw", "a.jpg"}},
        {0x120003, {"b.jpg", "c.kdw", "e.jpg"}},
        {0x430003, {"a.jpg", "d.kdw"}},
        // Linked, a pair whose KDW file fails the rating follows the pairs that pass, whatever the names.
        {0x438003, {"d.kdw", "a.jpg"}},
        {0x300003, {}},
        {0x238003, {"a.jpg"}},
    };
    // The entry put in beforehand must be gone after the first search, as the IDs replace what the
    // list held.
    std::vector<std::string> fileIDs = {"left over"};
    for (const auto& [filter, names] : cases) {
        EXPECT_EQ(list(filter), names) << std::hex << filter;
        files.SearchFileIDs(SortOrder::NameAscending, filter, fileIDs);
        EXPECT_EQ(fileIDs, names) << std::hex << filter;
    }
    // The last row listed a.jpg without its KDW file. The default search that follows links the
    // two again, and the same record shows it.
    EXPECT_TRUE(partner->m_standAlone);
    list();
    EXPECT_FALSE(partner->m_standAlone);
}

TEST_F(FileControllerTest, PairsByKeyAndTimeAndUnpairsWhenTheKdwGoes)
{
    const auto kdw = add("m.kdw", {.pairKey = 7});
    const auto tiff = add("b.tif", {.pairKey = 7});
    const auto jpeg = add("a.jpg", {.pairKey = 7});
    add("c.jpg", {.pairKey = 7, .second = 1});
    add("n.kdw");
    add("d.jpg");
    // c.jpg shares the key but was taken a second later, so it stays on its own. The linked files
    // follow m.kdw, sorted by name among themselves.
    EXPECT_THAT(list(), ElementsAre("c.jpg", "d.jpg", "m.kdw", "a.jpg", "b.tif", "n.kdw"));
    EXPECT_EQ(jpeg->m_pairPartner, kdw.get());

    const auto again = add("m.kdw", {.pairKey = 7});
    // kdw is still held, so the new record cannot have the same address and the comparison really
    // tells them apart.
    EXPECT_EQ(jpeg->m_pairPartner, again.get());

    files.RemoveFileInfo("b.tif");
    files.RemoveFileInfo("m.kdw");
    // Having lost its KDW file, a.jpg is listed after n.kdw and not at the place its name would
    // give it.
    EXPECT_THAT(list(), ElementsAre("c.jpg", "d.jpg", "n.kdw", "a.jpg"));
    EXPECT_TRUE(jpeg->m_standAlone);
    EXPECT_EQ(jpeg->m_pairPartner, nullptr);
    EXPECT_EQ(tiff->m_pairPartner, nullptr);
}

TEST_F(FileControllerTest, AJpegThatFindsItsKdwLateIsListedOnce)
{
    add("a.jpg", {.pairKey = 7});
    add("b.kdw");
    add("b.kdw", {.pairKey = 7});
    // The JPEG came before its KDW file had the key. Adding it again must move it behind b.kdw
    // without leaving the first entry in place.
    const auto jpeg = add("a.jpg", {.pairKey = 7});
    EXPECT_THAT(list(), ElementsAre("b.kdw", "a.jpg"));

    files.Clear();
    EXPECT_EQ(jpeg->m_pairPartner, nullptr);
    EXPECT_THAT(list(), IsEmpty());
}

TEST_F(FileControllerTest, NoIndexKeepsARecordThatIsGone)
{
    add("a.jpg", {.fileID = "same"});
    add("b.jpg", {.fileID = "same"});
    // The second record took over the ID, so the path of the first must no longer lead anywhere.
    EXPECT_FALSE(files.GetFileInfoByPath("/shoot/a.jpg"));

    const auto newer = add("b.jpg", {.fileID = "newer"});
    // Both records have the path of b.jpg. Removing the older one must not remove the path entry
    // that now belongs to the newer.
    files.RemoveFileInfo("same");
    EXPECT_EQ(files.GetFileInfoByPath("/shoot/b.jpg"), newer);

    const uint64_t generation = files.GetGeneration();
    files.Clear();
    // The generation was taken before Clear, so a late replacement is refused and cannot bring a
    // record back into the emptied list.
    EXPECT_FALSE(files.ReplaceFileInfo("newer", newer, generation));
    EXPECT_FALSE(files.GetFileInfo("newer"));
}

TEST_F(FileControllerTest, BothListingsHoldEachRecordOnceWhateverHappens)
{
    std::mt19937 random(1);
    std::set<std::string> present;
    for (int step = 0; step < 3000; ++step) {
        // Only 24 names are possible, so the 3000 steps often replace or remove a record that is
        // present.
        const std::string name = std::to_string(random() % 12) + (random() % 2 ? ".kdw" : ".jpg");
        if (random() % 4 == 0) {
            files.RemoveFileInfo(name);
            present.erase(name);
        } else {
            add(name, {.pairKey = static_cast<int64_t>(random() % 4), .size = random() % 5 + 1});
            present.insert(name);
        }
        if (random() % 7 == 0) {
            const auto order = static_cast<SortOrder>(random() % 8);
            const auto names = list(random() % 2 ? FileFilter::kDefault : FileFilter::kAll, order);
            // Compared as multisets, because a set would hide a record that is listed twice.
            ASSERT_EQ(std::multiset(names.begin(), names.end()),
                      std::multiset(present.begin(), present.end()))
                << step;
        }
    }
}

TEST_F(FileControllerTest, APlainListLinksAndUpdatesRecordsInPlace)
{
    QLNFileInfoArray records;
    records.InsertByOrder(makeRecord("b.kdw", {.pairKey = 7}));
    // Without a partner nothing is inserted, so y.jpg is missing from the names below.
    EXPECT_FALSE(records.LinkBehindPartner(makeRecord("y.jpg", {.pairKey = 8})));
    EXPECT_TRUE(records.LinkBehindPartner(makeRecord("z.jpg", {.pairKey = 7})));
    records.insertByOrderAndLink(makeRecord("c.jpg"));
    EXPECT_THAT(namesOf(records), ElementsAre("b.kdw", "z.jpg", "c.jpg"));
    EXPECT_FALSE(records.HasFileType(ImageType::TIFF));
    EXPECT_TRUE(records.HasFileType(ImageType::JPEG));
    EXPECT_EQ(records.GetAt(3), nullptr);

    QLNFileInfoArray unsupported;
    EXPECT_FALSE(unsupported.HasSupportedFile());
    unsupported.AppendFileInfo(makeRecord("d.jpg", {.supported = false}));
    EXPECT_FALSE(unsupported.HasSupportedFile());
    EXPECT_TRUE(records.HasSupportedFile());

    records.UpdateFileInfo(makeRecord("z.jpg", {.rating = 4, .size = 9}));
    const QLNFileInfo copy = *records.FindByPath("/shoot/z.jpg");
    EXPECT_EQ(copy.m_rating, 4);
    // The update takes over the new rating but keeps the link to b.kdw.
    EXPECT_FALSE(copy.m_standAlone);
}

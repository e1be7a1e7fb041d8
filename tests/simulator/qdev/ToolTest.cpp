/*
 * Runs the command line tool as a process of its own and checks its effect on the camera that the
 * test has open through the QDEV library, or on the files it writes. A typical test alternates
 * tool() with QDEV calls, since both work on the same simulated camera, and judges the tool by
 * exit status, by its output and by what the library then reports. The later tests have it draw
 * sample pictures and check which files it may replace. One test needs no tool and compares the
 * list of calls that can be made to fail with the library's exports.
 */
#include "LibraryTest.h"
#include "simulator/camera/CallControl.h"
#include "simulator/picture/JpegSegments.h"
#include "simulator/picture/KdwContainer.h"

#include <functional>
#include <regex>
#include <sstream>

using ToolTest = LibraryTest;

namespace {

// The arguments reach a shell as they stand, so a test can add redirections, and a path with a
// space would need its own quotes.
Testing::CommandResult tool(const std::string& arguments)
{
    return Testing::runCommand("'" QUILLON_CAMERA_PROGRAM "' " + arguments);
}

} // namespace

TEST(CallListTest, NamesEveryFunctionThatTheLibraryExportsAndNoOther)
{
    // sed keeps the names with the prefix and strips it, so QDEV_OpenUSB is compared as OpenUSB
    // and other exported symbols drop out.
    const Testing::CommandResult symbols = Testing::runCommand(
        "nm -D --defined-only --format=just-symbols '" QDEV_LIBRARY "' | sed -n 's/^QDEV_//p'");
    ASSERT_EQ(symbols.status, 0) << symbols.output;
    std::set<std::string> exported;
    std::istringstream lines(symbols.output);
    for (std::string name; std::getline(lines, name);)
        exported.insert(name);
    const std::set<std::string> listed(Simulator::CallControl::calls().begin(),
                                       Simulator::CallControl::calls().end());
    EXPECT_EQ(listed, exported);
    // Names must match in case too: the call is listed as ConvertImage.
    EXPECT_THROW(Simulator::CallControl::fail("convertimage", 1), std::invalid_argument);
}

TEST_F(ToolTest, WorksTheCameraOfARunningProgram)
{
    // Plugging in another camera ends the session that SetUp() opened, so the next inquiry finds
    // no camera until QDEV_OpenUSB() is called again.
    ASSERT_EQ(tool("plug --model Other --deferred").status, 0);
    QDEV_INQUIRY inquiry{};
    EXPECT_EQ(QDEV_Inquire(&inquiry), QDEV_ERROR_NO_CAMERA);
    QDEV_OpenUSB();
    tool("battery 7");
    // The tool takes the name with its prefix, as here, or without it, as further down; status
    // shows it without.
    tool("fail QDEV_Inquire 0x1015");
    EXPECT_EQ(QDEV_Inquire(&inquiry), QDEV_ERROR_CAMERA_MODE);
    EXPECT_THAT(tool("status").output, testing::ContainsRegex("Batteries: 7 0 0 0.*Inquire with 0x1015"));
    Testing::writeFile(Testing::cameraFolder() + "/calls/Bogus.fail", "8196"); // left by an older tool
    EXPECT_THAT(tool("status").output, testing::Not(testing::HasSubstr("Bogus")));
    // Code 0 takes the failure back, and the call works again.
    tool("fail Inquire 0");
    EXPECT_EQ(QDEV_Inquire(&inquiry), QDEV_OK);
    EXPECT_STREQ(inquiry.model, "Other");
    EXPECT_EQ(int64_t{inquiry.values[QDEV_INQUIRY_DEVELOPMENT]}, 2);

    tool("unplug");
    EXPECT_EQ(QDEV_OpenUSB(), QDEV_ERROR_NO_CAMERA);
    EXPECT_EQ(tool("delay 5").status, 1);
}

TEST_F(ToolTest, AReplugKeepsWhatTheCameraHadAndAnOptionPlugsInAnotherCamera)
{
    ASSERT_EQ(tool("plug --two-batteries").status, 0);
    tool("battery 7 9");
    tool("delay 300");
    tool("fail ConvertImage 0x2004");
    // The library reports a step and not the number set: the 7 given to the tool comes back as
    // QDEV_BATTERY_10.
    const auto firstBattery = [] {
        int64_t levels[8] = {};
        EXPECT_EQ(QDEV_CheckBatteryInfo(&levels[0], &levels[1], &levels[2], &levels[3], &levels[4],
                                        &levels[5], &levels[6], &levels[7]),
                  QDEV_OK);
        return levels[0];
    };

    tool("unplug");
    EXPECT_THAT(tool("status").output, testing::HasSubstr("No camera is plugged in."));
    // Without options the same camera returns, with its options, battery levels, delay and failing
    // calls. With an option, as at the end of this test, everything starts from the defaults.
    tool("plug");
    ASSERT_EQ(QDEV_OpenUSB(), QDEV_OK);
    EXPECT_THAT(tool("status").output,
                testing::ContainsRegex("--two-batteries\nBatteries: 7 9 0 0\nDelay: 300 ms\n"
                                       "Failing: ConvertImage with 0x2004"));
    EXPECT_EQ(firstBattery(), QDEV_BATTERY_10);

    tool("plug"); // once more, while it is in
    EXPECT_THAT(tool("status").output, testing::HasSubstr("Batteries: 7 9 0 0\nDelay: 300 ms"));

    tool("unplug");
    tool("plug --no-slots");
    EXPECT_THAT(tool("status").output,
                testing::ContainsRegex("--no-slots\nBatteries: 12 0 0 0\nDelay: 0 ms"));
}

TEST_F(ToolTest, AnyOptionPlugsInAFreshCameraAlsoOneThatNamesTheUsualValue)
{
    // The whole status text is compared, so anything left from the earlier camera, such as a
    // failing call, would show.
    constexpr char kFresh[] = "Plugged in: Simulator, firmware 1.00\nBatteries: 12 0 0 0\nDelay: 0 ms\n";
    const struct {
        const char* options;
        // A fresh camera is due whether the earlier one is still in or was unplugged first.
        bool isPulledOutFirst;
        std::string status;
    } cases[] = {
        {"--model Simulator", false, kFresh},
        {"--model Simulator", true, kFresh},
        {"--firmware 1.00", true, kFresh},
        {"--no-slots", true,
         "Plugged in: Simulator, firmware 1.00 --no-slots\nBatteries: 12 0 0 0\nDelay: 0 ms\n"},
    };
    for (const auto& [options, isPulledOutFirst, status] : cases) {
        SCOPED_TRACE(options);
        // Each round starts from a camera whose model, options, levels and delay all differ from
        // the expected ones, so a value carried over cannot pass unnoticed.
        ASSERT_EQ(tool("plug --model V-R80 --two-batteries").status, 0);
        tool("battery 7 7");
        tool("delay 300");
        if (isPulledOutFirst)
            tool("unplug");
        ASSERT_EQ(tool("plug " + std::string(options)).status, 0);
        EXPECT_EQ(tool("status").output, status);
    }
}

TEST_F(ToolTest, WrapsAProgressiveJpegWithoutExif)
{
    const std::string plain = Testing::writeJpeg(path("plain.jpg"), {.hasExif = false});
    // The input is progressive, so the baseline check below proves that the tool coded the picture
    // anew and did not just embed the file.
    Testing::runCommand("jpegtran -progressive -outfile " + path("in.jpg") + " " + plain);
    ASSERT_EQ(tool("wrap " + path("in.jpg") + " " + path("A.KDW")).status, 0);
    EXPECT_EQ(inspect(path("A.KDW")).supported, 1);
    const std::string kdw = Testing::readFile(path("A.KDW"));
    EXPECT_TRUE(Simulator::JpegLayout::read(embeddedJpeg(Simulator::ByteReader(kdw))).isBaseline);
    // A.KDW exists by now, and the tool is expected to refuse with 1.
    EXPECT_EQ(tool("wrap " + plain + " " + path("A.KDW")).status, 1);

    ASSERT_EQ(QDEV_SendImage(path("A.KDW").c_str()), QDEV_OK);
    const InspectInfo source = inspect(path("A.KDW")).info;
    const InspectInfo converted = inspect(path(convert())).info;
    // inspect() zeroes its result, so without this check two keys that were never filled in would
    // compare equal.
    EXPECT_GE(source.pairKey, 1);
    EXPECT_EQ(converted.pairKey, source.pairKey);
    EXPECT_STREQ(converted.dateTimeColon, source.dateTimeColon);
}

TEST_F(ToolTest, WrapsAPictureWithAFavouriteMarkInPlaceOfItsRating)
{
    const std::string rated = Testing::writeJpeg(path("rated.jpg"), {.rating = 3});
    ASSERT_EQ(tool("wrap " + rated + " " + path("A.KDW")).status, 0);
    ASSERT_EQ(tool("wrap --favourite 4 " + rated + " " + path("B.KDW")).status, 0);
    // A mark of 6 is refused as wrong usage, with 2 where a failed run gives 1, and leaves no file
    // behind.
    EXPECT_EQ(tool("wrap --favourite 6 " + rated + " " + path("C.KDW")).status, 2);

    const InspectInfo plain = inspect(path("A.KDW")).info;
    const InspectInfo marked = inspect(path("B.KDW")).info;
    // The mark replaces the rating: A keeps 3 stars and no mark, B has mark 4 and no stars.
    EXPECT_THAT((std::array{plain.rating, plain.favorites}), testing::ElementsAre(3, QDEV_FAVORITES_NONE));
    EXPECT_THAT((std::array{marked.rating, marked.favorites}), testing::ElementsAre(QDEV_RATING_NONE, 4));
    EXPECT_FALSE(std::filesystem::exists(path("C.KDW")));
}

TEST_F(ToolTest, DrawsSamplesOfEveryKind)
{
    ASSERT_EQ(tool("samples " + m_folder + " --size 150").status, 0);
    std::set<int64_t> shots;
    std::set<int64_t> formats;
    int unsupported = 0;
    int marked = 0;
    for (const std::string& name : names()) {
        if (name.starts_with(".")) // the record of what was drawn
            continue;
        const Inspection sample = inspect(path(name));
        // Files of one shot share their pairKey, so the set counts shots while names() counts
        // files.
        shots.insert(sample.info.pairKey);
        formats.insert(sample.info.format);
        unsupported += sample.supported == 0;
        // Counts the samples that carry a favourite mark in place of a rating.
        marked += sample.info.rating == QDEV_RATING_NONE && sample.info.favorites >= 0;
    }
    EXPECT_EQ(shots.size(), 24u);
    EXPECT_GT(names().size(), shots.size());
    EXPECT_EQ(formats.size(), 3u);
    EXPECT_EQ(unsupported, 1);
    EXPECT_EQ(marked, 3);
}

TEST_F(ToolTest, DrawsEverySampleWithTheLongSideAskedFor)
{
    // Both sizes are drawn into the same folder, so the second round passes only if the tool
    // replaces its own samples from the first.
    for (const int longSide : {150, 641}) {
        SCOPED_TRACE(longSide);
        ASSERT_EQ(tool("samples " + m_folder + " --size " + std::to_string(longSide)).status, 0);
        // exiftool judges each file, whatever its format: "NAME\tWIDTH\tHEIGHT".
        const Testing::CommandResult sizes = Testing::runCommand(
            "exiftool -q -T -ext '*' -FileName -ImageWidth -ImageHeight '" + m_folder + "'");
        ASSERT_EQ(sizes.status, 0) << sizes.output;
        std::map<std::string, int> longSides;
        std::istringstream lines(sizes.output);
        // The extraction splits at white space, which works as long as no sample has a space in
        // its name.
        for (std::string name, width, height; lines >> name >> width >> height;) {
            if (!name.starts_with(".")) // the record of what was drawn
                longSides[name] = std::max(std::stoi(width), std::stoi(height));
        }
        // One less for the record. A sample that exiftool could not list would make the counts
        // differ.
        EXPECT_EQ(longSides.size(), names().size() - 1);
        for (const auto& [name, side] : longSides)
            EXPECT_EQ(side, longSide) << name;
    }
}

// What stands at the record's name in place of the record is the user's, and a link there may lead to any
// file: the tool neither reads nor writes it, says so, and goes on as without a record, drawing only what is
// missing.
TEST_F(ToolTest, LeavesWhateverStandsAtTheNameOfItsRecord)
{
    constexpr char kNotes[] = "the user's own notes\n";
    const std::string record = path(".quillon-samples");
    // Outside m_folder, so that names() does not count it and emptying the folder between cases
    // does not delete it.
    const std::string elsewhere = Testing::makeFolder("elsewhere") + "/notes";
    const struct {
        const char* what;
        bool isDrawnBefore;
        // Called only after the folder has been rebuilt and the record removed, since something at
        // that name would make the creation fail.
        std::function<void()> put;
    } cases[] = {
        {"a symbolic link", true, [&] { std::filesystem::create_symlink(elsewhere, record); }},
        {"a symbolic link", false, [&] { std::filesystem::create_symlink(elsewhere, record); }},
        {"a folder", true, [&] { std::filesystem::create_directory(record); }},
        {"a folder", false, [&] { std::filesystem::create_directory(record); }},
        {"a file that it did not write", true, [&] { Testing::writeFile(record, kNotes); }},
    };
    for (const auto& [what, isDrawnBefore, put] : cases) {
        SCOPED_TRACE(testing::Message() << what << (isDrawnBefore ? ", drawn before" : ""));
        // All cases share the fixture's one folder, so each begins by emptying it and restoring
        // the notes.
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        Testing::writeFile(elsewhere, kNotes);
        if (isDrawnBefore) {
            ASSERT_EQ(tool("samples " + m_folder + " --size 150").status, 0);
        }
        // Does nothing if no samples were drawn and there is no record yet.
        std::filesystem::remove(record);
        put();
        // symlink_status() looks at the link itself. Following it would report the regular file
        // behind it, and a link replaced by a file would go unseen.
        const std::filesystem::file_type kind = std::filesystem::symlink_status(record).type();

        for (const bool isFirstRun : {true, false}) {
            // The order of the redirections matters: stderr goes to the captured output first, and
            // only then is stdout thrown away, so just the messages are left to count.
            const Testing::CommandResult result = tool("samples " + m_folder + " --size 150 2>&1 >/dev/null");
            EXPECT_EQ(result.status, 0) << result.output;
            EXPECT_THAT(result.output,
                        testing::HasSubstr("kept " + record + ", " + what + ", which it did not write"));
            // A line for the record, and one for each sample found there, which is kept, drawn by it or not.
            const std::size_t found = isFirstRun && !isDrawnBefore ? 0 : names().size() - 1;
            EXPECT_EQ(std::ranges::count(result.output, '\n'), 1 + found) << result.output;
        }
        EXPECT_GT(names().size(), 24u);
        EXPECT_EQ(Testing::readFile(elsewhere), kNotes);
        EXPECT_EQ(std::filesystem::symlink_status(record).type(), kind);
        // Only the case with a plain file has content to compare; a link was checked through its
        // target above.
        if (kind == std::filesystem::file_type::regular) {
            EXPECT_EQ(Testing::readFile(record), kNotes);
        }
    }
}

TEST_F(ToolTest, DrawsItsOwnSamplesAnewAndKeepsEveryOtherFile)
{
    const auto width = [&](const std::string& name) {
        return Simulator::decodeJpeg(Testing::readFile(path(name))).width;
    };
    // Collects the sample names from the "kept" messages. A message about the record does not
    // match, as its name does not begin with SIM_.
    const auto kept = [](const std::string& output) {
        const std::regex name("kept \\S*/(SIM_\\w+\\.\\w+)");
        std::set<std::string> names;
        for (auto match = std::sregex_iterator(output.begin(), output.end(), name);
             match != std::sregex_iterator(); ++match)
            names.insert((*match)[1]);
        return names;
    };
    // Stands at a sample's name before the tool first runs, so it is in no record and must survive
    // both runs.
    Testing::writeFile(path("SIM_0003.KDW"), "mine, there first");
    const Testing::CommandResult first = tool("samples " + m_folder + " --size 150 2>&1 >/dev/null");
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_EQ(kept(first.output), std::set<std::string>{"SIM_0003.KDW"});
    EXPECT_EQ(width("SIM_0001.JPG"), 150);

    // The tool drew this one, but its bytes no longer match what was drawn, which makes it the
    // user's.
    const std::string changed = Testing::readFile(path("SIM_0002.KDW")) + "changed since";
    Testing::writeFile(path("SIM_0002.KDW"), changed);
    // A link to a copy of the very bytes drawn: the copy is the user's, and a write through the link would
    // reach it.
    const std::string copy = Testing::makeFolder("elsewhere") + "/copy.KDW";
    std::filesystem::copy_file(path("SIM_0004.KDW"), copy);
    std::filesystem::remove(path("SIM_0004.KDW"));
    std::filesystem::create_symlink(copy, path("SIM_0004.KDW"));
    const std::string copied = Testing::readFile(copy);

    const Testing::CommandResult again = tool("samples " + m_folder + " --size 200 2>&1 >/dev/null");
    ASSERT_EQ(again.status, 0) << again.output;
    // Kept for three reasons: 0002 was altered, 0003 was never drawn by the tool, and 0004 is now
    // a link. SIM_0001.JPG is untouched, so it goes from 150 to 200.
    EXPECT_EQ(kept(again.output), (std::set<std::string>{"SIM_0002.KDW", "SIM_0003.KDW", "SIM_0004.KDW"}));
    EXPECT_EQ(width("SIM_0001.JPG"), 200);
    // Compared inside EXPECT_TRUE, so that a failure does not print the binary content of both
    // files.
    EXPECT_TRUE(Testing::readFile(path("SIM_0002.KDW")) == changed);
    EXPECT_EQ(Testing::readFile(path("SIM_0003.KDW")), "mine, there first");
    EXPECT_TRUE(std::filesystem::is_symlink(path("SIM_0004.KDW")));
    EXPECT_TRUE(Testing::readFile(copy) == copied);

    // With stderr dropped, stdout has one line for each sample in the folder, the kept ones
    // included.
    const Testing::CommandResult listed = tool("samples " + m_folder + " --size 200 2>/dev/null");
    EXPECT_EQ(std::ranges::count(listed.output, '\n'), names().size() - 1); // all but the record
}

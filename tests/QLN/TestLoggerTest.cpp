/*
 * Drives the real core through a series of successes and failures and then compares the log file
 * on disk, line by line, with what should be there. The other two tests need neither a file nor a
 * camera: they check the labels that turn raw codes into the text of such a line. Event names,
 * fields and labels are compared literally, so a changed wording or order shows up here.
 */
#include "EditingFixture.h"

#include "QLN/TestLoggerParamInfo.h"

#include <filesystem>
#include <sstream>

using namespace Testing;
using testing::ElementsAre;
using testing::MatchesRegex;

namespace {

using TestEventLog = EditingFixture;

// The lines without their times.
std::vector<std::string> readEvents(const std::string& path)
{
    std::vector<std::string> events;
    std::istringstream text(readFile(path));
    for (std::string line; std::getline(text, line);) {
        // The time takes 10 + 1 + 8 + 4 characters and the comma one more, so the event itself
        // starts at 24.
        EXPECT_THAT(line.substr(0, 24), MatchesRegex("[0-9/]{10} [0-9:]{8}\\.[0-9]{3},"));
        events.push_back(line.substr(24));
    }
    return events;
}

} // namespace

TEST_F(TestEventLog, RecordsEachEventWithItsDetails)
{
    // There is no instance yet, so this event leaves no line: the expected list starts with the
    // later APP_START,OK.
    TestLogger::LogAppStart(false);
    const std::string logFolder = makeFolder("kvdbg");
    TestLogger::CreateInstance(logFolder + "/QLNTest", ".log");
    // The name holds the time of creation, so the test finds the file by listing a folder that
    // holds nothing else.
    const std::filesystem::path path = *std::filesystem::directory_iterator(logFolder);
    EXPECT_THAT(path.filename(), MatchesRegex("QLNTest_[0-9]{8}_[0-9]{6}\\.log"));

    TestLogger::tagBatteryInfo battery;
    TestLogger::LogAppStart(true);
    TestLogger::LogCameraConnect(false, "", battery);
    // Code 12 is logged as 100% and 13 as Charging, while 3 has no label and leaves its name with
    // nothing after the colon.
    battery.Assign({.body1 = 12, .grip1 = 13, .grip2 = 3});
    TestLogger::LogCameraDisconnect(true, "Camera", "", battery);
    // Choosing the same folder twice gives a single SELECT_FOLDER line; the missing one is logged
    // as NG.
    core.m_threadObserveFile->setFolderPath(folder);
    core.m_threadObserveFile->setFolderPath(folder);
    core.m_threadObserveFile->setFolderPath("/missing");
    core.SetExposureBias(10);
    core.SetWhiteBalance(QDEV_WB_COLOR_TEMPERATURE, 5500, 2, -3);
    std::string newID;
    ASSERT_EQ(core.ConvertImage(folder, newID), 0);
    fail("SendImage", QDEV_ERROR_WRITE);
    preview(b);

    EXPECT_THAT(
        readEvents(path),
        ElementsAre("APP_START,OK", "DSC_CONNECT,NG,,",
                    "DSC_DISCONNECT,OK,Camera,,ボディ1:100%&グリップ1:Charging&グリップ2:",
                    "SELECT_FOLDER,OK," + folder, "SELECT_FOLDER,NG,/missing",
                    "CONVERSION_IMAGE,OK," + pathOf("A.KDW") +
                        ",形:JPEG&サ:L 3:2&質:FINE&増:+1/3 EV&ダ:DR100&ワ:OFF&フ:ORVANE&モ:WC:0 "
                        "MG:0&グ:OFF&カ:OFF&ブ:OFF&ス:OFF"
                        "&ホ:色温度設定 5500K&Ｗ:R:2 "
                        "B:-3&ハ:0&シ:0&カ:0&シ:0&ノ:0&明:0&点:OFF&Ｈ:OFF&デ:OFF&色:sRGB&回:初期状態," +
                        record(newID)->m_fileName,
                    "CONVERSION_PREVIEW,NG," + pathOf("B.KDW") + ","));
}

TEST(ParameterLabels, WordCodesAsTheCameraDoes)
{
    using enum RawParameter;
    // Exposure bias counts 10 for a third of a stop, so -40 is four thirds, "-1 1/3 EV". 15 lies
    // between two steps and 160 beyond +5, so neither has a label.
    const std::tuple<RawParameter, int64_t, ParameterLabels::Text> cases[] = {
        {ExposureBias, 20, "+2/3 EV"},    {ExposureBias, -40, "-1 1/3 EV"},
        {ExposureBias, 0, "0 EV"},        {ExposureBias, 150, "+5 EV"},
        {ExposureBias, 15, std::nullopt}, {ExposureBias, 160, std::nullopt},
        {HighlightTone, -5, "-0.5"},      {ShadowTone, 35, "+3.5"},
        {Color, 5, std::nullopt},         {MonochromaticColor, -180, "-18"},
        {NoiseReduction, 0, "+2"},        {Stockmode, 19, std::nullopt},
    };
    for (const auto& [parameter, code, label] : cases) {
        EXPECT_EQ(ParameterLabels::ValueLabel(parameter, code), label) << code;
    }
}

TEST(ParameterLabels, OneValueWithoutALabelRemovesItsPair)
{
    TestLogger::tagParamInfo info;
    // A shift of 12 has no label, so the whole Ｗ pair goes, even though the other shift is a plain
    // 0.
    info.SetWhiteBalance(QDEV_WB_AUTO, 0, 12, 0);
    info.SetMonochromaticColor(30, -180);
    EXPECT_EQ(info.MakeString(), "モ:WC:+3 MG:-18&ホ:AUTO");

    info.SetWhiteBalance(QDEV_WB_AUTO, 1000, 3, -2);
    info.SetMonochromaticColor(30, 5);
    EXPECT_EQ(info.MakeString(), "Ｗ:R:3 B:-2");

    // A temperature of 0 keeps the pair without a number, while 5505 removes it. The モ pair stays
    // away because the 5 set above still applies.
    info.SetWhiteBalance(QDEV_WB_COLOR_TEMPERATURE, 0, 0, 0);
    EXPECT_EQ(info.MakeString(), "ホ:色温度設定 &Ｗ:R:0 B:0");
    info.SetWhiteBalance(QDEV_WB_COLOR_TEMPERATURE, 5505, 0, 0);
    EXPECT_EQ(info.MakeString(), "Ｗ:R:0 B:0");
    info.Clear();
    EXPECT_EQ(info.MakeString(), "");
}

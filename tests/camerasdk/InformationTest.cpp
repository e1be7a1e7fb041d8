/*
 * Checks what the library tells about a camera and about itself: the device record, the supported
 * calls, batteries, lens, versions and the outcome of firmware updates. The tests put raw texts
 * and values into the simulated camera's properties, addressed by code, and compare what comes out
 * of the public calls. Those on an open camera use the fixture's handle, while the network test
 * plugs its own camera and must do so before start(), which detects it. A successful firmware
 * update ends the handle, so that test has to detect and open another camera to go on.
 */
#include "CamlinkTest.h"
#include "support/Sandbox.h"

namespace {

using Information = OpenCameraTest;
using NetworkInformation = CamlinkTest;

TEST_F(Information, TheDeviceRecordNamesTheCamera)
{
    // Sixteen characters are the most a name may have. A longer one is refused rather than cut, so
    // nothing is written.
    EXPECT_EQ(errorOf(QCAM_WriteDeviceName(m_handle, "seventeen letters")), QCAM_ERRCODE_PARAM);
    ASSERT_EQ(QCAM_WriteDeviceName(m_handle, "sixteen letters."), QCAM_COMPLETE);
    QCAM_DEVICEINFORMATION info;
    ASSERT_EQ(QCAM_GetDeviceInfo(m_handle, &info), QCAM_COMPLETE);
    EXPECT_THAT(
        (std::vector<std::string>{info.strVendor, info.strManufacturer, info.strProduct, info.strFirmware,
                                  info.strAddress, info.strSerialNo, info.strConnection, info.strDeviceName}),
        ElementsAre("KESTRAVO", "KESTRAVO", "MAV 20K", "1.23", "", "SIM00001", "USB", "sixteen letters."));

    // A camera without the name property still gives a full record, with an empty name in place of
    // an error.
    m_camera->remove(0xD20B);
    ASSERT_EQ(QCAM_GetDeviceInfo(m_handle, &info), QCAM_COMPLETE);
    EXPECT_STREQ(info.strDeviceName, "");
}

TEST_F(NetworkInformation, TheDeviceRecordHoldsTheAddress)
{
    m_bus.plug({.connection = ZEB_CONNECTION_ETHERNET, .address = {192, 168, 0, 200}});
    ASSERT_EQ(start(), 1);
    QCAM_DEVICEINFORMATION info;
    ASSERT_EQ(QCAM_GetDeviceInfo(open(), &info), QCAM_COMPLETE);
    EXPECT_STREQ(info.strConnection, "ETHER");
    EXPECT_STREQ(info.strAddress, "192.168.0.200");
}

TEST_F(Information, SupportedCallsFollowTheCamerasProperties)
{
    // The record and the list of calls must still be delivered when the camera lacks this
    // property.
    m_camera->remove(0xD16E);
    QCAM_DEVICEINFORMATION info;
    const Longs codes =
        listOf([&](long* count, long* list) { return QCAM_GetDeviceInfoEx(m_handle, &info, count, list); });
    EXPECT_THAT(codes, testing::IsSupersetOf(Longs{QCAM_API_SetAperture, QCAM_API_LensVersionUp, 0x2121}));
    long count = 3;
    // The call is told of three slots. The fourth holds -1 to show that nothing is written behind
    // them.
    long first[] = {0, 0, 0, -1};
    ASSERT_EQ(QCAM_GetDeviceInfoEx(m_handle, &info, &count, first), QCAM_COMPLETE);
    EXPECT_THAT(first, ElementsAre(QCAM_API_Open, QCAM_API_PowerOFF, QCAM_API_GetErrorDetails, -1));
}

TEST_F(Information, BatteriesAreAllReadOrAllZero)
{
    long out[8];
    const auto read = [&] {
        return QCAM_CheckBatteryInfo(m_handle, out, out + 1, out + 2, out + 3, out + 4, out + 5, out + 6,
                                     out + 7);
    };
    // The three numbers of this text come out as the fourth, fifth and sixth results.
    m_camera->setText(0xD36B, "80,60,40");
    ASSERT_EQ(read(), QCAM_COMPLETE);
    EXPECT_THAT(out, ElementsAre(4, 1, 2, 80, 60, 40, 3, 0));
    m_camera->remove(0xD36B);
    // One unreadable property fails the whole call. The array still holds the results of the first
    // read, so the zeros prove that old values are wiped as well.
    EXPECT_EQ(read(), QCAM_ERROR);
    EXPECT_THAT(out, testing::Each(0));
}

TEST_F(Information, LensAndVersionsAreSpelledOut)
{
    // Commas separate the fields, so a comma inside the product name is written as @@ and turned
    // back on reading. A single @ stays as it is, and the serial number keeps its @@ untouched.
    m_camera->setText(0xD36D, "A@B,18-55mm@@ F2.8@,S@@1");
    QCAM_LENSINFORMATION lens;
    ASSERT_EQ(QCAM_GetLensInfo(m_handle, &lens), QCAM_COMPLETE);
    EXPECT_STREQ(lens.strModel, "A@B");
    EXPECT_STREQ(lens.strProductName, "18-55mm, F2.8@");
    EXPECT_STREQ(lens.strSerialNo, "S@@1");
    EXPECT_THAT((Longs{lens.lCapability1, lens.lCapability2}), ElementsAre(1, 2));

    char text[QCAM_TEXT_SIZE];
    ASSERT_EQ(QCAM_GetFirmwareVersion(m_handle, text), QCAM_COMPLETE);
    EXPECT_STREQ(text, "1.23");
    ASSERT_EQ(QCAM_GetLensVersion(m_handle, text), QCAM_COMPLETE);
    EXPECT_STREQ(text, "2.10");
    char version[QCAM_VERSION_SIZE];
    ASSERT_EQ(QCAM_GetVersionString(version), QCAM_COMPLETE);
    EXPECT_THAT(version, testing::MatchesRegex("Camlink SDK [0-9.]+ 2[0-9]{3}/[01][0-9]/[0-3][0-9]"));
}

TEST_F(Information, AFirmwareFileStatesItsVersionBehindItsHeader)
{
    // Versions are spelled in hexadecimal: 0x12 and 0x05 give 12.05, the second part always with
    // two digits, and parts that do not fit become question marks. The last two rows are refused,
    // one for its unknown kind and one because its header is four bytes short for kind 2, so the
    // file ends too early.
    const struct {
        std::uint32_t kind;
        std::size_t headerSize;
        std::uint32_t major;
        std::uint32_t minor;
        const char* version; // Empty for a file that is refused.
    } cases[] = {
        {1, 64, 0x02, 0x10, "2.10"},
        {2, 128, 0x12, 0x05, "12.05"},
        {3, 512, 0xFFFFFFFF, 0xFFFFFFFF, "?.??"},
        {4, 512, 0x01, 0x00, "1.00"},
        {5, 512, 1, 0, ""},
        {2, 124, 1, 0, ""},
    };
    const std::string path = m_folder / "update.dat";
    for (const auto& row : cases) {
        // One word for the kind and then the header, all zero. With a header of 64 bytes that
        // makes 17 words, so the major version starts at byte 68 and the minor at byte 72.
        std::vector<std::uint32_t> words(1 + row.headerSize / 4);
        words.front() = row.kind;
        words.insert(words.end(), {row.major, row.minor});
        Testing::writeFile(path, {reinterpret_cast<const char*>(words.data()), 4 * words.size()});
        // Room for the longest version, such as 12.05, and its ending zero. It starts empty, and a
        // refused file must leave it so.
        char version[6] = "";
        EXPECT_EQ(failureOf(QCAM_GetFirmwareFileVersion(path.c_str(), version)).code,
                  *row.version ? 0 : QCAM_ERRCODE_PARAM);
        EXPECT_STREQ(version, row.version);
    }
}

TEST_F(Information, AFailedUpdateKeepsTheHandleAndAFinishedOneFreesIt)
{
    // The size of 258 bytes, 0x0102, has two different bytes, so the order in which it is sent can
    // be told below.
    const std::string firmware(0x0102, 'f');
    m_camera->intercept(
        spoiling(Operation::SendFile, [&](Request&) { m_camera->setValue(kUpdateStatus, 101); }));
    EXPECT_EQ(errorOf(QCAM_LensVersionUp(m_handle, firmware.data(), firmware.size())), QCAM_ERRCODE_UNKNOWN);
    // The second update goes through the same handle, which shows that the failed one left it
    // usable.
    m_camera->intercept({});
    ASSERT_EQ(errorOf(QCAM_FirmwareVersionUp(m_handle, firmware.data(), firmware.size())), 0);

    const std::vector<Call> announcements = callsOf(*m_camera, Operation::SendFileInfo);
    // The first two bytes tell a lens update (02 C8) from a camera update (02 B8). The last four
    // hold the size, 258, with the high byte first. The length of 8 is passed because the text
    // contains zeros.
    EXPECT_EQ(announcements.at(0).sent.substr(4, 8), std::string("\x02\xC8\0\0\0\0\x01\x02", 8));
    EXPECT_EQ(announcements.at(1).sent.substr(4, 8), std::string("\x02\xB8\0\0\0\0\x01\x02", 8));
    EXPECT_FALSE(m_camera->isPlugged());
    EXPECT_EQ(errorOf(QCAM_SetAEMode(m_handle, 1)), QCAM_ERRCODE_INVALID_CAMERA);

    const auto next = m_bus.plug();
    long count = 0;
    // The new camera was plugged after the last detection, so it has to be detected before open()
    // can reach it.
    ASSERT_EQ(QCAM_Detect(QCAM_IF_USB, nullptr, nullptr, &count), QCAM_COMPLETE);
    EXPECT_EQ(QCAM_PowerOFF(open()), QCAM_COMPLETE);
    EXPECT_FALSE(next->isPlugged());
    // Exit reports an error while a camera is open. Its success here shows that both the update
    // and the power-off released their handles, though neither was closed.
    EXPECT_EQ(QCAM_Exit(), QCAM_COMPLETE);
}

} // namespace

/*
 * Sends a raw file to the camera as a host would, has the camera develop it under chosen settings
 * and fetches the result like any other picture. The tests look at both ends: what the QCAM calls
 * return, and the bytes that the simulated camera logged for each operation. A conversion uses the
 * settings written last, so these go out before it. Records that break a rule must be refused
 * before anything is sent.
 */
#include "CamlinkTest.h"
#include "QDEV.h"
#include "simulator/picture/JpegCodec.h"
#include "support/TestPictures.h"

#include <cstring>
#include <numeric>

namespace {

using RawConversion = OpenCameraTest;

TEST_F(RawConversion, AFileIsAnnouncedSentDevelopedAndFetched)
{
    const std::string raw = Testing::kdwBytes({.color = 0x606060});
    // The empty file has to be refused before it is announced: the checks below look at call 0 of
    // each operation, which must belong to the full file.
    EXPECT_EQ(errorOf(QCAM_SendRAWFromPC(m_handle, raw.data(), 0)), QCAM_ERRCODE_PARAM);
    ASSERT_EQ(errorOf(QCAM_SendRAWFromPC(m_handle, raw.data(), raw.size())), 0);

    // The announcement has a fixed 114 bytes. The file's size stands at offset 8 in four bytes,
    // and the name at 53 in UTF-16, after a count of its units: 12 characters and the terminator
    // make 13, or 26 bytes. What is not set here must be zero.
    std::string dataset(114, '\0');
    dataset.replace(4, 2, "\x02\xF8");
    const auto size = static_cast<std::uint32_t>(raw.size());
    std::memcpy(&dataset[8], &size, sizeof size);
    dataset[52] = 13;
    std::memcpy(&dataset[53], u"FUP_FILE.dat", 26);
    EXPECT_EQ(callsOf(*m_camera, Operation::SendFileInfo).at(0).sent, dataset);
    EXPECT_TRUE(callsOf(*m_camera, Operation::SendFile).at(0).sent == raw);

    QCAM_RAWSETTINGS settings{};
    char code[QCAM_TEXT_SIZE];
    ASSERT_EQ(QCAM_GetRAWSettings(m_handle, &settings), QCAM_COMPLETE);
    ASSERT_EQ(QCAM_GetIOPCode(m_handle, code), QCAM_COMPLETE);
    EXPECT_STREQ(settings.IOPCode, code);
    // The settings are written again before each conversion, so a change to the record takes
    // effect with the next call.
    const auto convert = [&] {
        EXPECT_EQ(errorOf(QCAM_SetRAWSettings(m_handle, &settings)), 0);
        EXPECT_EQ(errorOf(QCAM_ConvertRAWImage(m_handle, 1)), 0);
    };
    convert();
    // JPEG loses a little, so the grey of 0x60 may come back off by up to 3.
    EXPECT_NEAR(*Simulator::decodeJpeg(fetchImage()).pixel(9, 9), 0x60, 3);
    settings.Exposure = 3;
    convert();
    EXPECT_GT(*Simulator::decodeJpeg(fetchImage()).pixel(9, 9), 0x78);
    settings.File = QDEV_FILETYPE_TIFF16;
    convert();
    const QCAM_IMAGEINFORMATION info = nextImage();
    EXPECT_THAT((Longs{info.lFormat, info.lImagePixWidth, info.lImageBitDepth}),
                ElementsAre(QCAM_IMAGE_TIFF, 96, 48));
}

TEST_F(RawConversion, SettingsTravelInTheCamerasOrderAndReadBack)
{
    // The 28 fields after the text are numbered 1 to 28 by position, so that each number in the
    // sent block tells which field it came from.
    QCAM_RAWSETTINGS settings{QCAM_RAWSETTINGS_VERSION, "ABCDEFGHIJ"};
    long values[28];
    std::iota(std::begin(values), std::end(values), 1);
    std::memcpy(reinterpret_cast<char*>(&settings) + offsetof(QCAM_RAWSETTINGS, ShootCond), values,
                sizeof values);
    ASSERT_EQ(QCAM_SetRAWSettings(m_handle, &settings), QCAM_COMPLETE);

    const std::string block = callsOf(*m_camera, Operation::SetProperty).at(0).sent;
    // The 28 values take four bytes each and start at 513: 513 + 112 = 625.
    ASSERT_EQ(block.size(), 625u);
    // The block opens with the number of values, 28, in two bytes, then the text's length with its
    // terminator, 10 + 1 = 11, then the text in UTF-16. The literal is split because \x0B would
    // otherwise take the A as a further hex digit.
    EXPECT_EQ(block.substr(0, 7), std::string("\x1C\0\x0B"
                                              "A\0B\0",
                                              7));
    std::int32_t sent[28];
    std::memcpy(sent, &block[513], sizeof sent);
    // Field 11 travels in ninth place and field 9 in place 23. Field 5 is also converted, from 5
    // to 167; the others keep their values.
    EXPECT_THAT(sent, ElementsAreArray({1,  2,  3,  4,  167, 6,  7,  8,  11, 12, 15, 16, 17, 18,
                                        19, 20, 21, 22, 23,  24, 26, 27, 9,  14, 13, 10, 25, 28}));

    // The two negative numbers must keep their sign through a 32-bit value, while Noise, with its
    // top bit set, must not turn negative where long has 64 bits.
    settings.Exposure = -150;
    settings.WBShift_R = -3;
    settings.Noise = 0x80000001;
    ASSERT_EQ(QCAM_SetRAWSettings(m_handle, &settings), QCAM_COMPLETE);
    QCAM_RAWSETTINGS readBack{};
    ASSERT_EQ(QCAM_GetRAWSettings(m_handle, &readBack), QCAM_COMPLETE);
    // This compares the whole record, so the read must also fill in the version and leave zeroes
    // behind the text.
    EXPECT_EQ(std::memcmp(&readBack, &settings, sizeof settings), 0);
}

TEST_F(RawConversion, BadSettingsAreNeverSent)
{
    std::vector<QCAM_RAWSETTINGS> records(4, {QCAM_RAWSETTINGS_VERSION});
    records[0].lStructVer = 0x10001;
    records[1].Exposure = 151;
    // With its terminator this text has 256 units, one more than the length byte of the block can
    // count.
    std::memset(records[2].IOPCode, 'x', 255);
    std::memset(records[3].IOPCode, 'x', 256);
    for (const QCAM_RAWSETTINGS& record : records)
        EXPECT_EQ(errorOf(QCAM_SetRAWSettings(m_handle, &record)), QCAM_ERRCODE_PARAM);
    EXPECT_THAT(callsOf(*m_camera, Operation::SetProperty), IsEmpty());
}

} // namespace

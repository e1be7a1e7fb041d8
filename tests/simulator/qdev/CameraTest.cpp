/*
 * Checks the simulated camera library through its C calls: which files it takes, how conversions
 * are named, and how history, profiles and custom slots keep settings. The library holds state
 * between calls, above all the file that was sent last and its current settings, so the order of
 * the lines in a test matters. Setters change those current settings, and attaching a profile
 * stores them with a file, from which a later load brings them back.
 */
#include "LibraryTest.h"
#include "support/Waiting.h"

#include <future>

using CameraTest = LibraryTest;
using testing::ElementsAre;

TEST_F(CameraTest, AFileIsSupportedUntilItsCameraIsClosed)
{
    const std::string own = send("A.KDW");
    const std::string other = Testing::writeKdw(path("B.KDW"), {.model = "Other"});
    EXPECT_EQ(inspect(other).code, QDEV_ERROR_NO_MATCHING_CAMERA);
    EXPECT_EQ(QDEV_SendImage(other.c_str()), QDEV_ERROR_COMBINATION);

    int64_t level = 0;
    const auto checkBattery = [&] {
        return QDEV_CheckBatteryInfo(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &level, nullptr);
    };
    // The lambda asks for the seventh value alone, which is the second battery's, so 20 is
    // expected and not 80.
    Testing::setBatteries(QDEV_BATTERY_80, QDEV_BATTERY_20);
    EXPECT_EQ(checkBattery(), QDEV_OK);
    EXPECT_EQ(level, QDEV_BATTERY_20);

    // Plugging in again does not revive the session: the battery query still finds no camera. The
    // file nevertheless stays supported and takes a profile until QDEV_Close().
    Testing::unplugCamera();
    Testing::plugCamera();
    EXPECT_EQ(checkBattery(), QDEV_ERROR_NO_CAMERA);
    EXPECT_EQ(inspect(own).supported, 1);
    EXPECT_EQ(QDEV_AttachProfile(0, own.c_str()), QDEV_OK);

    QDEV_Close();
    // Closing ends the support but leaves the attached profile with the file. A JPEG without Exif
    // needs no camera and is supported even now.
    EXPECT_EQ(inspect(own).supported, 0);
    EXPECT_EQ(inspect(own).attached, 1);
    EXPECT_EQ(inspect(Testing::writeJpeg(path("C.JPG"), {.hasExif = false})).supported, 1);
    // Filled beforehand, so that the empty text proves that the call clears the buffer even when
    // it has nothing to report.
    char sent[QDEV_TEXT_SIZE] = "old";
    EXPECT_EQ(QDEV_GetSentImage(sent), QDEV_NOTHING_TO_DO);
    EXPECT_STREQ(sent, "");
}

TEST_F(CameraTest, OtherCallsAreAnsweredWhileAPreviewIsHeld)
{
    const std::string file = send("A.KDW");
    // Set before the thread starts, or the preview could slip through without being held.
    Testing::CallLatch latch("PreviewImage");
    auto preview = std::async(std::launch::async, [] {
        uint8_t* bytes = nullptr;
        int64_t size = 0;
        const QDEV_RESULT code = QDEV_PreviewImage(QDEV_PREVIEW_FAST, &bytes, &size);
        return code == QDEV_OK ? QDEV_DeletePreviewImage(bytes) : code;
    });
    // Without this wait the status could be asked before the preview has begun, and would read
    // idle.
    EXPECT_TRUE(Testing::waitUntil([&] { return latch.reached(); }));
    int64_t developing = 0;
    QDEV_GetConversionStatus(nullptr, &developing);
    EXPECT_EQ(developing, QDEV_STATUS_BUSY);
    // The preview is still held on the other thread, so a lock kept for its whole length would
    // make this call hang.
    EXPECT_EQ(QDEV_SetColor(10), QDEV_OK);
    EXPECT_EQ(inspect(file).code, QDEV_OK);

    latch.release();
    EXPECT_EQ(preview.get(), QDEV_OK);
    QDEV_GetConversionStatus(nullptr, &developing);
    EXPECT_EQ(developing, QDEV_STATUS_IDLE);
}

TEST_F(CameraTest, ConversionsNeverOverwriteAndPairWithTheirSource)
{
    const std::string source = send("A.KDW", {.orientation = 6});
    rate(source, 4);
    // The name is taken, so the first conversion has to step aside to A(1).JPG. No A.TIF exists
    // yet, so the second one gets the plain name.
    Testing::writeFile(path("A.JPG"), "precious");
    EXPECT_EQ(convert(), "A(1).JPG");
    EXPECT_EQ(Testing::readFile(path("A.JPG")), "precious");
    QDEV_SetFileType(QDEV_FILETYPE_TIFF16);
    QDEV_SetStockmode(QDEV_STOCKMODE_TARSIL);
    EXPECT_EQ(convert(), "A.TIF");

    for (const std::string& output : {path("A(1).JPG"), path("A.TIF")}) {
        EXPECT_EQ(inspect(output).info.pairKey, inspect(source).info.pairKey);
        EXPECT_EQ(inspect(output).info.rating, 4);
        // The options print bare numbers: size, orientation and ISO. The source has orientation 6
        // and the output 1 at 64 by 96, so the turn has gone into the pixels and must not be
        // applied again by a viewer.
        EXPECT_EQ(Testing::runCommand("exiftool -s3 -n -ImageSize -Orientation -ISO '" + output + "'").output,
                  "64 96\n1\n200\n");
    }
    EXPECT_NE(inspect(Testing::writeKdw(path("B.KDW"), {.shotNumber = 2})).info.pairKey,
              inspect(source).info.pairKey);
    EXPECT_EQ(inspect(path("A.TIF")).info.format, QDEV_FILETYPE_TIFF16);
    // A foreign tool has to be able to read and copy the file, beyond the library's reading of its
    // own output.
    EXPECT_EQ(Testing::runCommand("tiffcp " + path("A.TIF") + " " + path("copy.tif")).status, 0);

    ImageFileInfoRecord record{};
    EXPECT_EQ(QDEV_GetImageFileInfo(path("A.TIF").c_str(), &record), QDEV_OK);
    EXPECT_EQ(int64_t{record.stockmode}, QDEV_STOCKMODE_TARSIL);
    EXPECT_EQ(int64_t{record.monochromaticWarmCool}, QDEV_NO_NUMBER);
    EXPECT_STREQ(record.exposureTime, "1/250 s");
    // A.JPG holds the word "precious" and no picture. The record still has the values of A.TIF, so
    // the two checks below show that a failed read overwrites them with the marks for no value.
    EXPECT_EQ(QDEV_GetImageFileInfo(path("A.JPG").c_str(), &record), QDEV_ERROR_FILE_READ);
    EXPECT_EQ(int64_t{record.noiseReduction}, QDEV_NO_CODE);
    EXPECT_EQ(int64_t{record.isoSpeed}, QDEV_NO_NUMBER);
}

TEST_F(CameraTest, OnlyWhatMakesSenseIsOfferedAndTaken)
{
    int64_t count = 0;
    EXPECT_EQ(QDEV_CapColor(&count, nullptr), QDEV_ERROR_NO_SETTINGS);
    send("A.KDW");
    EXPECT_EQ(QDEV_CapBlackImageTone(&count, nullptr), QDEV_ERROR_NOT_OFFERED);
    EXPECT_NE(QDEV_SetDynamicRange(QDEV_DRANGE_800), QDEV_OK);
    // A refused white balance must leave nothing behind, so the mode read below is still the
    // automatic one.
    EXPECT_NE(QDEV_SetWhiteBalance(QDEV_WB_SHADE, 5000, 0, 10), QDEV_OK);
    int64_t mode = 0;
    int64_t other = 0;
    // The three values beside the mode do not matter here and share one variable.
    QDEV_GetWhiteBalance(&mode, &other, &other, &other);
    EXPECT_EQ(mode, QDEV_WB_AUTO);

    // What is offered depends on the stockmode: the tone that was refused above is available from
    // here on.
    QDEV_SetStockmode(QDEV_STOCKMODE_GRENLO);
    // The third element is a guard. With a count of 2 the call may write 90 and 80 and has to
    // leave the 77 alone.
    int64_t values[3] = {0, 0, 77};
    count = 2;
    EXPECT_EQ(QDEV_CapBlackImageTone(&count, values), QDEV_OK);
    EXPECT_THAT(values, ElementsAre(90, 80, 77));
}

TEST_F(CameraTest, HistoryUndoesRedoesAndOutlastsLoadingAProfile)
{
    const std::string file = send("A.KDW");
    for (const int64_t color : {10, 20}) {
        // Pushed before each change, so the history holds the state to go back to: first 0, then
        // 10, while 20 is the current color.
        QDEV_PushHistory();
        QDEV_SetColor(color);
    }
    // Stores and loads the same settings, so the color stays 20. The undo steps below show that
    // the load did not clear the history.
    QDEV_AttachProfile(0, file.c_str());
    QDEV_LoadAttachedProfile(file.c_str());
    std::vector<int64_t> seen;
    // 0 undoes and 1 redoes. From 20 the undos give 10, 0 and 0 again at the oldest state, the
    // redos 10, 20 and 20 again at the newest, and the last two undos 10 and 0.
    for (const int64_t direction : {0, 0, 0, 1, 1, 1, 0, 0}) {
        QDEV_RestoreHistory(direction);
        seen.push_back(value(QDEV_GetColor));
    }
    EXPECT_THAT(seen, ElementsAre(10, 0, 0, 10, 20, 20, 10, 0));

    // A push at the oldest state drops what could be redone, so one entry is left and not three.
    QDEV_PushHistory();
    int64_t count = 0;
    int64_t position = 0;
    QDEV_GetHistoryNum(&count, &position);
    EXPECT_EQ(std::pair(count, position), std::pair(1L, 1L));

    QDEV_SaveRAWSettings();
    QDEV_SetColor(40);
    EXPECT_EQ(QDEV_LoadRAWSettings(), QDEV_OK);
    EXPECT_EQ(value(QDEV_GetColor), 0);
    // Sending another file discards the saved settings, so there is nothing to load for it.
    send("B.KDW");
    EXPECT_EQ(QDEV_LoadRAWSettings(), QDEV_ERROR_NO_SETTINGS);
}

TEST_F(CameraTest, PastingReportsWhatAFileCannotTake)
{
    const std::string source = send("A.KDW");
    const std::string multiShot = Testing::writeKdw(path("B.KDW"), {.multiShotKind = 1});
    QDEV_SetHDR(QDEV_HDR_400);
    QDEV_SetColor(30);
    QDEV_AttachProfile(0, source.c_str());
    // Asserted, because the paste below needs a copied profile.
    ASSERT_EQ(QDEV_CopyAttachedProfile(source.c_str()), QDEV_OK);

    ForceChangedInfo changed{};
    EXPECT_EQ(QDEV_PasteAttachedProfile(multiShot.c_str(), &changed), QDEV_OK);
    // One setting is forced: HDR falls back to off in the multi-shot file, while the color of 30
    // is taken as it is.
    EXPECT_EQ(std::count(changed.values, changed.values + QDEV_FORCE_CHANGED_CHECKED_COUNT, 1), 1);
    // The current settings still hold the source's HDR and color. They are cleared so that the
    // values below can only come from the pasted profile.
    QDEV_ClearRAWSettings();
    QDEV_LoadAttachedProfile(multiShot.c_str());
    EXPECT_EQ(value(QDEV_GetHDR), QDEV_HDR_OFF);
    EXPECT_EQ(value(QDEV_GetColor), 30);
}

TEST_F(CameraTest, ProfilesAreKnownWithoutLetterCaseAndStayInTheirFolder)
{
    const char* folder = m_folder.c_str();
    send("A.KDW");
    QDEV_RegisterProfile(folder, "warm");
    QDEV_RegisterProfile(folder, "cool");
    // Tells the third registration from the first. If "Warm" did not replace "warm", the color
    // loaded further down would not be 20.
    QDEV_SetColor(20);
    EXPECT_EQ(QDEV_RegisterProfile(folder, "Warm"), QDEV_OK);
    EXPECT_EQ(QDEV_RenameRegisteredProfile(folder, "Warm", "Warm"), QDEV_OK);
    EXPECT_EQ(QDEV_RenameRegisteredProfile(folder, "Warm", "WARM"), QDEV_OK);
    // A path out of the folder, the folder itself and an empty name are all refused.
    for (const char* name : {"../out", "..", ".", ""})
        EXPECT_EQ(QDEV_RegisterProfile(folder, name), QDEV_ERROR_WRITE) << name;

    // There is room for three names, but two come back, since warm, Warm and WARM are one profile.
    // The order ignores case too: by bytes, WARM would stand before cool.
    char listed[3][QDEV_PROFILE_NAME_SIZE] = {};
    int64_t count = 3;
    QDEV_EnumRegisteredProfile(folder, &count, listed[0]);
    EXPECT_THAT(std::vector<std::string>(listed, listed + count), ElementsAre("cool", "WARM"));
    QDEV_ReflectShootingCond();
    EXPECT_EQ(QDEV_LoadRegisteredProfile(folder, "warm", nullptr), QDEV_OK);
    EXPECT_EQ(value(QDEV_GetColor), 20);

    // A readable property list with nothing but a color is not accepted as a profile, yet it can
    // still be deleted.
    Testing::writeFile(path("cool.quillonprofile"),
                       "<plist><dict><key>Color</key><integer>7</integer></dict></plist>");
    EXPECT_EQ(QDEV_LoadRegisteredProfile(folder, "cool", nullptr), QDEV_ERROR_FILE_READ);
    EXPECT_EQ(QDEV_DeleteRegisteredProfile(folder, "cool", 1), QDEV_OK);
    EXPECT_THAT(names(), ElementsAre("A.KDW", "WARM.quillonprofile"));
}

TEST_F(CameraTest, ASlotKeepsTheLookButNotTheExposure)
{
    const std::string file = send("A.KDW");
    QDEV_SetStockmode(QDEV_STOCKMODE_VERNISH);
    QDEV_SetExposureBias(30);
    QDEV_AttachProfile(0, file.c_str());
    CustomForceChangedInfo refused{};
    EXPECT_EQ(QDEV_SetCustomSettingsByAttachedProfile(file.c_str(), 0x8000, "", &refused), QDEV_OK);
    EXPECT_EQ(QDEV_SetCustomSettingsByAttachedProfile(file.c_str(), 0x8003, "Mine", &refused), QDEV_OK);
    // At least one setting is reported as not kept, although the call succeeds.
    EXPECT_THAT(refused.values, testing::Contains(1));
    EXPECT_NE(QDEV_SetCustomName(8, "Beyond"), QDEV_OK);

    // Connects anew, so the slot has to outlast the session in which it was filled.
    connect({});
    CustomSettingEntry slots[QDEV_CUSTOM_SLOT_COUNT] = {};
    int64_t count = QDEV_CUSTOM_SLOT_COUNT;
    QDEV_EnumCustomSettings(&count, slots);
    // Slots are numbered from 1 and the array from 0: what was stored with 0x8003 is slots[2] here
    // and number 3 when it is applied below.
    EXPECT_STREQ(slots[2].name, "Mine");
    EXPECT_EQ(int64_t{slots[2].values[4]}, QDEV_STOCKMODE_VERNISH);

    const std::string other = send("B.KDW");
    EXPECT_EQ(QDEV_ApplyCustomSettings(3, other.c_str(), nullptr), QDEV_OK);
    QDEV_LoadAttachedProfile(other.c_str());
    EXPECT_EQ(value(QDEV_GetStockmode), QDEV_STOCKMODE_VERNISH);
    // The bias was 30 when the slot was filled, and a fresh file that takes the slot reads 0.
    EXPECT_EQ(value(QDEV_GetExposureBias), 0);

    // A camera without slots still takes the settings that it develops with, and only those.
    connect({.inquiry = {1, 0, 1, 2, 0, 1}});
    const std::string third = send("C.KDW");
    EXPECT_EQ(QDEV_SetCustomSettingsByAttachedProfile(third.c_str(), 0x8000, "", &refused), QDEV_OK);
    EXPECT_EQ(QDEV_SetCustomSettingsByAttachedProfile(third.c_str(), 0x8003, "Mine", &refused),
              QDEV_ERROR_UNSUPPORTED);
}

/*
 * Follows a change of the camera settings to the KDW file it belongs to, starting with file a
 * previewed in a connected camera. A setter changes the value in force, and the write to the file
 * comes later, with changeImage or a preview. Reading back goes through a forced preview, so a
 * value that was never written shows up as missing. Failures are staged by the name of the call,
 * and code 0 lifts them again, so a test can show both what a failure leaves behind and what
 * happens afterwards.
 */
#include "EditingFixture.h"

#include <filesystem>
#include <functional>
#include <future>
#include <set>
#include <utility>

using namespace Testing;
using namespace CoreResult;
using testing::Contains;
using testing::ElementsAre;

namespace {

class Editing : public EditingFixture {
protected:
    std::string shownBytes()
    {
        // The string is a copy of the bytes, so a test can hold it across the next preview and
        // compare the two images.
        const Ref<QLNImageInfo> image = core.m_imageController->GetImageInfo(0);
        return {image->GetBytes().begin(), image->GetBytes().end()};
    }
};

} // namespace

TEST_F(Editing, AnEditChangesThePreviewAndStaysWithItsFile)
{
    const std::string before = shownBytes();
    recordCalls();
    edit(30);
    EXPECT_TRUE(shownBytes() != before);
    // The edit has to be rendered from the image the camera already holds, so no second SendImage
    // may be recorded.
    EXPECT_EQ(callCount("SendImage"), 0);
    // The ID contains the file's size and time, so an equal ID shows that storing the settings
    // disturbed neither.
    EXPECT_EQ(CreateFileID(folder, "A.KDW"), a);
    EXPECT_TRUE(record(a)->HasAttachedSettings());

    // 60 is set without a preview of its own. Leaving for b must write it to A.KDW first, b must
    // still start at 0, and coming back to a must find 60.
    ASSERT_EQ(core.SetExposureBias(60), 0);
    ASSERT_EQ(preview(b), 0);
    EXPECT_EQ(exposure(), 0);
    ASSERT_EQ(preview(a), 0);
    EXPECT_EQ(exposure(), 60);
    EXPECT_FALSE(hasStoredSettings("B.KDW"));
}

TEST_F(Editing, APreviewReportsItsQualityAndAChangeOfSize)
{
    // Starts as true, so the check for false fails if the call leaves the flag alone.
    bool sizeChanged = true;
    core.m_preferenceController->m_preferenceConfig->DevelopmentMode = 1;
    ASSERT_EQ(core.PreviewImage(a, 0, PreviewMode::Fast, sizeChanged, false), 0);
    EXPECT_FALSE(sizeChanged);
    EXPECT_FALSE(core.m_imageController->GetImageInfo(0)->m_previewMode);

    // b has orientation 6, so going from a to b changes the size and gives an image that is higher
    // than wide.
    ASSERT_EQ(core.PreviewImage(b, 0, PreviewMode::AsConfigured, sizeChanged, false), 0);
    const Ref<QLNImageInfo> image = core.m_imageController->GetImageInfo(0);
    EXPECT_TRUE(sizeChanged && image->m_previewMode);
    EXPECT_GT(image->m_height, image->m_width);

    // A result of 0 does not promise an image: slot 1 is still empty after this call. Callers have
    // to check the slot itself.
    EXPECT_EQ(core.LoadImage(b, 1, sizeChanged), 0);
    EXPECT_FALSE(core.m_imageController->GetImageInfo(1));
    EXPECT_EQ(core.LoadImage("", 1, sizeChanged), kNoFileID);
    EXPECT_EQ(core.LoadImage("unknown", 1, sizeChanged), kFailed);
    EXPECT_EQ(core.LoadImage(a, 1, sizeChanged), 0);
    EXPECT_EQ(core.m_imageController->GetImageInfo(1)->m_imageType, ImageType::KDW);
}

TEST_F(Editing, AHoverStoresNothingAndKeepsAnEarlierEdit)
{
    // A hover is save, set, perhaps preview, then restore. Both forms are run because a preview is
    // also a point at which settings get written.
    for (const bool previewed : {true, false}) {
        ASSERT_EQ(core.SaveRawSettings(), 0);
        ASSERT_EQ(core.SetExposureBias(90), 0);
        ASSERT_EQ(previewed ? preview("") : 0, 0);
        ASSERT_EQ(core.LoadRawSettings(), 0);
        ASSERT_EQ(preview(""), 0);
        EXPECT_FALSE(hasStoredSettings("A.KDW"));
    }

    // 30 is set but not yet written when the hover begins. Taking back 90 must not take the
    // pending edit with it, so the file ends up with 30.
    core.SetExposureBias(30);
    core.SaveRawSettings();
    core.SetExposureBias(90);
    preview("");
    core.LoadRawSettings();
    EXPECT_EQ(storedExposure(a), 30);
}

// What stays in force is what a conversion uses, so it must be what the file keeps, previewed or not.
TEST_F(Editing, AHoverThatCannotBeTakenBackIsAnEdit)
{
    for (const bool previewed : {true, false}) {
        edit(30);
        // Writes 30 before the hover, so that nothing is pending. The 90 found in the file at the
        // end can then only come from the failed restore.
        ASSERT_EQ(core.changeImage(), 0);
        ASSERT_EQ(core.SaveRawSettings(), 0);
        ASSERT_EQ(core.SetExposureBias(90), 0);
        ASSERT_EQ(previewed ? preview("") : 0, 0);
        failCall("LoadRAWSettings", QDEV_ERROR_WRITE);
        EXPECT_EQ(core.LoadRawSettings(), QDEV_ERROR_WRITE);
        failCall("LoadRAWSettings", 0);
        ASSERT_EQ(core.changeImage(), 0);
        EXPECT_EQ(storedExposure(a), 90) << previewed;
    }
}

// Only a value that QDEV took can stay in force: with every value refused, or once the hover's file was
// left, a failed restore leaves nothing that the user did not choose, so there is no edit and nothing to
// tell.
TEST_F(Editing, AHoverThatLeftNothingInForceIsNoEdit)
{
    // Two ways for 90 to be out of force by the time of the restore: the setter refused it, or the
    // preview of b replaced the file it was set for.
    const std::pair<const char*, std::function<void()>> hovers[] = {
        {"refused",
         [&] {
             failCall("SetExposureBias", QDEV_ERROR_WRITE);
             EXPECT_NE(core.SetExposureBias(90), 0);
             failCall("SetExposureBias", 0);
         }},
        {"left",
         [&] {
             ASSERT_EQ(core.SetExposureBias(90), 0);
             ASSERT_EQ(preview(b), 0);
         }},
    };
    for (const auto& [name, hover] : hovers) {
        ASSERT_EQ(preview(a), 0);
        ASSERT_EQ(core.SaveRawSettings(), 0);
        hover();
        failCall("LoadRAWSettings", QDEV_ERROR_WRITE);
        // The staged error must not surface here, since 90 is no longer in force and there is
        // nothing to report.
        EXPECT_EQ(core.LoadRawSettings(), 0) << name;
        failCall("LoadRAWSettings", 0);
        ASSERT_EQ(core.changeImage(), 0);
        EXPECT_FALSE(hasStoredSettings("A.KDW")) << name;
        EXPECT_FALSE(hasStoredSettings("B.KDW")) << name;
    }
}

TEST_F(Editing, UndoAndRedoAreWrittenToTheFile)
{
    // Each edit pushes the state before it: first 0, then 30. From 60, one undo therefore gives 30
    // and one redo gives 60 again.
    edit(30);
    edit(60);
    EXPECT_EQ(core.RestoreHistory(HistoryStep::Undo), 0);
    ASSERT_EQ(preview(""), 0);
    EXPECT_EQ(exposure(), 30);
    EXPECT_EQ(core.RestoreHistory(HistoryStep::Redo), 0);
    EXPECT_EQ(storedExposure(a), 60);
}

TEST_F(Editing, TheShootingConditionsRemoveTheSettingsAndAnUndoBringsThemBack)
{
    edit(30);
    core.PushHistory();
    ASSERT_EQ(core.ReflectShootingCondition(), 0);
    ASSERT_EQ(preview(""), 0);
    EXPECT_FALSE(hasStoredSettings("A.KDW"));

    // The special result, in place of 0, tells the caller that this undo brought attached settings
    // back.
    EXPECT_EQ(core.RestoreHistory(HistoryStep::Undo), kUndoAttachedSettings);
    EXPECT_EQ(storedExposure(a), 30);
}

TEST_F(Editing, AFailedUndoKeepsTheSettings)
{
    edit(30);
    fail("RestoreHistory", QDEV_ERROR_NO_IMAGE);
    for (const HistoryStep step : {HistoryStep::Undo, HistoryStep::Redo}) {
        EXPECT_EQ(core.RestoreHistory(step), QDEV_ERROR_NO_IMAGE);
        EXPECT_EQ(storedExposure(a), 30);
    }
}

TEST_F(Editing, AFailedWriteIsReportedAndNeverReachesAnotherFile)
{
    core.SetExposureBias(30);
    fail("AttachProfile", QDEV_ERROR_WRITE);
    EXPECT_EQ(core.changeImage(), QDEV_ERROR_WRITE);
    EXPECT_THAT(log.details(CoreEvent::AttachFailed),
                ElementsAre(pathOf("A.KDW") + "," + std::to_string(QDEV_ERROR_WRITE)));
    EXPECT_FALSE(record(a)->HasAttachedSettings());
    // A failed write leaves the edit pending, so the next call tries again and fails with the same
    // code.
    EXPECT_EQ(core.changeImage(), QDEV_ERROR_WRITE);

    fail("AttachProfile", 0);
    bool sizeChanged = false;
    // The write would succeed from here on, but b has taken the place of a, and the pending 30
    // must not end up in B.KDW.
    ASSERT_EQ(core.LoadImage(b, 0, sizeChanged), 0);
    EXPECT_EQ(core.changeImage(), 0);
    EXPECT_FALSE(hasStoredSettings("B.KDW"));
}

TEST_F(Editing, SettingsThatCouldNotBeLoadedAreNeverPassedOver)
{
    edit(30);
    fail("LoadAttachedProfile", QDEV_ERROR_FILE_OPEN);
    EXPECT_EQ(preview(a, true), QDEV_ERROR_FILE_OPEN);
    // The unforced preview has to fail as well: after a failed load, a must not count as already
    // shown.
    EXPECT_EQ(preview(a), QDEV_ERROR_FILE_OPEN);
    EXPECT_EQ(core.SendImagePreConv(a), QDEV_ERROR_FILE_OPEN);
    EXPECT_EQ(core.CopyAttachedProfile(a), 0);

    fail("LoadAttachedProfile", 0);
    ASSERT_EQ(core.SendImagePreConv(a), 0);
    EXPECT_EQ(exposure(), 30);
}

TEST_F(Editing, AnEditStillReachesItsFileAfterTheFolderWasLeft)
{
    namespace fs = std::filesystem;
    const std::string backup = makeFolder("backup");
    fs::copy_file(pathOf("A.KDW"), backup + "/A.KDW");
    // The copy gets the original's time, so name, size and time agree and both files have the same
    // ID.
    fs::last_write_time(backup + "/A.KDW", fs::last_write_time(pathOf("A.KDW")));

    core.SetExposureBias(30);
    core.m_fileController->Clear();
    // ID a now leads to the backup's record while the edit is still pending for the first folder.
    // The write must find its file by where it was edited, not by looking up the ID.
    core.Inspect(backup, "A.KDW", false);
    EXPECT_EQ(core.changeImage(), 0);
    EXPECT_TRUE(hasStoredSettings("A.KDW"));
    EXPECT_EQ(record(a)->m_folder, backup);
    EXPECT_FALSE(record(a)->HasAttachedSettings());

    core.m_fileController->Clear();
    core.SetExposureBias(60);
    fs::remove(pathOf("A.KDW"));
    // With the file gone the error is reported once and the edit is dropped, so the second call
    // has nothing to write. A failed write to a file that still exists stays pending instead.
    EXPECT_EQ(core.changeImage(), kFailed);
    EXPECT_EQ(core.changeImage(), 0);
}

TEST_F(Editing, AFileThatVanishesDuringAWriteIsReported)
{
    core.ReflectShootingCondition();
    std::filesystem::remove(pathOf("A.KDW"));
    EXPECT_EQ(core.changeImage(), 0);
    // The result is 0 here, so this event, with the file's ID, is what tells of the missing file.
    EXPECT_THAT(log.details(CoreEvent::ReinspectFailed), ElementsAre(a));
}

TEST_F(Editing, AnEditMadeDuringAWriteIsWrittenNext)
{
    core.SetExposureBias(30);
    CallLatch latch("Inspect");
    core.ReflectShootingCondition();
    auto write = std::async(std::launch::async, [&] { return core.changeImage(); });
    // The write must be held inside Inspect before 60 is set, or the two would not overlap. A
    // failed wait must not end the test early: the future's destructor waits for a task that the
    // latch still holds.
    EXPECT_TRUE(waitUntil([&] { return latch.reached(); }));
    core.SetExposureBias(60);
    latch.release();
    EXPECT_EQ(write.get(), 0);
    // The write that was under way must not mark the newer value as written when it finishes.
    EXPECT_EQ(storedExposure(a), 60);
}

TEST_F(Editing, FailuresOfTheCameraArePassedUp)
{
    bool sizeChanged = false;
    fail("RenewRAWSettings", QDEV_ERROR_NO_IMAGE);
    EXPECT_EQ(core.PreSendImage(a), QDEV_ERROR_NO_IMAGE);

    const std::pair<int64_t, int64_t> cases[] = {{QDEV_ERROR_COMBINATION, kSendRefused},
                                                 {QDEV_ERROR_IMAGE_REFUSED, kSendRefused},
                                                 {QDEV_ERROR_WRITE, QDEV_ERROR_WRITE}};
    for (const auto& [code, expected] : cases) {
        fail("SendImage", code);
        EXPECT_EQ(preview(b), expected);
        EXPECT_EQ(core.PreSendImage(b), expected);
        EXPECT_EQ(core.SendImagePreConv(b), expected);
    }
    // The first refusal stays in the record, although two other codes were returned after it.
    EXPECT_EQ(record(b)->m_sendError, QDEV_ERROR_COMBINATION);
    EXPECT_EQ(core.GetActiveFileID(), a);

    core.m_threadObserveSession->Stop();
    EXPECT_EQ(preview(b), kNoCamera);
    // The unknown ID gives kFailed rather than kNoCamera, even though the camera session is
    // stopped.
    EXPECT_EQ(core.PreviewImage("unknown", 0, PreviewMode::Fast, sizeChanged, false), kFailed);
}

TEST_F(Editing, EachConversionMakesANewRegisteredFileAndLeavesTheSourceAlone)
{
    // Read before the edit, so the final comparison covers the stored settings as well as the
    // three conversions.
    const std::string source = readFile(pathOf("A.KDW"));
    edit(30);
    std::set<std::string> paths;
    // JPEG appears twice so that the second conversion meets the first one's output and has to
    // choose a new name.
    for (const int64_t fileType : {QDEV_FILETYPE_JPEG, QDEV_FILETYPE_JPEG, QDEV_FILETYPE_TIFF8}) {
        ASSERT_EQ(core.SetFileType(fileType), 0);
        ASSERT_EQ(core.SendImagePreConv(a), 0);
        std::string newID;
        ASSERT_EQ(core.ConvertImage(folder, newID), 0);
        const Ref<QLNFileInfo> output = record(newID);
        ASSERT_TRUE(output);
        EXPECT_EQ(output->m_fileType, fileType == QDEV_FILETYPE_JPEG ? ImageType::JPEG : ImageType::TIFF);
        EXPECT_TRUE(output->HasAttachedSettings());
        EXPECT_EQ(output->m_pairPartner, record(a).get());
        paths.insert(output->GetFullPath());
    }
    EXPECT_EQ(paths.size(), 3U);
    EXPECT_TRUE(readFile(pathOf("A.KDW")) == source);

    std::string untouched = "untouched";
    fail("AttachProfile", QDEV_ERROR_WRITE);
    EXPECT_EQ(core.ConvertImage(folder, untouched), QDEV_ERROR_WRITE);
    // On failure the caller's ID keeps its old value.
    EXPECT_EQ(untouched, "untouched");
}

TEST_F(Editing, EveryParameterTakesTheValuesThatItOffers)
{
    for (int index = 0; index < kRawParameterCount; ++index) {
        const auto parameter = static_cast<RawParameter>(index);
        MainController::CodeList offered;
        if (core.CapParameter(parameter, offered) != 0 || offered.empty()) {
            continue;
        }
        int64_t value = -1;
        EXPECT_EQ(core.SetParameter(parameter, offered.back()), 0) << index;
        EXPECT_EQ(core.GetParameter(parameter, &value), 0) << index;
        EXPECT_EQ(value, offered.back()) << index;
    }
    // Guards the loop above, which would pass without testing anything if every parameter were
    // skipped.
    EXPECT_NE(exposure(), 0);

    MainController::CodeList first = {-1};
    MainController::CodeList second;
    int64_t bounds[4] = {};
    ASSERT_EQ(core.CapWhiteBalance(first, second, &bounds[0], &bounds[1], &bounds[2], &bounds[3]), 0);
    // The codes are appended, so the -1 put in beforehand survives. That is why both lists are
    // cleared before they are used again.
    EXPECT_EQ(first.front(), -1);
    EXPECT_THAT(first, Contains(QDEV_WB_COLOR_TEMPERATURE));
    EXPECT_THAT(second, Contains(10'000).Times(1));
    EXPECT_THAT(second, Contains(2500).Times(1));

    ASSERT_EQ(core.SetStockmode(QDEV_STOCKMODE_GRISANT), 0);
    first.clear();
    second.clear();
    ASSERT_EQ(core.CapMonochromaticColor(first, second), 0);
    EXPECT_TRUE(first.size() == 37 && second.size() == 37);
}

TEST_F(Editing, ARefusedValueIsNoEditAndAListThatGrewIsCut)
{
    EXPECT_NE(core.SetExposureBias(7), 0);
    core.changeImage();
    EXPECT_FALSE(hasStoredSettings("A.KDW"));

    // Asked for the count, it says 1; asked for the values, it fills one and claims 1000. Only the
    // one slot that was announced may be kept, which gives {5}.
    const auto growing = [](int64_t* count, int64_t* values) -> int64_t {
        if (values) {
            values[0] = 5;
        }
        *count = values ? 1000 : 1;
        return 0;
    };
    MainController::CodeList list;
    EXPECT_EQ(MainController::GetCapabilityList(growing, list), 0);
    EXPECT_THAT(list, ElementsAre(5));
}

TEST_F(Editing, FileJobsCopyRateCropAndDelete)
{
    writeJpeg(pathOf("C.jpg"), {.rating = -1, .favorites = 1});
    core.Inspect(folder, "C.jpg", false);
    ASSERT_EQ(core.ConvertFavoritesToRating(CreateFileID(folder, "C.jpg"), 0, 0), 0);
    core.Inspect(folder, "C.jpg", false);
    EXPECT_EQ(record(CreateFileID(folder, "C.jpg"))->m_rating, 1);

    std::string copyName;
    ASSERT_EQ(core.CopyImage(pathOf("C.jpg"), folder, 1, copyName), 0);
    ASSERT_EQ(core.CropImage(pathOf(copyName), pathOf("D.jpg"), 96, 64, {8, 8, 48, 32}, 0.0), 0);
    core.Inspect(folder, "D.jpg", false);
    bool sizeChanged = false;
    ASSERT_EQ(core.LoadImage(CreateFileID(folder, "D.jpg"), 0, sizeChanged), 0);
    // A width of 48 shows that the third number of the rectangle is a width: taken as a right
    // edge, with the left at 8, it would give 40.
    EXPECT_EQ(core.m_imageController->GetImageInfo(0)->m_width, 48);

    EXPECT_EQ(core.DeleteImage(pathOf(copyName), nullptr, 0), 0);
    EXPECT_FALSE(std::filesystem::exists(pathOf(copyName)));
    EXPECT_TRUE(std::filesystem::exists(pathOf("C.jpg")));
}

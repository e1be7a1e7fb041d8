/*
 * Drives the watch over a picture folder and checks the events it logs, the file records it leaves
 * and the calls it makes. A test changes the folder on disk, starts a pass with load or with
 * setFolderPath and Resume, and then compares the log and the list of names. Hooks on the log run
 * while an event is being reported, so they can rename records, move the watch on or take away
 * resources in the middle of a load. The watch works beside the test, so a test waits, loads or
 * stops the watch before it looks at the results.
 */
#include "CoreFixture.h"

#include "QLN/ActiveImageRecollection.h"

#include <sys/resource.h>

#include <filesystem>
#include <set>

namespace fs = std::filesystem;
using namespace Testing;
using enum CoreEvent;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

class FolderWatch : public CoreFixture {
protected:
    void SetUp() override
    {
        CoreFixture::SetUp();
        startWatch();
    }

    // Usable only while the core is started, since the member is dereferenced anew at each call.
    ThreadObserveFile& watch() { return *core.m_threadObserveFile; }

    // Returns the ID of a new file with attached settings.
    std::string addEditedKdw(const std::string& name)
    {
        const std::string fileID = addKdw(name);
        // EXPECT is needed here, because ASSERT can only be used in functions that return void.
        EXPECT_EQ(preview(fileID), 0);
        core.SetExposureBias(30);
        EXPECT_EQ(core.changeImage(), 0);
        return fileID;
    }

    // The watch saves the active images in every sixtieth interval, whether it passed over the folder or not.
    [[nodiscard]] bool runUntilActiveImageIsSaved(const std::string& name)
    {
        ActiveImageRecollection::GetInstance()->SetActiveImage(folder, name);
        // With no interval to wait out, the sixtieth comes soon after Resume.
        watch().SetInterval(0);
        watch().Resume();
        return waitUntil([&] {
            return readFile(settingsPath("ActiveImageRecollection.plist")).find(pathOf(name)) !=
                   std::string::npos;
        });
    }

    // Links are much quicker to make than pictures.
    static void fill(const std::string& path, int count)
    {
        // The count includes 0.KDW, so fill(folder, 3) leaves 0.KDW, 1.KDW and 2.KDW, and a count
        // below 1 still leaves the first. The links share one content and one modification time
        // and differ by name alone.
        const std::string first = writeKdw(path + "/0.KDW");
        for (int number = 1; number < count; ++number) {
            fs::create_hard_link(first, path + "/" + std::to_string(number) + ".KDW");
        }
    }
};

} // namespace

TEST_F(FolderWatch, LoadsAFolderWithFewEventsAndThenLeavesItAlone)
{
    std::vector<std::string> expected;
    for (int shot = 1; shot <= 60; ++shot) {
        const std::string stem = "IMG (" + std::to_string(shot) + ")";
        writeKdw(pathOf(stem + ".KDW"), {.shotNumber = shot});
        writeJpeg(pathOf("A" + stem + ".jpg"), {.shotNumber = shot});
        // The list runs by shot number, so 9 comes before 10, and the KDW precedes the JPEG of the
        // same shot although its name sorts after it.
        expected.insert(expected.end(), {stem + ".KDW", "A" + stem + ".jpg"});
    }
    // A directory and a link to one are skipped in spite of their .jpg names, as is the text file.
    // The two links to nowhere do count: 120 pictures and 2 links make the 122 below.
    fs::create_directory(pathOf("folder.jpg"));
    fs::create_directory_symlink("folder.jpg", pathOf("link.jpg"));
    writeFile(pathOf("notes.txt"), "text");
    fs::create_symlink("nowhere", pathOf("x.jpg"));
    fs::create_symlink("nowhere", pathOf("y.jpg"));

    load(folder);
    // The 120 added files raise only 51 events. The first names the KDW of shot 9, which is the
    // 17th file in list order, after eight pairs.
    std::vector<CoreEvent> events(51, FileAdded);
    events.insert(events.begin(), FolderLoadStarted);
    events.insert(events.end(), {InspectFailed, InspectFailed, FolderPassFinished, FolderLoadFinished});
    EXPECT_EQ(log.events(), events);
    EXPECT_THAT(log.details(FileAdded).front(), StartsWith("IMG (9)_KDW_"));
    EXPECT_THAT(log.details(InspectFailed), ElementsAre("-1,x.jpg", "-1,y.jpg"));
    EXPECT_THAT(log.details(FolderPassFinished), ElementsAre("120,0"));
    EXPECT_EQ(FolderLoadProgress::totalCount, 122);
    EXPECT_EQ(FolderLoadProgress::inspectedCount, 122);
    EXPECT_EQ(listedNames(), expected);

    recordCalls();
    load(folder);
    // Nothing changed, so no finished pass is reported. The broken links are tried and fail again,
    // but without a call of Inspect.
    EXPECT_THAT(log.events(),
                ElementsAre(FolderLoadStarted, InspectFailed, InspectFailed, FolderLoadFinished));
    EXPECT_EQ(callCount("Inspect"), 0);
}

TEST_F(FolderWatch, AChangedFileIsReportedAndKeepsItsPlaceWhenRenamed)
{
    connectCamera();
    std::string fileID = addEditedKdw("B.KDW");
    writeJpeg(pathOf("A.jpg"));
    load(folder);
    // The event carries pointers to the old and the new ID. The record has to be renamed while the
    // event is being reported, or the pass drops it, as the last part shows.
    log.setHook([&](CoreEvent event, int64_t a1, int64_t a2) {
        if (event == FileIDChanged) {
            EXPECT_EQ(core.RenameFileID(*EventPointer<std::string>(a1), *EventPointer<std::string>(a2)), 0);
        }
    });

    // The second round renames a record that was already renamed once. Its star count has to
    // differ from the first, so that the file changes again.
    for (const int64_t stars : {2, 4}) {
        ASSERT_EQ(core.SetRating(pathOf("B.KDW"), 0, 0, stars), 0);
        load(folder);
        // The new ID is made from the file as it is now, and the previous one moves into oldID for
        // the checks.
        const std::string oldID = std::exchange(fileID, CreateFileID(folder, "B.KDW"));
        EXPECT_THAT(log.details(FileIDChanged), ElementsAre(oldID + "," + fileID));
        EXPECT_FALSE(record(oldID));
        EXPECT_EQ(core.RenameFileID(oldID, fileID), CoreResult::kNoRecord);
        EXPECT_EQ(record(fileID)->m_rating, stars);
        EXPECT_EQ(core.GetActiveFileID(), fileID);
        EXPECT_THAT(listedNames(), ElementsAre("B.KDW", "A.jpg"));
    }

    // When nobody renames the record it is dropped, but the file keeps its settings.
    log.setHook({});
    core.SetRating(pathOf("B.KDW"), 0, 0, 5);
    load(folder);
    EXPECT_THAT(log.details(FolderPassFinished), ElementsAre("0,1"));
    EXPECT_TRUE(hasStoredSettings("B.KDW"));
}

TEST_F(FolderWatch, AChangeIsStillReportedWhenAnInspectionMeetsItFirst)
{
    connectCamera();
    const std::string fileID = addEditedKdw("A.KDW");
    // The new time gives the file a new ID. UpdateFileInfo then meets the changed file before the
    // watch does, and must leave the change for the next pass to report.
    fs::last_write_time(pathOf("A.KDW"), fs::last_write_time(pathOf("A.KDW")) - std::chrono::hours(1));
    core.SetExposureBias(60);
    ASSERT_EQ(core.changeImage(), 0);
    ASSERT_EQ(core.UpdateFileInfo(), 0);
    EXPECT_THAT(listedNames(), ElementsAre("A.KDW"));

    load(folder);
    EXPECT_THAT(log.details(FileIDChanged), ElementsAre(fileID + "," + CreateFileID(folder, "A.KDW")));
}

TEST_F(FolderWatch, SavesTheActiveImagesAsItRuns)
{
    EXPECT_TRUE(runUntilActiveImageIsSaved("A.KDW"));
}

// A link to nowhere fails its inspection in every pass over the folder, and so counts the passes.
TEST_F(FolderWatch, PassesOverTheFolderOnlyWhenSomethingChangedThere)
{
    fs::create_symlink("nowhere", pathOf("x.jpg"));
    writeJpeg(pathOf("A.jpg"));
    load(folder);
    // Once more for the waking, and then no more.
    EXPECT_TRUE(runUntilActiveImageIsSaved("A.jpg"));
    // One failure comes from load and one from the pass that Resume causes. The intervals up to
    // the save add none.
    EXPECT_EQ(log.count(InspectFailed), 2);

    // Without being woken.
    log.clear();
    // The watch has to notice each change before the next one is made, so that an event can be
    // traced to its cause.
    writeJpeg(pathOf("B.jpg"));
    EXPECT_TRUE(log.waitFor(FileAdded));
    fs::last_write_time(pathOf("A.jpg"), fs::last_write_time(pathOf("A.jpg")) - std::chrono::hours(1));
    EXPECT_TRUE(log.waitFor(FileIDChanged));
    fs::remove(pathOf("B.jpg"));
    EXPECT_TRUE(log.waitFor(FilesRemoved));
}

TEST_F(FolderWatch, ADeletedFileLosesItsRecordAndItsSettings)
{
    connectCamera();
    addEditedKdw("A.KDW");
    addEditedKdw("B.KDW");
    fs::remove(pathOf("A.KDW"));
    load(folder);
    EXPECT_THAT(log.events(),
                ElementsAre(FolderLoadStarted, FilesRemoved, FolderPassFinished, FolderLoadFinished));
    // The file is finished outside the folder and then moved in by one step, so the watch cannot
    // meet it half written. The new A.KDW must not inherit the settings of the deleted one.
    writeKdw(home() + "/A.KDW");
    fs::rename(home() + "/A.KDW", pathOf("A.KDW"));
    EXPECT_FALSE(hasStoredSettings("A.KDW"));

    fs::remove(pathOf("A.KDW"));
    fs::remove(pathOf("B.KDW"));
    // A.KDW has no settings left to delete, so the failure is reported for B.KDW alone. Its record
    // goes all the same.
    fail("DeleteAttachedProfile", QDEV_ERROR_FILE_DELETE);
    load(folder);
    EXPECT_THAT(log.details(DeleteSettingsFailed), ElementsAre(pathOf("B.KDW")));
    EXPECT_THAT(listedNames(), IsEmpty());
}

TEST_F(FolderWatch, WhatCannotBeReadLosesNothing)
{
    connectCamera();
    const std::string fileID = addEditedKdw("A.KDW");
    core.m_threadObserveSession->Stop();
    load(folder);
    recordCalls();

    // Permissions do not stop root, but a link to itself and a lack of descriptors do.
    fs::remove(pathOf("A.KDW"));
    // Following this link ends in a loop error, which is not the same as a missing file, so the
    // record must stay.
    fs::create_symlink("A.KDW", pathOf("A.KDW"));
    load(folder);
    EXPECT_TRUE(record(fileID));

    fs::remove(pathOf("A.KDW"));
    rlimit usual{};
    getrlimit(RLIMIT_NOFILE, &usual);
    // Now A.KDW is really gone, but with a soft limit of 0 descriptors the folder cannot be opened
    // to find that out. The limit holds for the whole process, so the next event of another kind
    // restores it. The hard limit stays as it was, which is what allows the soft one to rise
    // again.
    log.setHook([usual](CoreEvent event, int64_t, int64_t) {
        const rlimit limit{event == FolderLoadStarted ? 0 : usual.rlim_cur, usual.rlim_max};
        setrlimit(RLIMIT_NOFILE, &limit);
    });
    load(folder);
    watch().Stop();
    EXPECT_TRUE(record(fileID));
    EXPECT_EQ(callCount("DeleteAttachedProfile"), 0);
}

TEST_F(FolderWatch, AMissingFolderIsReportedAndTheReceiverMayMoveOn)
{
    writeJpeg(pathOf("A.jpg"));
    // Pause is called while the watch is still reporting, so it would hang if it waited for that
    // report to end.
    log.setHook([&](CoreEvent event, int64_t, int64_t) {
        if (event == FolderMissing) {
            watch().Pause();
            watch().setFolderPath(folder);
            watch().Resume();
        }
    });
    load(folder + "/missing");
    EXPECT_THAT(log.details(FolderMissing), ElementsAre(folder + "/missing"));
    EXPECT_THAT(listedNames(), ElementsAre("A.jpg"));
}

TEST_F(FolderWatch, AFolderGivenWhileALoadIsBeingReportedIsLoadedToo)
{
    const std::string other = makeFolder();
    log.setHook([&, other](CoreEvent event, int64_t a1, int64_t) {
        // Without the comparison of the path, the end of the second load would start yet another.
        if (event == FolderLoadFinished && EventPointer<char>(a1) == folder) {
            watch().setFolderPath(other);
            watch().Resume();
        }
    });
    load(folder);
    ASSERT_TRUE(log.waitFor(FolderLoadFinished, 2));
    EXPECT_THAT(log.details(FolderLoadStarted), ElementsAre(folder, other));
}

TEST_F(FolderWatch, AnInspectionInFlightDoesNotLandInTheNextFolder)
{
    writeJpeg(pathOf("old.jpg"));
    // Holds the inspection while the folder is given up and the records are cleared. Pause has to
    // return before the inspection does, as the latch is released only afterwards. The late result
    // must neither add a record nor raise an event.
    CallLatch latch("Inspect");
    watch().setFolderPath(folder);
    watch().Resume();
    ASSERT_TRUE(waitUntil([&] { return latch.reached(); }));
    watch().Pause();
    core.m_fileController->Clear();
    latch.release();
    watch().Stop();

    EXPECT_THAT(listedNames(FileFilter::kAll), IsEmpty());
    EXPECT_THAT(log.events(), ElementsAre(FolderLoadStarted));
}

TEST_F(FolderWatch, AHoldDelaysTheLoadUntilItIsLifted)
{
    fill(folder, 3);
    watch().SetHold(true);
    watch().setFolderPath(folder);
    watch().Resume();
    // Under a hold the folder is still listed, which sets the total, but no file is inspected.
    ASSERT_TRUE(waitUntil([] { return FolderLoadProgress::totalCount == 3; }));
    EXPECT_EQ(FolderLoadProgress::inspectedCount, 0);
    watch().SetHold(false);
    ASSERT_TRUE(log.waitFor(FolderLoadFinished));
    EXPECT_THAT(log.details(FolderPassFinished), ElementsAre("3,0"));
}

TEST_F(FolderWatch, ALargeLoadSurvivesSwitchesPausesAndPlugging)
{
    constexpr int kFileCount = 1500;
    const std::string other = makeFolder();
    fill(folder, kFileCount);
    writeJpeg(other + "/other.jpg");
    // Plugging and unplugging make the core update its records while the watch is loading.
    log.setHook([&](CoreEvent event, int64_t, int64_t) {
        if (event == CameraConnected || event == CameraLost) {
            core.UpdateFileInfo();
        }
    });
    startCameraMonitor();

    for (int round = 1; round <= 6; ++round) {
        watch().Pause();
        core.m_fileController->Clear();
        // Rounds 1 and 4 take the small folder and the others the large one, so the sixth ends on
        // the large folder, which is then left to load to its end.
        watch().setFolderPath(round % 3 == 1 ? other : folder);
        // Cleared while the watch is paused, so that the FileAdded awaited below belongs to this
        // round.
        log.clear();
        watch().Resume();
        round % 2 ? plugCamera() : unplugCamera();
        ASSERT_TRUE(log.waitFor(FileAdded));
        core.m_fileController->SearchFileInfo(static_cast<SortOrder>(round), FileFilter::kDefault);
        watch().Pause();
        watch().Resume();
    }
    // Value only tells whether the matcher fits and does not fail the test, so it can be asked
    // repeatedly.
    ASSERT_TRUE(waitUntil(
        [&] { return testing::Value(log.details(FolderLoadFinished), testing::Contains(folder)); }));

    for (const uint32_t filter : {FileFilter::kDefault, FileFilter::kAll}) {
        const std::vector<std::string> names = listedNames(filter);
        // A size of 1500 shows that no file was lost, and 1500 different names that none was
        // listed twice.
        EXPECT_EQ(names.size(), size_t{kFileCount});
        EXPECT_EQ(std::set(names.begin(), names.end()).size(), size_t{kFileCount});
        EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    }
}

TEST_F(FolderWatch, TheQuickScanAndTheListingRoutineInspectNothing)
{
    // The fixture's own watch must not add files while another one is being tested.
    watch().Stop();
    writeJpeg(pathOf("A.jpg"));
    writeFile(pathOf("notes.txt"), "text");
    recordCalls();

    ThreadObserveFile lister;
    lister.SetCallback(EventLog::receive, &log);
    lister.setFolderPath(folder);
    // The routine uses lister from a second thread, so lister is declared first, and it is stopped
    // and waited for before the handle is given up.
    UniqueHandle<ThreadHandle> thread(
        CreateThreadHandle(nullptr, 0, ThreadObserveFile::ThreadFolderListing, &lister, 0, nullptr));
    EXPECT_TRUE(log.waitFor(FolderLoadStarted));
    lister.Stop();
    EXPECT_EQ(lister.WaitForStop(), 0);
    thread.reset();
    EXPECT_THAT(listedNames(), IsEmpty());

    // Adds the picture to the list without a call of Inspect and leaves out the text file.
    ThreadObserveFileForMac::imageFileFind(folder);
    EXPECT_THAT(listedNames(), ElementsAre("A.jpg"));
    EXPECT_EQ(callCount("Inspect"), 0);
}

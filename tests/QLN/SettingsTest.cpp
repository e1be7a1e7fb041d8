/*
 * Tests what is kept between runs: configuration, layout, recent folders, active images and the
 * mark of a running application. The tests write property lists by hand or let the code save them,
 * load them into fresh objects or a restarted core, and compare the values. The running flag
 * shares its file with the configuration, so it has to leave other entries there as they are. It
 * is a single instance, which a test deletes to end one run before it begins the next.
 */
#include "CoreFixture.h"

#include "Platform/PropertyList.h"
#include "Platform/SafeFile.h"
#include "QLN/ActiveImageRecollection.h"
#include "QLN/ApplicationRunningFlag.h"
#include "QLN/FolderHistory.h"

#include <filesystem>

using namespace Testing;
using Platform::PropertyList;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* kConfig = "configsettings.plist";
constexpr const char* kLayout = "layoutsettings.plist";
constexpr const char* kFolders = "PathHistory.plist";
constexpr const char* kActiveImages = "ActiveImageRecollection.plist";

std::vector<std::string> pathsOf(const FolderHistory& history)
{
    std::vector<std::string> paths;
    for (const tagRecentFolderInfo& entry : history.GetList()) {
        paths.push_back(entry.fullPath);
    }
    return paths;
}

std::vector<std::string> pathsOf(const ActiveImageRecollection& history)
{
    std::vector<std::string> paths;
    for (const Ref<ActiveImageInfo>& entry : history.GetList()) {
        paths.push_back(entry->GetFullPath());
    }
    return paths;
}

using Settings = SettingsFixture;
using CoreStart = CoreFixture;

} // namespace

TEST_F(CoreStart, TheFirstWritesTheConfigurationButNoLayout)
{
    // The first start writes its 19 configuration keys at once, whereas the layout file does not
    // appear until the layout is saved.
    EXPECT_EQ(PropertyList::read(settingsPath(kConfig))->keys().size(), 19U);
    EXPECT_FALSE(std::filesystem::exists(settingsPath(kLayout)));
    EXPECT_EQ(core.m_preferenceController->m_preferenceConfig->FolderPath.get(), home() + "/Pictures");
    EXPECT_THAT(pathsOf(*ActiveImageRecollection::GetInstance()), IsEmpty());
}

TEST_F(CoreStart, ARestartRestoresWhatWasSaved)
{
    // The byte E9 followed by a space is not valid UTF-8, and the angle brackets and the ampersand
    // have a meaning in XML. The path must still come back byte for byte.
    const std::string notUtf8 = makeFolder("caf\xE9 <&>");
    // The file has to exist, because an active image that is gone from the disk is not returned.
    writeFile(notUtf8 + "/a.jpg", "");
    PreferenceController& store = *core.m_preferenceController;
    store.SetCallback(EventLog::receive, &log);
    store.m_preferenceConfig->FolderPath = notUtf8;
    store.m_preferenceConfig->ProfileCopyToCustom = false;
    store.m_preferenceLayout->WindowPositionX = -40;
    store.m_preferenceLayout->SortCondition = SortOrder::SizeDescending;
    store.SaveConfig();
    store.SaveLayout();
    ActiveImageRecollection::GetInstance()->SetActiveImage(notUtf8, "a.jpg");
    ActiveImageRecollection::GetInstance()->Save();
    // Saving the configuration is reported, but saving the layout or the active images is not.
    EXPECT_THAT(log.events(), ElementsAre(CoreEvent::ConfigSaved));
    EXPECT_EQ(PropertyList::read(settingsPath(kLayout))->keys().size(), 28U);
    EXPECT_EQ(PropertyList::read(settingsPath(kLayout))->integer("FilteringCondition"), 0x8003);

    // The restart happens within one process, so End has to come before the second Init.
    core.End();
    ASSERT_EQ(core.Init(), 0);
    EXPECT_EQ(core.m_preferenceController->m_preferenceConfig->FolderPath.get(), notUtf8);
    EXPECT_FALSE(core.m_preferenceController->m_preferenceConfig->ProfileCopyToCustom);
    EXPECT_EQ(core.m_preferenceController->m_preferenceLayout->WindowPositionX.get(), -40);
    // Init also passes the loaded sort order and filter on to the state that the file lists share.
    EXPECT_EQ(QLNFileInfoArray::GetCurrentSortOrder(), SortOrder::SizeDescending);
    EXPECT_EQ(QLNFileInfoArray::GetCurrentFilter(), FileFilter::kDefault);
    EXPECT_EQ(ActiveImageRecollection::GetInstance()->GetActiveFileName(notUtf8), notUtf8 + "/a.jpg");
}

TEST_F(CoreStart, ALibraryThatRefusesLeavesNothingBehind)
{
    // The fixture has already started the core, so it is ended before Init is tried again.
    core.End();
    fail("Init", QDEV_ERROR_LOAD_LIBRARY);
    EXPECT_EQ(core.Init(), QDEV_ERROR_LOAD_LIBRARY);
    EXPECT_FALSE(core.m_fileController || core.m_preferenceController || core.m_threadObserveFile);
    // This code counts as success, and the earlier failure does not stand in the way of a new
    // start.
    fail("Init", QDEV_NOTHING_TO_DO);
    EXPECT_EQ(core.Init(), 0);
}

TEST_F(Settings, OnlyARunThatWasNotEndedCountsAsRunning)
{
    writeSettings(kConfig, stringEntry("Other", "kept"));
    // The first access looks for an old mark and then sets its own, so the file read next is that
    // of a running application.
    EXPECT_FALSE(ApplicationRunningFlag::GetInstance()->WasRunning());
    const std::string whileRunning = readFile(settingsPath(kConfig));
    ApplicationRunningFlag::DeleteInstance();
    EXPECT_FALSE(ApplicationRunningFlag::GetInstance()->WasRunning());
    ApplicationRunningFlag::DeleteInstance();

    // Putting that file back imitates a run that stopped without DeleteInstance. The entry Other
    // has to survive all of this.
    writeFile(settingsPath(kConfig), whileRunning);
    EXPECT_TRUE(ApplicationRunningFlag::GetInstance()->WasRunning());
    ApplicationRunningFlag::DeleteInstance();
    EXPECT_EQ(PropertyList::read(settingsPath(kConfig))->string("Other"), "kept");
}

TEST_F(Settings, ValuesOutOfRangeAreCorrected)
{
    // Here 999 is raised to 1000, -1 is replaced by 3000 and 3001 is kept. The value 0x100000001
    // does not fit into 32 bits and loads as its low part, 1. An array where a number belongs is
    // not taken either, and CropRatioWidth is 1.
    writeSettings(kConfig, integerEntry("CameraConnectionMonitoringInterval", 999) +
                               integerEntry("CameraConnectedMonitoringInterval", -1) +
                               integerEntry("FolderMonitoringInterval", 3001) +
                               integerEntry("SelectedCustomSetting", 8) +
                               integerEntry("InformationDisplayMode", 0x100000001) +
                               "<key>CropRatioWidth</key><array/>" +
                               stringEntry("CopyImageFolderPath", "~/Copies"));
    writeSettings(kLayout, integerEntry("PreviewSplitState", 3) + integerEntry("SortCondition", 8) +
                               integerEntry("FilteringCondition", 0x238003) +
                               integerEntry("SplitRightPainPosition", 700) +
                               integerEntry("SplitThumbnailPosition", 500));
    PreferenceController store;
    // The file has no entry for this value, so loading must leave the 7 alone.
    store.m_preferenceConfig->PreviewTimerInterval = 7;
    store.LoadConfig();
    store.LoadLayout();
    // Called after the layout is loaded, since the split positions come from there: 700 ends up as
    // a width of 294, and 500 as a height of 214.
    store.FixSplitPosition(22);

    const PreferenceConfig& config = *store.m_preferenceConfig;
    EXPECT_EQ(config.CameraConnectionMonitoringInterval.get(), 1000);
    EXPECT_EQ(config.CameraConnectedMonitoringInterval.get(), 3000);
    EXPECT_EQ(config.FolderMonitoringInterval.get(), 3001);
    EXPECT_EQ(config.SelectedCustomSetting.get(), 1);
    EXPECT_EQ(config.InformationDisplayMode.get(), 1);
    EXPECT_EQ(config.CropRatioWidth.get(), 1);
    // A tilde read from the file becomes the home folder. ActiveFilePath has no entry there and
    // keeps its tilde.
    EXPECT_EQ(config.CopyImageFolderPath.get(), home() + "/Copies");
    EXPECT_EQ(config.ActiveFilePath.get(), "~/Pictures");
    EXPECT_EQ(config.PreviewTimerInterval.get(), 7);

    const PreferenceLayout& layout = *store.m_preferenceLayout;
    EXPECT_EQ(layout.PreviewSplitState.get(), 0);
    EXPECT_EQ(layout.SortCondition.get(), SortOrder::NameAscending);
    // The sort order 8 fell back to NameAscending, but the filter keeps its bits as they were
    // saved.
    EXPECT_EQ(layout.FilteringCondition.get(), 0x238003U);
    EXPECT_EQ(layout.SplitRightPainWidth.get(), 294);
    EXPECT_EQ(layout.SplitThumbnailHeight.get(), 214);
}

TEST_F(Settings, DamagedFilesLoadAsDefaults)
{
    // The samples are an empty file, bytes that are no XML, a list that breaks off in the middle,
    // and a well-formed one whose root is an array instead of a dictionary.
    for (const char* content :
         {"", "\x01\x02garbage", "<plist><dict><key>MaxNum</key>", "<plist><array/></plist>"}) {
        for (const char* name : {kConfig, kLayout, kFolders, kActiveImages}) {
            writeFile(settingsPath(name), content);
        }
        PreferenceController store;
        // Differs from the 0 expected below, so the check shows that loading a damaged file resets
        // the value.
        store.m_preferenceConfig->CropStyle = 5;
        store.LoadConfig();
        store.LoadLayout();
        // The maximum is to come from the file, which gives none here, so it falls back to 10.
        FolderHistory folders(FolderHistory::kMaximumFromFile);
        folders.Load();
        ActiveImageRecollection images;
        images.Reload();

        EXPECT_EQ(store.m_preferenceConfig->CropStyle.get(), 0);
        EXPECT_EQ(store.m_preferenceLayout->WindowSizeWidth.get(), 1012);
        EXPECT_EQ(folders.GetMaxNum(), 10);
        EXPECT_THAT(pathsOf(images), IsEmpty());
    }
}

TEST_F(Settings, TheHistoriesReadOnlyTheKeysBelowTheirMaximum)
{
    const auto folderEntry = [](const std::string& key, const std::string& path) {
        return "<key>" + key + "</key><dict>" + stringEntry("FullPath", path) + "</dict>";
    };
    // Under the largest maximum three folders remain, as 002 is no dictionary and 3 lacks its
    // leading zeros, while 1000 is a proper key. A maximum of 2 ends at 001, and a negative one
    // reads nothing. With INT32_MAX, trying every possible key in turn would take very long.
    const std::pair<int32_t, size_t> cases[] = {{INT32_MAX, 3}, {2, 2}, {-5, 0}};
    for (const auto& [maximum, count] : cases) {
        writeSettings(kFolders, integerEntry("MaxNum", maximum) + folderEntry("000", "/a") +
                                    folderEntry("001", "/b") + stringEntry("002", "/no") +
                                    folderEntry("3", "/no") + folderEntry("1000", "/c"));
        // Keys of images have no leading zeros, and bare.jpg is left out because it names no
        // folder.
        writeSettings(kActiveImages, integerEntry("MaxNum", maximum) + stringEntry("0", "/1.jpg") +
                                         stringEntry("1", "/b/2.jpg") + stringEntry("2", "bare.jpg") +
                                         stringEntry("10", "/c/3.jpg"));
        FolderHistory folders(FolderHistory::kMaximumFromFile);
        folders.Load();
        ActiveImageRecollection images;
        images.Reload();

        const std::vector<std::string> allFolders = {"/a", "/b", "/c"};
        const std::vector<std::string> allImages = {"/1.jpg", "/b/2.jpg", "/c/3.jpg"};
        EXPECT_THAT(pathsOf(folders), testing::ElementsAreArray(allFolders.data(), count));
        EXPECT_THAT(pathsOf(images), testing::ElementsAreArray(allImages.data(), count));
        // Setting an image must still succeed under the extreme maxima, the negative one included.
        EXPECT_TRUE(images.SetActiveImage("/d", "4.jpg"));
    }
}

TEST_F(Settings, RecentFoldersAreUniqueNewestFirstAndLimited)
{
    FolderHistory history(3);
    history.Load();
    // After /c the list is /c, /b, /a. The second /a moves to the front instead of being listed
    // twice, and /d then pushes out /b, which is last by now. The name is the path without its
    // slash.
    for (const char* path : {"/a", "/b", "/c", "/a", "/d"}) {
        history.AddPath(path, path + 1);
    }
    EXPECT_THAT(pathsOf(history), ElementsAre("/d", "/a", "/c"));
    history.Save();

    FolderHistory next(FolderHistory::kMaximumFromFile);
    next.Load();
    // The limit of 3 travels with the file, so the new history has the same entries and the same
    // maximum.
    EXPECT_EQ(next.GetList(), history.GetList());
    EXPECT_EQ(next.GetMaxNum(), 3);
}

TEST_F(Settings, ActiveImagesAreKeptByUseAndSavedOnlyWhenChanged)
{
    const std::string folder = makeFolder();
    writeFile(folder + "/a.jpg", "");
    ActiveImageRecollection history(2);
    history.Reload();
    history.SetActiveImage(folder, "a.jpg");
    history.SetActiveImage("/dropped", "b.jpg");
    // Asking counts as use. The folder moves ahead of /dropped, which is therefore the entry to go
    // when /vanished comes in as the third.
    EXPECT_EQ(history.GetActiveFileName(folder), folder + "/a.jpg");
    history.SetActiveImage("/vanished", "c.jpg");
    EXPECT_THAT(pathsOf(history), ElementsAre("/vanished/c.jpg", folder + "/a.jpg"));
    // The file does not exist, so asking for it gives nothing and also removes the entry, which
    // leaves one.
    EXPECT_EQ(history.GetActiveFileName("/vanished"), std::nullopt);
    EXPECT_EQ(history.GetCount(), 1U);

    int writes = 0;
    // Returning 0 lets the file steps go on, so the hook merely counts openings. The second Save
    // finds nothing changed and opens no file.
    const Platform::ScopedFileFault counter([&](Platform::FileStep step, const std::string&) {
        writes += step == Platform::FileStep::Open;
        return 0;
    });
    history.Save();
    history.Save();
    EXPECT_EQ(writes, 1);

    history.SetActiveImage(folder, "");
    EXPECT_THAT(pathsOf(history), IsEmpty());
}

TEST_F(CoreStart, ANewActiveImageHistoryIsSeededFromTheConfiguration)
{
    core.End();
    // Removed after End and before Init, so that Init finds no history and takes the active file
    // of the configuration as the first entry.
    std::filesystem::remove(settingsPath(kActiveImages));
    writeSettings(kConfig, stringEntry("ActiveFilePath", "/shoot/a.jpg"));
    ASSERT_EQ(core.Init(), 0);
    EXPECT_THAT(pathsOf(*ActiveImageRecollection::GetInstance()), ElementsAre("/shoot/a.jpg"));
    // The new file holds only the maximum, as the seeded image is in memory but not yet saved.
    EXPECT_THAT(PropertyList::read(settingsPath(kActiveImages))->keys(), ElementsAre("MaxNum"));
}

TEST_F(CoreStart, CopyingAConfigurationTakesOnlyWhatAUserChooses)
{
    PreferenceConfig source;
    source.CropStyle = 3;
    source.InformationDisplayMode = 1;
    source.BlinkInterval = 1;
    source.ActiveFilePath = "/shoot/a.jpg";
    // Of the four values set above, CropStyle is taken over. The display mode and the blink
    // interval are not, and the active file goes into the recollection instead of the
    // configuration.
    core.m_preferenceController->SetConfig(source);

    const PreferenceConfig& config = *core.m_preferenceController->m_preferenceConfig;
    EXPECT_EQ(config.CropStyle, 3);
    EXPECT_EQ(config.InformationDisplayMode, 0);
    EXPECT_EQ(config.BlinkInterval, 1000);
    EXPECT_EQ(config.ActiveFilePath.get(), "");
    EXPECT_THAT(pathsOf(*ActiveImageRecollection::GetInstance()), ElementsAre("/shoot/a.jpg"));

    PreferenceLayout layout;
    layout.WindowSizeWidth = 1400;
    layout.SplitThumbnailHeight = 123;
    layout.FilteringCondition = 0x200003;
    layout.OpenStateThumbnailPain = 0;
    // For the layout, in contrast, the four values set here are taken over, and the bits of the
    // filter stay unchanged.
    core.m_preferenceController->SetLayout(layout);
    const PreferenceLayout& copied = *core.m_preferenceController->m_preferenceLayout;
    EXPECT_EQ(copied.WindowSizeWidth, 1400);
    EXPECT_EQ(copied.SplitThumbnailHeight, 123);
    EXPECT_EQ(copied.FilteringCondition, 0x200003U);
    EXPECT_EQ(copied.OpenStateThumbnailPain, 0);
}

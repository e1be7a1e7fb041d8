/*
 * Moves editing settings between picture files, registered profiles, the copied profile and the
 * numbered slots, and checks that they end up with the file they were meant for. Much depends on
 * which file is active: edits belong to that one, and work on the settings of another file must
 * not lose or misplace them. Results are read from the live settings, from the stored ones and
 * from the file's record, since these can differ while an edit is unsaved.
 */
#include "EditingFixture.h"

#include "QLN/Common/Text.h"

using namespace Testing;
using namespace CoreResult;
using testing::UnorderedElementsAre;

namespace {

class Profiles : public EditingFixture {
protected:
    std::vector<std::string> names()
    {
        std::vector<std::string> list;
        EXPECT_EQ(core.EnumRegisteredProfile(profiles, list), 0);
        return list;
    }

    const std::string profiles = makeFolder("profiles");
};

} // namespace

TEST_F(Profiles, AreRegisteredRenamedAppliedAndDeleted)
{
    edit(30);
    ASSERT_EQ(core.RegisterProfile(a, profiles, "Profile-1"), 0);
    ASSERT_EQ(core.RegisterProfile(a, profiles, "Draft"), 0);
    ASSERT_EQ(core.RenameRegisteredProfile(profiles, "Draft", "profile-2"), 0);
    // A name that leads out of the folder is refused and adds nothing to the list.
    EXPECT_NE(core.RegisterProfile(a, profiles, "../x"), 0);
    EXPECT_THAT(names(), UnorderedElementsAre("Profile-1", "profile-2"));
    EXPECT_TRUE(core.IsRegisteredProfileName(profiles, "PROFILE-2"));
    // Names are compared without regard to case, so profile-2 also occupies the number 2, and the
    // search from 1 ends at 3.
    EXPECT_EQ(core.MakeProfileName(profiles, "Profile-", 1), "Profile-3");

    ASSERT_EQ(core.ApplyRegisteredProfile(profiles, "profile-2", b), 0);
    EXPECT_EQ(storedExposure(b), 30);
    edit(60);
    ASSERT_EQ(core.LoadRegisteredProfile(profiles, "Profile-1"), 0);
    EXPECT_EQ(storedExposure(b), 30);

    ASSERT_EQ(core.DeleteRegisteredProfile(profiles, "Profile-1", 1), 0);
    EXPECT_THAT(names(), UnorderedElementsAre("profile-2"));
}

TEST_F(Profiles, ACopyCarriesTheLatestEditAndAForcedChangeIsMarked)
{
    EXPECT_EQ(core.CopyAttachedProfile(b), kNothingToCopy);
    EXPECT_FALSE(core.CheckCopiedProfile());

    const std::string multiShot =
        addKdw("M.KDW", {.shotNumber = 3, .multiShotKind = QDEV_MULTISHOT_MULTI_RAW});
    // No change of image follows before the copy, so the copy has to pick up an edit that is still
    // pending.
    core.SetExposureBias(30);
    ASSERT_EQ(core.SetHDR(QDEV_HDR_400), 0);
    ASSERT_EQ(core.CopyAttachedProfile(""), 0);
    EXPECT_TRUE(core.CheckCopiedProfile());
    ASSERT_EQ(core.PasteAttachedProfile(b), 0);
    ASSERT_EQ(core.PasteAttachedProfile(multiShot), 0);
    // Both files received the same copy, so the warning depends on the file pasted into and not on
    // the copied settings alone.
    EXPECT_FALSE(record(b)->m_warning);
    EXPECT_TRUE(record(multiShot)->m_warning);
    EXPECT_EQ(storedExposure(b), 30);

    // The copy is independent of later edits, so pasting it turns 60 back into 30.
    edit(60);
    ASSERT_EQ(core.PasteAttachedProfile(""), 0);
    EXPECT_EQ(exposure(), 30);
}

TEST_F(Profiles, PastingElsewhereLeavesAPendingResetAlone)
{
    edit(30);
    core.CopyAttachedProfile(a);
    // The reset of A.KDW waits for the next change of image. A paste into b must not cancel it, or
    // the stored settings would survive.
    core.ReflectShootingCondition();
    ASSERT_EQ(core.PasteAttachedProfile(b), 0);
    core.changeImage();
    EXPECT_FALSE(hasStoredSettings("A.KDW"));
}

TEST_F(Profiles, AttachedSettingsAreReloadedAndAFailedDeletionIsReturned)
{
    edit(30);
    // Left unsaved, so the reload discards the 60 and brings back the stored 30.
    core.SetExposureBias(60);
    ASSERT_EQ(core.ReloadAttachedProfile(a, true), 0);
    EXPECT_EQ(exposure(), 30);

    fail("DeleteAttachedProfile", QDEV_ERROR_FILE_DELETE);
    EXPECT_EQ(core.DeleteAttachedProfile(a), QDEV_ERROR_FILE_DELETE);
    // There are no settings to delete for b, so the failure is not met.
    EXPECT_EQ(core.DeleteAttachedProfile(b), 0);
    fail("DeleteAttachedProfile", 0);
    EXPECT_EQ(core.DeleteAttachedProfile(a), 0);
    EXPECT_FALSE(record(a)->HasAttachedSettings() || hasStoredSettings("A.KDW"));
}

TEST_F(Profiles, CopyingFromAFileThatIsOnlyDisplayedGivesItNoOtherFilesSettings)
{
    edit(30);
    bool sizeChanged = false;
    // Now b is displayed but a is still the active file, so the live settings are those of a and
    // must not be stored for b.
    ASSERT_EQ(core.LoadImage(b, 0, sizeChanged), 0);
    EXPECT_EQ(core.CopyAttachedProfile(b), kNothingToCopy);
    EXPECT_FALSE(hasStoredSettings("B.KDW"));
}

TEST_F(Profiles, SettingsLoadedForAnotherFileLeaveTheActiveFileItsOwn)
{
    edit(30);
    ASSERT_EQ(preview(b), 0);
    // While b is active with an unsaved 60, settings of a are loaded three times. Showing b again
    // has to bring back its own 60.
    core.SetExposureBias(60);
    ASSERT_EQ(core.ReloadAttachedProfile(a, true), 0);
    ASSERT_EQ(core.LoadCustomSettings(1, a), 0);
    ASSERT_EQ(core.ReloadAttachedProfile(a, true), 0);
    ASSERT_EQ(preview(b), 0);
    EXPECT_EQ(exposure(), 60);

    core.SetExposureBias(90);
    ASSERT_EQ(core.ReloadAttachedProfile(a, false), 0);
    EXPECT_NE(exposure(), 90);
    // The copy stores the pending 90 for b, although the live settings no longer show it.
    ASSERT_EQ(core.CopyAttachedProfile(b), 0);
    EXPECT_EQ(storedExposure(b), 90);
}

TEST_F(Profiles, SlotsAreWrittenListedAndApplied)
{
    // The stock mode marks the settings on their way from A.KDW to slot 2, to the profile "From
    // slot", to slot 3 and at last to b.
    ASSERT_EQ(core.SetStockmode(QDEV_STOCKMODE_CALDRA), 0);
    ASSERT_EQ(core.changeImage(), 0);
    bool changed = false;
    ASSERT_EQ(core.SetCustomSettingsByAttachedProfile(pathOf("A.KDW"), 2, "Warm", changed), 0);
    ASSERT_EQ(core.RegisterProfileByCustomSettings(profiles, "From slot", 2, changed), 0);
    ASSERT_EQ(core.SetCustomSettingsByRegisteredProfile(profiles, "From slot", 3, "Copy", changed), 0);
    ASSERT_EQ(core.SetCustomName(3, "Renamed"), 0);

    ASSERT_EQ(core.EnumCustomSettings(), 0);
    EXPECT_EQ(core.GetCustomSettingsCount(), 7);
    // Slots are numbered from 1 but the list from 0, so slot 2 is found at index 1.
    const MainController::CustomSettings slots = core.GetCustomSettings();
    EXPECT_EQ(FixedText(slots[1].name), "Warm");
    EXPECT_EQ(FixedText(slots[2].name), "Renamed");

    EXPECT_EQ(core.ApplyCustomSettings(3, "unknown"), kNoRecord);
    ASSERT_EQ(core.ApplyCustomSettings(3, b), 0);
    ASSERT_EQ(preview(b), 0);
    int64_t stockmode = 0;
    core.GetStockmode(&stockmode);
    EXPECT_EQ(stockmode, QDEV_STOCKMODE_CALDRA);

    core.ClearCustomSettings();
    EXPECT_EQ(core.GetCustomSettingsCount(), 0);
    EXPECT_FALSE(core.IsCameraInfoOne());
}

TEST_F(Profiles, ASlotCountsAsAttachedOnlyOnceItIsWritten)
{
    // The failed write is returned and logged once, and the record must not claim settings that
    // were not written.
    fail("AttachProfile", QDEV_ERROR_WRITE);
    EXPECT_EQ(core.LoadCustomSettings(1, a), QDEV_ERROR_WRITE);
    EXPECT_FALSE(record(a)->HasAttachedSettings());
    EXPECT_EQ(log.count(CoreEvent::AttachFailed), 1U);

    fail("AttachProfile", 0);
    EXPECT_EQ(core.LoadCustomSettings(1, a), 0);
    EXPECT_TRUE(record(a)->HasAttachedSettings());
}

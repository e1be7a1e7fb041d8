/*
 * Writes and reads the camera's slots of custom settings and its backup as a whole. A slot is
 * selected first and its values follow, so the order of writes matters and a failed selection must
 * stop the rest. With 0x8000 added to the slot number, the same record is also written to the
 * current settings. Results come back for each value, so one refused value does not stop the
 * others.
 */
#include "CamlinkTest.h"

#include <bit>
#include <numeric>

namespace {

using Slots = OpenCameraTest;
using Values = std::array<long, 23>;

// The result recorded for a value that the camera refused.
constexpr long kInvalidValue = 62;

// Views the record as 23 numbers, so that whole records can be compared. The cast compiles only
// while both have the same size, so a field added to the record has to be counted in Values too.
Values valuesOf(const QCAM_CUSTOMSETTINGPARAM& record)
{
    return std::bit_cast<Values>(record);
}

TEST_F(Slots, ASlotAndTheCurrentSettingsAreWrittenInOrderPastARefusedValue)
{
    // Numbers by position give each field a value of its own, so two swapped fields would show
    // when the slot is read back.
    Values values;
    std::iota(values.begin(), values.end(), 1);
    auto record = std::bit_cast<QCAM_CUSTOMSETTINGPARAM>(values);
    record.DynamicRange = 200;
    record.WhiteBalance = 4;
    record.WBShift_R = -3;
    QCAM_CUSTOMSETTINGRESULT result;
    ASSERT_EQ(QCAM_SetCustomSettingParameter(m_handle, 0x8003, "Portrait", &record, &result), QCAM_COMPLETE);

    Longs written;
    for (const Call& call : callsOf(*m_camera, Operation::SetProperty))
        written.push_back(call.parameter);
    // The first 26 writes, up to 0xD1A5, go to the slot, and the rest to the current settings.
    // 0xD19C comes before 0xD19A and 0xD19B, so the order is not simply that of the codes.
    EXPECT_EQ(written, (Longs{0xD18C, 0xD18D, 0xD18E, 0xD18F, 0xD190, 0xD191, 0xD192, 0xD193, 0xD194, 0xD195,
                              0xD196, 0xD197, 0xD198, 0xD199, 0xD19C, 0xD19A, 0xD19B, 0xD19D, 0xD19E, 0xD19F,
                              0xD1A0, 0xD1A1, 0xD1A2, 0xD1A3, 0xD1A4, 0xD1A5, 0xD018, 0xD007, 0xD02E, 0xD001,
                              0xD104, 0xD031, 0xD023, 0xD029, 0xD030, 0xD189, 0x5005, 0xD017, 0xD00B, 0xD00C,
                              0xD320, 0xD321, 0xD008, 0x5015, 0xD01C, 0xD032, 0xD34D, 0xD00A}));
    // The result was not initialised, so the call must also write the zeroes of the values that
    // were accepted.
    EXPECT_EQ(valuesOf(result.slot), Values{});
    EXPECT_EQ(valuesOf(result.current), valuesOf({.WBColorTemp = kInvalidValue}));

    char name[QCAM_TEXT_SIZE];
    QCAM_CUSTOMSETTINGPARAM readBack{};
    // Slot 2 must still be empty after the write to slot 3.
    ASSERT_EQ(QCAM_GetCustomSettingParameter(m_handle, 2, name, &readBack, &result), QCAM_COMPLETE);
    EXPECT_EQ(valuesOf(readBack), Values{});
    ASSERT_EQ(QCAM_GetCustomSettingParameter(m_handle, 0x8003, name, &readBack, &result), QCAM_COMPLETE);
    EXPECT_STREQ(name, "Portrait");
    // The values come from the slot: WBColorTemp is among them, though the current settings
    // refused it.
    EXPECT_EQ(valuesOf(readBack), valuesOf(record));
    // This is still the entry from the write, which the reads have left alone.
    EXPECT_EQ(result.current.WBColorTemp, kInvalidValue) << "a read has one block of results";
}

TEST_F(Slots, NoValueIsWrittenUnlessItsSlotIsSelected)
{
    QCAM_CUSTOMSETTINGPARAM record{};
    QCAM_CUSTOMSETTINGRESULT result;
    char name[QCAM_TEXT_SIZE] = "";
    EXPECT_EQ(errorOf(QCAM_SetCustomSettingParameter(m_handle, 8, name, &record, &result)),
              QCAM_ERRCODE_PARAM);
    EXPECT_EQ(errorOf(QCAM_GetCustomSettingParameter(m_handle, 0x8000, name, &record, &result)),
              QCAM_ERRCODE_PARAM);
    // If the selection fails, values written after it would land in whichever slot was selected
    // before. The one write in the log is therefore the failed selection itself.
    m_camera->intercept(failing(Operation::SetProperty, kSlotNumber, ZEB_PTP_RESPONSE_DEVICE_BUSY));
    EXPECT_EQ(errorOf(QCAM_SetCustomSettingParameter(m_handle, 0x8003, name, &record, &result)),
              QCAM_ERRCODE_BUSY);
    EXPECT_EQ(callsOf(*m_camera, Operation::SetProperty).size(), 1u);
}

TEST_F(Slots, ABackupRestoresSettingsAndNeverOutgrowsItsBuffer)
{
    // Without a buffer the call only tells the size.
    long size = 0;
    ASSERT_EQ(QCAM_GetBackupSettings(m_handle, &size, nullptr), QCAM_COMPLETE);
    std::vector<char> backup(size);
    ASSERT_EQ(QCAM_GetBackupSettings(m_handle, &size, backup.data()), QCAM_COMPLETE);

    ASSERT_EQ(QCAM_WriteDeviceName(m_handle, "Studio"), QCAM_COMPLETE);
    m_camera->startLog();
    // The new name has six letters, so the backup no longer fits the size passed in. The call must
    // put the larger size there and refuse before it transfers anything.
    EXPECT_EQ(errorOf(QCAM_GetBackupSettings(m_handle, &size, backup.data())), QCAM_ERRCODE_PARAM);
    EXPECT_EQ(size, std::ssize(backup) + 6);
    EXPECT_THAT(callsOf(*m_camera, Operation::GetObject), IsEmpty());

    // The old backup was made before the name was written, so restoring it clears the name again.
    ASSERT_EQ(errorOf(QCAM_SetBackupSettings(m_handle, std::ssize(backup), backup.data())), 0);
    EXPECT_EQ(m_camera->property(0xD20B).text, "");
    EXPECT_EQ(errorOf(QCAM_SetBackupSettings(m_handle, -1, backup.data())), QCAM_ERRCODE_PARAM);
}

} // namespace

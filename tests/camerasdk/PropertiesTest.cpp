/*
 * Checks the calls that list, write and read the shooting settings against the properties of a
 * simulated camera. One table ties each group of calls to its property code and expected values,
 * and a single test takes each row through the same steps. Settings whose value changes its form
 * on the way, such as bulb, exposure bias, zoom and the movie shutter speed, have tests of their
 * own. Written values are also looked up in the camera itself, since a conversion that is wrong in
 * both directions would go unnoticed if only read back.
 */
#include "CamlinkTest.h"

namespace {

using ShootingProperties = OpenCameraTest;

// Stands in slots and variables before a call, to show whether they were written.
constexpr long kGuard = 0x5A5A5A5A;

// One row of the table below. A null set or get means that the step is skipped, and then value and
// onCamera do not matter. They differ where the library converts, as with exposure bias.
struct Triple {
    long (*list)(QCAM_HANDLE, long*, long*);
    long (*set)(QCAM_HANDLE, long);
    long (*get)(QCAM_HANDLE, long*);
    std::uint16_t property;
    Longs offered;
    long value;
    std::int32_t onCamera;
};

// Exposure bias in thirds of a step, so 6 means two full steps.
const Longs kThirds = {-6, -5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5, 6};

// Like the two functions below, this brings a call with extra parameters to the signature that the
// table expects.
long capShutterSpeed(QCAM_HANDLE handle, long* count, long* list)
{
    return QCAM_CapShutterSpeed(handle, count, list, nullptr);
}

long capAperture(QCAM_HANDLE handle, long* count, long* list)
{
    return QCAM_CapAperture(handle, 2, count, list);
}

long capZoom(QCAM_HANDLE handle, long* count, long* list)
{
    return QCAM_CapLensZoomPos(handle, count, list, nullptr, nullptr);
}

// Fills the first three members of a row, so it suits only names whose three calls all exist with
// the plain signatures.
#define CALLS_OF(name) QCAM_Cap##name, QCAM_Set##name, QCAM_Get##name

// Exposure bias is held on the camera in hundredths of a step: -4 thirds are -133.3 and become
// -133, while 2 thirds are 66.7 and become 67.
const Triple kTriples[] = {
    {CALLS_OF(PriorityMode), 0xD207, {1, 2}, 2, 2},
    {CALLS_OF(AEMode), 0x500E, {1, 2, 3, 4}, 3, 3},
    {CALLS_OF(ExposureBias), 0x5010, kThirds, -4, -133},
    {CALLS_OF(MovieExposureBias), 0xD243, kThirds, 2, 67},
    {CALLS_OF(Sensitivity), 0x500F, {100, 200, 300, 400}, 300, 300},
    {CALLS_OF(MovieSensitivity), 0xD242, {100, 400}, 400, 400},
    {CALLS_OF(DynamicRange), 0xD007, {100, 200, 300, 400}, 200, 200},
    {CALLS_OF(MeteringMode), 0x500B, {1, 2, 3, 4}, 4, 4},
    {CALLS_OF(Mode), 0xD037, {1, 2}, 2, 2},
    {CALLS_OF(WBMode), 0x5005, {2, 4, 6, 0x8006, 0x8007, 0x8008, 0x8009, 0x800A}, 0x8007, 0x8007},
    {CALLS_OF(WBColorTemp), 0xD017, {2500, 10000}, 3200, 3200},
    {CALLS_OF(MovieAperture), 0xD240, {280, 400, 560, 800, 1100}, 800, 800},
    {CALLS_OF(MediaRecord), 0xD20C, {1, 2, 3, 4}, 4, 4},
    {CALLS_OF(DriveMode), 0xD201, {2, 3, 4}, 2, 2},
    {QCAM_CapForceMode, QCAM_SetForceMode, nullptr, 0xD230, {1, 2}, 2, 2},
    {capAperture, QCAM_SetAperture, QCAM_GetAperture, 0x5007, {400, 560, 800}, 400, 400},
    {capZoom, QCAM_SetLensZoomPos, QCAM_GetLensZoomPos, 0xD170, {1, 2, 3}, 3, 3},
    {capShutterSpeed, nullptr, nullptr, 0x500D, {250, 1000, 4000, 1000000, QCAM_SHUTTER_BULB}},
    {QCAM_CapRelease, nullptr, nullptr, 0xD208, {0x200, 0x300, 0x500, 4, 32, 16, 15}},
    {QCAM_CapReleaseEx, nullptr, nullptr, 0xD039, {1, 3, 0x10000, 0x20000, 0x80000, 0x1000000}},
    {QCAM_CapRecordingStatus, nullptr, QCAM_GetRecordingStatus, 0xD22D, {0, 1, 2}},
};

// The camera refuses a value of the wrong type, so this checks the types too.
TEST_F(ShootingProperties, EachIsListedWrittenAndReadOnItsOwnDeviceProperty)
{
    for (const Triple& triple : kTriples) {
        // Names the property in each failure message, since all rows share the same checks.
        SCOPED_TRACE(testing::Message() << std::hex << triple.property);
        EXPECT_EQ(listOf([&](long* count, long* list) { return triple.list(m_handle, count, list); }),
                  triple.offered);

        long count = 1;
        // With room for one value, the first is written and the guard behind it must survive. A
        // short list is no error.
        long shortList[] = {kGuard, kGuard};
        EXPECT_EQ(errorOf(triple.list(m_handle, &count, shortList)), 0);
        EXPECT_EQ(count, 1);
        EXPECT_THAT(shortList, ElementsAre(triple.offered.front(), kGuard));
        // A negative count or none at all is refused, even with a valid list.
        count = -1;
        EXPECT_EQ(errorOf(triple.list(m_handle, &count, shortList)), QCAM_ERRCODE_PARAM);
        EXPECT_EQ(errorOf(triple.list(m_handle, nullptr, shortList)), QCAM_ERRCODE_PARAM);

        if (triple.set) {
            EXPECT_EQ(errorOf(triple.set(m_handle, triple.value)), 0);
            // Looks at the raw value on the camera, before the library converts it back.
            EXPECT_EQ(m_camera->property(triple.property).value, triple.onCamera);
        }
        if (triple.get) {
            long value = kGuard;
            EXPECT_EQ(errorOf(triple.get(m_handle, &value)), 0);
            EXPECT_EQ(value, triple.value);
            EXPECT_EQ(errorOf(triple.get(m_handle, nullptr)), QCAM_ERRCODE_PARAM);
        }
    }
}

TEST_F(ShootingProperties, BulbIsAShutterSpeedOfMinusOne)
{
    long speed = 0;
    long bulb = 0;
    // With bulb switched on by 1, the speed of 250 is ignored. Writing 2 switches it off, while
    // reading reports off as 0.
    ASSERT_EQ(QCAM_SetShutterSpeed(m_handle, 250, 1), QCAM_COMPLETE);
    ASSERT_EQ(QCAM_GetShutterSpeed(m_handle, &speed, &bulb), QCAM_COMPLETE);
    EXPECT_THAT((Longs{speed, bulb}), ElementsAre(QCAM_SHUTTER_BULB, 1));
    ASSERT_EQ(QCAM_SetShutterSpeed(m_handle, 250, 2), QCAM_COMPLETE);
    ASSERT_EQ(QCAM_GetShutterSpeed(m_handle, &speed, &bulb), QCAM_COMPLETE);
    EXPECT_THAT((Longs{speed, bulb}), ElementsAre(250, 0));

    // The list itself does not matter here. The last read left bulb at 0, so the 1 must come from
    // this call.
    listOf([&](long* count, long* list) { return QCAM_CapShutterSpeed(m_handle, count, list, &bulb); });
    EXPECT_EQ(bulb, 1);
}

TEST_F(ShootingProperties, ABiasThatIsNoThirdOfAStepFails)
{
    EXPECT_EQ(errorOf(QCAM_SetExposureBias(m_handle, 151)), QCAM_ERRCODE_PARAM);
    // The value is refused before anything is sent to the camera.
    EXPECT_THAT(callsOf(*m_camera, Operation::SetProperty), IsEmpty());
    long value = 0;
    // 50 lies between one third (33) and two thirds (67). 5033 is 151 thirds rounded, the same
    // bias that was just refused on writing.
    for (const std::int32_t hundredths : {50, 5033, -5100, INT32_MIN}) {
        m_camera->setValue(0x5010, hundredths);
        EXPECT_EQ(errorOf(QCAM_GetExposureBias(m_handle, &value)), QCAM_ERRCODE_PARAM) << hundredths;
    }
}

TEST_F(ShootingProperties, TheMovieShutterSpeedPacksTwoNumbers)
{
    // The upper 32 bits hold the first number and the lower ones the second, both in hundredths.
    // The text 1,60 thus becomes 100 above and 6000 below, and 5994 stands for 59.94.
    constexpr std::int64_t kOne = std::int64_t{100} << 32;
    std::int64_t speed = 0;
    ASSERT_EQ(QCAM_GetMovieShutterSpeed(m_handle, &speed), QCAM_COMPLETE);
    EXPECT_EQ(speed, kOne + 5994);
    ASSERT_EQ(QCAM_SetMovieShutterSpeed(m_handle, kOne + 6000), QCAM_COMPLETE);
    EXPECT_EQ(m_camera->property(0xD241).text, "1,60");

    long count = 0;
    ASSERT_EQ(QCAM_CapMovieShutterSpeed(m_handle, &count, nullptr), QCAM_COMPLETE);
    EXPECT_EQ(count, 3);
    // Room for two of the three speeds, so the guard in the third slot must remain.
    count = 2;
    std::int64_t list[] = {0, 0, kGuard};
    ASSERT_EQ(QCAM_CapMovieShutterSpeed(m_handle, &count, list), QCAM_COMPLETE);
    EXPECT_THAT(list, ElementsAre(kOne + 5994, kOne + 6000, kGuard));

    // A missing second number, one that is no number, one that is not finite, and one far too
    // large for its 32 bits.
    for (const char* text : {"1", "1,x", "1,nan", "1e300,1"}) {
        m_camera->setText(0xD241, text);
        EXPECT_EQ(errorOf(QCAM_GetMovieShutterSpeed(m_handle, &speed)), QCAM_ERRCODE_UNKNOWN) << text;
    }
}

TEST_F(ShootingProperties, ZoomPositionsComeWithTheirFocalLengths)
{
    long count = 3;
    long real[3] = {};
    long equivalent[3] = {};
    // The focal lengths are delivered although no list of positions is asked for.
    ASSERT_EQ(QCAM_CapLensZoomPos(m_handle, &count, nullptr, real, equivalent), QCAM_COMPLETE);
    EXPECT_THAT(real, ElementsAre(18, 35, 55));
    EXPECT_THAT(equivalent, ElementsAre(27, 53, 84));

    // An empty text with this selector is a valid state and gives no positions, not an error.
    m_camera->setValue(kZoomSelector, 1);
    m_camera->setText(kFocalLengths, "");
    ASSERT_EQ(QCAM_CapLensZoomPos(m_handle, &count, nullptr, nullptr, nullptr), QCAM_COMPLETE);
    EXPECT_EQ(count, 0) << "a lens without zoom";
}

TEST_F(ShootingProperties, ReleaseStatusBitsAreListedOneByOne)
{
    EXPECT_THAT(listOf([&](long* count, long* list) { return QCAM_CapReleaseStatus(m_handle, count, list); }),
                ElementsAre(1, 4));
    m_camera->setValue(0xD224, 4);
    long status = 0;
    ASSERT_EQ(QCAM_GetReleaseStatus(m_handle, &status), QCAM_COMPLETE);
    EXPECT_EQ(status, 4);
}

TEST_F(ShootingProperties, AnyPropertyIsReachedByItsCode)
{
    // The type starts with a wrong value, so that the correct one below must have been written by
    // the call.
    long type = QCAM_TYPE_INT32;
    long form = 0;
    // The count goes in as the room in the array. For this range it comes back as 10, so it is not
    // the number of bounds written.
    long count = 2;
    long bounds[2] = {};
    ASSERT_EQ(QCAM_GetPropertyCaps(m_handle, 0xD017, &type, &form, &count, bounds), QCAM_COMPLETE);
    EXPECT_THAT((Longs{type, form, bounds[0], bounds[1], count}),
                ElementsAre(QCAM_TYPE_UINT16, QCAM_FORM_RANGE, 2500, 10000, 10));
    // Texts need buffers to go to, so the call fails without them, but the type is already
    // reported.
    EXPECT_EQ(QCAM_GetPropertyCaps(m_handle, 0xD241, &type, &form, &count, nullptr), QCAM_ERROR);
    EXPECT_EQ(type, QCAM_TYPE_STRING);

    char first[QCAM_TEXT_SIZE];
    char second[QCAM_TEXT_SIZE];
    // Texts are returned through an array of pointers, each to a buffer of its own.
    char* texts[] = {first, second};
    // The room has to be stated again, because the earlier calls use count for their results too.
    count = 2;
    ASSERT_EQ(QCAM_GetPropertyCaps(m_handle, 0xD241, &type, &form, &count, texts), QCAM_COMPLETE);
    EXPECT_STREQ(second, "1,60");
    ASSERT_EQ(QCAM_SetPropertyValue(m_handle, 0xD241, QCAM_TYPE_STRING, second), QCAM_COMPLETE);
    ASSERT_EQ(QCAM_GetPropertyValue(m_handle, 0xD241, QCAM_TYPE_STRING, first), QCAM_COMPLETE);
    EXPECT_STREQ(first, "1,60");
    // 7 is not the type of this property, and a null value is refused even when the type is right.
    EXPECT_EQ(errorOf(QCAM_GetPropertyValue(m_handle, 0xD017, 7, &count)), QCAM_ERRCODE_PARAM);
    EXPECT_EQ(errorOf(QCAM_SetPropertyValue(m_handle, 0xD017, QCAM_TYPE_UINT16, nullptr)),
              QCAM_ERRCODE_PARAM);
}

} // namespace

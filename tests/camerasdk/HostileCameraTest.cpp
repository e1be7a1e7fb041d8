/*
 * Sets the library against a simulated camera that answers with overlong texts, false counts and
 * unusable ranges, and checks that each result is cut to fit its buffer or refused with an error.
 * A test spoils the camera either by rewriting one of its properties or by an intercept, which can
 * alter an answer after it was served and before the library reads it. The tests work on the
 * camera and handle that the fixture has already opened.
 */
#include "CamlinkTest.h"

#include <cstring>

namespace {

using HostileCamera = OpenCameraTest;

void fillAnswer(Request& request)
{
    // With 0xFF in each byte, a length or count field reads as the largest value it can hold, and
    // no zero is left to end a text.
    std::ranges::fill(request.answer, 0xFF);
    std::ranges::fill(request.list, 0xFF);
}

TEST_F(HostileCamera, EndlessTextsAndHugeCountsInItsDeviceInfoAreCut)
{
    m_camera->intercept(spoiling(Operation::GetDeviceInfo, fillAnswer));
    m_camera->setText(0xD20B, std::string(300, 'x'));
    QCAM_DEVICEINFORMATION info;
    long count = 0;
    ASSERT_EQ(QCAM_GetDeviceInfoEx(m_handle, &info, &count, nullptr), QCAM_COMPLETE);
    EXPECT_EQ(count, 0) << "0xFFFF is no property";
    for (const char* text : {info.strVendor, info.strProduct, info.strFirmware, info.strSerialNo})
        EXPECT_EQ(std::strlen(text), 255u);
    EXPECT_EQ(std::strlen(info.strDeviceName), 16u);

    // The intercept is still in place, so detection reads the spoiled record too. The camera is
    // listed with its model cut to 255 characters, but opening it is refused.
    ASSERT_EQ(QCAM_Close(m_handle), QCAM_COMPLETE);
    ASSERT_EQ(QCAM_Detect(QCAM_IF_USB, nullptr, nullptr, &count), QCAM_COMPLETE);
    char model[QCAM_TEXT_SIZE];
    ASSERT_EQ(QCAM_GetSerialNo(0, nullptr, model), QCAM_COMPLETE);
    EXPECT_EQ(std::strlen(model), 255u);
    EXPECT_EQ(failureOf(QCAM_Open(0, &m_handle, nullptr, 0)).code, QCAM_ERRCODE_CANNOT_SHOOT);
}

TEST_F(HostileCamera, EndlessPropertyTextsAreCut)
{
    for (const std::uint16_t code : {0xD184, 0xD186, 0xD187, 0xD36D})
        m_camera->setText(code, std::string(300, 'x'));
    for (const auto read :
         {QCAM_GetIOPCode, QCAM_GetTetherRAWConditionCode, QCAM_GetTetherRawCompatibilityCode}) {
        char text[QCAM_TEXT_SIZE];
        ASSERT_EQ(read(m_handle, text), QCAM_COMPLETE);
        // strnlen stops at the end of the array, so a text without its ending zero fails the check
        // instead of being read past the buffer.
        EXPECT_EQ(strnlen(text, sizeof text), 255u);
    }
    QCAM_LENSINFORMATION lens;
    ASSERT_EQ(QCAM_GetLensInfo(m_handle, &lens), QCAM_COMPLETE);
    // The 300 characters hold no comma, so all of them belong to the first field, the model. It
    // keeps 19 of them, and the product name behind it stays empty.
    EXPECT_EQ(std::strlen(lens.strModel), 19u);
    EXPECT_STREQ(lens.strProductName, "");
}

TEST_F(HostileCamera, CountsBeyondWhatItSentAreNotBelieved)
{
    m_camera->addObject({"A.JPG", "bytes"});
    m_camera->intercept([](Request& request, const Camera::Serve& serve) {
        // The request has to be served first, because serving it would otherwise overwrite the
        // false counts.
        const ZEB_ERROR error = serve();
        if (request.parameter == kChanges)
            request.answer[0] = request.answer[1] = 0xFF;
        if (request.operation == Operation::GetObjectHandles) {
            // The first four bytes stay as served, the rest becomes 0x11, and the answer claims a
            // size of 0xFFFFFFFF. The picture must still be found.
            std::ranges::fill(request.answer.subspan(4), 0x11);
            request.answered = 0xFFFFFFFF;
        }
        return error;
    });
    EXPECT_STREQ(nextImage().strInternalName, "A.JPG");
    EXPECT_EQ(QCAM_SetDynamicRange(m_handle, 200), QCAM_COMPLETE);

    Property many = m_camera->property(0x500E);
    // The call fails even though it asks for the count alone, so the long list is rejected before
    // any copying to the caller.
    many.values.resize(761);
    m_camera->define(0x500E, many);
    long count = 0;
    EXPECT_EQ(errorOf(QCAM_CapAEMode(m_handle, &count, nullptr)), QCAM_ERRCODE_INTERNAL);
}

TEST_F(HostileCamera, RangesThatCannotBeWalkedFail)
{
    // A range is given as minimum, maximum and step. The last row shows why the walk must not
    // overflow: -2147483648 plus 2147483647 is -1, then 2147483646, and one more step would leave
    // 32 bits.
    const struct {
        std::vector<std::int32_t> range;
        long error;
        Longs listed;
    } cases[] = {
        {{100, 400, 0}, QCAM_ERRCODE_PARAM},
        {{100, 400, -1}, QCAM_ERRCODE_PARAM},
        {{400, 100, 100}, QCAM_ERRCODE_PARAM},
        {{100, 100, 1}, 0, {100}},
        {{INT32_MIN, INT32_MAX, INT32_MAX}, 0, {INT32_MIN, -1, INT32_MAX - 1}},
    };
    for (const auto& row : cases) {
        m_camera->define(kSensitivity,
                         {.type = ZEB_PTP_TYPE_INT32, .form = ZEB_PTP_FORM_RANGE, .values = row.range});
        long count = 4;
        Longs list(count);
        ASSERT_EQ(errorOf(QCAM_CapSensitivity(m_handle, &count, list.data())), row.error);
        // After a failure the list is emptied, so that it equals the empty list of the failing
        // rows.
        list.resize(row.error == 0 ? count : 0);
        EXPECT_EQ(list, row.listed);
    }
}

TEST_F(HostileCamera, ThreeFocalLengthsAreOneTooMany)
{
    m_camera->setText(kFocalLengths, "18,27,36");
    long count = 0;
    // The lists are all null, so the text is checked even when only the count is wanted.
    EXPECT_EQ(errorOf(QCAM_CapLensZoomPos(m_handle, &count, nullptr, nullptr, nullptr)),
              QCAM_ERRCODE_UNKNOWN);
}

} // namespace

/*
 * Checks how failures below the library surface as public error codes, and what a failure leaves
 * behind. Each test starts with one open camera, puts an interceptor in the way or sends a value
 * that the camera refuses, and then reads the error record through the fixture. The camera's log
 * shows which requests were really sent.
 */
#include "CamlinkTest.h"

namespace {

using Errors = OpenCameraTest;

constexpr std::uint16_t kMetering = 0x500B;

TEST_F(Errors, EachAnswerOfTheTransportHasItsPublicCode)
{
    // The same answer can mean different codes: a general error gives COMBINATION with status 2,
    // HARDWARE with 9 and UNKNOWN with 0. The row with 0 follows the one with 9, so it passes only
    // if the old status was cleared in between.
    const struct {
        ZEB_ERROR answer;
        int errorStatus;
        long code;
    } cases[] = {
        {ZEB_ERROR_NO_MEMORY, 0, QCAM_ERRCODE_NO_RESOURCE},
        {ZEB_ERROR_TIMEOUT, 0, QCAM_ERRCODE_TIMEOUT},
        {ZEB_ERROR_DEVICE_IN_USE, 0, QCAM_ERRCODE_NO_DRIVER},
        {ZEB_PTP_RESPONSE_OPERATION_NOT_SUPPORTED, 2, QCAM_ERRCODE_UNSUPPORTED},
        {ZEB_PTP_RESPONSE_STORE_FULL, 0, QCAM_ERRCODE_FRAME_FULL},
        {ZEB_PTP_RESPONSE_DEVICE_BUSY, 0, QCAM_ERRCODE_BUSY},
        {ZEB_PTP_RESPONSE_INVALID_PROP_VALUE, 0, QCAM_ERRCODE_COMBINATION},
        {0xA001, 0, QCAM_ERRCODE_VENDOR_A001},
        {ZEB_PTP_RESPONSE_GENERAL_ERROR, 2, QCAM_ERRCODE_COMBINATION},
        {ZEB_PTP_RESPONSE_GENERAL_ERROR, 9, QCAM_ERRCODE_HARDWARE},
        {ZEB_PTP_RESPONSE_GENERAL_ERROR, 0, QCAM_ERRCODE_UNKNOWN},
        {ZEB_PTP_RESPONSE_ACCESS_DENIED, 5, QCAM_ERRCODE_STANDBY},
        {9, 0, QCAM_ERRCODE_COMMUNICATION},
    };
    for (const auto& row : cases) {
        m_camera->intercept([&](Request& request, const Camera::Serve& serve) {
            if (request.parameter != kMetering)
                return serve();
            // A status of 0 is what the library itself must have left there.
            if (row.errorStatus != 0)
                m_camera->setValue(kErrorStatus, row.errorStatus);
            return row.answer;
        });
        // A marker: a failed read must leave the caller's variable untouched.
        long value = 77;
        EXPECT_EQ(failureOf(QCAM_GetMeteringMode(m_handle, &value), m_handle),
                  (Failure{QCAM_API_GetMeteringMode, row.code}))
            << row.answer;
        EXPECT_EQ(value, 77);
    }
    // The interceptor refers to a row of the loop, so it must not outlive it.
    m_camera->intercept({});
}

TEST_F(Errors, ABrokenLinkIsNotUsedAgainButCanBeClosed)
{
    m_camera->intercept(failing(Operation::SetProperty, kMetering, ZEB_ERROR_LINK_BROKEN));
    EXPECT_EQ(errorOf(QCAM_SetMeteringMode(m_handle, 1)), QCAM_ERRCODE_COMMUNICATION);
    m_camera->startLog();
    // The interceptor matches metering writes alone, so this failure comes from the library's
    // memory of the broken link; the empty log confirms that nothing was sent.
    EXPECT_EQ(errorOf(QCAM_SetAEMode(m_handle, 1)), QCAM_ERRCODE_COMMUNICATION);
    EXPECT_THAT(m_camera->log(), IsEmpty());

    EXPECT_EQ(QCAM_Close(m_handle), QCAM_COMPLETE);
    // A new handle to the same camera works without another detection, though the interceptor is
    // still in place.
    EXPECT_EQ(QCAM_SetAEMode(open(), 1), QCAM_COMPLETE);
}

TEST_F(Errors, ASuccessLeavesTheRecordAlone)
{
    const Failure failure = failureOf(QCAM_SetMeteringMode(m_handle, 99), m_handle);
    ASSERT_EQ(failure, (Failure{QCAM_API_SetMeteringMode, QCAM_ERRCODE_COMBINATION}));
    long shot = 0;
    long status = 0;
    ASSERT_EQ(QCAM_Release(m_handle, QCAM_RELEASE_SHOOT, &shot, &status), QCAM_COMPLETE);
    fetchImage();
    // Passing QCAM_ERROR outright makes failureOf read the record without a new failure that would
    // overwrite it.
    EXPECT_EQ(failureOf(QCAM_ERROR, m_handle), failure);
}

TEST_F(Errors, ADeniedObjectIsAskedForSixTimes)
{
    const std::uint32_t handle = m_camera->addObject({"A.JPG", "bytes"});
    // Reads the image's information while the camera still answers. The log restarts afterwards,
    // so these requests are not among the six counted below.
    nextImage();
    m_camera->startLog();
    m_camera->intercept(failing(Operation::GetObjectInfo, handle, ZEB_PTP_RESPONSE_ACCESS_DENIED));
    char bytes[8];
    EXPECT_EQ(QCAM_ReadImage(m_handle, bytes, sizeof bytes), QCAM_ERROR);
    EXPECT_EQ(callsOf(*m_camera, Operation::GetObjectInfo).size(), 6u);
}

} // namespace

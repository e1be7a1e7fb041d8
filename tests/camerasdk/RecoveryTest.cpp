// What a host can still do, and still learn, after the camera has let it down.

#include "CamlinkTest.h"
#include "support/Waiting.h"

namespace {

using Recovery = OpenCameraTest;

TEST_F(Recovery, APictureAnnouncedWhileTheCameraWasBusyIsFoundByTheNextQuestion)
{
    m_camera->addObject({"A.JPG", "the only copy"});
    m_camera->intercept([](Request& request, const Camera::Serve& serve) -> ZEB_ERROR {
        return request.operation == Operation::GetObjectHandles ? ZEB_PTP_RESPONSE_DEVICE_BUSY : serve();
    });
    QCAM_IMAGEINFORMATION info;
    EXPECT_EQ(errorOf(QCAM_ReadImageInfo(m_handle, &info)), QCAM_ERRCODE_BUSY);
    m_camera->intercept({});
    EXPECT_EQ(fetchImage(), "the only copy");

    m_camera->startLog();
    EXPECT_EQ(nextImage().lFormat, QCAM_IMAGE_NONE);
    EXPECT_THAT(callsOf(*m_camera, Operation::GetObjectHandles), IsEmpty());
}

TEST_F(Recovery, APictureWhoseDeletionWasRefusedCanBeFetchedAgain)
{
    const std::uint32_t object = m_camera->addObject({"A.JPG", "first"});
    m_camera->addObject({"B.JPG", "second"});
    nextImage();
    m_camera->intercept(failing(Operation::DeleteObject, object, ZEB_PTP_RESPONSE_DEVICE_BUSY));
    char bytes[8];
    EXPECT_EQ(errorOf(QCAM_ReadImage(m_handle, bytes, sizeof bytes)), QCAM_ERRCODE_BUSY);
    m_camera->intercept({});
    EXPECT_EQ(fetchImage(), "first");
    EXPECT_EQ(fetchImage(), "second");
}

TEST_F(Recovery, APictureIsDeliveredThoughTheCameraLeavesRightAfterDeletingIt)
{
    m_camera->addObject({"A.JPG", "the only copy"});
    m_camera->intercept(spoiling(Operation::DeleteObject, [&](Request&) { m_camera->unplug(); }));
    EXPECT_EQ(fetchImage(), "the only copy");
    EXPECT_THAT(events(), ElementsAre(QCAM_EVENT_CAMERA_LOST));
}

TEST_F(Recovery, TheFailureThatFoundTheCameraGoneOutlivesItsHandleAndStaysWithIt)
{
    char serial[QCAM_TEXT_SIZE];
    const Failure withoutCamera = failureOf(QCAM_GetSerialNo(99, serial, nullptr));
    ASSERT_EQ(withoutCamera, (Failure{QCAM_API_GetSerialNo, QCAM_ERRCODE_PARAM}));

    m_camera->unplug();
    ASSERT_EQ(QCAM_SetAEMode(m_handle, 1), QCAM_ERROR);
    // A camera's session ends under its lock and its handle goes next; a call without a camera waits for
    // both.
    ASSERT_TRUE(Testing::waitUntil([&] { return m_bus.transport(Link::Usb).openSessions == 0; }));
    char version[QCAM_VERSION_SIZE];
    ASSERT_EQ(QCAM_GetVersionString(version), QCAM_COMPLETE);
    EXPECT_EQ(failureOf(QCAM_ERROR, m_handle), (Failure{QCAM_API_SetAEMode, QCAM_ERRCODE_INTERNAL}));
    EXPECT_EQ(failureOf(QCAM_ERROR), withoutCamera);

    // A later call with the handle that is gone fails without a camera, and that is its last failure too.
    const Failure stale = failureOf(QCAM_SetAEMode(m_handle, 1));
    EXPECT_EQ(stale, (Failure{QCAM_API_SetAEMode, QCAM_ERRCODE_INVALID_CAMERA}));
    EXPECT_EQ(failureOf(QCAM_ERROR, m_handle), stale);
}

TEST_F(Recovery, AFocusThatNeverSettlesDoesNotHoldUpTheShot)
{
    m_camera->setFocusOutcome(Focus::Searching);
    long shot = 0;
    long status = -1;
    EXPECT_EQ(errorOf(QCAM_Release(m_handle, QCAM_RELEASE_SHOOT, &shot, &status)), 0);
    EXPECT_EQ(shot, 1);
    EXPECT_EQ(status, QCAM_AF_FAILED);
}

} // namespace

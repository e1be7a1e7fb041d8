/*
 * Checks which events reach the callback, what the record of changed properties holds, and how the
 * library behaves when a camera disappears. Changes are made on the simulated camera and then
 * surface around an ordinary library call, so most tests read events() straight after one. The
 * tests of a loss also cover a callback that closes its own handle and two threads that call at
 * once.
 */
#include "CamlinkTest.h"
#include "support/Waiting.h"

#include <thread>

namespace {

using Events = OpenCameraTest;
using CameraLoss = CamlinkTest;
using Changes = std::vector<Longs>;

constexpr long kCustomWhiteBalance = 0x8008;

Changes takeChanges(QCAM_HANDLE handle)
{
    // Reading empties the record: a second call right after gives no entries. Each entry becomes
    // three numbers, the code of the getter and its two values.
    QCAM_CHANGEDPROPERTY record;
    EXPECT_EQ(QCAM_GetChangedProperty(handle, &record), QCAM_COMPLETE);
    Changes changes;
    for (int index = 0; index < record.count; ++index) {
        const QCAM_PROPERTY entry = record.property[index];
        changes.push_back({entry.lAPICode, entry.lValue[0], entry.lValue[1]});
    }
    return changes;
}

bool isClosed(QCAM_HANDLE handle)
{
    // The probe is a real write: on a handle that is still open it sets the AE mode to 1.
    return failureOf(QCAM_SetAEMode(handle, 1), handle).code == QCAM_ERRCODE_INVALID_CAMERA;
}

TEST_F(Events, TheCallbackMayAskWhatChanged)
{
    Changes changes;
    m_onEvent = [&](QCAM_HANDLE handle, long event) {
        if (event == QCAM_EVENT_PROPERTY_CHANGED)
            changes = takeChanges(handle);
    };
    // These changes stay on the camera until the write below, after which the events are expected
    // without any wait. Several changed properties share one event.
    m_camera->change(0x500D, -1);
    m_camera->change(0x5010, -133);
    m_camera->addObject({"A.JPG", "1"});
    m_camera->addObject({"B.JPG", "2"}, true);
    ASSERT_EQ(QCAM_SetDynamicRange(m_handle, 400), QCAM_COMPLETE);

    EXPECT_THAT(events(),
                ElementsAre(QCAM_EVENT_PROPERTY_CHANGED, QCAM_EVENT_NEW_IMAGE, QCAM_EVENT_NEW_LIVE_IMAGE));
    // Values arrive in the library's own units: -133 on the camera is reported as -4. The dynamic
    // range write brings a sensitivity entry with it, and the order of entries is not the order of
    // the changes.
    EXPECT_EQ(changes, (Changes{{QCAM_API_GetBufferCapacity, 2, 120},
                                {QCAM_API_GetShutterSpeed, -1, 1},
                                {QCAM_API_GetExposureBias, -4, 0},
                                {QCAM_API_GetSensitivity, 400, 0},
                                {QCAM_API_GetDynamicRange, 400, 0}}));
    EXPECT_THAT(takeChanges(m_handle), IsEmpty());
}

TEST_F(Events, ABadValueCostsOnlyItsOwnEntryAndAWriteUpdatesItsEntry)
{
    m_camera->change(0x500E, 3);
    m_camera->change(0x5010, 50);
    ASSERT_EQ(QCAM_SetDynamicRange(m_handle, 100), QCAM_COMPLETE);
    ASSERT_EQ(QCAM_SetSensitivity(m_handle, 300), QCAM_COMPLETE);
    ASSERT_EQ(QCAM_SetMeteringMode(m_handle, 1), QCAM_COMPLETE);
    QCAM_CHANGEDPROPERTY record;
    // The exposure bias of 50 fails this first read, but the other entries survive for the next
    // one. Sensitivity is listed once, with the 300 written last.
    EXPECT_EQ(errorOf(QCAM_GetChangedProperty(m_handle, &record)), QCAM_ERRCODE_PARAM);
    EXPECT_EQ(takeChanges(m_handle), (Changes{{QCAM_API_GetAEMode, 3, 0},
                                              {QCAM_API_GetSensitivity, 300, 0},
                                              {QCAM_API_GetDynamicRange, 100, 0}}));
}

TEST_F(Events, ACustomWhiteBalanceWaitsForTheCameraAndEndsTheEvents)
{
    long shot = 0;
    long status = 0;
    const auto measure = [&] {
        return errorOf(QCAM_Release(m_handle, QCAM_RELEASE_CUSTOM_WB, &shot, &status));
    };
    // Refused until the white balance mode is the custom one.
    EXPECT_EQ(measure(), QCAM_ERRCODE_COMBINATION);
    ASSERT_EQ(QCAM_SetWBMode(m_handle, kCustomWhiteBalance), QCAM_COMPLETE);
    m_camera->intercept(failing(Operation::InitiateCapture, 0, ZEB_PTP_RESPONSE_DEVICE_BUSY));
    EXPECT_NE(measure(), 0);
    // The status changes only after the camera has taken the capture, so the measurement has a
    // result to find; the same 3 must come back in status.
    m_camera->intercept(spoiling(Operation::InitiateCapture,
                                 [&](Request&) { m_camera->setValue(kCustomWhiteBalanceStatus, 3); }));
    EXPECT_EQ(measure(), 0);
    EXPECT_EQ(status, 3);
    EXPECT_THAT(events(), ElementsAre(QCAM_EVENT_PROPERTY_CHANGED));

    // After a successful measurement this write must add no event, so the count stays at 1.
    ASSERT_EQ(QCAM_SetDynamicRange(m_handle, 200), QCAM_COMPLETE);
    EXPECT_EQ(events().size(), 1u);
}

TEST_F(Events, LosingTheCameraEndsTheWaitForAWhiteBalance)
{
    ASSERT_EQ(QCAM_SetWBMode(m_handle, kCustomWhiteBalance), QCAM_COMPLETE);
    // Unplugging after the camera has answered places the loss inside the wait rather than before
    // the capture.
    m_camera->intercept(spoiling(Operation::InitiateCapture, [&](Request&) { m_camera->unplug(); }));
    long shot = 0;
    long status = 0;
    EXPECT_EQ(QCAM_ReleaseEx(m_handle, QCAM_RELEASE_EX_CUSTOM_WB, &shot, &status), QCAM_ERROR);
    EXPECT_THAT(events(), testing::Contains(QCAM_EVENT_CAMERA_LOST));
    // The handle may close a little after the event is delivered, hence the polling.
    EXPECT_TRUE(Testing::waitUntil([&] { return isClosed(m_handle); }));
}

TEST_F(Events, TheCallbackMayCloseTheLostCamera)
{
    // Closes the handle from inside its own event. The fixture records the event after this
    // returns, so it still appears in events().
    m_onEvent = [](QCAM_HANDLE handle, long) { QCAM_Close(handle); };
    m_camera->unplug();
    EXPECT_EQ(QCAM_SetAEMode(m_handle, 1), QCAM_ERROR);
    EXPECT_THAT(events(), ElementsAre(QCAM_EVENT_CAMERA_LOST));
    EXPECT_TRUE(isClosed(m_handle));
    EXPECT_EQ(QCAM_Exit(), QCAM_COMPLETE);
}

TEST_F(CameraLoss, UnderTwoCallingThreadsItClosesThatCameraAlone)
{
    m_bus.plug({.serialNumber = "STAYS"});
    const auto leaving = m_bus.plug({.serialNumber = "LEAVES"});
    ASSERT_EQ(start(), 2);
    // Index 0 has to be the camera that leaves, although it was plugged second. With the two
    // swapped, the loop below would wait for a handle that never closes.
    const QCAM_HANDLE lost = open(0);
    const QCAM_HANDLE kept = open(1);

    std::atomic<int> calls = 0;
    const auto callUntilClosed = [&] {
        while (!isClosed(lost)) {
            // The counter is atomic and shared, so exactly one thread sees 50 and unplugs the
            // camera, while both are busy calling.
            if (++calls == 50)
                leaving->unplug();
            // The other camera must keep working throughout the loss.
            EXPECT_EQ(QCAM_SetAEMode(kept, 2), QCAM_COMPLETE);
        }
    };
    // The thread copies the lambda, but its captures are references, so both loops share the
    // counter and the thread must be joined before these locals go.
    std::thread other(callUntilClosed);
    callUntilClosed();
    other.join();

    // Both handles report to the same list, so this also shows that the kept camera raised no
    // other kind of event.
    EXPECT_THAT(events(), testing::AllOf(testing::Not(IsEmpty()), testing::Each(QCAM_EVENT_CAMERA_LOST)));
    EXPECT_EQ(QCAM_Close(kept), QCAM_COMPLETE);
    EXPECT_EQ(QCAM_Exit(), QCAM_COMPLETE);
}

} // namespace

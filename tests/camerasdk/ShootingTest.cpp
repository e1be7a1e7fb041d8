/*
 * Presses the simulated camera's release in its many modes and follows the pictures from the shot
 * to their removal. A press writes one or more capture functions to the camera, and the tests
 * compare these with the shot count and focus status that the host gets back. A picture must first
 * be asked about before it can be read or deleted, and a successful read also removes it from the
 * camera. Failures are injected by intercepting the camera's operations, to show that the shutter
 * button is let go and that a picture is not lost.
 */
#include "CamlinkTest.h"
#include "simulator/picture/JpegCodec.h"

namespace {

using Release = long (*)(QCAM_HANDLE, long, long*, long*);

// Keeps the outcome of the last press, so that a test can check it together with the functions
// that the camera was sent.
class Shooting : public OpenCameraTest {
protected:
    long press(long mode, Release release = QCAM_Release)
    {
        // A fresh log for each press keeps functions() from returning the writes of earlier
        // presses or of the test's own setup.
        m_camera->startLog();
        return errorOf(release(m_handle, mode, &m_shot, &m_status));
    }

    /// The capture functions of the last press.
    Longs functions() const
    {
        // This takes all property writes in the log without looking at which property they went
        // to, so it holds only while a press writes nothing but capture functions.
        Longs values;
        for (const Call& call : callsOf(*m_camera, Operation::SetProperty))
            values.push_back(call.value);
        return values;
    }

    // A shot count is 0 or 1, so -1 shows up if a call leaves it unwritten.
    long m_shot = -1;
    long m_status = -1;
};

TEST_F(Shooting, AShotIsDescribedPreviewedFetchedAndThenGone)
{
    ASSERT_EQ(press(QCAM_RELEASE_SHOOT | QCAM_RELEASE_S1_OFF), 0);
    EXPECT_EQ(m_shot, 1);
    EXPECT_EQ(m_status, QCAM_AF_SUCCESS);
    // This copy is needed later: fetching the picture deletes the object.
    const Object original = m_camera->objects().at(0);

    long waiting = 0;
    long total = 0;
    ASSERT_EQ(QCAM_GetBufferCapacity(m_handle, &waiting, &total), QCAM_COMPLETE);
    EXPECT_THAT((Longs{waiting, total}), ElementsAre(1, 120));
    const QCAM_IMAGEINFORMATION info = nextImage();
    EXPECT_STREQ(info.strInternalName, "SHOT0001.JPG");
    EXPECT_EQ(info.lFormat, QCAM_IMAGE_OTHER);

    std::string bytes(info.lPreviewSize, '\0');
    ASSERT_EQ(QCAM_ReadPreview(m_handle, bytes.data(), info.lPreviewSize), QCAM_COMPLETE);
    EXPECT_TRUE(bytes == original.thumbnail);
    // A buffer one byte too small, or of negative size, is refused. The picture must survive both,
    // as the whole of it is fetched next.
    bytes.resize(info.lDataSize - 1);
    EXPECT_EQ(errorOf(QCAM_ReadImage(m_handle, bytes.data(), info.lDataSize - 1)), QCAM_ERRCODE_PARAM);
    EXPECT_EQ(errorOf(QCAM_ReadImage(m_handle, bytes.data(), -1)), QCAM_ERRCODE_PARAM);

    bytes = fetchImage();
    EXPECT_TRUE(bytes == original.bytes);
    const Simulator::Bitmap picture = Simulator::decodeJpeg(bytes);
    EXPECT_EQ(picture.width, info.lImagePixWidth);
    EXPECT_EQ(picture.height, info.lImagePixHeight);
    EXPECT_THAT(m_camera->objects(), IsEmpty());
    EXPECT_EQ(nextImage().lFormat, QCAM_IMAGE_NONE);
    // The fetch has already removed the picture, so there is none left to delete.
    EXPECT_EQ(errorOf(QCAM_DeleteImage(m_handle)), QCAM_ERRCODE_SEQUENCE);
}

TEST_F(Shooting, ANewPictureIsFoundOnlyByAskingForIt)
{
    ASSERT_EQ(press(QCAM_RELEASE_SHOOT | QCAM_RELEASE_S1_OFF), 0);
    // The shot alone does not make its picture current. Until the host has asked for it, deleting
    // and reading are refused and the object stays where it is.
    EXPECT_EQ(failureOf(QCAM_DeleteImage(m_handle), m_handle),
              (Failure{QCAM_API_DeleteImage, QCAM_ERRCODE_SEQUENCE}));
    char bytes[8];
    EXPECT_EQ(QCAM_ReadImage(m_handle, bytes, sizeof bytes), QCAM_ERROR);
    EXPECT_EQ(m_camera->objects().size(), 1u);

    EXPECT_EQ(nextImage().lFormat, QCAM_IMAGE_OTHER);
    EXPECT_EQ(QCAM_DeleteImage(m_handle), QCAM_COMPLETE);
    EXPECT_THAT(m_camera->objects(), IsEmpty());
}

TEST_F(Shooting, EachModeWritesItsCaptureFunctions)
{
    // The functions are listed in the order of writing. Mode 0x0104 goes out as 0x200 and then
    // 0x304, and 0x30005 as 0x10000 and then 0x20005, while 0x9204 is reduced to a single 4. A
    // mode that takes no picture still reports a focus status.
    const struct {
        Release release;
        long mode;
        Longs functions;
        long shot;
        long status;
    } cases[] = {
        {QCAM_Release, 0x0104, {0x200, 0x304}, 1, QCAM_AF_SUCCESS},
        {QCAM_Release, 0x0200, {0x200}, 0, QCAM_AF_SUCCESS},
        {QCAM_Release, 0x0300, {0x300}, 1, QCAM_AF_SUCCESS},
        {QCAM_Release, 0x0004, {4}, 0, QCAM_AF_SUCCESS},
        {QCAM_Release, 0x0010, {6}, 0, QCAM_AF_UNCHECKED},
        {QCAM_Release, 0x9200, {0x9200}, 0, QCAM_AF_UNCHECKED},
        {QCAM_Release, 0x9204, {4}, 0, QCAM_AF_SUCCESS},
        {QCAM_Release, 0x9300, {0x9300}, 0, QCAM_AF_SUCCESS},
        {QCAM_Release, 0xA000, {0xA000}, 0, QCAM_AF_SUCCESS},
        {QCAM_ReleaseEx, 0x30005, {0x10000, 0x20005}, 1, QCAM_AF_SUCCESS},
        {QCAM_ReleaseEx, 0x20000, {0x20000}, 1, QCAM_AF_SUCCESS},
        {QCAM_ReleaseEx, 0x00001, {1}, 0, QCAM_AF_SUCCESS},
        {QCAM_ReleaseEx, 0x40000, {0x40000}, 0, QCAM_AF_UNCHECKED},
        {QCAM_ReleaseEx, 0x8000000, {0x8000000}, 0, QCAM_AF_SUCCESS},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << row.mode);
        // No row fetches its picture, so they pile up on the one camera; what counts is the growth
        // during the press.
        const long before = std::ssize(m_camera->objects());
        EXPECT_EQ(press(row.mode, row.release), 0);
        EXPECT_EQ(functions(), row.functions);
        EXPECT_EQ(m_shot, row.shot);
        EXPECT_EQ(m_status, row.status);
        EXPECT_EQ(std::ssize(m_camera->objects()), before + row.shot);
    }
    EXPECT_EQ(press(6), QCAM_ERRCODE_UNSUPPORTED);
    EXPECT_EQ(press(5, QCAM_ReleaseEx), QCAM_ERRCODE_UNSUPPORTED);
    EXPECT_EQ(errorOf(QCAM_Release(m_handle, 0x0104, &m_shot, nullptr)), QCAM_ERRCODE_PARAM);
}

TEST_F(Shooting, BulbNeedsItsShutterSpeedAndEndsWithAPicture)
{
    // Bulb modes and the ordinary shot exclude each other: the first is refused before the shutter
    // speed is set to bulb, the second after it. Ending a bulb exposure that was not begun is
    // refused too.
    EXPECT_EQ(press(QCAM_RELEASE_S1_BULB), QCAM_ERRCODE_SEQUENCE);
    ASSERT_EQ(QCAM_SetShutterSpeed(m_handle, 0, 1), QCAM_COMPLETE);
    EXPECT_EQ(press(QCAM_RELEASE_SHOOT), QCAM_ERRCODE_SEQUENCE);
    EXPECT_EQ(press(QCAM_RELEASE_BULB_OFF), QCAM_ERRCODE_SEQUENCE) << "the shutter is not open";

    ASSERT_EQ(press(QCAM_RELEASE_S1_BULB), 0);
    EXPECT_THAT(functions(), ElementsAre(0x200, 0x500));
    // Opening the shutter gives no picture yet; it comes with the call that closes it.
    EXPECT_THAT(m_camera->objects(), IsEmpty());
    ASSERT_EQ(press(QCAM_RELEASE_BULB_S1_OFF), 0);
    EXPECT_EQ(m_shot, 1);
    EXPECT_FALSE(fetchImage().empty());
}

TEST_F(Shooting, AFailedFocusLetsGoWithoutAPicture)
{
    m_camera->setFocusOutcome(Focus::Failed);
    // The call itself succeeds. That focus failed is told by the status alone, and the 4 after
    // 0x200 lets the button go without a 0x300 in between.
    EXPECT_EQ(press(QCAM_RELEASE_SHOOT), 0);
    EXPECT_THAT(functions(), ElementsAre(0x200, 4));
    EXPECT_EQ(m_shot, 0);
    EXPECT_EQ(m_status, QCAM_AF_FAILED);
    EXPECT_THAT(m_camera->objects(), IsEmpty());
}

TEST_F(Shooting, ARefusedShotGivesTheCamerasReasonAndLetsGo)
{
    // Each pair holds the number that the camera leaves in its error status and the code that the
    // host must get for it; 0 gives no reason and becomes unknown.
    const std::pair<int, long> reasons[] = {{1, QCAM_ERRCODE_SHOOT_ERROR}, {3, QCAM_ERRCODE_UNSUPPORTED},
                                            {4, QCAM_ERRCODE_BUSY},        {5, QCAM_ERRCODE_STANDBY},
                                            {6, QCAM_ERRCODE_FRAME_FULL},  {8, QCAM_ERRCODE_HARDWARE},
                                            {0, QCAM_ERRCODE_UNKNOWN}};
    for (const auto& [status, code] : reasons) {
        m_camera->intercept(
            [this, status = status](Request& request, const Camera::Serve& serve) -> ZEB_ERROR {
                // Only the shot itself is refused. The half press before it and the release after
                // it are served, or the test would not get as far as either.
                if (request.operation != Operation::InitiateCapture ||
                    m_camera->property(kCaptureFunction).value != 0x300)
                    return serve();
                // The response is the same general error in each round, so the differing codes can
                // come only from this property.
                m_camera->setValue(kErrorStatus, status);
                return ZEB_PTP_RESPONSE_GENERAL_ERROR;
            });
        EXPECT_EQ(press(QCAM_RELEASE_SHOOT), code) << status;
        // The closing 4 must be sent although the shot failed, or the button would stay pressed.
        EXPECT_THAT(functions(), ElementsAre(0x200, 0x300, 4));
        EXPECT_EQ(m_shot, 0);
    }
}

TEST_F(Shooting, AnUnconfirmedDeletionStillDeliversThePicture)
{
    m_camera->addObject({"A.JPG", "the only copy"});
    nextImage();
    // From here on, each property answer starts with a zero byte, so the camera's report of the
    // deletion is not recognised. The bytes have been transferred by then and must still reach the
    // host, and the picture must not be announced a second time.
    m_camera->intercept(spoiling(Operation::GetProperty, [](Request& request) { request.answer[0] = 0; }));
    EXPECT_EQ(fetchImage(), "the only copy");
    EXPECT_EQ(nextImage().lFormat, QCAM_IMAGE_NONE);
}

TEST_F(Shooting, AFailedTransferLeavesThePictureOnTheCamera)
{
    const std::uint32_t handle = m_camera->addObject({"A.JPG", "the only copy"});
    char bytes[32];
    nextImage();
    // The picture may be deleted only after a complete transfer. First the transfer is refused,
    // then it succeeds but claims 4 of the 13 bytes; in both cases the object must remain to be
    // fetched afterwards.
    m_camera->intercept(failing(Operation::GetObject, handle, ZEB_PTP_RESPONSE_GENERAL_ERROR));
    EXPECT_EQ(errorOf(QCAM_ReadImage(m_handle, bytes, sizeof bytes)), QCAM_ERRCODE_SEQUENCE);
    m_camera->intercept(spoiling(Operation::GetObject, [](Request& request) { request.answered = 4; }));
    EXPECT_EQ(QCAM_ReadImage(m_handle, bytes, sizeof bytes), QCAM_ERROR) << "only a part arrived";
    m_camera->intercept({});
    EXPECT_EQ(fetchImage(), "the only copy");
}

TEST_F(Shooting, PicturesQueueInOrderWithTheirKinds)
{
    // The kind follows from the ending in either case, and the association's 0x0600 is passed on
    // beside it. A name without an ending counts as other.
    m_camera->addObject({.name = "A.kdw", .bytes = "1", .association = 0x0601});
    m_camera->addObject({"EMPTY.JPG", ""});
    m_camera->addObject({"B.TIF", "2"});
    m_camera->addObject({"K", "3"});
    // The object added with true is announced as a live picture, although its name ends like that
    // of a raw file.
    m_camera->addObject({"C.KDW", "4"}, true);
    for (const long kind : Longs{0x0600 | QCAM_IMAGE_RAW, QCAM_IMAGE_TIFF, QCAM_IMAGE_OTHER}) {
        EXPECT_EQ(nextImage().lFormat, kind);
        EXPECT_EQ(QCAM_DeleteImage(m_handle), QCAM_COMPLETE);
    }
    EXPECT_EQ(nextImage().lFormat, QCAM_IMAGE_LIVE);
    // Five objects were added and three deleted. One is left, so the empty picture has gone as
    // well, without having been announced.
    EXPECT_EQ(m_camera->objects().size(), 1u);
    EXPECT_EQ(QCAM_ClearAllImage(m_handle), QCAM_COMPLETE);
    EXPECT_THAT(m_camera->objects(), IsEmpty());
    EXPECT_EQ(nextImage().lFormat, QCAM_IMAGE_NONE);
}

} // namespace

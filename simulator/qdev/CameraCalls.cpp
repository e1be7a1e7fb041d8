// The library's life, the connection, and the picture in the camera.

#include "simulator/develop/Developer.h"
#include "simulator/picture/KdwContainer.h"
#include "simulator/qdev/Call.h"
#include "simulator/qdev/NewFiles.h"
#include "simulator/qdev/Session.h"
#include "simulator/qdev/Trash.h"

#include <atomic>
#include <thread>
#include <utility>

using namespace Simulator;

namespace {

// Kept outside the session, so that the status can be read without its lock.
std::atomic<int> runningTransfers;
std::atomic<int> runningDevelopments;

/// Shows in QDEV_GetConversionStatus while it lives.
class Activity {
public:
    explicit Activity(std::atomic<int>& count) : m_count(count) { ++m_count; }
    ~Activity() { --m_count; }
    Activity(const Activity&) = delete;
    Activity& operator=(const Activity&) = delete;

private:
    std::atomic<int>& m_count;
};

// Takes as long as the camera was told to, and notices if the cable is pulled meanwhile.
Camera waitForCamera()
{
    constexpr std::chrono::milliseconds kSlice{20};
    Camera camera = connectedCamera();
    // A delay of 50 ms is slept as 20, 20 and 10. The camera is fetched anew after each slice, so
    // a changed delay counts at once; with no delay the loop is skipped.
    for (std::chrono::milliseconds waited{0}; waited < camera.delay; waited += kSlice) {
        std::this_thread::sleep_for(std::min(kSlice, camera.delay - waited));
        camera = connectedCamera();
    }
    return camera;
}

// A snapshot for one development. Sharing the image keeps it alive if another call closes the
// connection or sends a new one meanwhile.
struct Job {
    std::shared_ptr<const HeldImage> image;
    Settings settings;
};

Job nextJob()
{
    connectedCamera();
    Job job;
    {
        // The lock covers just the copying. It is released before the wait, so that other calls
        // aren't held up by a slow camera.
        const LockedSession session;
        require(session->held != nullptr, QDEV_ERROR_NO_IMAGE);
        job = {session->held, session->currentSettings()};
    }
    waitForCamera();
    return job;
}

} // namespace

QDEV_RESULT QDEV_Init(const InitParam* parameters)
{
    return answerWithCode(__func__, [&] {
        required(parameters);
        // Sets the flag and reads its old value under one lock, so of two overlapping calls just
        // one goes on to the cleanup.
        if (std::exchange(LockedSession()->initialized, true))
            return QDEV_NOTHING_TO_DO;
        finishInterruptedTrashing();
        return QDEV_OK;
    });
}

QDEV_RESULT QDEV_Exit()
{
    return answer(__func__, [] { *LockedSession() = Session(); });
}

QDEV_RESULT QDEV_OpenUSB()
{
    return answerWithCode(__func__, [] {
        const std::optional<Camera> plugged = pluggedCamera();
        if (!plugged)
            return QDEV_ERROR_NO_CAMERA;
        const LockedSession session;
        // Opening the same connection again keeps the held image; a different one drops it below.
        if (session->camera && session->camera->connection == plugged->connection)
            return QDEV_NOTHING_TO_DO;
        session->camera = plugged;
        session->held.reset();
        return QDEV_OK;
    });
}

// The settings stay: if attaching them failed, the application tries again later.
QDEV_RESULT QDEV_Close()
{
    return answer(__func__, [] {
        const LockedSession session;
        session->camera.reset();
        session->held.reset();
        session->history = {};
    });
}

QDEV_RESULT QDEV_Inquire(QDEV_INQUIRY* inquiry)
{
    return answer(__func__, [&] {
        const Camera camera = connectedCamera();
        required(inquiry) = {};
        putText(inquiry->model, camera.model);
        putText(inquiry->firmware, camera.firmware);
        for (std::size_t index = 0; index < camera.inquiry.size(); ++index)
            inquiry->values[index] = camera.inquiry[index];
    });
}

QDEV_RESULT QDEV_CheckBatteryInfo(int64_t* body1, int64_t* grip1, int64_t* grip2, int64_t* further1,
                                  int64_t* further2, int64_t* further3, int64_t* body2, int64_t* further4)
{
    return answer(__func__, [&] {
        const auto levels = connectedCamera().batteries;
        // The levels are ordered body, body, grip, grip, unlike the parameters, where body2 comes
        // seventh.
        put(body1, levels[0]);
        put(body2, levels[1]);
        put(grip1, levels[2]);
        put(grip2, levels[3]);
        for (int64_t* further : {further1, further2, further3, further4})
            put(further, 0);
    });
}

QDEV_RESULT QDEV_GetConversionStatus(int64_t* transferring, int64_t* developing)
{
    return answer(__func__, [&] {
        put(transferring, runningTransfers > 0 ? QDEV_STATUS_BUSY : QDEV_STATUS_IDLE);
        put(developing, runningDevelopments > 0 ? QDEV_STATUS_BUSY : QDEV_STATUS_IDLE);
    });
}

QDEV_RESULT QDEV_SendImage(const char* path)
{
    // Outside the body, so the transfer shows as busy for the whole call, the simulated delay
    // included, and ends on failure too.
    const Activity activity(runningTransfers);
    return answer(__func__, [&] {
        // Filled privately and handed to the session as the last step, so a refused file leaves
        // the earlier image in place.
        auto image = std::make_shared<HeldImage>();
        image->path = requiredPath(path);
        const Camera camera = waitForCamera();

        const OpenFile file(image->path, QDEV_ERROR_FILE_OPEN);
        image->header = PictureHeader::read(file.bytes());
        require(image->header.kind == PictureKind::Kdw, QDEV_ERROR_IMAGE_REFUSED);
        require(image->header.model() == camera.model, QDEV_ERROR_COMBINATION);
        image->jpeg = embeddedJpeg(file.bytes()).readAll();

        const LockedSession session;
        // The connection may have been closed during the wait or the reading, so it is checked
        // again under the lock that guards the change.
        require(session->camera.has_value(), QDEV_ERROR_NO_CAMERA);
        session->adopt(image->path, image->header, shootingConditions(image->header.size));
        session->history = {};
        // Must come last, as adopt() still reads from the image that is moved away here.
        session->held = std::move(image);
    });
}

QDEV_RESULT QDEV_GetSentImage(char* path)
{
    return answerWithCode(__func__, [&] {
        // Copies the pointer under a lock that ends with this statement. With no image, the path
        // becomes empty and the result is QDEV_NOTHING_TO_DO.
        const std::shared_ptr<const HeldImage> image = LockedSession()->held;
        putText(&required(path), QDEV_TEXT_SIZE, image ? image->path : "");
        return image ? QDEV_OK : QDEV_NOTHING_TO_DO;
    });
}

QDEV_RESULT QDEV_PreviewImage(int64_t quality, uint8_t** bytes, int64_t* size)
{
    const Activity activity(runningDevelopments);
    return answer(__func__, [&] {
        // Both outputs are cleared first, so that a later failure leaves null and zero, which
        // QDEV_DeletePreviewImage accepts.
        required(bytes) = nullptr;
        required(size) = 0;
        const Job job = nextJob();
        // Any value other than QDEV_PREVIEW_FULL gets the fast preview.
        const Purpose purpose = quality == QDEV_PREVIEW_FULL ? Purpose::FullPreview : Purpose::FastPreview;
        const std::string jpeg = develop(job.image->jpeg, job.settings, purpose);
        *bytes = new uint8_t[jpeg.size()];
        *size = static_cast<int64_t>(jpeg.copy(reinterpret_cast<char*>(*bytes), jpeg.size()));
    });
}

QDEV_RESULT QDEV_DeletePreviewImage(uint8_t* bytes)
{
    // Takes the array from QDEV_PreviewImage before the call is answered, so it is freed even if
    // the call was told to fail.
    const std::unique_ptr<uint8_t[]> owner(bytes);
    return answer(__func__, [] {});
}

QDEV_RESULT QDEV_ConvertImage(const char* folder, char* fileName)
{
    const Activity activity(runningDevelopments);
    return answer(__func__, [&] {
        // Checked before the slow work, and before a file exists whose name couldn't be reported.
        required(fileName);
        const Job job = nextJob();
        const std::filesystem::path source = job.image->path;
        const bool isJpeg = job.settings[Parameter::FileType] == QDEV_FILETYPE_JPEG;
        // The folder "/out" and the source "/in/A1.KDW" give "/out/A1.JPG", or ".TIF" for any
        // other file type.
        const std::string wanted =
            requiredPath(folder) + "/" + source.stem().native() + (isJpeg ? ".JPG" : ".TIF");

        // Developed before the new file is begun, so a failure here leaves nothing behind in the
        // folder.
        const std::string picture =
            develop(job.image->jpeg, job.settings, Purpose::Conversion, Sidecar::read(source).rating);
        Platform::SafeFile file = beginNewFile(wanted);
        file.write(picture);
        // The wanted name may be taken, so the caller is told the one that publishing returns.
        putText(fileName, QDEV_TEXT_SIZE, publishUnderFreeName(file, wanted, Sidecar()));
    });
}

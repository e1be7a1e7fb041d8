/*
 * Times calls to the camera library against the same work done directly on the simulated cameras
 * behind it, and sets a limit on each ratio. One set of open cameras serves all three
 * measurements, and every picture or delay is put in on the simulated side. The slow-link
 * measurement leaves its delay on every camera, so it has to come last. A library call that fails
 * throws, so it never ends up as a figure.
 */
#include "QCAM.h"
#include "simulator/camlink/device/Bus.h"
#include "support/Figures.h"

#include <stdexcept>
#include <thread>

using namespace Simulator::Ptp;
using namespace std::chrono_literals;

namespace {

constexpr int kCameraCount = 4;
constexpr int kReads = 100;
constexpr std::uint16_t kMetering = 0x500B;

// Both ends of one camera: pictures and interceptors go in through simulated, and library calls go
// through handle. Copies share the same simulated camera.
struct OpenCamera {
    std::shared_ptr<Camera> simulated;
    QCAM_HANDLE handle = nullptr;
};

void check(long result)
{
    if (result != 0)
        throw std::runtime_error("a call failed with " + std::to_string(result));
}

void transact(Camera& camera, Request request)
{
    check(camera.transact(request));
}

std::vector<OpenCamera> openCameras()
{
    Bus::shared().clear();
    std::vector<OpenCamera> cameras;
    // Each new camera goes to the front, so index 0 holds the one plugged last. QCAM_Open below
    // fills the handle at the same index, so this order has to match the library's own numbering;
    // otherwise a picture queued on one camera would be read from another.
    for (int index = 0; index < kCameraCount; ++index)
        cameras.insert(cameras.begin(), {Bus::shared().plug()});
    long count = 0;
    check(QCAM_Init(CAMLINK_LIBRARY));
    check(QCAM_Detect(QCAM_IF_USB, nullptr, nullptr, &count));
    for (int index = 0; index < kCameraCount; ++index)
        check(QCAM_Open(index, &cameras[index].handle, nullptr, 0));
    return cameras;
}

// Asks for the image information here, so that this call stays outside the time of the read that
// follows.
void queue(const OpenCamera& camera, std::size_t size)
{
    camera.simulated->addObject({"A.KDW", std::string(size, 'x')});
    QCAM_IMAGEINFORMATION info;
    check(QCAM_ReadImageInfo(camera.handle, &info));
}

// Reading also deletes, so the baseline does too: freeing the picture is the camera's time, not Camlink's.
void measureTransfer(const OpenCamera& camera)
{
    std::vector<std::uint8_t> buffer(100'000'000, 1);
    std::size_t bufferedElsewhere = 0;
    // Notes the size of any object that is fetched into memory other than the caller's buffer. The
    // direct copy below answers into that same buffer, so it leaves the count at 0.
    camera.simulated->intercept([&](Request& request, const Camera::Serve& serve) {
        if (request.operation == Operation::GetObject && request.answer.data() != buffer.data())
            bufferedElsewhere = request.answer.size();
        return serve();
    });
    double throughCamlink = 1e9;
    double direct = 1e9;
    for (int run = 0; run < 9; ++run) {
        queue(camera, buffer.size());
        const auto read = [&] { check(QCAM_ReadImage(camera.handle, buffer.data(), std::ssize(buffer))); };
        throughCamlink = std::min(throughCamlink, Bench::seconds(read));

        const std::uint32_t handle = camera.simulated->addObject({"A.KDW", std::string(buffer.size(), 'x')});
        const auto copy = [&] {
            transact(*camera.simulated,
                     {.operation = Operation::GetObject, .parameter = handle, .answer = buffer});
            transact(*camera.simulated, {Operation::DeleteObject, handle});
        };
        direct = std::min(direct, Bench::seconds(copy));
    }
    // The interceptor refers to locals of this function, so it must be gone before they are.
    camera.simulated->intercept({});
    Bench::expectAtMost("reading 100 MB / the transport's own copy", throughCamlink / direct, 1.2);
    Bench::expectAtMost("bytes that went through a second buffer", bufferedElsewhere, 0);
}

void measurePollers(const OpenCamera& camera)
{
    queue(camera, 1);
    // The limit of 0.5 allows 0.05 s of the 0.1 s interval, so a deletion that waits out a whole
    // interval fails.
    const double deletion = Bench::seconds([&] { check(QCAM_DeleteImage(camera.handle)); });
    Bench::expectAtMost("a deletion / its poller's interval", deletion / 0.1, 0.5);

    long shot = 0;
    long status = 0;
    check(QCAM_SetWBMode(camera.handle, 0x8008));
    const double whiteBalance =
        Bench::seconds([&] { check(QCAM_Release(camera.handle, QCAM_RELEASE_CUSTOM_WB, &shot, &status)); });
    Bench::expectAtMost("a custom white balance / its poller's interval", whiteBalance / 0.6, 0.5);
}

void readProperties(const OpenCamera& camera)
{
    long value = 0;
    for (int read = 0; read < kReads; ++read)
        check(QCAM_GetMeteringMode(camera.handle, &value));
}

void measureSlowLink(const std::vector<OpenCamera>& cameras)
{
    for (const OpenCamera& camera : cameras) {
        camera.simulated->intercept([](Request&, const Camera::Serve& serve) {
            std::this_thread::sleep_for(1ms);
            return serve();
        });
    }
    const auto one = [&] { readProperties(cameras.front()); };
    const auto bare = [&] {
        Camera& camera = *cameras.front().simulated;
        std::uint8_t value[4];
        for (int read = 0; read < kReads; ++read) {
            // Two transport calls stand for one property read. At 1 ms each, 100 reads take at
            // least 0.2 s, and a third call per read would push the ratio to about 1.5, far over
            // the limit of 1.05.
            transact(camera, {Operation::SetProperty, kErrorStatus, ZEB_PTP_TYPE_UINT16});
            transact(camera, {.operation = Operation::GetProperty,
                              .parameter = kMetering,
                              .type = ZEB_PTP_TYPE_UINT16,
                              .answer = value});
        }
    };
    const auto all = [&] {
        // The threads are joined when the vector goes out of scope, so the time covers the slowest
        // camera. Cameras served one after another would give a ratio near 4.
        std::vector<std::jthread> threads;
        for (const OpenCamera& camera : cameras)
            threads.emplace_back(readProperties, camera);
    };
    Bench::expectAtMost("a property read / its transport calls", Bench::ratio(one, bare, 9), 1.05);
    Bench::expectAtMost("four cameras on four threads / one", Bench::ratio(all, one, 9), 1.2);
}

} // namespace

int main()
{
    const std::vector<OpenCamera> cameras = openCameras();
    measureTransfer(cameras.front());
    measurePollers(cameras.front());
    measureSlowLink(cameras);
    for (const OpenCamera& camera : cameras)
        check(QCAM_Close(camera.handle));
    check(QCAM_Exit());
    return Bench::exitStatus();
}

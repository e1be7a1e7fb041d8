#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

// The hand on the simulated camera. Link quillon_test_camera. It all goes through the sandbox's camera
// folder, so it reaches a child process too. A call is named without its prefix: "SendImage" for
// QDEV_SendImage.
namespace Testing {

struct Camera {
    std::string model = "Simulator";
    std::string firmware = "1.00";
    // By QDEV_INQUIRY_*: one body battery, slots, quick development, 16-bit TIFF.
    std::array<std::int64_t, 6> inquiry = {1, 1, 1, 2, 0, 1};
    // QDEV_BATTERY_* of body 1, body 2, grip 1 and grip 2.
    std::array<std::int64_t, 4> batteries = {12, 0, 0, 0};
};

// Plugging in again counts as another camera: whoever had the first one open loses it.
void plugCamera(const Camera& camera = {});
void unplugCamera();
void setBatteries(std::int64_t body1, std::int64_t body2 = 0, std::int64_t grip1 = 0, std::int64_t grip2 = 0);
// Each transfer and development of the plugged camera takes this much longer, as with a real one.
void slowCamera(std::chrono::milliseconds delay);

// From now on the call does nothing and returns the code, with or without a camera; 0 ends that.
void failCall(const std::string& call, std::int64_t code);

// From now on every file that the library writes fails to open with the errno value: EACCES makes each folder
// read-only, also for root. 0 ends that.
void failFileWrites(int errorNumber);

// Holds every thread that makes the call, until `release` or the end of its life. A held PreviewImage,
// ConvertImage or SendImage shows as a busy camera. Failures and unplugging take effect after the release.
class CallLatch {
public:
    explicit CallLatch(std::string call);
    ~CallLatch();
    CallLatch(const CallLatch&) = delete;
    CallLatch& operator=(const CallLatch&) = delete;

    // ASSERT_TRUE(waitUntil([&] { return latch.reached(); })).
    bool reached() const;
    // Lets one held call go on and holds the next; `reached` is false until that one arrives.
    void releaseOne();
    void release();

private:
    std::string m_call;
};

// The folder through which all of this goes. A fault injected into this process's writes must spare it.
std::string cameraFolder();

// Starts an empty list of the calls made from now on.
void recordCalls();
std::vector<std::string> recordedCalls();
int callCount(const std::string& call);

} // namespace Testing

#pragma once

#include "QCAM.h"
#include "simulator/camlink/device/Bus.h"

#include <filesystem>
#include <gmock/gmock.h>

using namespace Simulator::Ptp;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

using Longs = std::vector<long>;
using ListCall = std::function<long(long* count, long* list)>;

/// What QCAM_GetErrorNumber reports.
struct Failure {
    long api = 0;
    long code = 0;

    bool operator==(const Failure&) const = default;
};

std::ostream& operator<<(std::ostream& stream, const Failure& failure);

/// The last failure if the result is QCAM_ERROR, and zeroes otherwise.
Failure failureOf(long result, QCAM_HANDLE handle = nullptr);

/// Every entry of a list, asked for in the two calls that a host makes.
Longs listOf(const ListCall& call);

/// An interceptor that answers every such request with the error.
Camera::Interceptor failing(Operation operation, std::uint32_t parameter, ZEB_ERROR error);

/// An interceptor that lets the camera answer such requests, and then changes the answer.
Camera::Interceptor spoiling(Operation operation, std::function<void(Request&)> spoil);

/// The logged calls of one operation, without the clearing of the error status that precedes most.
std::vector<Call> callsOf(const Camera& camera, Operation operation);

/// Camlink in a folder of its own, with the two transports and no camera.
class CamlinkTest : public testing::Test {
protected:
    CamlinkTest();
    ~CamlinkTest() override;

    /// Links a file of the build into the folder.
    void install(const std::string& file, const std::string& name = {});
    long init();
    /// Initialises and detects on both links; gives the number of cameras.
    long start();
    /// Opens with the callback that fills `events`.
    QCAM_HANDLE open(long index = 0);
    Longs events() const;

    Bus& m_bus = Bus::shared();
    std::filesystem::path m_folder;
    std::function<void(QCAM_HANDLE, long)> m_onEvent;

private:
    mutable std::mutex m_eventsMutex;
    Longs m_events;
};

/// With one camera open, whose log begins there.
class OpenCameraTest : public CamlinkTest {
protected:
    void SetUp() override;

    /// The public code of a call's failure, or 0.
    long errorOf(long result) const { return failureOf(result, m_handle).code; }
    QCAM_IMAGEINFORMATION nextImage() const;
    std::string fetchImage() const;

    std::shared_ptr<Camera> m_camera;
    QCAM_HANDLE m_handle = nullptr;
};

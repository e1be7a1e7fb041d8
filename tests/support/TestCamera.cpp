/*
 * Passes the tests' orders on to the simulator, which holds all the state; only a latch keeps
 * something here, the name of its call. Changes to a plugged camera read it whole, alter one field
 * and write it back, so the other fields survive.
 */
#include "support/TestCamera.h"

#include "simulator/camera/CallControl.h"
#include "simulator/camera/CameraState.h"

#include <algorithm>

namespace Testing {

namespace CallControl = Simulator::CallControl;

void plugCamera(const Camera& camera)
{
    Simulator::plug({camera.model, camera.firmware, camera.inquiry, camera.batteries});
}

void unplugCamera()
{
    Simulator::unplug();
}

void setBatteries(std::int64_t body1, std::int64_t body2, std::int64_t grip1, std::int64_t grip2)
{
    // Needs a plugged camera: value() throws when there is none.
    Simulator::Camera camera = Simulator::pluggedCamera().value();
    camera.batteries = {body1, body2, grip1, grip2};
    Simulator::update(camera);
}

void slowCamera(std::chrono::milliseconds delay)
{
    Simulator::Camera camera = Simulator::pluggedCamera().value();
    camera.delay = delay;
    Simulator::update(camera);
}

void failCall(const std::string& call, std::int64_t code)
{
    CallControl::fail(call, code);
}

void failFileWrites(int errorNumber)
{
    CallControl::failFileWrites(errorNumber);
}

CallLatch::CallLatch(std::string call) : m_call(std::move(call))
{
    CallControl::closeLatch(m_call);
}

CallLatch::~CallLatch()
{
    // After an explicit release this opens the latch a second time, so opening an open latch has
    // to stay harmless.
    release();
}

bool CallLatch::reached() const
{
    return CallControl::isWaitingAtLatch(m_call);
}

void CallLatch::releaseOne()
{
    CallControl::letOneThrough(m_call);
}

void CallLatch::release()
{
    CallControl::openLatch(m_call);
}

std::string cameraFolder()
{
    return Simulator::simulatorFolder();
}

void recordCalls()
{
    CallControl::startJournal();
}

std::vector<std::string> recordedCalls()
{
    return CallControl::journal();
}

int callCount(const std::string& call)
{
    // Kept in a variable so that both iterators belong to the same list. Names must match in full.
    const std::vector<std::string> calls = recordedCalls();
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

} // namespace Testing

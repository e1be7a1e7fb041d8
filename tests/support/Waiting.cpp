/*
 * Waits by polling a condition and running one replaceable step between checks, so the main
 * thread's work goes on meanwhile. The step is shared by the whole program.
 */
#include "support/Waiting.h"

#include "Platform/Dispatch.h"

namespace Testing {
namespace {

std::function<void()> waitingStep = [] { Platform::MainQueue::runNextWithin(std::chrono::milliseconds(2)); };

} // namespace

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds patience)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        // Checked only after the condition has failed, so a condition that already holds succeeds
        // even with no patience.
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        waitingStep();
    }
    return true;
}

void flushMainQueue()
{
    // Shared with the posted task, which may still run after the wait has given up.
    const auto reached = std::make_shared<bool>(false);
    Platform::postToMain([reached] { *reached = true; });
    static_cast<void>(waitUntil([&] { return *reached; }));
}

void setWaitingStep(std::function<void()> step)
{
    waitingStep = std::move(step);
}

} // namespace Testing

#pragma once

#include <chrono>
#include <functional>

namespace Testing {

// Long enough for a sanitizer build on a busy machine; only a failing test waits that long.
inline constexpr std::chrono::seconds kPatience{60};

// Serves the main thread's work until the condition holds: ASSERT_TRUE(waitUntil([&] { return done; })).
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds patience = kPatience);

// Runs what is queued for the main thread at this moment.
void flushMainQueue();

// A program with widgets serves Qt's event loop while it waits, not the bare main queue.
void setWaitingStep(std::function<void()> step);

} // namespace Testing

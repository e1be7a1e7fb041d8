#pragma once

#include "Platform/Dispatch.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <utility>

namespace Testing {

// Gives each test of a program what a process of its own would give it, whatever ran before it and in
// whichever order: a fresh sandbox and environment. ctest runs one test to a process, while `--gtest_shuffle`
// runs them all in one. What else a test leaves behind, a window or a status, is the product's to give back,
// so the reset does not hide it. Main thread.
class Isolation : public testing::EmptyTestEventListener {
public:
    explicit Isolation(Sandbox& sandbox) : m_sandbox(sandbox) {}

    // Before the fixture is made.
    void OnTestStart(const testing::TestInfo&) override
    {
        if (std::exchange(m_isFirst, false))
            return;
        // Work that a test left behind would otherwise land in the next one's folders.
        Platform::drainBackgroundTasks();
        m_sandbox.renew();
    }

private:
    Sandbox& m_sandbox;
    bool m_isFirst = true;
};

} // namespace Testing

#pragma once

#include "Platform/Dispatch.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace Testing {

// Gives each test of a program what a process of its own would give it, whatever ran before it and in
// whichever order: a fresh sandbox and environment, then whatever else the program's main resets. ctest runs
// one test to a process, while `--gtest_shuffle` runs them all in one. Main thread.
class Isolation : public testing::EmptyTestEventListener {
public:
    Isolation(Sandbox& sandbox, std::function<void()> resetProcess)
        : m_sandbox(sandbox), m_resetProcess(std::move(resetProcess))
    {
    }

    // Before the fixture is made.
    void OnTestStart(const testing::TestInfo&) override
    {
        if (std::exchange(m_isFirst, false))
            return;
        // Work that a test left behind would otherwise land in the next one's folders.
        Platform::drainBackgroundTasks();
        m_sandbox.renew();
        if (m_resetProcess)
            m_resetProcess();
    }

private:
    Sandbox& m_sandbox;
    std::function<void()> m_resetProcess;
    bool m_isFirst = true;
};

} // namespace Testing

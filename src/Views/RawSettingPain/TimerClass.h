#pragma once

#include "Platform/Dispatch.h"

#include <chrono>

// The process's one-shot timer: starting it again replaces the block that was waiting. Main thread.
class TimerClass {
public:
    using Date = std::chrono::system_clock::time_point;

    TimerClass() = delete;

    static void setTimer(Date date, Platform::Task block);
    static void asyncAfterDate(Date date, Platform::Task block);
    static void asyncAfterDelay(std::chrono::duration<double> delay, Platform::Task block);

    // Also stops a block that is due and has not yet run.
    static void cancelTimer();
};

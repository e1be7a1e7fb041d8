/*
 * Keeps a single delayed main-thread task for all callers, so a new request cancels the one before
 * it.
 */
#include "Views/RawSettingPain/TimerClass.h"

#include <algorithm>

namespace {

Platform::DelayedTask& currentTimer()
{
    static Platform::DelayedTask timer;
    return timer;
}

} // namespace

void TimerClass::setTimer(Date date, Platform::Task block)
{
    asyncAfterDate(date, std::move(block));
}

void TimerClass::asyncAfterDate(Date date, Platform::Task block)
{
    asyncAfterDelay(date - Date::clock::now(), std::move(block));
}

void TimerClass::asyncAfterDelay(std::chrono::duration<double> delay, Platform::Task block)
{
    using std::chrono::milliseconds;
    cancelTimer();
    // The delay is rounded up so that the block is not early: 0.2 ms becomes 1 ms, and a date
    // already past gives 0.
    currentTimer() = Platform::postToMainAfter(
        std::max(std::chrono::ceil<milliseconds>(delay), milliseconds(0)), std::move(block));
}

void TimerClass::cancelTimer()
{
    currentTimer().cancel();
}

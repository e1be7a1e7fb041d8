/*
 * Provides free functions that accept a null handle and forward to its virtual methods, and a
 * sleep in milliseconds.
 */
#include "QLN/Common/HandleObj.h"

#include <ctime>

int64_t WaitForHandle(HandleObj* handle, uint64_t milliseconds)
{
    return handle ? handle->Wait(milliseconds) : kWaitFailed;
}

bool CloseHandleObj(HandleObj* handle)
{
    if (!handle) {
        return false;
    }
    const bool closed = handle->Close();
    delete handle;
    return closed;
}

void SleepMilliseconds(uint64_t milliseconds)
{
    if (milliseconds == 0) {
        return;
    }
    // 1500 ms becomes 1 s and 500,000,000 ns; nanosleep rejects a nanosecond part of a billion or
    // more.
    const timespec duration{static_cast<time_t>(milliseconds / 1000),
                            static_cast<long>(milliseconds % 1000) * 1'000'000};
    nanosleep(&duration, nullptr);
}

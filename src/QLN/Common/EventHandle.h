#pragma once

#include "QLN/Common/HandleObj.h"

#include <condition_variable>
#include <mutex>

// A flag that threads wait for. A manual-reset event stays set until it is reset; any other is
// consumed by the wait that sees it. Once closed, it fails every operation and every waiter.
class EventHandle final : public HandleObj {
public:
    explicit EventHandle(bool manualReset);

    bool Set();
    bool Reset();
    bool Close() override;
    int64_t Wait(uint64_t milliseconds) override;

private:
    std::mutex m_mutex;
    std::condition_variable m_condition;
    bool m_valid = true;
    bool m_signalled = false;
    const bool m_manualReset;
};

EventHandle* CreateEventHandle(void* security, bool manualReset, bool initialState, const char* name);
bool SetEventHandle(EventHandle* event);
bool ResetEventHandle(EventHandle* event);

#pragma once

#include "QLN/Common/EventHandle.h"

#include <pthread.h>

using ThreadRoutine = void* (*)(void* parameter);

// A running thread. Waiting on it waits for its routine to return; closing it joins the thread, so
// it is never closed from that thread.
class ThreadHandle final : public HandleObj {
public:
    ThreadHandle(ThreadRoutine routine, void* parameter);
    ~ThreadHandle() override;

    // Each returns the system's error number, or 0.
    int Start();
    int Join();
    int SetPriority(int32_t priority);

    bool Close() override;
    int64_t Wait(uint64_t milliseconds) override;

private:
    static void* ThreadHandleEntry(void* handle);

    ThreadRoutine m_routine;
    void* m_parameter;
    pthread_t m_thread{};
    bool m_joinable = false;
    EventHandle m_completion{true};
};

// Null when no thread could be started; outResult, when given, receives the system's error number.
ThreadHandle* CreateThreadHandle(void* security, uint64_t stackSize, ThreadRoutine routine, void* parameter,
                                 uint32_t flags, uint64_t* outResult);
int32_t SetThreadHandlePriority(ThreadHandle* thread, int32_t priority);
bool JoinThreadHandle(ThreadHandle* thread, uint64_t* result);

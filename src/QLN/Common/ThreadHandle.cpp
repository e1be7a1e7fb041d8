/*
 * Runs a routine on a pthread and offers two ways to await its end: Wait watches an event with a
 * time limit, and Join blocks until the thread itself is over. No lock guards m_joinable, so
 * Start, Join, SetPriority and Close need one caller at a time.
 */
#include "QLN/Common/ThreadHandle.h"

#include <cerrno>

ThreadHandle::ThreadHandle(ThreadRoutine routine, void* parameter)
    : HandleObj(HandleType::Thread), m_routine(routine), m_parameter(parameter)
{
}

ThreadHandle::~ThreadHandle()
{
    // The thread still touches m_completion after its routine, so it has to end before the members
    // go.
    Join();
}

int ThreadHandle::Start()
{
    const int result = pthread_create(&m_thread, nullptr, ThreadHandleEntry, this);
    m_joinable = result == 0;
    return result;
}

int ThreadHandle::Join()
{
    if (!m_joinable) {
        return ESRCH;
    }
    // Cleared first because a thread may be joined just once; a second call gets ESRCH.
    m_joinable = false;
    return pthread_join(m_thread, nullptr);
}

int ThreadHandle::SetPriority(int32_t priority)
{
    sched_param parameters{};
    parameters.sched_priority = priority;
    return m_joinable ? pthread_setschedparam(m_thread, SCHED_RR, &parameters) : ESRCH;
}

bool ThreadHandle::Close()
{
    Join();
    return m_completion.Close();
}

int64_t ThreadHandle::Wait(uint64_t milliseconds)
{
    return m_completion.Wait(milliseconds);
}

void* ThreadHandle::ThreadHandleEntry(void* handle)
{
    auto* self = static_cast<ThreadHandle*>(handle);
    void* result = self->m_routine(self->m_parameter);
    // The routine has returned, but the thread has not quite ended, so a waiter can wake shortly
    // before Join would return.
    self->m_completion.Set();
    return result;
}

ThreadHandle* CreateThreadHandle(void* /*security*/, uint64_t /*stackSize*/, ThreadRoutine routine,
                                 void* parameter, uint32_t /*flags*/, uint64_t* outResult)
{
    auto thread = std::make_unique<ThreadHandle>(routine, parameter);
    const int result = thread->Start();
    if (outResult) {
        *outResult = static_cast<uint64_t>(result);
    }
    // On success the caller owns the handle. On failure it is destroyed here, and its Join returns
    // at once.
    return result == 0 ? thread.release() : nullptr;
}

int32_t SetThreadHandlePriority(ThreadHandle* thread, int32_t priority)
{
    return thread ? thread->SetPriority(priority) : EINVAL;
}

bool JoinThreadHandle(ThreadHandle* thread, uint64_t* result)
{
    if (!thread) {
        return false;
    }
    const int code = thread->Join();
    if (result) {
        *result = static_cast<uint64_t>(code);
    }
    // True means that there was a handle to join; whether the join worked is told through result.
    return true;
}

/*
 * Wraps recursive pthread mutexes, and lets a thread that has installed a run loop hook poll for
 * the lock between slices of event handling, while a thread without one simply blocks.
 */
#include "QLN/Common/CriticalSection.h"

#include <utility>

namespace {

constexpr std::chrono::milliseconds kRunLoopSlice{10};

thread_local RunLoopHook t_runLoop;

} // namespace

void SetMainRunLoopHook(RunLoopHook hook)
{
    t_runLoop = std::move(hook);
}

void InitCriticalSection(pthread_mutex_t* mutex)
{
    pthread_mutexattr_t attributes;
    pthread_mutexattr_init(&attributes);
    pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutex_init(mutex, &attributes);
    pthread_mutexattr_destroy(&attributes);
}

int DeleteCriticalSection(pthread_mutex_t* mutex)
{
    return pthread_mutex_destroy(mutex);
}

void EnterCriticalSection(pthread_mutex_t* mutex)
{
    // The hook is read again on each pass, so an event that clears it sends the thread on to the
    // blocking lock below.
    while (t_runLoop) {
        if (pthread_mutex_trylock(mutex) == 0) {
            return;
        }
        // A copy, since an event that runs in the slice may replace the hook.
        const RunLoopHook runLoop = t_runLoop;
        runLoop(kRunLoopSlice);
    }
    pthread_mutex_lock(mutex);
}

int LeaveCriticalSection(pthread_mutex_t* mutex)
{
    return pthread_mutex_unlock(mutex);
}

#pragma once

#include "QLN/Common/HandleObj.h"

#include <pthread.h>
#include <semaphore.h>

#include <atomic>
#include <string>

// A mutex that is taken by waiting on it. The wait has no timeout.
class MutexHandle final : public HandleObj {
public:
    MutexHandle();
    ~MutexHandle() override;

    bool Release();
    bool Close() override;
    int64_t Wait(uint64_t milliseconds) override;

private:
    pthread_mutex_t m_mutex = PTHREAD_MUTEX_INITIALIZER;
    bool m_valid = true;
};

// A named system semaphore. The wait has no timeout; closing fails a wait that is under way.
class SemaphoreHandle final : public HandleObj {
public:
    SemaphoreHandle(int32_t initialCount, const char* name);
    ~SemaphoreHandle() override;

    bool Release();
    bool Close() override;
    int64_t Wait(uint64_t milliseconds) override;

private:
    std::string m_name;
    sem_t* m_semaphore;
    std::atomic<bool> m_closed;
    std::atomic<int> m_waiters = 0;
};

MutexHandle* CreateMutexHandle();
bool ReleaseMutexHandle(MutexHandle* mutex);

SemaphoreHandle* CreateSemaphoreHandle(void* security, int32_t initialCount, int32_t maximumCount,
                                       const char* name);
bool ReleaseSemaphoreHandle(SemaphoreHandle* semaphore);

/*
 * Puts a pthread mutex and a named POSIX semaphore behind the handle interface, where Wait
 * acquires and Release gives back. For the semaphore, Close and Wait cooperate through the closed
 * flag and the count of waiters.
 */
#include "QLN/Common/LockHandles.h"

#include <fcntl.h>

#include <cerrno>
#include <thread>

MutexHandle::MutexHandle() : HandleObj(HandleType::Mutex) {}

MutexHandle::~MutexHandle()
{
    Close();
}

bool MutexHandle::Release()
{
    return m_valid && pthread_mutex_unlock(&m_mutex) == 0;
}

bool MutexHandle::Close()
{
    if (!m_valid) {
        return false;
    }
    pthread_mutex_destroy(&m_mutex);
    m_valid = false;
    return true;
}

int64_t MutexHandle::Wait(uint64_t /*milliseconds*/)
{
    const int result = m_valid ? pthread_mutex_lock(&m_mutex) : EINVAL;
    if (result != 0) {
        errno = result;
        return kWaitFailed;
    }
    return kWaitSignalled;
}

// If a semaphore of this name already exists, sem_open attaches to it and ignores the initial
// count. A failed open starts out closed, which keeps the other methods away from SEM_FAILED.
SemaphoreHandle::SemaphoreHandle(int32_t initialCount, const char* name)
    : HandleObj(HandleType::Semaphore),
      m_name(name ? name : "/sem"),
      m_semaphore(sem_open(m_name.c_str(), O_CREAT, 0777, static_cast<unsigned>(initialCount))),
      m_closed(m_semaphore == SEM_FAILED)
{
}

SemaphoreHandle::~SemaphoreHandle()
{
    Close();
}

bool SemaphoreHandle::Release()
{
    return !m_closed && sem_post(m_semaphore) == 0;
}

bool SemaphoreHandle::Close()
{
    if (m_closed.exchange(true)) {
        return false;
    }
    // Closing unmaps the semaphore, so every waiter has to be out of it first.
    do {
        // One post lets at most one waiter through, so posting repeats until the count drops to
        // zero.
        sem_post(m_semaphore);
        std::this_thread::yield();
    } while (m_waiters > 0);
    sem_close(m_semaphore);
    sem_unlink(m_name.c_str());
    return false;
}

int64_t SemaphoreHandle::Wait(uint64_t /*milliseconds*/)
{
    // Counted before the flag is read: a waiter that Close misses in the count finds the flag set
    // and does not touch the semaphore. The second look at the flag turns a wake-up by Close into
    // a failure.
    ++m_waiters;
    const bool taken = !m_closed && sem_wait(m_semaphore) == 0 && !m_closed;
    --m_waiters;
    return taken ? kWaitSignalled : kWaitFailed;
}

MutexHandle* CreateMutexHandle()
{
    return new MutexHandle;
}

bool ReleaseMutexHandle(MutexHandle* mutex)
{
    return mutex && mutex->Release();
}

SemaphoreHandle* CreateSemaphoreHandle(void* /*security*/, int32_t initialCount, int32_t /*maximumCount*/,
                                       const char* name)
{
    return new SemaphoreHandle(initialCount, name);
}

bool ReleaseSemaphoreHandle(SemaphoreHandle* semaphore)
{
    return semaphore && semaphore->Release();
}

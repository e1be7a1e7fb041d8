#pragma once

#include <pthread.h>

#include <chrono>
#include <functional>

// Runs the event loop for at most the given time.
using RunLoopHook = std::function<void(std::chrono::milliseconds)>;

// Makes the calling thread the main thread: from now on it runs the hook instead of blocking while
// it waits for a critical section. An empty hook makes it an ordinary thread again.
void SetMainRunLoopHook(RunLoopHook hook);

void InitCriticalSection(pthread_mutex_t* mutex);
int DeleteCriticalSection(pthread_mutex_t* mutex);
void EnterCriticalSection(pthread_mutex_t* mutex);
int LeaveCriticalSection(pthread_mutex_t* mutex);

// A recursive lock for what is held across a camera call or a callback. The main thread runs the
// event loop while it waits, so anything can re-enter there; short leaf locks are plain mutexes.
class CriticalSection {
public:
    CriticalSection() { InitCriticalSection(&m_criticalSection); }
    ~CriticalSection() { DeleteCriticalSection(&m_criticalSection); }
    CriticalSection(const CriticalSection&) = delete;
    CriticalSection& operator=(const CriticalSection&) = delete;

    void Lock() { EnterCriticalSection(&m_criticalSection); }
    void Unlock() { LeaveCriticalSection(&m_criticalSection); }

private:
    pthread_mutex_t m_criticalSection;
};

// Holds a critical section to the end of the scope.
class CriticalSectionLock {
public:
    explicit CriticalSectionLock(CriticalSection& section) : m_section(section) { m_section.Lock(); }
    ~CriticalSectionLock() { m_section.Unlock(); }
    CriticalSectionLock(const CriticalSectionLock&) = delete;
    CriticalSectionLock& operator=(const CriticalSectionLock&) = delete;

private:
    CriticalSection& m_section;
};

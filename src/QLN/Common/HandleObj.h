#pragma once

#include <cstdint>
#include <memory>

// Results of a wait.
constexpr int64_t kWaitSignalled = 0;
constexpr int64_t kWaitTimeout = 258;
constexpr int64_t kWaitFailed = -1;

// The timeout of a wait without limit.
constexpr uint64_t kWaitInfinite = ~uint64_t{0};

enum class HandleType : int32_t { File = 1, Event = 2, Thread = 3, Mutex = 4, Semaphore = 5 };

// The base of files, events, threads, mutexes and semaphores. A handle is made by its factory
// function and ended by CloseHandleObj.
class HandleObj {
public:
    virtual ~HandleObj() = default;
    HandleObj(const HandleObj&) = delete;
    HandleObj& operator=(const HandleObj&) = delete;

    HandleType GetType() const { return m_type; }

    virtual bool Close() { return true; }
    virtual int64_t Wait(uint64_t /*milliseconds*/) { return kWaitFailed; }
    virtual bool Flush() { return false; }

protected:
    explicit HandleObj(HandleType type) : m_type(type) {}

private:
    HandleType m_type;
};

int64_t WaitForHandle(HandleObj* handle, uint64_t milliseconds);

// Closes and frees the handle.
bool CloseHandleObj(HandleObj* handle);

void SleepMilliseconds(uint64_t milliseconds);

struct HandleCloser {
    void operator()(HandleObj* handle) const { CloseHandleObj(handle); }
};

template <typename Handle>
using UniqueHandle = std::unique_ptr<Handle, HandleCloser>;

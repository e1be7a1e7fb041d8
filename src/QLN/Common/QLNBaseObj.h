#pragma once

#include <atomic>
#include <cstdint>

// The base of the records that threads share by counting references. Hold one through Ref<T>.
class QLNBaseObj {
public:
    QLNBaseObj() = default;
    virtual ~QLNBaseObj() = default;
    QLNBaseObj(const QLNBaseObj&) = delete;
    QLNBaseObj& operator=(const QLNBaseObj&) = delete;

    // Returns the new count.
    int32_t AddRef() { return m_referenceCount.fetch_add(1, std::memory_order_relaxed) + 1; }

    // The last release destroys the object.
    void Release();

private:
    std::atomic<int32_t> m_referenceCount = 1;
};

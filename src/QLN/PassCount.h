#pragma once

#include <atomic>
#include <cstdint>

// Lets one pass over the file records run at a time, and any thread cancel it.
class PassCount {
public:
    // The right to run, held to the end of the scope.
    class Claim {
    public:
        explicit Claim(PassCount& count);
        ~Claim();
        Claim(const Claim&) = delete;
        Claim& operator=(const Claim&) = delete;

        bool WasGranted() const { return m_granted; }
        bool IsCancelled() const { return m_count.m_running != m_token; }

    private:
        PassCount& m_count;
        uint64_t m_token;
        bool m_granted;
    };

    bool IsRunning() const { return m_running != kNone; }

    // A running pass stops after its current file, and the next may start at once.
    void Cancel() { m_running = kNone; }

private:
    static constexpr uint64_t kNone = 0;

    // Each pass has a token of its own, so that a new pass cannot revive a cancelled one.
    std::atomic<uint64_t> m_running = kNone;
    std::atomic<uint64_t> m_lastToken = kNone;
};

#pragma once

#include <cstdint>
#include <string>

// Wall-clock milliseconds that wrap around; only differences mean anything.
int32_t GetTickMilliseconds();
int32_t GetMillisecondsSince(uint64_t startTick);

// The developer's log: one line for each call, from any thread. Write through the macros below.
class TraceLog {
public:
    // Starts the file anew. When it cannot be created, the log stays closed.
    static void Open(const std::string& path);
    static void Close();
    static bool IsOpen();

    // startTick is the tick at which the traced scope began, or 0; it is returned.
    [[gnu::format(printf, 5, 6)]] static uint64_t Write(const char* file, const char* function, uint32_t line,
                                                        uint64_t startTick, const char* format, ...);

    static void PushIndent();
    static void PopIndent();
    static uint64_t GetThreadID();
};

// Indents its thread's lines while it lives and then logs how long it lived. The two texts must
// outlive it.
class TraceScope {
public:
    TraceScope(const char* file, const char* function, uint32_t line, uint64_t startTick);
    ~TraceScope();
    TraceScope(const TraceScope&) = delete;
    TraceScope& operator=(const TraceScope&) = delete;

private:
    uint64_t m_startTick;
    const char* m_file;
    const char* m_function;
    uint32_t m_line;
};

// One line in printf style: TRACE_LOG("opened [%s]", path.c_str()). The arguments are evaluated only
// while the log is open. The _AS forms name the function, which a lambda cannot do itself.
#define TRACE_LOG(...) TRACE_LOG_AS(__func__, __VA_ARGS__)
#define TRACE_LOG_AS(function, ...)                                                                          \
    (TraceLog::IsOpen() ? void(TraceLog::Write(__FILE__, function, __LINE__, 0, __VA_ARGS__)) : void())

// Logs the entry into the enclosing block and the exit from it: TRACE_SCOPE(), or with details in a
// literal format, TRACE_SCOPE("index=%d", index).
#define TRACE_SCOPE(...) TRACE_SCOPE_AS(__func__, __VA_ARGS__)
#define TRACE_SCOPE_AS(function, ...)                                                                        \
    const TraceScope TRACE_SCOPE_NAME(__LINE__)(                                                             \
        __FILE__, function, __LINE__,                                                                        \
        TraceLog::IsOpen()                                                                                   \
            ? TraceLog::Write(__FILE__, function, __LINE__, static_cast<uint32_t>(GetTickMilliseconds()),    \
                              ">>>\t" __VA_ARGS__)                                                           \
            : 0)

#define TRACE_SCOPE_NAME(line) TRACE_SCOPE_JOIN(traceScope, line)
#define TRACE_SCOPE_JOIN(name, line) name##line

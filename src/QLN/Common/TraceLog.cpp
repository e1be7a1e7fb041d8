/*
 * Writes tab-separated trace lines to one file shared by all threads. The macros in the header
 * test IsOpen first, then call Write, which formats the line on the caller's stack and takes the
 * mutex only for the output itself. The indentation belongs to each thread, so the scopes of one
 * thread do not shift the lines of another.
 */
#include "QLN/Common/TraceLog.h"

#include "QLN/Common/LocalTime.h"

#include <unistd.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace {

constexpr size_t kMessageSize = 10240;
constexpr size_t kLongestFunctionName = 60;
constexpr int kIndentWidth = 2;

// A plain mutex: a line may be written in the middle of painting, where no event loop may run.
std::mutex g_fileMutex;
// Atomic so that IsOpen needs no lock; it is changed and written through only under g_fileMutex.
std::atomic<std::FILE*> g_file = nullptr;
const auto g_loadTick = static_cast<uint32_t>(GetTickMilliseconds());
thread_local int t_indentation = 0;

// Keeps the end of a long name, where the function itself stands: of 70 characters, "..." and the
// last 57 remain, 60 in all.
std::string ShortenFunctionName(const std::string& name)
{
    const std::string ellipsis = "...";
    if (name.size() <= kLongestFunctionName) {
        return name;
    }
    return ellipsis + name.substr(name.size() - (kLongestFunctionName - ellipsis.size()));
}

std::string FormatPrefix(const char* file, const char* function, uint32_t line, uint64_t startTick)
{
    const char* slash = std::strrchr(file, '/');
    char location[256];
    std::snprintf(location, sizeof location, "%.60s %4d - %s()", slash ? slash + 1 : file,
                  static_cast<int>(line), ShortenFunctionName(function).c_str());

    // Ten blanks keep the column in place for a line without a start tick.
    char scopeStart[16] = "          ";
    if (startTick != 0) {
        std::snprintf(scopeStart, sizeof scopeStart, "%010d",
                      static_cast<int32_t>(static_cast<uint32_t>(startTick) - g_loadTick));
    }

    char prefix[128];
    std::snprintf(prefix, sizeof prefix, "\t%-80.80s\t0x%04x\t%s\t", location,
                  static_cast<uint32_t>(TraceLog::GetThreadID()), scopeStart);
    return prefix;
}

} // namespace

// The unsigned product wraps without undefined behaviour: 5,000,000 seconds give 705,032,704.
int32_t GetTickMilliseconds()
{
    timespec now{};
    if (clock_gettime(CLOCK_REALTIME, &now) != 0) {
        return 0;
    }
    return static_cast<int32_t>(static_cast<uint32_t>(now.tv_sec) * 1000U +
                                static_cast<uint32_t>(now.tv_nsec / 1'000'000));
}

// Unsigned subtraction bridges the wrap: from 4,294,967,290 to 10 makes 16 ms.
int32_t GetMillisecondsSince(uint64_t startTick)
{
    return static_cast<int32_t>(static_cast<uint32_t>(GetTickMilliseconds()) -
                                static_cast<uint32_t>(startTick));
}

void TraceLog::Open(const std::string& path)
{
    // Comes before the lock, because Close takes the same mutex, which is not recursive.
    Close();
    const std::lock_guard lock(g_fileMutex);
    unlink(path.c_str());
    // Each line reaches the file at once, so that it can be followed while the program runs and no crash
    // takes the last lines with it.
    std::FILE* file = std::fopen(path.c_str(), "ae");
    if (file) {
        std::setvbuf(file, nullptr, _IOLBF, 0);
    }
    g_file = file;
}

void TraceLog::Close()
{
    const std::lock_guard lock(g_fileMutex);
    if (std::FILE* file = g_file.exchange(nullptr)) {
        std::fclose(file);
    }
}

bool TraceLog::IsOpen()
{
    return g_file.load(std::memory_order_relaxed) != nullptr;
}

uint64_t TraceLog::Write(const char* file, const char* function, uint32_t line, uint64_t startTick,
                         const char* format, ...)
{
    if (!IsOpen()) {
        return startTick;
    }
    // Longer messages are cut to 10,239 characters and the final zero.
    char message[kMessageSize];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(message, sizeof message, format, arguments);
    va_end(arguments);
    const std::string prefix = FormatPrefix(file, function, line, startTick);

    const std::lock_guard lock(g_fileMutex);
    // Read again under the lock, since Close may have run after the first test.
    if (std::FILE* log = g_file) {
        std::fprintf(log, "%s%s%*s%s\n", GetLogTimeText().c_str(), prefix.c_str(), t_indentation, "",
                     message);
    }
    return startTick;
}

void TraceLog::PushIndent()
{
    t_indentation += kIndentWidth;
}

void TraceLog::PopIndent()
{
    if (t_indentation >= kIndentWidth) {
        t_indentation -= kIndentWidth;
    }
}

uint64_t TraceLog::GetThreadID()
{
    return static_cast<uint64_t>(gettid());
}

TraceScope::TraceScope(const char* file, const char* function, uint32_t line, uint64_t startTick)
    : m_startTick(startTick), m_file(file), m_function(function), m_line(line)
{
    // The macro logs the entry line while it evaluates the arguments, so that line still has the
    // outer indentation.
    TraceLog::PushIndent();
}

TraceScope::~TraceScope()
{
    // Popped first, so that the exit line aligns with the entry line.
    TraceLog::PopIndent();
    // A scope that began while the log was closed has no entry line to answer.
    if (m_startTick != 0 && TraceLog::IsOpen()) {
        TraceLog::Write(m_file, m_function, m_line, m_startTick, "<<<\t%d mSec",
                        GetMillisecondsSince(m_startTick));
    }
}

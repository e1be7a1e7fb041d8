#pragma once

#include "QCAM.h"

#include <cstdarg>
#include <filesystem>
#include <string>

// Hooks that hosts and model modules call. They write nothing.
extern "C" {
QCAM_EXPORT long DEBUG_StartLog(const void* libraryPath);
QCAM_EXPORT void DEBUG_EndLog();
QCAM_EXPORT long DEBUG_LOG_PRINTF(const char* format, ...);
QCAM_EXPORT long DEBUG_LOG_WRITE_DATA(const void* bytes, long count);
QCAM_EXPORT long DEBUG_SaveBinary();
}

namespace Camlink {

/// Appends to DebugLog.txt beside the library. Wire it to the hooks when a trace is needed.
class CDebugLogMac {
public:
    /// With an empty path the file lies beside the program.
    explicit CDebugLogMac(const std::filesystem::path& library);

    [[gnu::format(printf, 2, 0)]] void PrintFormat(const char* format, va_list values) const;
    void PrintMemory(const void* bytes, size_t count) const;

private:
    void appendLine(const std::string& line) const;

    std::filesystem::path m_file;
};

} // namespace Camlink

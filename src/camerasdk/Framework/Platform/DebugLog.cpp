#include "camerasdk/Framework/Platform/DebugLog.h"

#include "camerasdk/Framework/Platform/PlatformDependent.h"

#include <fstream>
#include <pthread.h>

long DEBUG_StartLog(const void*)
{
    return 1;
}

void DEBUG_EndLog() {}

long DEBUG_LOG_PRINTF(const char*, ...)
{
    return 1;
}

long DEBUG_LOG_WRITE_DATA(const void*, long)
{
    return 1;
}

long DEBUG_SaveBinary()
{
    return 1;
}

namespace Camlink {
namespace {
constexpr size_t kLongestLine = 1023;
constexpr size_t kRuleLength = 112;
constexpr size_t kBytesPerLine = 16;
} // namespace

CDebugLogMac::CDebugLogMac(const std::filesystem::path& library)
    : m_file(CToolExternalModule(library).PathOf("DebugLog.txt"))
{
    const std::string rule(kRuleLength, '/');
    appendLine("\n" + rule + "\n" + rule + "\n");
}

void CDebugLogMac::PrintFormat(const char* format, va_list values) const
{
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    tm local;
    localtime_r(&now.tv_sec, &local);
    char prefix[128];
    CToolStdio::SPrintf(prefix, sizeof prefix, "[%04d/%02d/%02d %02d:%02d:%02d.%03ld] [%016lX] ",
                        local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                        local.tm_sec, now.tv_nsec / 1'000'000, pthread_self());
    char text[kLongestLine + 1];
    std::vsnprintf(text, sizeof text, format, values);
    appendLine(std::string(prefix) + text);
}

void CDebugLogMac::PrintMemory(const void* bytes, size_t count) const
{
    appendLine("\t +0 +1 +2 +3 +4 +5 +6 +7 +8 +9 +A +B +C +D +E +F");
    for (size_t offset = 0; offset < count; offset += kBytesPerLine) {
        char number[24];
        CToolStdio::SPrintf(number, sizeof number, "%04zX\t", offset);
        std::string line = number;
        std::string characters;
        for (size_t i = offset; i < std::min(count, offset + kBytesPerLine); ++i) {
            const uint8_t byte = static_cast<const uint8_t*>(bytes)[i];
            CToolStdio::SPrintf(number, sizeof number, " %02X", byte);
            line += number;
            characters += byte < ' ' ? '.' : char(byte);
        }
        appendLine(line + std::string(3 * (kBytesPerLine - characters.size()) + 1, ' ') + characters);
    }
}

void CDebugLogMac::appendLine(const std::string& line) const
{
    std::ofstream(m_file, std::ios::app) << line.substr(0, kLongestLine) << '\n';
}

} // namespace Camlink

/*
 * Turns times into text in the local zone, for a given format or for log lines.
 */
#include "QLN/Common/LocalTime.h"

#include <cstdio>

std::string FormatLocalTime(std::time_t time, const char* format)
{
    std::tm calendar{};
    if (!localtime_r(&time, &calendar)) {
        return {};
    }
    char text[64];
    // strftime returns 0 when the text does not fit the buffer, which yields an empty string.
    return {text, std::strftime(text, sizeof text, format, &calendar)};
}

std::string GetLogTimeText()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    char milliseconds[16];
    std::snprintf(milliseconds, sizeof milliseconds, ".%03d", static_cast<int>(now.tv_nsec / 1'000'000));
    return FormatLocalTime(now.tv_sec, "%Y/%m/%d %H:%M:%S") + milliseconds;
}

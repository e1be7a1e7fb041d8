#pragma once

#include <ctime>
#include <string>

// The time in the local zone, in a strftime format; empty when it cannot be converted.
std::string FormatLocalTime(std::time_t time, const char* format);

// Now, as "2024/01/05 09:30:05.042".
std::string GetLogTimeText();

#include "camerasdk/Framework/Platform/ToolString.h"

#include <algorithm>
#include <cstdarg>
#include <cstdlib>

namespace Camlink {

void CToolString::StrCopy(char* destination, size_t size, std::string_view source)
{
    if (size > 0)
        destination[source.copy(destination, size - 1)] = '\0';
}

void CToolString::StrCopy(char* destination, size_t size, std::string_view source, size_t count)
{
    count = std::min(count, size);
    std::fill(destination + source.copy(destination, count), destination + count, '\0');
}

void CToolString::AppendStr(char* destination, size_t size, std::string_view source)
{
    const size_t length = strnlen(destination, size);
    StrCopy(destination + length, size - length, source);
}

int CToolString::StrWithFormat(char* buffer, size_t size, const char* format, ...)
{
    va_list values;
    va_start(values, format);
    const int length = std::vsnprintf(buffer, size, format, values);
    va_end(values);
    return length;
}

long CToolString::StrToInt(std::string_view text)
{
    return std::strtol(std::string(text).c_str(), nullptr, 10);
}

unsigned long CToolString::StrToUInt(std::string_view text)
{
    return std::strtoul(std::string(text).c_str(), nullptr, 10);
}

void CToolString::UnicodeToChar(char* destination, const wchar_t* source, size_t length)
{
    if (length == 0)
        return;
    std::memset(destination, 0, length);
    std::wcstombs(destination, source, length - 1);
}

std::string_view CToolString::GetField(std::string_view text, char separator, size_t index)
{
    for (; index > 0; --index) {
        const size_t end = text.find(separator);
        if (end == text.npos)
            return {};
        text.remove_prefix(end + 1);
    }
    return text.substr(0, text.find(separator));
}

int CToolStdio::FOpen(FILE*& stream, const char* path)
{
    stream = std::fopen(path, "rbe");
    return stream ? 0 : -1;
}

int CToolStdio::SPrintf(char* buffer, size_t size, const char* format, ...)
{
    va_list values;
    va_start(values, format);
    const int length = std::vsnprintf(buffer, size, format, values);
    va_end(values);
    return length;
}

} // namespace Camlink

#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace Camlink {

/// The text in a field that a camera filled: it ends one byte early if it has no terminator.
template <size_t Size>
std::string_view boundedText(const char (&field)[Size])
{
    return {field, strnlen(field, Size - 1)};
}

/// C strings. Every write stays within `size` and is terminated, except the counted StrCopy.
class CToolString {
public:
    static void StrCopy(char* destination, size_t size, std::string_view source);
    /// As strncpy: fills up with zeros, and leaves a text of `count` characters without a terminator.
    static void StrCopy(char* destination, size_t size, std::string_view source, size_t count);
    template <size_t Size>
    static void StrCopy(char (&destination)[Size], std::string_view source)
    {
        StrCopy(destination, Size, source);
    }
    static int StrCmp(const char* left, const char* right) { return std::strcmp(left, right); }
    static size_t StrLen(const char* text) { return std::strlen(text); }
    static const char* StrFind(const char* text, const char* part) { return std::strstr(text, part); }
    static void AppendStr(char* destination, size_t size, std::string_view source);
    [[gnu::format(printf, 3, 4)]] static int StrWithFormat(char* buffer, size_t size, const char* format,
                                                           ...);
    static long StrToInt(std::string_view text);
    static unsigned long StrToUInt(std::string_view text);
    static void IntToStr(int value, char* buffer, size_t size) { StrWithFormat(buffer, size, "%d", value); }
    static void UIntToStr(unsigned value, char* buffer, size_t size)
    {
        StrWithFormat(buffer, size, "%u", value);
    }
    static void UnicodeToChar(char* destination, const wchar_t* source, size_t length);
    /// Field `index`, counted from 0; empty if there is none.
    static std::string_view GetField(std::string_view text, char separator, size_t index);
};

class CToolStdio {
public:
    /// 0, or -1 if the file cannot be read. The caller closes the stream.
    static int FOpen(FILE*& stream, const char* path);
    [[gnu::format(printf, 3, 4)]] static int SPrintf(char* buffer, size_t size, const char* format, ...);
};

} // namespace Camlink

#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

// The text in a fixed-size field, which need not be terminated when it is full.
template <size_t Size>
std::string_view FixedText(const char (&field)[Size])
{
    return {field, static_cast<size_t>(std::find(field, field + Size, '\0') - field)};
}

// Only ASCII letters have a case here, so that the answer does not depend on the locale.
inline bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    const auto lower = [](char letter) {
        return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter;
    };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](char x, char y) { return lower(x) == lower(y); });
}

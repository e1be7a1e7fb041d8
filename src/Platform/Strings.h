#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

// The texts of resources/strings, in UTF-8. Safe on any thread.
namespace Platform {

// A key that no table has yields the key.
std::string localizedString(std::string_view key);
bool hasLocalizedString(std::string_view key);

class FormatArgument {
public:
    FormatArgument(std::string text) : m_text(std::move(text)) {}
    FormatArgument(const char* text) : m_text(text) {}
    FormatArgument(std::integral auto number) : m_text(std::to_string(number)) {}

    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

// Fills in "%@", "%s", "%d" and "%ld", which may have a width ("%02d"); "%%" is a percent sign.
// Spare arguments are ignored, a missing one leaves its place empty, and no argument is read as a pattern.
std::string formatString(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

} // namespace Platform

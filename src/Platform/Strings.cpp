/*
 * Parses the generated string source into a map on first use, looks up texts by key and fills the
 * placeholders of patterns. Later lookups share that map, which nothing changes once it is built.
 * Formatting does not touch it: it walks the pattern from the front and takes the next argument
 * for each placeholder it recognizes.
 */
#include "Platform/Strings.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

namespace Platform {

extern const char kStringTables[]; // Generated from resources/strings.

namespace {

using Table = std::map<std::string, std::string, std::less<>>;

// Takes the next quoted text off the front of the line.
std::optional<std::string> takeQuoted(std::string_view& line)
{
    const size_t opening = line.find('"');
    if (opening == std::string_view::npos)
        return std::nullopt;
    std::string text;
    for (size_t i = opening + 1; i < line.size(); ++i) {
        char character = line[i];
        if (character == '"') {
            line.remove_prefix(i + 1);
            return text;
        }
        // A backslash takes the next character with it, so an escaped quote does not end the text.
        if (character == '\\' && ++i < line.size())
            character = line[i] == 'n' ? '\n' : line[i] == 't' ? '\t' : line[i];
        text += character;
    }
    return std::nullopt;
}

Table parse(std::string_view source)
{
    Table table;
    while (!source.empty()) {
        std::string_view line = source.substr(0, source.find('\n'));
        // The last line may have no newline, so the removal is limited to what is left.
        source.remove_prefix(std::min(source.size(), line.size() + 1));
        if (!line.starts_with('"'))
            continue;
        const auto key = takeQuoted(line);
        const auto text = takeQuoted(line);
        // emplace keeps the first text when a key occurs twice.
        if (key && text)
            table.emplace(*key, *text);
    }
    return table;
}

const Table& table()
{
    // Never deleted, so lookups still work while other static objects are destroyed.
    static const auto* instance = new Table(parse(kStringTables));
    return *instance;
}

struct Placeholder {
    size_t length = 0;
    size_t width = 0;
    char padding = ' ';
};

// The text begins with a percent sign.
std::optional<Placeholder> readPlaceholder(std::string_view text)
{
    constexpr size_t kLongestWidthEnd = 3;
    Placeholder placeholder;
    size_t i = 1;
    if (text.starts_with("%0"))
        placeholder.padding = '0';
    // In "%02d" the digits at 1 and 2 give width 2, and the "d" at 3 makes the length 4. A fourth
    // digit is not read, so "%1234d" is no placeholder.
    for (; i < text.size() && i <= kLongestWidthEnd && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        placeholder.width = placeholder.width * 10 + (text[i] - '0');
    i = text.find_first_not_of('l', i);
    if (i == std::string_view::npos || std::string_view("@sdu").find(text[i]) == std::string_view::npos)
        return std::nullopt;
    placeholder.length = i + 1;
    return placeholder;
}

} // namespace

std::string localizedString(std::string_view key)
{
    const auto entry = table().find(key);
    return entry == table().end() ? std::string(key) : entry->second;
}

bool hasLocalizedString(std::string_view key)
{
    return table().contains(key);
}

std::string formatString(std::string_view pattern, std::initializer_list<FormatArgument> arguments)
{
    std::string result;
    const FormatArgument* argument = arguments.begin();
    while (!pattern.empty()) {
        const auto placeholder = pattern.front() == '%' ? readPlaceholder(pattern) : std::nullopt;
        if (!placeholder) {
            result += pattern.front();
            // A percent sign that begins no placeholder is copied as it is, while "%%" gives up
            // both characters for the one written.
            pattern.remove_prefix(pattern.starts_with("%%") ? 2 : 1);
            continue;
        }
        pattern.remove_prefix(placeholder->length);
        if (argument == arguments.end())
            continue;
        const std::string& text = (argument++)->text();
        // With "%02d", 7 is one character short and becomes "07"; a longer text is not cut.
        if (text.size() < placeholder->width)
            result.append(placeholder->width - text.size(), placeholder->padding);
        result += text;
    }
    return result;
}

} // namespace Platform

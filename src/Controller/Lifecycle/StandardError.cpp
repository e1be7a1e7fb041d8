#include "Controller/Lifecycle/StandardError.h"

#include <cstdio>

namespace StandardError {
namespace {

// A file name may hold any byte but the slash. One that is a control character, such as a line break or the
// escape that starts a terminal's command, is written as \xHH, so that each line stays a line and the
// terminal shows it as text. A message keeps the line breaks of its own text, which sets a path apart.
std::string forTerminal(const std::string& text, bool keepsLineBreaks = false)
{
    constexpr char kHexDigits[] = "0123456789ABCDEF";
    constexpr unsigned char kDelete = 0x7F;
    std::string shown;
    for (const char byte : text) {
        const auto code = static_cast<unsigned char>(byte);
        if ((code >= ' ' && code != kDelete) || (keepsLineBreaks && byte == '\n')) {
            shown += byte;
            continue;
        }
        shown += "\\x";
        shown += kHexDigits[code >> 4];
        shown += kHexDigits[code & 0xF];
    }
    return shown;
}

} // namespace

void tell(const std::string& message, const std::vector<std::string>& lines)
{
    std::string text = "quillon: " + forTerminal(message, true) + '\n';
    for (const std::string& line : lines)
        text += "  " + forTerminal(line) + '\n';
    std::fputs(text.c_str(), stderr);
}

} // namespace StandardError

/*
 * Looks up and rewrites single entries of INI files. Reading goes line by line through
 * ReadProfileLine and stops at the first match. Writing loads all the lines with ReadAllLines,
 * changes one of them in memory with PutEntry and replaces the whole file. The two sides treat CR,
 * the byte 0xFF and blank lines differently, so a change to one has to be checked against the
 * other.
 */
#include "QLN/Common/PrivateProfile.h"

#include "Platform/SafeFile.h"
#include "QLN/Common/FileHandle.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string_view>
#include <vector>

namespace {

// fgetc returns bytes as 0 to 255, so this cannot be mistaken for EOF, which is negative.
constexpr int kEndOfProfile = 0xFF;

using Stream = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

Stream OpenProfile(const char* path)
{
    const auto file = OpenFileForReading(path);
    // The stream gets a duplicate descriptor because fclose closes the one it is given. A failed
    // dup or fdopen ends as a null stream too.
    return {file ? fdopen(dup(file->GetDescriptor()), "r") : nullptr, std::fclose};
}

std::string SectionLine(const char* section)
{
    return "[" + std::string(section) + "]";
}

std::optional<std::string> FindValue(std::FILE* file, const char* section, std::string_view key)
{
    const std::string sectionLine = SectionLine(section);
    std::string line;
    // The whole line has to equal the header, so "[DEBUG] " with a trailing blank is passed over.
    do {
        if (!ReadProfileLine(file, line)) {
            return std::nullopt;
        }
    } while (line != sectionLine);

    while (ReadProfileLine(file, line) && !line.starts_with('[')) {
        // The last "=" counts: "A=1=2" gives "2". A line without one is skipped, and an empty key
        // matches nothing.
        const size_t equals = line.rfind('=');
        if (!key.empty() && line.starts_with(key) && equals != std::string::npos) {
            return line.substr(equals + 1);
        }
    }
    return std::nullopt;
}

// Every byte of the file, unlike the reader, so that a rewrite loses nothing.
std::optional<std::vector<std::string>> ReadAllLines(const char* path)
{
    std::vector<std::string> lines;
    const Stream file = OpenProfile(path);
    if (!file) {
        // A missing file counts as an empty one, so that a write can create it. After other
        // failures the caller must not write, or it would replace content that it could not read.
        const bool missing = access(path, F_OK) != 0 && errno == ENOENT;
        return missing ? std::optional(lines) : std::nullopt;
    }
    bool atLineStart = true;
    for (int byte = std::fgetc(file.get()); byte != EOF; byte = std::fgetc(file.get())) {
        // A line is begun when its first byte arrives, so "a\nb\n" and "a\nb" both give two lines,
        // without an empty third.
        if (atLineStart) {
            lines.emplace_back();
        }
        atLineStart = byte == '\n';
        if (!atLineStart) {
            lines.back() += static_cast<char>(byte);
        }
    }
    // fgetc returns EOF for an error as well; a partly read file must not be written back.
    return std::ferror(file.get()) ? std::nullopt : std::optional(lines);
}

std::string WithoutCarriageReturns(std::string line)
{
    std::erase(line, '\r');
    return line;
}

void PutEntry(std::vector<std::string>& lines, const std::string& sectionLine, const char* key,
              const char* value)
{
    const std::string entry = std::string(key) + "=" + value;
    auto line = std::find_if(lines.begin(), lines.end(), [&](const std::string& text) {
        return WithoutCarriageReturns(text) == sectionLine;
    });
    // A new section goes to the end, set off by a blank line unless the file was empty.
    if (line == lines.end()) {
        if (!lines.empty()) {
            lines.emplace_back();
        }
        lines.push_back(sectionLine);
        lines.push_back(entry);
        return;
    }
    for (++line; line != lines.end(); ++line) {
        const std::string text = WithoutCarriageReturns(*line);
        // A blank line ends the section here, although FindValue reads on past it. The new entry
        // is inserted before that blank, so it is the first match on the next read.
        if (text.empty() || text.starts_with('[')) {
            break;
        }
        if (text.starts_with(key)) {
            *line = entry;
            return;
        }
    }
    lines.insert(line, entry);
}

} // namespace

bool ReadProfileLine(std::FILE* file, std::string& line)
{
    line.clear();
    for (int byte = std::fgetc(file); byte != EOF && byte != kEndOfProfile; byte = std::fgetc(file)) {
        if (byte == '\n') {
            return true;
        }
        if (byte != '\r') {
            line += static_cast<char>(byte);
        }
    }
    line.clear();
    return false;
}

uint64_t GetPrivateProfileString(const char* section, const char* key, const char* defaultValue, char* buffer,
                                 uint64_t size, const char* path)
{
    const Stream file = OpenProfile(path);
    // Size 0 is turned away because size - 1 below would wrap around.
    if (!file || size == 0) {
        return 0;
    }
    const std::string value =
        FindValue(file.get(), section, key ? key : "").value_or(defaultValue ? defaultValue : "");
    // Leaves room for the terminator: with size 4, "abcdef" is stored as "abc" and 3 is returned.
    const uint64_t length = value.copy(buffer, size - 1);
    buffer[length] = '\0';
    return length;
}

bool WritePrivateProfileString(const char* section, const char* key, const char* value, const char* path)
{
    auto lines = ReadAllLines(path);
    if (!lines) {
        return false;
    }
    PutEntry(*lines, SectionLine(section), key, value);

    std::string text;
    for (const std::string& line : *lines) {
        text += line;
        // The last line needs its LF too, since ReadProfileLine drops a line that ends without
        // one.
        text += '\n';
    }
    // A result that converts to true means failure, hence the negation.
    return !Platform::replaceFile(path, text);
}

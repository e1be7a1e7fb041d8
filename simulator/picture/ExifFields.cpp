// Reading and setting the fields one by one, and the texts that they hold.
#include "simulator/picture/Exif.h"

#include <algorithm>

namespace Simulator {
namespace {

// Cameras whose clock was never set write blanks or zeroes.
bool isExifDate(const std::string& text)
{
    // A 0 stands for any digit, and every other character has to match exactly.
    constexpr std::string_view kPattern = "0000:00:00 00:00:00";
    const auto fits = [](char expected, char found) {
        return expected == '0' ? found >= '0' && found <= '9' : found == expected;
    };
    // Passing both ends makes std::equal reject a text of another length. Only the form is
    // checked, so a month of 13 would pass.
    return text != kPattern && std::equal(kPattern.begin(), kPattern.end(), text.begin(), text.end(), fits);
}

} // namespace

// Gives the first value if the field has several: three Shorts 8 8 8 give 8. Other types give
// nullopt, just as a missing tag does.
std::optional<std::int64_t> Exif::integer(Tag tag) const
{
    const auto found = m_fields.find(tag);
    if (found == m_fields.end())
        return std::nullopt;
    const Field& field = found->second;
    if (field.type != Type::Byte && field.type != Type::Short && field.type != Type::Long)
        return std::nullopt;
    return decodeNumber(field.bytes.substr(0, widthOfType(static_cast<std::uint32_t>(field.type))), m_order);
}

std::optional<double> Exif::rational(Tag tag) const
{
    const auto found = m_fields.find(tag);
    if (found == m_fields.end())
        return std::nullopt;
    const Field& field = found->second;
    if (field.type != Type::Rational && field.type != Type::SignedRational)
        return std::nullopt;

    const auto term = [&](std::size_t offset) -> double {
        const std::uint32_t bits = decodeNumber(field.bytes.substr(offset, 4), m_order);
        // The same four bytes mean different numbers: FF FF FF FF is -1 in a signed rational, but
        // 4294967295 in an unsigned one.
        if (field.type == Type::SignedRational)
            return static_cast<std::int32_t>(bits);
        return bits;
    };
    // A zero denominator counts as no value, so callers never get an infinity or a NaN.
    if (term(4) == 0)
        return std::nullopt;
    return term(0) / term(4);
}

std::string Exif::bytes(Tag tag) const
{
    const auto found = m_fields.find(tag);
    return found == m_fields.end() ? std::string() : found->second.bytes;
}

std::string Exif::text(Tag tag) const
{
    return trimmedText(bytes(tag));
}

int Exif::orientation() const
{
    const std::int64_t value = integer(Tags::kOrientation).value_or(1);
    // A missing or impossible value becomes 1, so the result can be handed to turnedOrientation,
    // which uses it as a table index.
    return value >= 1 && value <= 8 ? static_cast<int>(value) : 1;
}

std::optional<std::string> Exif::shootingDate() const
{
    for (const Tag tag : {Tags::kDateTimeOriginal, Tags::kDateTime}) {
        // text has already cut the closing NUL and the blanks, without which the length would not
        // match the pattern.
        if (const std::string date = text(tag); isExifDate(date))
            return date;
    }
    return std::nullopt;
}

void Exif::setShorts(Tag tag, std::initializer_list<std::uint16_t> values)
{
    // This discards any earlier value and type before the new values are appended.
    m_fields[tag] = {Type::Short};
    for (const std::uint16_t value : values)
        m_fields[tag].bytes += encode(value, 2);
}

void Exif::setLong(Tag tag, std::uint32_t value)
{
    m_fields[tag] = {Type::Long, encode(value, 4)};
}

void Exif::setRational(Tag tag, std::uint32_t numerator, std::uint32_t denominator)
{
    m_fields[tag] = {Type::Rational, encode(numerator, 4) + encode(denominator, 4)};
}

// A negative term is sign-extended to 64 bits on its way into encode and cut to its low 32 bits
// there, so -1 is stored as FF FF FF FF.
void Exif::setSignedRational(Tag tag, std::int32_t numerator, std::int32_t denominator)
{
    m_fields[tag] = {Type::SignedRational, encode(numerator, 4) + encode(denominator, 4)};
}

void Exif::setText(Tag tag, const std::string& text)
{
    // The NUL belongs to the value and is counted with it: "abc" takes four bytes and still fits
    // into the entry.
    m_fields[tag] = {Type::Ascii, text + '\0'};
}

void Exif::setBytes(Tag tag, std::string bytes)
{
    m_fields[tag] = {Type::Undefined, std::move(bytes)};
}

std::string asExifDate(std::time_t time)
{
    std::tm parts{};
    char text[sizeof "YYYY:MM:DD hh:mm:ss"];
    // strftime returns 0 if the result does not fit, as for a year of five digits. That, like a
    // failed localtime_r, gives an empty string.
    const bool known =
        localtime_r(&time, &parts) && std::strftime(text, sizeof text, "%Y:%m:%d %H:%M:%S", &parts);
    return known ? text : "";
}

std::string trimmedText(std::string_view bytes)
{
    const std::string_view text = bytes.substr(0, bytes.find('\0'));
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    // For " f/2 " the first character kept is at 1 and the last at 3, which makes 3 + 1 - 1 = 3
    // characters. Only spaces are trimmed, not tabs.
    return std::string(text.substr(first, text.find_last_not_of(' ') + 1 - first));
}

} // namespace Simulator

/*
 * Wraps a libplist tree whose root is a dictionary. Text enters through fromXml, which checks size
 * and nesting before the parser sees it, and leaves through toXml, which write passes on to
 * replaceFile. Getters look a node up by key and convert its value; setters build a new node and
 * hand it to the tree, which then owns it. Nested dictionaries are copied both ways, so no two
 * objects share nodes.
 */
#include "Platform/PropertyList.h"

#include "Platform/SafeFile.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <plist/plist.h>
#include <utility>

namespace Platform {
namespace {

constexpr std::size_t kLargestFile = 16 << 20;
// Just under 2^63, about 9.22e18, so that a real below it fits a signed 64-bit integer.
constexpr double kLargestReal = 9e18;

// libplist frees, copies and writes by recursion, so a file nested deeply enough would overflow the stack.
bool isNestedTooDeeply(std::string_view xml)
{
    // Counts opening tags in the raw text without parsing it: 200 open at once pass, one more is
    // refused. An empty `<dict/>` matches neither form and adds no depth.
    constexpr int kDeepestNesting = 200;
    int depth = 0;
    for (std::size_t at = xml.find('<'); at != std::string_view::npos; at = xml.find('<', at + 1)) {
        const std::string_view tag = xml.substr(at);
        if (tag.starts_with("<dict>") || tag.starts_with("<array>"))
            ++depth;
        else if (tag.starts_with("</dict>") || tag.starts_with("</array>"))
            --depth;
        if (depth > kDeepestNesting)
            return true;
    }
    return false;
}

// Well-formed UTF-8 of the characters that XML 1.0 allows, without the controls that a reader may alter.
bool isXmlText(std::string_view text)
{
    // Indexed by the number of leading one bits in the first byte, 0 for ASCII. A smaller
    // character is a control or an overlong form: C0 80 decodes to 0, below 0x80, and is refused.
    constexpr char32_t kSmallestOfLength[] = {0x20, 0, 0x80, 0x800, 0x10000};
    for (std::size_t at = 0; at < text.size();) {
        const auto first = static_cast<unsigned char>(text[at++]);
        const int length = std::countl_one(first);
        if (length == 1 || length > 4)
            return false;
        // Keeps the payload bits of the first byte. For C3 A9 the length is 2 and the mask 0x1F,
        // which leaves 3; the next byte adds 0x29, giving 0xE9.
        char32_t character = first & (0x7F >> length);
        for (int index = 1; index < length; ++index) {
            if (at == text.size() || (text[at] & 0xC0) != 0x80)
                return false;
            character = character << 6 | (text[at++] & 0x3F);
        }
        const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
        const bool noCharacter = character == 0xFFFE || character == 0xFFFF || character > 0x10FFFF;
        if (character < kSmallestOfLength[length] || surrogate || noCharacter)
            return false;
    }
    return true;
}

std::optional<std::int64_t> parseDecimal(const std::string& text)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "12" passes, while "12px", " 12", "+12", an empty text
    // and a value beyond 64 bits do not.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

PropertyList::PropertyList() : m_root(plist_new_dict()) {}

PropertyList::~PropertyList()
{
    plist_free(m_root);
}

PropertyList::PropertyList(const PropertyList& other) : m_root(plist_copy(other.m_root)) {}

// Leaves null behind, so that only one of the two objects frees the tree.
PropertyList::PropertyList(PropertyList&& other) noexcept : m_root(std::exchange(other.m_root, nullptr)) {}

PropertyList& PropertyList::operator=(PropertyList other)
{
    // The parameter is already a copy or a moved value. It takes the old tree along and frees it
    // on return, which also makes self-assignment work.
    std::swap(m_root, other.m_root);
    return *this;
}

std::optional<PropertyList> PropertyList::read(const std::string& path, FinalLink link)
{
    const std::optional<std::string> xml = readFile(path, kLargestFile, link);
    return xml ? fromXml(*xml) : std::nullopt;
}

std::optional<PropertyList> PropertyList::fromXml(std::string_view xml)
{
    if (xml.size() > kLargestFile || isNestedTooDeeply(xml))
        return std::nullopt;

    // The parser reads numbers with the C library, which needs a terminator.
    const std::string terminated(xml);
    plist_t root = nullptr;
    plist_from_xml(terminated.c_str(), static_cast<std::uint32_t>(terminated.size()), &root);
    // Owns the root before its kind is checked, so a root that is no dictionary is freed on the
    // early return. After a failed parse the root is null and fails the check too.
    PropertyList parsed(root);
    if (!PLIST_IS_DICT(root))
        return std::nullopt;
    return parsed;
}

std::error_code PropertyList::write(const std::string& path) const
{
    return replaceFile(path, toXml());
}

std::string PropertyList::toXml() const
{
    char* text = nullptr;
    std::uint32_t length = 0;
    plist_to_xml(m_root, &text, &length);
    std::string xml(text, length);
    std::free(text);
    return xml;
}

bool PropertyList::contains(const std::string& key) const
{
    return plist_dict_get_item(m_root, key.c_str()) != nullptr;
}

std::vector<std::string> PropertyList::keys() const
{
    std::vector<std::string> keys;
    plist_dict_iter iterator = nullptr;
    plist_dict_new_iter(m_root, &iterator);
    for (std::uint32_t left = plist_dict_get_size(m_root); left > 0; --left) {
        char* key = nullptr;
        plist_dict_next_item(m_root, iterator, &key, nullptr);
        // The library hands out a copy of each key, which has to be freed here, as does the
        // iterator.
        keys.emplace_back(key);
        std::free(key);
    }
    std::free(iterator);
    return keys;
}

std::optional<std::int64_t> PropertyList::integer(const std::string& key) const
{
    // A missing key gives a null node, which fails each of the kind tests below and ends in
    // nothing.
    plist_t node = plist_dict_get_item(m_root, key.c_str());
    if (PLIST_IS_UINT(node)) {
        std::uint64_t value = 0;
        plist_get_uint_val(node, &value);
        return static_cast<std::int64_t>(value);
    }
    if (PLIST_IS_REAL(node)) {
        double value = 0;
        plist_get_real_val(node, &value);
        // The cast drops the fraction: 2.9 gives 2 and -2.9 gives -2. NaN and infinity fail the
        // comparison and give nothing.
        if (std::abs(value) < kLargestReal)
            return static_cast<std::int64_t>(value);
    }
    if (PLIST_IS_BOOLEAN(node))
        return plist_bool_val_is_true(node);
    if (PLIST_IS_STRING(node))
        return parseDecimal(*string(key));
    return std::nullopt;
}

std::optional<bool> PropertyList::boolean(const std::string& key) const
{
    const std::optional<std::int64_t> number = integer(key);
    if (!number)
        return std::nullopt;
    // Follows the conversions of integer: the text "1" is true, the real 0.5 becomes 0 and so
    // false, and the text "true" gives nothing.
    return *number != 0;
}

std::optional<std::string> PropertyList::string(const std::string& key) const
{
    plist_t node = plist_dict_get_item(m_root, key.c_str());
    // Data counts as a string because setString stores some values that way.
    if (!PLIST_IS_STRING(node) && !PLIST_IS_DATA(node))
        return std::nullopt;
    std::uint64_t length = 0;
    const char* bytes =
        PLIST_IS_DATA(node) ? plist_get_data_ptr(node, &length) : plist_get_string_ptr(node, &length);
    return bytes ? std::string(bytes, length) : std::string();
}

std::optional<PropertyList> PropertyList::dictionary(const std::string& key) const
{
    plist_t node = plist_dict_get_item(m_root, key.c_str());
    if (!PLIST_IS_DICT(node))
        return std::nullopt;
    return PropertyList(plist_copy(node));
}

void PropertyList::setInteger(const std::string& key, std::int64_t value)
{
    // Negative numbers are stored as their unsigned 64-bit pattern, -1 as 2^64 - 1, and the cast
    // in integer turns them back.
    plist_dict_set_item(m_root, key.c_str(), plist_new_uint(static_cast<std::uint64_t>(value)));
}

void PropertyList::setBoolean(const std::string& key, bool value)
{
    plist_dict_set_item(m_root, key.c_str(), plist_new_bool(value));
}

void PropertyList::setString(const std::string& key, const std::string& value)
{
    // A text with a zero byte fails isXmlText and goes in as data with its length, so c_str cuts
    // nothing off.
    plist_t node =
        isXmlText(value) ? plist_new_string(value.c_str()) : plist_new_data(value.data(), value.size());
    plist_dict_set_item(m_root, key.c_str(), node);
}

void PropertyList::setDictionary(const std::string& key, const PropertyList& value)
{
    // The tree frees its items, so it gets a copy; with the other object's own root, both would
    // free the same nodes.
    plist_dict_set_item(m_root, key.c_str(), plist_copy(value.m_root));
}

void PropertyList::remove(const std::string& key)
{
    plist_dict_remove_item(m_root, key.c_str());
}

} // namespace Platform

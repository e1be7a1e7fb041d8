/*
 * Reads and writes property lists in the application support folder and takes typed values out of
 * them. A caller reads a whole dictionary once and passes it to the Read functions, which fall
 * back to the caller's default. The numbered-key functions serve lists whose entries are stored
 * under padded numbers.
 */
#include "QLN/SettingsFile.h"

#include "Platform/Folders.h"
#include "QLN/Common/PathUtility.h"
#include "QLN/Common/TraceLog.h"

#include <charconv>
#include <map>

using Platform::PropertyList;

SettingsFile::SettingsFile(const char* name) : m_path(JoinPath(GetAppSupportPath(), name)) {}

bool SettingsFile::IsMissing() const
{
    return IsFileGone(m_path);
}

void SettingsFile::CreateFolder() const
{
    Platform::createFolders(GetDirectoryPart(m_path));
}

std::optional<PropertyList> SettingsFile::TryRead() const
{
    return PropertyList::read(m_path);
}

// Hides a failed read behind an empty dictionary; TryRead is for callers that must tell the two
// apart.
PropertyList SettingsFile::Read() const
{
    return TryRead().value_or(PropertyList());
}

void SettingsFile::Write(const PropertyList& dictionary) const
{
    if (const std::error_code error = dictionary.write(m_path))
        TRACE_LOG("can't save %s: %s", m_path.c_str(), error.message().c_str());
}

int32_t ReadIntValue(const PropertyList& dictionary, const char* key, int32_t defaultValue)
{
    return static_cast<int32_t>(ReadLongValue(dictionary, key, defaultValue));
}

// Both bounds are allowed. A value outside them is replaced and not clamped: with bounds 1 to 5
// and default 3, a stored 9 gives 3.
int32_t ReadIntValueInRange(const PropertyList& dictionary, const char* key, int32_t defaultValue,
                            int32_t low, int32_t high)
{
    const int32_t value = ReadIntValue(dictionary, key, defaultValue);
    return value >= low && value <= high ? value : defaultValue;
}

int64_t ReadLongValue(const PropertyList& dictionary, const char* key, int64_t defaultValue)
{
    return dictionary.integer(key).value_or(defaultValue);
}

// The default is returned even if accepts would refuse it, so the caller must choose a valid one.
int64_t ReadLongValueChecked(const PropertyList& dictionary, const char* key, int64_t defaultValue,
                             const std::function<bool(int64_t)>& accepts)
{
    const int64_t value = ReadLongValue(dictionary, key, defaultValue);
    return accepts(value) ? value : defaultValue;
}

bool ReadBoolValue(const PropertyList& dictionary, const char* key, bool defaultValue)
{
    return dictionary.boolean(key).value_or(defaultValue);
}

std::string ReadStringValue(const PropertyList& dictionary, const char* key, const std::string& defaultValue)
{
    return dictionary.string(key).value_or(defaultValue);
}

// Pads but never shortens: with three digits, 7 gives "007" and 1234 stays "1234".
std::string MakeNumberedKey(size_t number, size_t digits)
{
    std::string key = std::to_string(number);
    if (key.size() < digits) {
        key.insert(0, digits - key.size(), '0');
    }
    return key;
}

std::vector<std::string> FindNumberedKeys(const PropertyList& dictionary, size_t digits, int32_t limit)
{
    // The limit comes from the file too, so counting down from it could take for ever.
    std::map<int32_t, std::string, std::greater<>> found;
    for (const std::string& key : dictionary.keys()) {
        // Stays at -1 when the key does not start with a number or the number does not fit, and
        // the key is then refused.
        int32_t number = -1;
        std::from_chars(key.data(), key.data() + key.size(), number);
        // Parsing stops at the first character that is not a digit, so the key is compared with
        // its proper form. With three digits "007" passes, while "7" and "007x" do not.
        if (number >= 0 && number < limit && key == MakeNumberedKey(static_cast<size_t>(number), digits)) {
            found.emplace(number, key);
        }
    }
    std::vector<std::string> keys;
    // The map sorts by descending number, so the highest number, which is the oldest entry, comes
    // first.
    for (const auto& [number, key] : found) {
        keys.push_back(key);
    }
    return keys;
}

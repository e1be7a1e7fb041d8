#pragma once

#include "Platform/PropertyList.h"

#include <functional>

// One of the property lists in the settings folder. Errors are silent: a file that cannot be read is
// like one without keys, and one that cannot be written stays as it was.
class SettingsFile {
public:
    static constexpr const char* kConfig = "configsettings.plist";
    static constexpr const char* kLayout = "layoutsettings.plist";
    static constexpr const char* kFolderHistory = "PathHistory.plist";
    static constexpr const char* kActiveImages = "ActiveImageRecollection.plist";

    explicit SettingsFile(const char* name);

    bool IsMissing() const;
    void CreateFolder() const;
    std::optional<Platform::PropertyList> TryRead() const;
    Platform::PropertyList Read() const;
    void Write(const Platform::PropertyList& dictionary) const;

private:
    std::string m_path;
};

// Each gives the default for a key that is missing or holds another kind of value.
int32_t ReadIntValue(const Platform::PropertyList& dictionary, const char* key, int32_t defaultValue);
int32_t ReadIntValueInRange(const Platform::PropertyList& dictionary, const char* key, int32_t defaultValue,
                            int32_t low, int32_t high);
int64_t ReadLongValue(const Platform::PropertyList& dictionary, const char* key, int64_t defaultValue);
int64_t ReadLongValueChecked(const Platform::PropertyList& dictionary, const char* key, int64_t defaultValue,
                             const std::function<bool(int64_t)>& accepts);
bool ReadBoolValue(const Platform::PropertyList& dictionary, const char* key, bool defaultValue);
std::string ReadStringValue(const Platform::PropertyList& dictionary, const char* key,
                            const std::string& defaultValue);

// The histories keep their entries under numbers, zero-padded to some digits, with 0 the newest.
std::string MakeNumberedKey(size_t number, size_t digits);

// Those of such keys that are present and below the limit, oldest first.
std::vector<std::string> FindNumberedKeys(const Platform::PropertyList& dictionary, size_t digits,
                                          int32_t limit);

#pragma once

#include "Platform/Strings.h"

#include <string>

// Localised texts as UTF-8, for code without Qt. A key without a text yields the key. Any thread.
class LocaleStringUtilForMac {
public:
    static std::string getResourceStr(const std::string& key) { return Platform::localizedString(key); }
};

inline std::string GetResourceStr(const std::string& key)
{
    return LocaleStringUtilForMac::getResourceStr(key);
}

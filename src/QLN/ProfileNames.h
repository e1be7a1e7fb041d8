#pragma once

#include "QLN/Common/Text.h"

#include <string>
#include <vector>

// Profile names that differ only in case are the same name.
inline bool ContainsProfileName(const std::string& name, const std::vector<std::string>& names)
{
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& other) { return EqualsIgnoreCase(name, other); });
}

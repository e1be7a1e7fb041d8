#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct FolderListing {
    std::vector<std::string> names; // in byte order, since the system's order is arbitrary
    bool complete = false;          // false: a missing name proves nothing
};

// The accepted entries of a folder that are not folders themselves. goOn is asked before each entry.
FolderListing ListFolder(const std::string& folder, const std::function<bool(std::string_view)>& accepts,
                         const std::function<bool()>& goOn);

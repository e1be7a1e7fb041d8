/*
 * Collects the names in one folder that pass the caller's filter, and marks the listing complete
 * only when the scan reached the end without an error.
 */
#include "QLN/Common/FolderListing.h"

#include "QLN/Common/PathUtility.h"

#include <dirent.h>

#include <algorithm>
#include <cerrno>
#include <memory>

namespace {

bool IsFolderEntry(const std::string& folder, const dirent& entry)
{
    // The entry type says nothing about a link's target, and some file systems do not supply it,
    // so these two need a lookup by path.
    if (entry.d_type == DT_LNK || entry.d_type == DT_UNKNOWN) {
        return IsDirectory(JoinPath(folder, entry.d_name));
    }
    return entry.d_type == DT_DIR;
}

} // namespace

FolderListing ListFolder(const std::string& folder, const std::function<bool(std::string_view)>& accepts,
                         const std::function<bool()>& goOn)
{
    FolderListing listing;
    const std::unique_ptr<DIR, int (*)(DIR*)> directory(opendir(folder.c_str()), closedir);
    while (directory && goOn()) {
        // readdir returns null both at the end and on failure; only errno, cleared beforehand,
        // tells them apart.
        errno = 0;
        const dirent* entry = readdir(directory.get());
        if (!entry) {
            listing.complete = errno == 0;
            break;
        }
        if (accepts(entry->d_name) && !IsFolderEntry(folder, *entry)) {
            listing.names.emplace_back(entry->d_name);
        }
    }
    std::sort(listing.names.begin(), listing.names.end());
    return listing;
}

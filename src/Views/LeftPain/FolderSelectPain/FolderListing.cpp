/*
 * Lists the sub-folders of a folder and finds the way from one folder down to another, with the
 * path helpers that both need. The route search makes one listing for each level it descends and
 * stops at the first that lacks the next name. Nothing is kept between calls but the counter that
 * numbers the listings, which is atomic because they may be made on several threads at once.
 */
#include "Views/LeftPain/FolderSelectPain/FolderListing.h"

#include "Platform/Folders.h"
#include "Platform/Gui/FileNames.h"
#include "Platform/Volumes.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <memory>

namespace {

using Directory = std::unique_ptr<DIR, int (*)(DIR*)>;

Directory openDirectory(const std::string& path)
{
    return {opendir(path.c_str()), closedir};
}

// Spares a stat for each of the thousands of pictures in a shoot.
bool mayBeFolder(const dirent& entry)
{
    return entry.d_type == DT_DIR || entry.d_type == DT_LNK || entry.d_type == DT_UNKNOWN;
}

} // namespace

FolderListing FolderListing::of(const std::string& path)
{
    static std::atomic<std::uint64_t> lastSequence = 0;
    // Numbered before the folder is opened, so that the order is that of the beginnings, not of
    // the ends.
    FolderListing listing{.names = {}, .sequence = ++lastSequence};
    const Directory directory = openDirectory(path);
    if (!directory)
        return listing;

    const Platform::MountTable mounts = Platform::MountTable::current();
    while (const dirent* entry = readdir(directory.get())) {
        if (entry->d_name[0] == '.' || !mayBeFolder(*entry))
            continue;
        struct stat status {};
        // fstatat follows links, so a link to a folder counts and a dangling one, for which it
        // fails, drops out. AT_NO_AUTOMOUNT keeps the look from mounting anything.
        if (fstatat(dirfd(directory.get()), entry->d_name, &status, AT_NO_AUTOMOUNT) == 0 &&
            S_ISDIR(status.st_mode) && !mounts.isOnNetwork(status.st_dev))
            listing.names.emplace_back(entry->d_name);
    }
    if (path != "/")
        sortByDisplayName(listing.names);
    return listing;
}

FolderRoute FolderRoute::find(const std::string& start, const std::string& target)
{
    FolderRoute route{.target = target, .steps = {}};
    std::string reached = start;
    // The top row's children are not the folders in "/", so no way leads down from there.
    while (reached != target && reached != "/") {
        // The start must be the target or lie above it. From "/mnt/disk" to "/mnt/disk/2024/May"
        // the search begins at 10, behind the separator, and finds the slash at 14: below is
        // "/mnt/disk/2024" and name is "2024". On the last level nothing is found and below is the
        // whole target.
        const std::string below = target.substr(0, target.find('/', reached.size() + 1));
        const std::string name = below.substr(reached.size() + 1);
        Step& step = route.steps.emplace_back(Step{FolderListing::of(reached), {}});
        if (std::find(step.listing.names.begin(), step.listing.names.end(), name) == step.listing.names.end())
            break;
        step.next = below;
        reached = below;
    }
    // The steps may stop short of a hidden folder that can still be read, so this is tested apart
    // from them.
    route.isReadable = target.starts_with('/') && isReadableFolder(target) && isReadableFolder(reached);
    return route;
}

void sortByDisplayName(std::vector<std::string>& paths)
{
    // Each key is made once, before its path is moved away. Equal keys fall back on the bytes of
    // the path, so the order does not depend on the input.
    std::vector<std::pair<QString, std::string>> keyed;
    keyed.reserve(paths.size());
    for (std::string& path : paths) {
        QString key = Platform::toQString(Platform::folderDisplayName(path)).toCaseFolded();
        keyed.emplace_back(std::move(key), std::move(path));
    }
    std::sort(keyed.begin(), keyed.end());
    std::transform(keyed.begin(), keyed.end(), paths.begin(),
                   [](auto& entry) { return std::move(entry.second); });
}

bool isReadableFolder(const std::string& path)
{
    return openDirectory(path) != nullptr;
}

std::string standardizedPath(const std::string& path)
{
    std::string normal = std::filesystem::path(Platform::expandTilde(path)).lexically_normal();
    // lexically_normal keeps a slash at the end, which would make "/a/b/" and "/a/b" two different
    // folders to every comparison.
    while (normal.size() > 1 && normal.back() == '/')
        normal.pop_back();
    return normal;
}

std::string childPath(const std::string& folder, const std::string& name)
{
    return folder == "/" ? folder + name : folder + '/' + name;
}

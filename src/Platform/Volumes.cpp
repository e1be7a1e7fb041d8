/*
 * Turns the text of the kernel's mount table into a list of devices, mount points and types, and
 * answers questions from that list. The constructor does all the parsing, so the queries see a
 * fixed snapshot, and a later mount needs a new object. The mounts keep the order of the lines,
 * which volumes() relies on to let a later one win.
 */
#include "Platform/Volumes.h"

#include "Platform/Strings.h"

#include <sys/sysmacros.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <span>
#include <sstream>

namespace Platform {
namespace {

constexpr std::string_view kVolumeFolders[] = {"/media", "/run/media", "/mnt"};
constexpr std::string_view kNetworkTypes[] = {
    "nfs",  "nfs4", "cifs",       "smb3",        "smbfs",           "afs",
    "ceph", "coda", "fuse.sshfs", "fuse.rclone", "fuse.gvfsd-fuse", "fuse.glusterfs",
};
constexpr std::string_view kPseudoTypes[] = {"autofs", "tmpfs",  "devtmpfs", "devpts",
                                             "proc",   "cgroup", "cgroup2",  "sysfs"};

bool contains(std::span<const std::string_view> types, std::string_view type)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

// A disk that a driver in user space serves ("fuseblk") is still changed only through this computer.
bool isInUserSpace(std::string_view type)
{
    return type == "fuse" || type.starts_with("fuse.");
}

// The kernel writes white space and backslashes as three octal digits: "My\040Card".
std::string unescape(std::string_view field)
{
    constexpr std::size_t kDigits = 3;
    std::string text;
    for (std::size_t at = 0; at < field.size(); ++at) {
        int byte = static_cast<unsigned char>(field[at]);
        // Three more characters must follow the backslash. For "\040" the octal digits give 32, a
        // space, and the index skips them.
        if (byte == '\\' && at + kDigits < field.size()) {
            std::from_chars(field.data() + at + 1, field.data() + at + 1 + kDigits, byte, 8);
            at += kDigits;
        }
        text += static_cast<char>(byte);
    }
    return text;
}

} // namespace

MountTable MountTable::current()
{
    std::ostringstream text;
    // Copies the stream to its end, since files in /proc report no size beforehand. If it cannot
    // be opened, the text is empty and so is the table.
    text << std::ifstream(kMountTablePath).rdbuf();
    return MountTable(text.str());
}

MountTable::MountTable(std::string_view mountInfo)
{
    std::istringstream lines{std::string(mountInfo)};
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string skipped;
        unsigned major = 0;
        unsigned minor = 0;
        char colon = 0;
        std::string point;
        // From "36 35 8:1 / /media/Card rw - ext4" this takes major 8, minor 1 and the point
        // "/media/Card".
        fields >> skipped >> skipped >> major >> colon >> minor >> skipped >> point;
        // Any number of optional fields come before the dash.
        while (fields && skipped != "-")
            fields >> skipped;
        // A line without a dash or a type has failed the stream by now and adds no mount.
        if (std::string type; fields >> type)
            m_mounts.push_back({makedev(major, minor), unescape(point), type});
    }
}

std::vector<std::string> MountTable::volumes() const
{
    std::vector<std::string> points;
    for (const Mount& mount : m_mounts) {
        // A later mount hides an earlier one at the same place.
        std::erase(points, mount.point);
        // The erasure above comes before this filter, so a network share mounted over a disk
        // removes the disk from the result too.
        const bool isInVolumeFolder =
            std::any_of(std::begin(kVolumeFolders), std::end(kVolumeFolders),
                        [&](std::string_view folder) { return isWithinFolder(mount.point, folder); });
        if (isInVolumeFolder && !contains(kNetworkTypes, mount.type) && !contains(kPseudoTypes, mount.type))
            points.push_back(mount.point);
    }
    return points;
}

bool MountTable::isOnNetwork(dev_t device) const
{
    return std::any_of(m_mounts.begin(), m_mounts.end(), [&](const Mount& mount) {
        return mount.device == device && contains(kNetworkTypes, mount.type);
    });
}

bool MountTable::notifiesChanges(dev_t device) const
{
    // A device that the table does not list counts as one that notifies.
    return std::none_of(m_mounts.begin(), m_mounts.end(), [&](const Mount& mount) {
        return mount.device == device && (contains(kNetworkTypes, mount.type) || isInUserSpace(mount.type));
    });
}

std::string folderDisplayName(const std::string& path)
{
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path is the name.
    return path == "/" ? localizedString("ROOT_FOLDER_NAME") : path.substr(path.rfind('/') + 1);
}

bool isWithinFolder(std::string_view path, std::string_view folder)
{
    if (folder.empty() || !path.starts_with(folder))
        return false;
    // The lengths are compared first, so the index stays within the path. A folder that ends in a
    // slash, such as "/", already ends at a component boundary.
    return path.size() == folder.size() || folder.back() == '/' || path[folder.size()] == '/';
}

} // namespace Platform

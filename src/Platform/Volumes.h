#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// Becomes "exceptional" for poll() whenever something is mounted or unmounted.
inline constexpr char kMountTablePath[] = "/proc/self/mountinfo";

// What was mounted at one moment. Reading it touches no volume, so a dead server cannot stall it.
// Any thread.
class MountTable {
public:
    static MountTable current();
    // In the format of proc(5).
    explicit MountTable(std::string_view mountInfo);

    // The cards and disks: what is mounted in /media, /run/media and /mnt and is neither on the network
    // nor made up by the kernel.
    std::vector<std::string> volumes() const;
    bool isOnNetwork(dev_t device) const;
    // Whether the kernel tells of the changes in the volume's folders: not on a network share, nor on a
    // file system in user space such as a camera's or a phone's, whose other side changes files unseen.
    bool notifiesChanges(dev_t device) const;

private:
    struct Mount {
        dev_t device;
        std::string point;
        std::string type;
    };

    std::vector<Mount> m_mounts;
};

// What a folder is called on the screen: its last component, and "Computer" for "/".
std::string folderDisplayName(const std::string& path);

// Whether the path is the folder or lies below it. Whole components count: "/a/bc" is not in "/a/b".
bool isWithinFolder(std::string_view path, std::string_view folder);

} // namespace Platform

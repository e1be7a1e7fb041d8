#include "QLN/Common/FolderChanges.h"

#include "Platform/Volumes.h"

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace {

// Whatever changes the list of files or a file ID: names, sizes, times, and the folder's own permissions.
constexpr uint32_t kChanges = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_MODIFY |
                              IN_CLOSE_WRITE | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

// Enough for a few hundred notices at a time; more only take another read.
constexpr std::size_t kNoticeBuffer = 16 * 1024;

} // namespace

FolderChanges::FolderChanges() : m_notices(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}

FolderChanges::~FolderChanges()
{
    if (m_notices >= 0)
        close(m_notices);
}

bool FolderChanges::take(const std::string& folder)
{
    if (folder != m_folder || (m_watch < 0 && !m_isTimed)) {
        follow(folder);
        return true;
    }
    if (m_isTimed)
        return true;
    const bool changed = drain();
    // A parent folder that was renamed sends no notice for this one, and another may now stand at its path.
    // One that was made again at once often has the same inode number, but the kernel has ended the watch.
    if (m_watch < 0 || !isSameFolder()) {
        follow(folder);
        return true;
    }
    return changed;
}

// Notices that came before the watch are of no interest: the caller passes over the folder anyway.
void FolderChanges::follow(const std::string& folder)
{
    forget();
    m_folder = folder;
    m_isTimed = false;
    struct stat status {};
    if (m_notices < 0 || stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
        return;
    if (!Platform::MountTable::current().notifiesChanges(status.st_dev)) {
        m_isTimed = true;
        return;
    }
    m_watch = inotify_add_watch(m_notices, folder.c_str(), kChanges);
    m_device = status.st_dev;
    m_inode = status.st_ino;
}

void FolderChanges::forget()
{
    if (m_watch >= 0)
        inotify_rm_watch(m_notices, m_watch);
    m_watch = -1;
    drain();
}

// True when any notice was waiting. Every notice counts, an overflow and the end of the watch included; after
// the end, the watch is forgotten.
bool FolderChanges::drain()
{
    alignas(inotify_event) std::array<char, kNoticeBuffer> buffer;
    bool any = false;
    while (m_notices >= 0) {
        const ssize_t length = read(m_notices, buffer.data(), buffer.size());
        if (length > 0) {
            any = true;
            for (std::size_t at = 0; at < static_cast<std::size_t>(length);) {
                const auto* notice = reinterpret_cast<const inotify_event*>(buffer.data() + at);
                if ((notice->mask & IN_IGNORED) != 0 && notice->wd == m_watch)
                    m_watch = -1;
                at += sizeof(inotify_event) + notice->len;
            }
        } else if (length < 0 && errno == EINTR) {
            continue;
        } else {
            break;
        }
    }
    return any;
}

bool FolderChanges::isSameFolder() const
{
    struct stat status {};
    return stat(m_folder.c_str(), &status) == 0 && status.st_dev == m_device && status.st_ino == m_inode;
}

#pragma once

#include <sys/types.h>

#include <string>

// Whether anything in one folder may have changed since the folder watch last asked, from the kernel's
// change notifications, so that the watch passes over an unchanged folder only when something happened.
// A folder on a volume that gives no notifications, such as a network share, or one that cannot be followed
// counts as changed every time, which keeps the timed pass there. The watch's thread only.
class FolderChanges {
public:
    FolderChanges();
    ~FolderChanges();
    FolderChanges(const FolderChanges&) = delete;
    FolderChanges& operator=(const FolderChanges&) = delete;

    // True on the first call for a folder, and afterwards when the kernel reported a change in it, its
    // removal or renaming, or lost count of changes. Another folder forgets the last one.
    bool take(const std::string& folder);

private:
    void follow(const std::string& folder);
    void forget();
    bool drain();
    bool isSameFolder() const;

    int m_notices = -1;
    int m_watch = -1;
    std::string m_folder;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    // On a volume without notifications; a missing folder is tried again instead.
    bool m_isTimed = false;
};

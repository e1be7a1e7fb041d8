#include "Controller/Lifecycle/InstanceLock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <utility>

// All users share the folders and the file, so anyone may have planted a link there. Nothing is followed, and
// modes are set through descriptors. They can only be set by the owner, and need not be set by anyone else.
namespace {

// World-writable, since every user's copy takes the lock here, and sticky, so that only the owner of an entry
// may rename or remove it: without that, anyone could move the lock of a running copy away.
constexpr mode_t kSharedFolderMode = 01777;
constexpr mode_t kSharedFileMode = 0666;
constexpr char kVendorFolderName[] = "KESTRAVO";
constexpr char kLockFolderName[] = "lock";
constexpr char kLockFileName[] = "KVTether.lock";

void closeIfOpen(int descriptor)
{
    if (descriptor >= 0)
        close(descriptor);
}

// Whether users other than its owner could rename or remove what another has put in a folder of this mode.
bool letsOthersTakeOver(mode_t mode)
{
    return (mode & (S_IWGRP | S_IWOTH)) != 0 && (mode & S_ISVTX) == 0;
}

bool isOpenToTakeOver(int folder)
{
    struct stat status = {};
    return fstat(folder, &status) != 0 || letsOthersTakeOver(status.st_mode);
}

// A folder on the way to the lock, or why it could not be entered.
struct Descent {
    int folder = -1;
    int error = 0;
    // It was missing and could not be made: the error is about its parent.
    bool wasMissing = false;
};

// Closes the parent. No folder when it cannot be made or entered, or is not safe to keep a lock in.
Descent descendInto(int parent, const char* name)
{
    if (mkdirat(parent, name, kSharedFolderMode) != 0 && errno != EEXIST) {
        const Descent missing{.error = errno, .wasMissing = true};
        closeIfOpen(parent);
        return missing;
    }
    const int folder = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    const int openError = errno;
    closeIfOpen(parent);
    if (folder < 0)
        return {.error = openError};
    fchmod(folder, kSharedFolderMode);
    if (isOpenToTakeOver(folder)) {
        closeIfOpen(folder);
        return {.error = EPERM};
    }
    return {.folder = folder};
}

std::string lockRoot()
{
    const char* root = std::getenv("QUILLON_LOCK_ROOT");
    return root && *root ? root : "/tmp";
}

// What errno says when something other than the lock stands in its place.
bool meansNotALock(int error)
{
    constexpr int kPlanted[] = {ELOOP, ENOTDIR, EISDIR, EACCES, EPERM, ENXIO};
    return std::find(std::begin(kPlanted), std::end(kPlanted), error) != std::end(kPlanted);
}

// What stands at the path, looked at without following a link: the user is to learn what to remove.
InstanceLock::Obstacle obstacleAt(const std::string& path, bool isFolderPlace)
{
    using Obstacle = InstanceLock::Obstacle;
    struct stat status = {};
    if (lstat(path.c_str(), &status) != 0)
        return Obstacle::Unknown;
    const bool isForeign = status.st_uid != geteuid();
    if (S_ISLNK(status.st_mode))
        return Obstacle::Link;
    if (S_ISDIR(status.st_mode)) {
        if (!isForeign)
            return Obstacle::Folder;
        return letsOthersTakeOver(status.st_mode) ? Obstacle::OpenForeignFolder : Obstacle::ForeignFolder;
    }
    if (!S_ISREG(status.st_mode))
        return Obstacle::Special;
    if (isFolderPlace)
        return Obstacle::File;
    if (status.st_nlink != 1)
        return Obstacle::SecondName;
    return isForeign ? Obstacle::ForeignFile : Obstacle::ReadOnlyFile;
}

} // namespace

InstanceLock::Result InstanceLock::acquireInstanceLock()
{
    release();
    m_blockedPath.clear();
    m_error = 0;
    m_obstacle = Obstacle::Unknown;
    std::string path = lockRoot();
    int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return refuse(path, errno);
    for (const char* name : {kVendorFolderName, kLockFolderName}) {
        const Descent descent = descendInto(folder, name);
        // A folder that could not be made was refused by its parent, which is the one to name.
        if (descent.folder < 0 && descent.wasMissing)
            return refuse(path, descent.error, Result::Unavailable);
        path += '/';
        path += name;
        if (descent.folder < 0)
            return refuse(path, descent.error);
        folder = descent.folder;
    }
    m_lockFileDiscriptor =
        openat(folder, kLockFileName, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
               kSharedFileMode);
    const int openError = errno;
    struct stat entry = {};
    // A lock file that could not be made was refused by its folder, as a folder above was by its parent.
    const bool wasMissing = m_lockFileDiscriptor < 0 &&
                            fstatat(folder, kLockFileName, &entry, AT_SYMLINK_NOFOLLOW) != 0 &&
                            errno == ENOENT;
    closeIfOpen(folder);
    if (wasMissing)
        return refuse(path, openError, Result::Unavailable);
    path += '/';
    path += kLockFileName;
    if (m_lockFileDiscriptor < 0)
        return refuse(path, openError);

    struct stat status = {};
    if (fstat(m_lockFileDiscriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_nlink != 1)
        return refuse(path, EPERM);
    fchmod(m_lockFileDiscriptor, kSharedFileMode);
    if (lockf(m_lockFileDiscriptor, F_TLOCK, 0) == 0)
        return Result::Taken;
    release();
    return Result::HeldByAnother;
}

InstanceLock::Result InstanceLock::refuse(std::string path, int error)
{
    return refuse(std::move(path), error, meansNotALock(error) ? Result::NotALock : Result::Unavailable);
}

InstanceLock::Result InstanceLock::refuse(std::string path, int error, Result result)
{
    release();
    m_blockedPath = std::move(path);
    m_error = error;
    const bool isFolderPlace = !m_blockedPath.ends_with(std::string("/") + kLockFileName);
    m_obstacle = result == Result::NotALock ? obstacleAt(m_blockedPath, isFolderPlace) : Obstacle::Unknown;
    return result;
}

std::string InstanceLock::openRequestName()
{
    constexpr qsizetype kDigits = 16;
    const QByteArray root = QByteArray::fromStdString(lockRoot());
    return "quillon-open-" +
           QCryptographicHash::hash(root, QCryptographicHash::Sha1).toHex().left(kDigits).toStdString();
}

void InstanceLock::release()
{
    closeIfOpen(std::exchange(m_lockFileDiscriptor, -1));
}

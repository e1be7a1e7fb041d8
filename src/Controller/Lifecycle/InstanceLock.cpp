#include "Controller/Lifecycle/InstanceLock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>

#include <cstdlib>
#include <utility>

// All users share the folders and the file, so anyone may have planted a link there. Nothing is followed, and
// modes are set through descriptors. They can only be set by the owner, and need not be set by anyone else.
namespace {

constexpr mode_t kSharedFolderMode = 0777;
constexpr mode_t kSharedFileMode = 0666;
constexpr char kLockFileName[] = "KVTether.lock";

void closeIfOpen(int descriptor)
{
    if (descriptor >= 0)
        close(descriptor);
}

// Closes the parent.
int descendInto(int parent, const char* name)
{
    mkdirat(parent, name, kSharedFolderMode);
    const int folder = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    closeIfOpen(parent);
    fchmod(folder, kSharedFolderMode);
    return folder;
}

std::string lockRoot()
{
    const char* root = std::getenv("QUILLON_LOCK_ROOT");
    return root && *root ? root : "/tmp";
}

int openLockFile()
{
    int folder = open(lockRoot().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    folder = descendInto(folder, "KESTRAVO");
    folder = descendInto(folder, "lock");
    const int file =
        openat(folder, kLockFileName, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
               kSharedFileMode);
    closeIfOpen(folder);
    return file;
}

bool isPlainFile(int descriptor)
{
    struct stat status = {};
    return fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1;
}

} // namespace

bool InstanceLock::acquireInstanceLock()
{
    release();
    m_lockFileDiscriptor = openLockFile();
    if (isPlainFile(m_lockFileDiscriptor)) {
        fchmod(m_lockFileDiscriptor, kSharedFileMode);
        if (lockf(m_lockFileDiscriptor, F_TLOCK, 0) == 0)
            return true;
    }
    release();
    return false;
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

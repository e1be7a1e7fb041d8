#pragma once

#include <string>

// The lock that keeps a second copy, or another program of the maker's, from driving the camera too. The
// lock belongs to the process, and ends with it. Main thread.
class InstanceLock {
public:
    enum class Result {
        Taken,
        // Another process holds it.
        HeldByAnother,
        // Something that is not the lock stands in its way, which `obstacle()` names: a link, a file, a
        // folder at the lock file's name, a folder of another user, or one from which others could take the
        // lock away.
        NotALock,
        // The lock, or a folder on its way, could not be made, for a reason that `error()` gives.
        Unavailable,
    };

    // What stood in the way of the lock, after NotALock.
    enum class Obstacle {
        Unknown,
        Link,
        Folder,
        // Another user's folder that this user can neither enter nor make safe to keep the lock in.
        ForeignFolder,
        // A folder of another user from which others could take the lock away.
        OpenForeignFolder,
        // A file where a folder belongs.
        File,
        // A lock file that this user may not write to, of this user or of another.
        ReadOnlyFile,
        ForeignFile,
        // A file that has another name too, which the lock must not stand for.
        SecondName,
        // A pipe, a socket or a device.
        Special,
    };

    InstanceLock() = default;
    ~InstanceLock() { release(); }
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Takes KESTRAVO/lock/KVTether.lock under /tmp, or under $QUILLON_LOCK_ROOT.
    Result acquireInstanceLock();
    void release();

    // After NotALock or Unavailable: the path that stood in the way, and the errno value that it gave. When a
    // folder or the lock file could not be made, that is the folder that was to hold it.
    const std::string& blockedPath() const { return m_blockedPath; }
    int error() const { return m_error; }
    Obstacle obstacle() const { return m_obstacle; }

    // The name under which the copy that holds the lock takes the files of the copies that start after it.
    static std::string openRequestName();

private:
    // NotALock when the error says that something stands in the way, else Unavailable.
    Result refuse(std::string path, int error);
    Result refuse(std::string path, int error, Result result);

    int m_lockFileDiscriptor = -1;
    std::string m_blockedPath;
    int m_error = 0;
    Obstacle m_obstacle = Obstacle::Unknown;
};

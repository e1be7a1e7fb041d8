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
        // Something that is not the lock stands in its way: a link, a file, a folder of another user, or a
        // folder from which others could take the lock away.
        NotALock,
        // The lock, or a folder on its way, could not be made, for a reason that `error()` gives.
        Unavailable,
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

    // The name under which the copy that holds the lock takes the files of the copies that start after it.
    static std::string openRequestName();

private:
    // NotALock when the error says that something stands in the way, else Unavailable.
    Result refuse(std::string path, int error);
    Result refuse(std::string path, int error, Result result);

    int m_lockFileDiscriptor = -1;
    std::string m_blockedPath;
    int m_error = 0;
};

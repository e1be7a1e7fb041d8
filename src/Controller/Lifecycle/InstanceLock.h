#pragma once

#include <string>

// The lock that keeps a second copy, or another program of the maker's, from driving the camera too. The
// lock belongs to the process, and ends with it.
class InstanceLock {
public:
    InstanceLock() = default;
    ~InstanceLock() { release(); }
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Takes KESTRAVO/lock/KVTether.lock under /tmp, or under $QUILLON_LOCK_ROOT. False when another process
    // holds it, or when something else has been put in its place.
    bool acquireInstanceLock();
    void release();

    // The name under which the copy that holds the lock takes the files of the copies that start after it.
    static std::string openRequestName();

private:
    int m_lockFileDiscriptor = -1;
};

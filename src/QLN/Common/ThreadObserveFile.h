#pragma once

#include "QLN/Common/FolderChanges.h"
#include "QLN/Common/ThreadHandle.h"
#include "QLN/CoreEvent.h"
#include "QLN/ImageType.h"

#include <atomic>
#include <string>

class FileController;
class FolderWatchCycle;

// How far the watched folder is loaded. The watch writes it, and anyone reads it.
struct FolderLoadProgress {
    static inline std::atomic<int32_t> totalCount = 0;
    static inline std::atomic<int32_t> inspectedCount = 0;
};

// The folder watch: a thread that keeps the file controller's records in step with one folder and
// reports what it finds through the callback. After each interval it passes over the folder only when
// the kernel told of a change, it was woken or given a folder, or its last pass did not get through. Any
// thread may call it, the callback included, except for Stop.
class ThreadObserveFile {
public:
    ThreadObserveFile();
    ~ThreadObserveFile();

    bool Start(FileController* fileController);

    // Waits for the thread. The callback may be waiting for the main thread, so call it elsewhere.
    void Stop();

    // Ends a running cycle at its next file, without waiting for that.
    void Pause();

    // The next cycle starts at once.
    void Resume();

    // While held, a cycle waits before each file.
    void SetHold(bool hold);
    void SetInterval(int64_t milliseconds);
    void SetCallback(CoreEventCallback callback, void* userParam);

    // True when the path is a directory. Giving the same folder again repeats its load events.
    bool setFolderPath(const std::string& path);

    // Returns 0 once Stop has been called.
    int WaitForStop();

    // The two routines that a watch thread can run until it is stopped. Start runs the first; the
    // second only lists the folder and registers nothing.
    static void* ThreadFileMonitoring(void* watch);
    static void* ThreadFolderListing(void* watch);

private:
    friend class FolderWatchCycle;

    void RunCycles(void (FolderWatchCycle::*work)());
    bool WaitForCycle(bool& isWoken);

    template <typename Change>
    void Update(Change change);

    CoreEventSender m_events;
    FileController* m_fileController;
    UniqueHandle<ThreadHandle> m_thread;
    // The watch thread's alone.
    FolderChanges m_changes;

    // Guards everything below, and is never held across the callback.
    std::mutex m_pathLock;
    std::condition_variable m_changed;
    std::string m_folderPath;
    int64_t m_interval;
    bool m_stop = false;
    bool m_paused = false;
    bool m_hold = false;
    bool m_wake = true;

    // A load is due while the two differ. They are counts, since a folder may be given while the
    // callback is still being told of the last load.
    uint64_t m_foldersGiven = 0;
    uint64_t m_foldersLoaded = 0;
};

class ThreadObserveFileForMac {
public:
    // Refills the file controller from the names in a folder, without inspections or events.
    static void imageFileFind(const std::string& folderPath);
};

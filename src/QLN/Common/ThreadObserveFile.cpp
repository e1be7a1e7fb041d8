/*
 * Runs the thread that passes over one folder at intervals, and takes orders for it from other
 * threads. The setters change the shared fields under m_pathLock through Update, which also wakes
 * the sleepers. The thread loops in RunCycles: WaitForCycle decides when a cycle begins, and a
 * FolderWatchCycle does the work. The same loop serves both thread routines, which differ in the
 * member function they hand to it. A separate helper at the end fills the file controller once,
 * without a thread.
 */
#include "QLN/Common/ThreadObserveFile.h"

#include "Platform/Folders.h"
#include "QLN/ActiveImageRecollection.h"
#include "QLN/Common/FolderWatchCycle.h"
#include "QLN/Common/PathUtility.h"
#include "QLN/Common/TraceLog.h"
#include "QLN/MainController.h"
#include "QLN/TestLogger.h"

#include <algorithm>
#include <chrono>

namespace {

constexpr int kCyclesPerHistorySave = 60;

// The interval comes from a settings file; a year keeps the deadline from overflowing.
constexpr int64_t kLongestInterval = 365LL * 24 * 60 * 60 * 1000;

} // namespace

// Needs a MainController whose preference controller and configuration already exist.
ThreadObserveFile::ThreadObserveFile()
    : m_fileController(MainController::GetInstance()->m_fileController.get()),
      m_interval(
          MainController::GetInstance()->m_preferenceController->m_preferenceConfig->FolderMonitoringInterval)
{
    FolderLoadProgress::totalCount = 0;
    FolderLoadProgress::inspectedCount = 0;
}

ThreadObserveFile::~ThreadObserveFile()
{
    // The mutex and the condition are destroyed before m_thread, so the thread has to be over by
    // then.
    Stop();
}

template <typename Change>
void ThreadObserveFile::Update(Change change)
{
    // Changing the fields under the lock keeps a waiter from missing the notice between its check
    // and its sleep. The change must not call Update itself, as the mutex is not recursive.
    const std::lock_guard lock(m_pathLock);
    change();
    m_changed.notify_all();
}

bool ThreadObserveFile::Start(FileController* fileController)
{
    // A timeout at 0 ms means that the earlier thread still runs. One that has ended is replaced
    // below.
    if (WaitForHandle(m_thread.get(), 0) == kWaitTimeout) {
        return false;
    }
    m_fileController = fileController;
    // After a Stop the flag is still set, and a new thread would leave at its first wait.
    Update([this] { m_stop = false; });
    m_thread.reset(CreateThreadHandle(nullptr, 0, ThreadFileMonitoring, this, 0, nullptr));
    return m_thread != nullptr;
}

void ThreadObserveFile::Stop()
{
    Update([this] {
        m_stop = true;
        // Without this, a watch started again would begin paused.
        m_paused = false;
    });
    WaitForHandle(m_thread.get(), kWaitInfinite);
}

void ThreadObserveFile::Pause()
{
    Update([this] { m_paused = true; });
}

void ThreadObserveFile::Resume()
{
    Update([this] {
        m_paused = false;
        m_wake = true;
    });
}

void ThreadObserveFile::SetHold(bool hold)
{
    Update([&] { m_hold = hold; });
}

void ThreadObserveFile::SetInterval(int64_t milliseconds)
{
    Update([&] { m_interval = milliseconds; });
}

void ThreadObserveFile::SetCallback(CoreEventCallback callback, void* userParam)
{
    m_events.Set(callback, userParam);
    // Set after the callback, so that the woken cycle finds it. Cycles without a callback are
    // skipped.
    Update([this] { m_wake = true; });
}

bool ThreadObserveFile::setFolderPath(const std::string& path)
{
    MainController& core = *MainController::GetInstance();
    // Asked before the lock is taken, so that a slow disk does not hold up the watch.
    const bool isFolder = IsDirectory(path);
    bool isOtherFolder = false;
    Update([&] {
        isOtherFolder = path != m_folderPath;
        // Under the lock, so that no cycle over the new folder begins before the old groups are gone.
        if (isOtherFolder) {
            FolderLoadProgress::totalCount = 0;
            FolderLoadProgress::inspectedCount = 0;
            core.m_fileController->ClearPairGroups();
        }
        m_folderPath = path;
        // Counted for an unchanged path too, which makes the load due again. m_wake is left alone,
        // so the watch sees the folder when its current interval ends.
        ++m_foldersGiven;
    });
    if (!isFolder || isOtherFolder) {
        TestLogger::LogSelectFolder(isFolder, path);
    }
    TRACE_LOG("change target folder ---> cancel update");
    core.m_updatePassCount.Cancel();
    return isFolder;
}

int ThreadObserveFile::WaitForStop()
{
    std::unique_lock lock(m_pathLock);
    m_changed.wait(lock, [this] { return m_stop; });
    return 0;
}

void* ThreadObserveFile::ThreadFileMonitoring(void* watch)
{
    static_cast<ThreadObserveFile*>(watch)->RunCycles(&FolderWatchCycle::Synchronise);
    return nullptr;
}

void* ThreadObserveFile::ThreadFolderListing(void* watch)
{
    static_cast<ThreadObserveFile*>(watch)->RunCycles(&FolderWatchCycle::ListOnly);
    return nullptr;
}

void ThreadObserveFile::RunCycles(void (FolderWatchCycle::*work)())
{
    // Starts as false so that the first cycle with a callback does its work.
    bool lastWasWhole = false;
    bool isWoken = false;
    for (uint64_t cycleNumber = 1; WaitForCycle(isWoken); ++cycleNumber) {
        // Skipped cycles count too: at an interval of 1000 ms without wakes, a save comes about
        // once a minute.
        if (cycleNumber % kCyclesPerHistorySave == 0) {
            ActiveImageRecollection::GetInstance()->Save();
        }
        if (!m_events.IsSet()) {
            continue;
        }
        FolderWatchCycle cycle(*this);
        // Asked every time, so that the notices of what this cycle sees do not call for another one.
        const bool hasChanged = m_changes.take(cycle.Folder());
        // A quiet folder is left alone after a whole pass. A pass cut short leaves lastWasWhole
        // false, so the next cycle tries again even without a change.
        if (hasChanged || isWoken || cycle.IsLoad() || !lastWasWhole) {
            (cycle.*work)();
            lastWasWhole = cycle.IsWhole();
        }
    }
}

// False when the watch is to stop.
bool ThreadObserveFile::WaitForCycle(bool& isWoken)
{
    std::unique_lock lock(m_pathLock);
    isWoken = false;
    do {
        m_changed.wait(lock, [this] { return m_stop || !m_paused; });
        // Read anew in each round, so a new interval applies from the next wait on. Negative
        // values become 0.
        const std::chrono::milliseconds interval(std::clamp<int64_t>(m_interval, 0, kLongestInterval));
        m_changed.wait_for(lock, interval, [this] { return m_stop || m_wake; });
        // m_wake is used up in each round, while isWoken keeps it. If Resume and then Pause arrive
        // during the interval, the loop goes back to wait, and the cycle after the next Resume
        // still counts as woken.
        isWoken = isWoken || m_wake;
        m_wake = false;
    } while (m_paused && !m_stop);
    return !m_stop;
}

void ThreadObserveFileForMac::imageFileFind(const std::string& folderPath)
{
    FileController& files = *MainController::GetInstance()->m_fileController;
    // The old records go first, whatever the listing brings.
    files.Clear();

    const std::string folder = Platform::expandTilde(folderPath);
    const FolderListing listing = ListFolder(
        folder, [](std::string_view) { return true; }, [] { return true; });
    for (const std::string& name : listing.names) {
        const auto record = MakeRef<QLNFileInfo>(CreateFileID(folder, name), folder, name);
        // The type is asked of the finished record. One that is not added is freed when its Ref
        // ends with this round.
        if (!record->m_fileID.empty() && record->m_fileType != ImageType::Unknown) {
            files.AddFileInfo(record);
        }
    }
}

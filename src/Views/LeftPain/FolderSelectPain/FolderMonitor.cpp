/*
 * Turns inotify events on a list of folders into batched reports to a delegate. A restart maps
 * each watch number to the paths that led to it. The notifier then calls readEvents, which looks
 * the numbers up, gathers the paths in a set and starts a single-shot timer; when that ends,
 * reportChanges hands the set over. Many events in one folder thus give one path.
 */
#include "Views/LeftPain/FolderSelectPain/FolderMonitor.h"

#include "QLN/Common/TraceLog.h"
#include "Views/LeftPain/FolderSelectPain/FolderListing.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cstring>

namespace {

// Changes that come within this time of each other are reported together.
constexpr std::chrono::milliseconds kLatency{100};
// IN_ONLYDIR is no event: it makes adding a watch fail for a path that is not a folder.
constexpr std::uint32_t kWatchedEvents =
    IN_CREATE | IN_DELETE | IN_MOVE | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

} // namespace

FolderMonitor::FolderMonitor(FolderMonitorDelegate& delegate)
    : m_delegate(delegate), m_inotify(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    m_latency.setSingleShot(true);
    QObject::connect(&m_latency, &QTimer::timeout, [this] { reportChanges(); });
    QObject::connect(&m_notifier, &QSocketNotifier::activated, [this] { readEvents(); });
    // Without a descriptor the notifier stays off and no watch can be added, so isMonitoring()
    // stays false.
    if (m_inotify >= 0) {
        m_notifier.setSocket(m_inotify);
        m_notifier.setEnabled(true);
    }
}

FolderMonitor::~FolderMonitor()
{
    // The notifier is destroyed after this body, so it must let go of the descriptor before that
    // is closed.
    m_notifier.setEnabled(false);
    if (m_inotify >= 0)
        close(m_inotify);
}

void FolderMonitor::setMonitoringFolders(std::vector<std::string> folders)
{
    std::erase(folders, "/");
    setCheckFolders(std::move(folders));
}

void FolderMonitor::startMonitoring()
{
    if (!isMonitoring())
        restartMonitoring();
}

void FolderMonitor::restartMonitoring()
{
    TRACE_LOG_AS("startMonitoring", "---> startMonitoring");
    std::multimap<int, std::string> watches;
    for (const std::string& folder : m_checkFolders) {
        // A folder that is watched already keeps its watch. One that gets none, because it has gone or
        // the system's limit is reached, is merely not followed.
        std::string path = standardizedPath(folder);
        if (const int watch = inotify_add_watch(m_inotify, path.c_str(), kWatchedEvents); watch >= 0)
            watches.emplace(watch, std::move(path));
    }
    // Done after the adding: inotify returns the same number for a folder it already watches, so
    // that number is in both maps and its watch is left alone.
    for (const auto& [watch, path] : m_watches) {
        if (!watches.contains(watch))
            inotify_rm_watch(m_inotify, watch);
    }
    m_watches = std::move(watches);
    TRACE_LOG_AS("startMonitoring", "<--- startMonitoring");
}

void FolderMonitor::stopMonitoring()
{
    TRACE_LOG("---> stopMonitoring");
    for (const auto& [watch, path] : m_watches)
        inotify_rm_watch(m_inotify, watch);
    m_watches.clear();
    m_changedFolders.clear();
    m_latency.stop();
    TRACE_LOG("<--- stopMonitoring");
}

void FolderMonitor::readEvents()
{
    std::array<char, 16 * 1024> buffer{};
    const ssize_t size = read(m_inotify, buffer.data(), buffer.size());
    inotify_event event{};
    // Each event is a fixed header and event.len bytes of name, which are skipped: with a len of
    // 16 the next one begins 32 bytes on. A failed read gives -1 and the loop does not run.
    for (ssize_t at = 0; at < size; at += static_cast<ssize_t>(sizeof event + event.len)) {
        std::memcpy(&event, buffer.data() + at, sizeof event);
        // After an overflow any of the folders may have changed.
        const auto [first, last] = (event.mask & IN_Q_OVERFLOW) != 0
                                       ? std::pair(m_watches.begin(), m_watches.end())
                                       : m_watches.equal_range(event.wd);
        // An event left over from a watch that was removed finds an empty range and is dropped.
        for (auto watch = first; watch != last; ++watch)
            m_changedFolders.insert(watch->second);
    }
    // A running timer is not started again, so steady changes cannot put the report off: of events
    // at 0, 60 and 120 ms, the first two are reported at about 100 and the third at about 220.
    if (!m_changedFolders.empty() && !m_latency.isActive())
        m_latency.start(kLatency);
}

void FolderMonitor::reportChanges()
{
    const std::vector<std::string> changed(m_changedFolders.begin(), m_changedFolders.end());
    // Cleared before the call, so that the delegate may stop or restart the monitor from within
    // it.
    m_changedFolders.clear();
    m_delegate.folderMonitor(this, changed);
}

#pragma once

#include <QSocketNotifier>
#include <QTimer>

#include <map>
#include <set>
#include <string>
#include <vector>

class FolderMonitor;

class FolderMonitorDelegate {
public:
    virtual ~FolderMonitorDelegate() = default;

    virtual void folderMonitor(FolderMonitor* monitor, const std::vector<std::string>& changedFolders) = 0;
};

// Reports which of a list of folders gained or lost an entry, or went away; not what happens deeper down.
// It speaks to inotify itself because QFileSystemWatcher cannot name a folder that is not UTF-8.
// Main thread.
class FolderMonitor {
public:
    explicit FolderMonitor(FolderMonitorDelegate& delegate);
    ~FolderMonitor();

    // A new list takes effect at the next start or restart. The first form leaves out "/".
    void setMonitoringFolders(std::vector<std::string> folders);
    void setCheckFolders(std::vector<std::string> folders) { m_checkFolders = std::move(folders); }
    const std::vector<std::string>& checkFolders() const { return m_checkFolders; }

    void startMonitoring();
    // Unlike a stop and a start, this loses no change in a folder that stays on the list.
    void restartMonitoring();
    void stopMonitoring();
    bool isMonitoring() const { return !m_watches.empty(); }
    bool hasUnreportedChanges() const { return !m_changedFolders.empty(); }

private:
    void readEvents();
    void reportChanges();

    FolderMonitorDelegate& m_delegate;
    std::vector<std::string> m_checkFolders;
    int m_inotify;
    QSocketNotifier m_notifier{QSocketNotifier::Read};
    QTimer m_latency;
    // Symbolic links give one folder, and so one watch, several paths.
    std::multimap<int, std::string> m_watches;
    std::set<std::string> m_changedFolders;
};

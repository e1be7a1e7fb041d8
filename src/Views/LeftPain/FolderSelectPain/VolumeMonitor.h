#pragma once

#include <QFile>
#include <QSocketNotifier>

#include <functional>
#include <string>
#include <vector>

class VolumeMonitorDelegate {
public:
    virtual ~VolumeMonitorDelegate() = default;

    virtual void didMount(const std::string& volume) = 0;
    virtual void didUnmount(const std::string& volume) = 0;
};

// Knows the mounted volumes and reports those that come and go. Main thread.
class VolumeMonitor {
public:
    using Source = std::function<std::vector<std::string>()>;

    explicit VolumeMonitor(VolumeMonitorDelegate& delegate);

    // Takes the mount points from here and not from the system.
    void setSource(Source source);
    const std::vector<std::string>& volumes() const { return m_volumes; }

    // Asks the source again. Runs by itself when the system's mount table changes.
    void check();

private:
    VolumeMonitorDelegate& m_delegate;
    Source m_source;
    std::vector<std::string> m_volumes;
    QFile m_mountTable;
    QSocketNotifier m_notifier{QSocketNotifier::Exception};
};

/*
 * Compares the current list of volumes with the one from the last look and reports each difference
 * to the delegate. The notifier on the mount table triggers check(), which can also be called
 * directly. Setting a source takes its first list silently, so volumes that are already there are
 * not announced.
 */
#include "Views/LeftPain/FolderSelectPain/VolumeMonitor.h"

#include "Platform/Volumes.h"

#include <algorithm>

namespace {

bool contains(const std::vector<std::string>& volumes, const std::string& volume)
{
    return std::find(volumes.begin(), volumes.end(), volume) != volumes.end();
}

} // namespace

VolumeMonitor::VolumeMonitor(VolumeMonitorDelegate& delegate)
    : m_delegate(delegate), m_mountTable(Platform::kMountTablePath)
{
    QObject::connect(&m_notifier, &QSocketNotifier::activated, [this] { check(); });
    // If the table cannot be opened, the notifier stays off and check() runs only when called.
    if (m_mountTable.open(QIODevice::ReadOnly)) {
        m_notifier.setSocket(m_mountTable.handle());
        m_notifier.setEnabled(true);
    }
    setSource([] { return Platform::MountTable::current().volumes(); });
}

void VolumeMonitor::setSource(Source source)
{
    m_source = std::move(source);
    m_volumes = m_source();
}

void VolumeMonitor::check()
{
    const std::vector<std::string> now = m_source();
    // The new list is stored before the delegate hears anything, so volumes() is already up to
    // date inside its callbacks.
    const std::vector<std::string> before = std::exchange(m_volumes, now);
    // Departures come first: going from A, B to B, C reports A as unmounted and then C as mounted.
    for (const std::string& volume : before) {
        if (!contains(now, volume))
            m_delegate.didUnmount(volume);
    }
    for (const std::string& volume : now) {
        if (!contains(before, volume))
            m_delegate.didMount(volume);
    }
}

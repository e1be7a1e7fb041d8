// Keeping the tree in step with the disk: the folders watched, their changes, and volumes that come and go.
#include "Views/LeftPain/FolderSelectPain/FolderView.h"

#include "Platform/Dispatch.h"
#include "Platform/Volumes.h"
#include "QLN/Common/TraceLog.h"
#include "Views/LeftPain/FolderSelectPain/FolderTreeController.h"

void FolderView::setFolderMonitoring(bool isMonitoring)
{
    Platform::postToMain(m_lifetime.guard([this, isMonitoring] {
        // Worked out before the flag is overwritten. Switching monitoring on while it is already
        // on only restarts the monitor and looks at nothing again.
        const bool resumes = m_isMonitorPaused && isMonitoring;
        m_isMonitorPaused = !isMonitoring;
        restartMonitor();
        // Nobody watched during the pause, and a folder that went meanwhile would stay listed.
        if (resumes)
            folderMonitor(&m_folderMonitor, getMonitoringTargetFolders());
    }));
}

void FolderView::restartMonitor()
{
    // Checked on every restart, so that a change of the tree during a pause cannot turn the
    // watching on again.
    if (m_isMonitorPaused) {
        m_folderMonitor.stopMonitoring();
        return;
    }
    m_folderMonitor.setMonitoringFolders(getMonitoringTargetFolders());
    m_folderMonitor.restartMonitoring();
}

std::vector<std::string> FolderView::getMonitoringTargetFolders()
{
    // Expanded folders that have left the tree are forgotten here, so this call also changes
    // m_expandedItems. Otherwise their old paths would be watched on.
    std::erase_if(m_expandedItems, [this](const ItemPtr& item) { return !m_tree->contains(item); });
    std::vector<std::string> folders;
    for (const ItemPtr& item : m_expandedItems) {
        // The root gives neither its own path nor those of its children.
        if (item == m_tree->root())
            continue;
        // With /a expanded and holding b and c, the list gets /a, /a/b and /a/c. The children are
        // included even when collapsed, so changes directly inside them are noticed too. If /a/b
        // is expanded as well, its path appears twice.
        folders.push_back(item->fullPath());
        if (const FileSystemItem::List* children = item->getChildren()) {
            for (const ItemPtr& child : *children)
                folders.push_back(child->fullPath());
        }
    }
    return folders;
}

void FolderView::folderMonitor(FolderMonitor*, const std::vector<std::string>& changedFolders)
{
    TRACE_LOG_AS("didChangeFolder", "---> didChangeFolder");
    TRACE_LOG_AS("didChangeFolder", "search update folders");
    FileSystemItem::List items;
    for (const std::string& folder : changedFolders) {
        // One path can match several items of the tree, and each of them is updated.
        for (const ItemPtr& item : m_tree->findItems(folder)) {
            TRACE_LOG_AS("didChangeFolder", "find update filesystem node. check sub folders");
            items.push_back(item);
        }
    }
    m_tree->updateInBackground(items, [this](bool didChange) { didUpdateFolders(didChange); });
}

// Most changes are to files. Those leave the tree alone, and the delegate too.
void FolderView::didUpdateFolders(bool didChange)
{
    // The list of watched folders is built from the children in the tree, so it has to be built
    // again once they change.
    if (didChange) {
        TRACE_LOG_AS("didChangeFolder", "update folder. reload view");
        restartMonitor();
    }
    // Runs even when the tree did not change. The delegate is told only if the selection survived
    // and no request is pending, since a pending request sends a message of its own.
    const bool wasLost = recoverLostSelection();
    if (didChange && !wasLost && m_selectedItem && !m_isRequestPending && m_delegate)
        m_delegate->delegatefolderViewDidChangeFolder(this, selectPath());
    TRACE_LOG_AS("didChangeFolder", "<--- didChangeFolder");
}

void FolderView::didMount(const std::string& volume)
{
    if (!m_tree->root())
        return;
    m_tree->addVolume(volume);
    // Asks for the current path again, now that the tree has one more volume. A pending request is
    // left alone, because this newer one would overtake it.
    if (m_selectedItem && !m_isRequestPending)
        setSelectPath(selectPath());
}

void FolderView::didUnmount(const std::string& volume)
{
    if (!m_tree->root())
        return;
    // The volume goes before the monitor restarts, so that its expanded folders are no longer in
    // the tree and drop out of the watched list.
    m_tree->removeVolume(volume);
    restartMonitor();
    if (Platform::isWithinFolder(selectPath(), volume) && !m_isRequestPending) {
        m_outlineView->clearSelection();
        fallBack();
    }
}

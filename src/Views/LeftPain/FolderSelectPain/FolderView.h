#pragma once

#include "Platform/Dispatch.h"
#include "Views/LeftPain/FolderSelectPain/CustomOutlineView.h"
#include "Views/LeftPain/FolderSelectPain/FolderMonitor.h"
#include "Views/LeftPain/FolderSelectPain/VolumeMonitor.h"

#include <memory>
#include <string>
#include <vector>

class FileSystemItem;
class FolderTreeController;
class FolderView;
struct FolderRoute;

class FolderViewDelegate {
public:
    virtual ~FolderViewDelegate() = default;

    // The user chose a folder, or the view did in place of one that cannot be shown. It becomes current.
    virtual void delegatefolderViewDidSelectFolder(FolderView* view, const std::string& path) = 0;
    // A folder that was asked for by its path is now shown.
    virtual void delegatefolderViewDidChangeFolder(FolderView* view, const std::string& path) = 0;
};

// The folder tree: keeps the selected folder in sight while folders and volumes come and go. Main thread;
// folders are listed in the background.
class FolderView final : public QWidget,
                         private CustomOutlineViewDelegate,
                         private FolderMonitorDelegate,
                         private VolumeMonitorDelegate {
public:
    explicit FolderView(QWidget* parent = nullptr);
    ~FolderView() override;

    void setDelegate(FolderViewDelegate* delegate) { m_delegate = delegate; }
    CustomOutlineView* outlineView() const { return m_outlineView; }
    FolderTreeController& treeController() const { return *m_tree; }
    FolderMonitor& folderMonitor() { return m_folderMonitor; }
    VolumeMonitor& volumeMonitor() { return m_volumeMonitor; }

    // Makes the top rows, once. Until then nothing can be selected.
    void makeRootOnly();

    // Reveals and selects the folder, and later sends the delegate one message, unless a newer request
    // or a choice of the user overtakes this one.
    void setSelectPath(const std::string& path, bool isReload = false);
    // Empty without a selection.
    std::string selectPath() const;

    // On resuming, the watched folders are looked at again for what changed during the pause. Any thread.
    void setFolderMonitoring(bool isMonitoring);
    void reloadFolder();

private:
    using ItemPtr = std::shared_ptr<FileSystemItem>;
    enum class Request { Show, ShowAndReload, FallBack };

    void requestSelection(const std::string& path, Request request);
    void finishSelection(const ItemPtr& topItem, const FolderRoute& route, Request request);
    void fallBack();
    void select(const ItemPtr& item);
    void choose(const ItemPtr& item);
    bool recoverLostSelection();

    void didExpand(const ItemPtr& item);
    void didCollapse(const ItemPtr& item);
    void didUpdateFolders(bool didChange);
    void restartMonitor();
    std::vector<std::string> getMonitoringTargetFolders();

    void delegateCustomOutlineViewDidChooseRow(const QModelIndex& index) override;
    void delegateCustomOutlineViewDoubleClick(const QModelIndex& index) override;
    void delegateCustomOutlineViewContextMenu(const QModelIndex& index, QPoint position) override;
    void folderMonitor(FolderMonitor* monitor, const std::vector<std::string>& changedFolders) override;
    void didMount(const std::string& volume) override;
    void didUnmount(const std::string& volume) override;

    CustomOutlineView* m_outlineView;
    FolderTreeController* m_tree;
    FolderViewDelegate* m_delegate = nullptr;
    FolderMonitor m_folderMonitor;
    VolumeMonitor m_volumeMonitor;

    ItemPtr m_selectedItem;
    std::vector<ItemPtr> m_expandedItems;
    std::uint64_t m_requestNumber = 0;
    bool m_isRequestPending = false;
    bool m_isMonitorPaused = false;
    Platform::Lifetime m_lifetime;
};

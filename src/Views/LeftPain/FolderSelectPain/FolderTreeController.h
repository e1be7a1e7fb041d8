#pragma once

#include "Platform/Dispatch.h"
#include "Views/LeftPain/FolderSelectPain/FileSystemItem.h"

#include <QStandardItemModel>

#include <unordered_map>

// Owns the items of the folder tree and presents them as rows. The top row stands for "/", but its
// children are the user's folders, the volumes and at most one other folder. Main thread.
class FolderTreeController final : public QStandardItemModel {
public:
    using ItemPtr = FileSystemItem::Ptr;

    explicit FolderTreeController(QObject* parent);
    ~FolderTreeController() override;

    // Null until makeRoot().
    const ItemPtr& root() const { return m_root; }
    // Makes the top row's children anew, and so forgets all that was built below them.
    void makeRoot(std::vector<std::string> volumes);
    void addVolume(const std::string& path);
    void removeVolume(const std::string& path);
    // Gives a folder that is below no other row one of its own, in place of the last such folder.
    ItemPtr setExtraFolder(const std::string& path);

    // The child of the top row that is nearest above the path, or the path's own; else the top row.
    ItemPtr topItemFor(const std::string& path) const;
    // A folder may have several rows, such as Pictures under the top row and under the home folder.
    FileSystemItem::List findItems(const std::string& path) const;

    ItemPtr itemAt(const QModelIndex& index) const;
    // Invalid for an item that has left the tree.
    QModelIndex indexOf(const ItemPtr& item) const;
    bool contains(const ItemPtr& item) const { return m_rows.contains(item.get()); }

    // Both are true when rows came or went. The second lists the folders in the background, and calls back
    // on the main thread.
    bool update(const ItemPtr& item, const FolderListing& listing);
    void updateInBackground(const FileSystemItem::List& items, std::function<void(bool)> done);

    // The selection that a view moves meanwhile is none of the user's doing.
    bool isRearranging() const { return m_isRearranging; }

    QVariant data(const QModelIndex& index, int role) const override;
    // A folder that was not listed yet may have some.
    bool hasChildren(const QModelIndex& parent) const override;

private:
    class Row;
    class BuildObserver;

    ItemPtr makeTopItem(const std::string& path, const char* icon) const;
    void changeTopItems(const std::function<bool(const ItemPtr&)>& shouldRemove, const ItemPtr& added);
    void rearrange(const FileSystemItem& item);

    ItemPtr m_root;
    ItemPtr m_extraItem;
    std::shared_ptr<FileSystemItemDelegate> m_buildObserver;
    std::unordered_map<const FileSystemItem*, Row*> m_rows;
    bool m_isRearranging = false;
    Platform::Lifetime m_lifetime;
};

#pragma once

#include "Views/LeftPain/FolderSelectPain/FolderListing.h"

#include <QString>

#include <functional>
#include <memory>

class FileSystemItem;

class FileSystemItemDelegate {
public:
    virtual ~FileSystemItemDelegate() = default;

    // Bracket a build in the background. Both come on the main thread.
    virtual void delegateFileSystemItemMakeChildrenStart(FileSystemItem& /*item*/) {}
    virtual void delegateFileSystemItemMakeChildrenFinish(FileSystemItem& item) = 0;
};

// One folder of the tree. It owns its children, which it lists when they are first asked for. Main thread:
// a background build only reads the disk, and its result is applied here.
class FileSystemItem : public std::enable_shared_from_this<FileSystemItem> {
public:
    using Ptr = std::shared_ptr<FileSystemItem>;
    using List = std::vector<Ptr>;

    // Always through std::make_shared.
    explicit FileSystemItem(std::string fullPath, std::weak_ptr<FileSystemItemDelegate> delegate = {});

    // The same folder with the same parent and delegate, and no children yet.
    Ptr copy() const;

    const std::string& fullPath() const { return m_fullPath; }
    QString dispName() const;
    // The name of its drawing.
    const char* icon() const { return m_icon; }
    void setIcon(const char* icon) { m_icon = icon; }
    // The item whose child this is; for a top row that is not its containing folder.
    Ptr parent() const { return m_parent.lock(); }

    // These start a background build when there is no list yet. Meanwhile there are no children, but the
    // item is no leaf either. Only "/" is built at once.
    const List* children();
    bool isLeaf();
    std::size_t numberOfChildren();
    Ptr childAtIndex(std::size_t index);
    // -1 when no child has exactly that path.
    int childIndexAtFullpath(const std::string& path);
    bool containtFolder(const std::string& path) { return childIndexAtFullpath(path) >= 0; }

    // These read the disk on the calling thread.
    const List& children(bool force, const std::function<void()>& complete);
    const List& syncChildren();
    void updateChildren();
    std::vector<std::string> getSubFolders() const;

    // Children that are still there stay, with all that was built below them. A listing older than the
    // last one applied is ignored. True when the list changed.
    bool updateChildren(const FolderListing& listing);

    // Null until built.
    const List* getChildren() const { return m_isBuilt ? &m_children : nullptr; }
    void setChildren(List children);
    void resetChildren();

private:
    void startBuild();

    std::string m_fullPath;
    const char* m_icon = "tree_folder";
    std::weak_ptr<FileSystemItem> m_parent;
    std::weak_ptr<FileSystemItemDelegate> m_delegate;
    List m_children;
    std::uint64_t m_listingSequence = 0;
    bool m_isBuilt = false;
    bool m_isMakeChildren = false;
};

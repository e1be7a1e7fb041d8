/*
 * Holds one folder and the list of its subfolders, read from the disk on demand. children()
 * without arguments starts a background read and returns null until the result is applied, while
 * syncChildren() reads at once. Both end in updateChildren() with a listing, which keeps the items
 * still present, and in setChildren(), which sets the parent links and marks the list as built.
 */
#include "Views/LeftPain/FolderSelectPain/FileSystemItem.h"

#include "Platform/Dispatch.h"
#include "Platform/Gui/FileNames.h"
#include "Platform/Volumes.h"

#include <unordered_map>

FileSystemItem::FileSystemItem(std::string fullPath, std::weak_ptr<FileSystemItemDelegate> delegate)
    : m_fullPath(std::move(fullPath)), m_delegate(std::move(delegate))
{
}

// The copy knows its parent, but is not entered in the parent's list.
FileSystemItem::Ptr FileSystemItem::copy() const
{
    auto item = std::make_shared<FileSystemItem>(m_fullPath, m_delegate);
    item->m_parent = m_parent;
    item->m_icon = m_icon;
    return item;
}

QString FileSystemItem::dispName() const
{
    return Platform::toQString(Platform::folderDisplayName(m_fullPath));
}

const FileSystemItem::List* FileSystemItem::children()
{
    if (!m_isBuilt && m_fullPath == "/")
        syncChildren();
    else if (!m_isBuilt && !m_isMakeChildren)
        startBuild();
    return getChildren();
}

void FileSystemItem::startBuild()
{
    // Set before the delegate is told: if it asks for the children during that call, no second
    // build starts.
    m_isMakeChildren = true;
    if (const auto delegate = m_delegate.lock())
        delegate->delegateFileSystemItemMakeChildrenStart(*this);

    // The shared pointer keeps the item alive until the result is applied. It is moved on rather
    // than copied, so that the background task does not hold the last reference.
    Platform::postToBackground([item = shared_from_this(), path = m_fullPath]() mutable {
        // The listing is read while the capture is set up, thus still in the background.
        Platform::postToMain([item = std::move(item), listing = FolderListing::of(path)] {
            item->m_isMakeChildren = false;
            item->updateChildren(listing);
            if (const auto delegate = item->m_delegate.lock())
                delegate->delegateFileSystemItemMakeChildrenFinish(*item);
        });
    });
}

bool FileSystemItem::isLeaf()
{
    return children() && m_children.empty();
}

std::size_t FileSystemItem::numberOfChildren()
{
    return children() ? m_children.size() : 0;
}

FileSystemItem::Ptr FileSystemItem::childAtIndex(std::size_t index)
{
    return index < numberOfChildren() ? m_children[index] : nullptr;
}

int FileSystemItem::childIndexAtFullpath(const std::string& path)
{
    // The count is 0 while a build runs, so -1 can also mean that the children are not known yet.
    const std::size_t count = numberOfChildren();
    for (std::size_t index = 0; index < count; ++index) {
        if (m_children[index]->m_fullPath == path)
            return static_cast<int>(index);
    }
    return -1;
}

const FileSystemItem::List& FileSystemItem::children(bool force, const std::function<void()>& complete)
{
    if (force || !m_isBuilt)
        syncChildren();
    // Called before this returns, also when the list was there and nothing was read.
    if (complete)
        complete();
    return m_children;
}

const FileSystemItem::List& FileSystemItem::syncChildren()
{
    // With the old items dropped first, none is reused: each child is new and has nothing built
    // below it, unlike after updateChildren().
    resetChildren();
    updateChildren(FolderListing::of(m_fullPath));
    return m_children;
}

void FileSystemItem::updateChildren()
{
    // A build under way will bring its own listing, so the disk is not read here too.
    if (!m_isMakeChildren)
        updateChildren(FolderListing::of(m_fullPath));
}

std::vector<std::string> FileSystemItem::getSubFolders() const
{
    std::vector<std::string> folders = FolderListing::of(m_fullPath).names;
    for (std::string& folder : folders)
        folder = childPath(m_fullPath, folder);
    return folders;
}

bool FileSystemItem::updateChildren(const FolderListing& listing)
{
    // With listing 5 applied, a late one numbered 4 is dropped.
    if (listing.sequence < m_listingSequence)
        return false;
    m_listingSequence = listing.sequence;

    // The keys are views into the items' own paths; the pointers in the map keep those alive.
    std::unordered_map<std::string_view, Ptr> existing;
    for (const Ptr& child : m_children)
        existing.emplace(child->m_fullPath, child);

    List updated;
    updated.reserve(listing.names.size());
    for (const std::string& name : listing.names) {
        std::string path = childPath(m_fullPath, name);
        if (const auto kept = existing.find(path); kept != existing.end())
            updated.push_back(kept->second);
        else
            updated.push_back(std::make_shared<FileSystemItem>(std::move(path), m_delegate));
    }
    // This compares pointers, so a new item in place of an old one counts as a change, and so does
    // a new order. It has to come before the list is moved away.
    const bool didChange = updated != m_children;
    setChildren(std::move(updated));
    return didChange;
}

void FileSystemItem::setChildren(List children)
{
    // A child that stays is in both lists. Clearing the old links after setting the new ones would
    // leave it without a parent.
    for (const Ptr& child : m_children)
        child->m_parent.reset();
    m_children = std::move(children);
    for (const Ptr& child : m_children)
        child->m_parent = weak_from_this();
    m_isBuilt = true;
}

void FileSystemItem::resetChildren()
{
    setChildren({});
    // setChildren() marks even an empty list as built. Without taking that back, the folder would
    // pass for a leaf and not be read again on demand.
    m_isBuilt = false;
}

/*
 * Keeps a Qt item model in step with a tree of shared folder items. Each row holds its item and
 * enters itself in m_rows, which leads from an item to its index and also tells whether the item
 * is in the tree. A change goes to the items first; rearrange() then takes out rows whose items
 * have no parent any more and puts in rows for items that have none. makeRoot() must come before
 * the calls that read or change the top row's children.
 */
#include "Views/LeftPain/FolderSelectPain/FolderTreeController.h"

#include "Platform/Folders.h"
#include "Platform/Volumes.h"
#include "QLN/Common/PathUtility.h"

#include <QScopedValueRollback>

namespace {

constexpr char kFolderIcon[] = "tree_folder";
constexpr char kVolumeIcon[] = "tree_volume";

// Goes down only into children that lie above the path, and not below a match. With "/home/me" and
// "/home/me/Pictures" both under the top row, a search for the latter takes the second at once and
// looks for another inside the first. The parent itself is not compared, and a folder that was not
// listed yet yields nothing.
void collectItems(const FileSystemItem& parent, const std::string& path, FileSystemItem::List& found)
{
    if (!parent.getChildren())
        return;
    for (const FileSystemItem::Ptr& child : *parent.getChildren()) {
        if (child->fullPath() == path)
            found.push_back(child);
        else if (Platform::isWithinFolder(path, child->fullPath()))
            collectItems(*child, path, found);
    }
}

} // namespace

// Keeps its item alive for as long as a view may ask for it.
class FolderTreeController::Row final : public QStandardItem {
public:
    Row(FolderTreeController& tree, ItemPtr item) : m_tree(tree), m_item(std::move(item))
    {
        // The default flags of a QStandardItem would also allow editing and dragging.
        setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        // There is one entry for each item, so a folder that shows in two places needs two items.
        m_tree.m_rows[m_item.get()] = this;
    }

    // Keeps m_rows right however Qt comes to delete the row, be it by removeRows() or clear().
    ~Row() override { m_tree.m_rows.erase(m_item.get()); }

    const ItemPtr& item() const { return m_item; }
    // The cast holds because nothing but a Row is ever put in the model.
    const ItemPtr& childItem(int position) const { return static_cast<Row*>(child(position))->m_item; }

private:
    FolderTreeController& m_tree;
    ItemPtr m_item;
};

// Goes with each top item, and gives rows to the children of an item once they are made.
class FolderTreeController::BuildObserver final : public FileSystemItemDelegate {
public:
    explicit BuildObserver(FolderTreeController& tree) : m_tree(tree) {}

    void delegateFileSystemItemMakeChildrenFinish(FileSystemItem& item) override { m_tree.rearrange(item); }

private:
    FolderTreeController& m_tree;
};

FolderTreeController::FolderTreeController(QObject* parent)
    : QStandardItemModel(0, 1, parent), m_buildObserver(std::make_shared<BuildObserver>(*this))
{
}

FolderTreeController::~FolderTreeController()
{
    // The rows must go while m_rows is still there.
    m_isRearranging = true;
    clear();
}

FileSystemItem::Ptr FolderTreeController::makeTopItem(const std::string& path, const char* icon) const
{
    auto item = std::make_shared<FileSystemItem>(path, m_buildObserver);
    item->setIcon(icon);
    return item;
}

void FolderTreeController::makeRoot(std::vector<std::string> volumes)
{
    // The top row is made on the first call only. Later calls exchange its children and leave the
    // row itself, and with it its expansion, in place.
    if (!m_root) {
        m_root = makeTopItem("/", "tree_computer");
        m_root->setChildren({});
        appendRow(new Row(*this, m_root));
    }

    FileSystemItem::List items;
    // The first to claim a path keeps it: a volume mounted at the pictures folder shows once, with
    // the icon of the pictures. "/" is refused because it is the top row.
    const auto add = [&](const std::string& path, const char* icon) {
        // A desktop that does without one of the user's folders names the home folder in its place.
        const auto hasPath = [&](const ItemPtr& item) { return item->fullPath() == path; };
        if (path != "/" && std::none_of(items.begin(), items.end(), hasPath))
            items.push_back(makeTopItem(path, icon));
    };
    const std::pair<std::string, const char*> userFolders[] = {
        {Platform::homeFolder(), "tree_home"},
        {Platform::desktopFolder(), kFolderIcon},
        {Platform::documentsFolder(), kFolderIcon},
        {Platform::picturesFolder(), "tree_pictures"},
    };
    for (const auto& [path, icon] : userFolders) {
        if (IsDirectory(path))
            add(standardizedPath(path), icon);
    }
    sortByDisplayName(volumes);
    for (const std::string& volume : volumes)
        add(volume, kVolumeIcon);

    // The extra folder survives as long as it is on the disk. The member must name the new item,
    // because removeVolume() and setExtraFolder() know the extra row by its pointer.
    m_extraItem = m_extraItem && IsDirectory(m_extraItem->fullPath()) ? m_extraItem->copy() : nullptr;
    if (m_extraItem)
        items.push_back(m_extraItem);
    m_root->setChildren(std::move(items));
    rearrange(*m_root);
}

void FolderTreeController::changeTopItems(const std::function<bool(const ItemPtr&)>& shouldRemove,
                                          const ItemPtr& added)
{
    // Works on a copy of the list, but the items in it are the same objects, so those that stay
    // keep their rows and all below them.
    FileSystemItem::List items = *m_root->getChildren();
    std::erase_if(items, shouldRemove);
    if (added)
        items.push_back(added);
    m_root->setChildren(std::move(items));
    rearrange(*m_root);
    // Must follow rearrange(), as m_rows tells only then whether the extra row has gone.
    if (!contains(m_extraItem))
        m_extraItem.reset();
}

void FolderTreeController::addVolume(const std::string& path)
{
    // A row with this path is replaced, not doubled. If that was the extra folder, it gives way to
    // the volume.
    changeTopItems([&](const ItemPtr& item) { return item->fullPath() == path; },
                   makeTopItem(path, kVolumeIcon));
}

void FolderTreeController::removeVolume(const std::string& path)
{
    const auto isGone = [&](const ItemPtr& item) {
        // The extra folder goes when it lies anywhere on the volume, another row only when it is
        // the mount point. Without "/mnt/disk", an extra "/mnt/disk/2024" goes, but a pictures
        // folder "/mnt/disk/Pictures" keeps its row.
        return item == m_extraItem ? Platform::isWithinFolder(item->fullPath(), path)
                                   : item->fullPath() == path;
    };
    changeTopItems(isGone, nullptr);
}

FileSystemItem::Ptr FolderTreeController::setExtraFolder(const std::string& path)
{
    // The member is exchanged first, so that changeTopItems() finds the new item in the tree at
    // its end and does not reset it. The first time previous is null and matches no row.
    const ItemPtr previous = std::exchange(m_extraItem, makeTopItem(path, kFolderIcon));
    changeTopItems([&](const ItemPtr& item) { return item == previous; }, m_extraItem);
    return m_extraItem;
}

FileSystemItem::Ptr FolderTreeController::topItemFor(const std::string& path) const
{
    ItemPtr nearest = m_root;
    for (const ItemPtr& item : *m_root->getChildren()) {
        // The longest path wins: for "/home/me/Pictures/May", "/home/me/Pictures" beats
        // "/home/me". The top row, whose path has one character, remains when nothing else fits.
        if (Platform::isWithinFolder(path, item->fullPath()) &&
            item->fullPath().size() > nearest->fullPath().size())
            nearest = item;
    }
    return nearest;
}

FileSystemItem::List FolderTreeController::findItems(const std::string& path) const
{
    FileSystemItem::List found;
    collectItems(*m_root, path, found);
    return found;
}

FileSystemItem::Ptr FolderTreeController::itemAt(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<Row*>(itemFromIndex(index))->item() : nullptr;
}

QModelIndex FolderTreeController::indexOf(const ItemPtr& item) const
{
    const auto row = m_rows.find(item.get());
    return row == m_rows.end() ? QModelIndex() : row->second->index();
}

bool FolderTreeController::update(const ItemPtr& item, const FolderListing& listing)
{
    // Read before the update, so that the first listing of a folder gives false however many rows
    // it brings.
    const bool wasBuilt = item->getChildren() != nullptr;
    const bool didChange = item->updateChildren(listing);
    rearrange(*item);
    return wasBuilt && didChange;
}

void FolderTreeController::updateInBackground(const FileSystemItem::List& items,
                                              std::function<void(bool)> done)
{
    std::vector<std::string> paths;
    for (const ItemPtr& item : items)
        paths.push_back(item->fullPath());

    // The paths were copied out on the main thread, so the task reads none of the items, which
    // belong to that thread. It holds on to them for the callback.
    Platform::postToBackground([this, token = m_lifetime.token(), items, paths, done = std::move(done)] {
        std::vector<FolderListing> listings;
        for (const std::string& path : paths)
            listings.push_back(FolderListing::of(path));

        Platform::postToMain(token.guard([this, items, listings = std::move(listings), done] {
            bool didChange = false;
            // An item that left the tree meanwhile is passed over. The |= does not cut short as ||
            // would, so the later items are updated even after one has changed.
            for (std::size_t index = 0; index < items.size(); ++index)
                didChange |= contains(items[index]) && update(items[index], listings[index]);
            // Called even when nothing changed or there was nothing to list, so a caller can rely
            // on it for its next step.
            done(didChange);
        }));
    });
}

// Children that stay keep their order, so it is enough to take rows out and put rows in. Their rows stay
// too, and with them the view's selection and expansion.
void FolderTreeController::rearrange(const FileSystemItem& item)
{
    const auto found = m_rows.find(&item);
    if (found == m_rows.end() || !item.getChildren())
        return;
    Row& row = *found->second;
    const FileSystemItem::List& children = *item.getChildren();
    const QScopedValueRollback rearranging(m_isRearranging, true);

    // Goes from the bottom up, so that the positions still to be visited stay valid, and removes
    // neighbours in one go. Of rows A, b, c, D with b and c orphaned, D is passed over, then begin
    // moves from 3 to 1 and rows 1 and 2 go.
    for (int end = row.rowCount(); end > 0;) {
        int begin = end;
        while (begin > 0 && !row.childItem(begin - 1)->parent())
            --begin;
        if (begin < end)
            row.removeRows(begin, end - begin);
        end = begin - 1;
    }

    // The rows left are now in the order of the children, so a child without a row belongs at its
    // own position. With children A, B, C and rows A, C, position 0 needs nothing and B goes in at
    // 1. The extra step of one passes over C, which ended the run, and the loop is done at 3.
    for (int position = 0; position < std::ssize(children);) {
        QList<QStandardItem*> newRows;
        for (auto child = children.begin() + position; child != children.end() && !contains(*child); ++child)
            newRows.append(new Row(*this, *child));
        if (!newRows.isEmpty())
            row.insertRows(position, newRows);
        position += static_cast<int>(newRows.size()) + 1;
    }

    // A folder that turned out to be empty loses its triangle.
    Q_EMIT dataChanged(row.index(), row.index());
}

QVariant FolderTreeController::data(const QModelIndex& index, int role) const
{
    // The name is asked of the item each time and not stored in the row; other roles get an empty
    // value.
    return index.isValid() && role == Qt::DisplayRole ? itemAt(index)->dispName() : QVariant();
}

bool FolderTreeController::hasChildren(const QModelIndex& parent) const
{
    // The invisible parent of the top row has no item, hence the test of the index before itemAt()
    // is used.
    return QStandardItemModel::hasChildren(parent) || (parent.isValid() && !itemAt(parent)->getChildren());
}

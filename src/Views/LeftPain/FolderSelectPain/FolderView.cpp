/*
 * Shows the folder tree and keeps a folder selected while folders and volumes come and go. A path
 * goes to requestSelection(), which reads the way to it in the background; finishSelection() then
 * updates the rows along it and selects the last. A row that the user picks goes straight to
 * choose(). Both meet in select(), and m_requestNumber lets the latest of them win. makeRootOnly()
 * must come first, as setSelectPath() does nothing without a top row. A folder that cannot be read
 * gives way to the pictures folder, and that to the top row.
 */
#include "Views/LeftPain/FolderSelectPain/FolderView.h"

#include "Common/AppShell.h"
#include "Common/UIUtility.h"
#include "Platform/Folders.h"
#include "Platform/Gui/Text.h"
#include "Platform/Gui/Workspace.h"
#include "QLN/Common/PathUtility.h"
#include "QLN/Common/TraceLog.h"
#include "Views/LeftPain/FolderSelectPain/FolderTreeController.h"
#include "Views/LeftPain/FolderSelectPain/FolderViewCell.h"

#include <QMenu>
#include <QVBoxLayout>

FolderView::FolderView(QWidget* parent)
    : QWidget(parent),
      m_outlineView(new CustomOutlineView(*this, this)),
      m_tree(new FolderTreeController(this)),
      m_folderMonitor(*this),
      m_volumeMonitor(*this)
{
    UIUtility::setGray120BackgroundColor(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->addWidget(m_outlineView);

    m_outlineView->setObjectName("folderTree");
    m_outlineView->setAccessibleName(Platform::text("FolderSelectPainHeader"));
    m_outlineView->setModel(m_tree);
    m_outlineView->setItemDelegate(new FolderViewCell(*m_tree, *m_outlineView));
    connect(m_outlineView, &QTreeView::expanded, this,
            [this](const QModelIndex& index) { didExpand(m_tree->itemAt(index)); });
    connect(m_outlineView, &QTreeView::collapsed, this,
            [this](const QModelIndex& index) { didCollapse(m_tree->itemAt(index)); });
}

FolderView::~FolderView()
{
    // It reports to this object, which by the time Qt deletes its children is no delegate any more.
    delete m_outlineView;
}

void FolderView::makeRootOnly()
{
    // A tree that is there already is left alone, with its rows and selection.
    if (!m_tree->root())
        m_tree->makeRoot(m_volumeMonitor.volumes());
}

std::string FolderView::selectPath() const
{
    return m_selectedItem ? m_selectedItem->fullPath() : std::string();
}

void FolderView::setSelectPath(const std::string& path, bool isReload)
{
    if (m_tree->root())
        requestSelection(standardizedPath(path), isReload ? Request::ShowAndReload : Request::Show);
}

void FolderView::requestSelection(const std::string& path, Request request)
{
    TRACE_LOG_AS("setSelectPath", "---> setSelectPath[%s]", path.c_str());
    // Until the answer is in, this holds back reloadFolder() and recoverLostSelection(), whose own
    // requests would displace this one.
    m_isRequestPending = true;
    const ItemPtr topItem = m_tree->topItemFor(path);
    // Each request takes a new number and choose() raises it too, so an answer that has been
    // overtaken no longer matches: that to request 7 is dropped once 8 was made.
    Platform::postToBackground([this, token = m_lifetime.token(), number = ++m_requestNumber, topItem,
                                start = topItem->fullPath(), path, request] {
        FolderRoute route = FolderRoute::find(start, path);
        Platform::postToMain(token.guard([this, number, topItem, route = std::move(route), request] {
            if (number == m_requestNumber)
                finishSelection(topItem, route, request);
            TRACE_LOG_AS("setSelectPath", "<--- setSelectPath");
        }));
    });
}

void FolderView::finishSelection(const ItemPtr& topItem, const FolderRoute& route, Request request)
{
    // A volume came or went while the folders were listed.
    if (topItem != m_tree->topItemFor(route.target)) {
        // Begun again, because the steps start from a top item that may have no row any more.
        requestSelection(route.target, request);
        return;
    }
    m_isRequestPending = false;

    ItemPtr item = topItem;
    for (const FolderRoute::Step& step : route.steps) {
        // The update must come before the search, for it may be what brings the next child into
        // the tree. Where that child is missing the walk ends, and item is the last folder
        // reached.
        m_tree->update(item, step.listing);
        const int index = item->childIndexAtFullpath(step.next);
        if (index < 0)
            break;
        item = item->childAtIndex(index);
    }

    if (!route.isReadable || item->fullPath() != route.target)
        TRACE_LOG("Path[%s] read[%s]", route.target.c_str(), route.isReadable ? "YES" : "NO");
    if (!route.isReadable) {
        // A fallback that fails ends at the top row, which needs no further request, so fallbacks
        // cannot go round in a circle.
        if (request == Request::FallBack)
            choose(m_tree->root());
        else
            fallBack();
        return;
    }
    // The folder can be read but the steps did not lead to it, as with a hidden one, so it gets a
    // row of its own under the top row.
    if (item->fullPath() != route.target)
        item = m_tree->setExtraFolder(route.target);

    // A fallback is not what the caller asked for, so it is announced as a new choice; a path that
    // was asked for is announced as a change.
    if (request == Request::FallBack) {
        choose(item);
        return;
    }
    select(item);
    // Must follow select(), since the reload starts from m_selectedItem.
    if (request == Request::ShowAndReload)
        reloadFolder();
    if (m_delegate)
        m_delegate->delegatefolderViewDidChangeFolder(this, route.target);
}

void FolderView::fallBack()
{
    requestSelection(standardizedPath(Platform::picturesFolder()), Request::FallBack);
}

void FolderView::select(const ItemPtr& item)
{
    // Set before the view moves, so that a report of that move finds the item selected already and
    // is not taken for a choice of the user.
    m_selectedItem = item;
    const QModelIndex index = m_tree->indexOf(item);
    // Opening a closed row emits expanded() and so runs didExpand() for it.
    for (QModelIndex above = index.parent(); above.isValid(); above = above.parent())
        m_outlineView->expand(above);
    m_outlineView->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    m_outlineView->scrollTo(index);
}

void FolderView::choose(const ItemPtr& item)
{
    // Makes any request that is still on its way out of date, so that its answer cannot undo this
    // choice.
    ++m_requestNumber;
    m_isRequestPending = false;
    select(item);
    if (m_delegate)
        m_delegate->delegatefolderViewDidSelectFolder(this, item->fullPath());
}

// False while the selected folder is there and has its row.
bool FolderView::recoverLostSelection()
{
    if (!m_selectedItem)
        return false;
    const bool exists = IsDirectory(selectPath());
    if (exists && m_tree->contains(m_selectedItem))
        return false;

    // Qt has moved on to a neighbour, which nobody chose.
    m_outlineView->clearSelection();
    // The request on its way will set the selection itself.
    if (m_isRequestPending)
        return true;
    // The folder is there but its row is not, so it is looked up again by its path.
    if (exists) {
        setSelectPath(selectPath());
    } else {
        TRACE_LOG("Not exist selected folder. change picture folder");
        fallBack();
    }
    return true;
}

void FolderView::reloadFolder()
{
    if (!m_selectedItem || m_isRequestPending)
        return;
    // Climbs to the nearest folder that still exists: with "/mnt/disk/a/b" selected and "a"
    // deleted, that is "/mnt/disk". It must come before makeRoot(), which replaces the items it
    // climbs through.
    ItemPtr item = m_selectedItem;
    while (item->parent() && !IsDirectory(item->fullPath()))
        item = item->parent();

    m_tree->makeRoot(m_volumeMonitor.volumes());
    m_outlineView->clearSelection();
    // The same folder is merely shown again. One further up is a new choice, which the FallBack
    // kind announces as such.
    if (item == m_selectedItem)
        setSelectPath(item->fullPath());
    else if (item == m_tree->root())
        fallBack();
    else
        requestSelection(item->fullPath(), Request::FallBack);
}

void FolderView::didExpand(const ItemPtr& item)
{
    // Taken out first, so that an item is listed once, with the latest at the end.
    std::erase(m_expandedItems, item);
    m_expandedItems.push_back(item);
    m_isMonitorPaused = false;
    // Comes before the listing below, as a change between the two would be missed the other way
    // round.
    restartMonitor();

    // Nobody watched these folders until now, so what is known of them may be out of date.
    FileSystemItem::List items;
    // The top row is not listed, because its children are not the folders in "/".
    if (item != m_tree->root())
        items.push_back(item);
    if (const FileSystemItem::List* children = item->getChildren()) {
        // Children that were never listed have no rows that could be out of date.
        std::copy_if(children->begin(), children->end(), std::back_inserter(items),
                     [](const ItemPtr& child) { return child->getChildren() != nullptr; });
    }
    m_tree->updateInBackground(items, [this](bool didChange) {
        restartMonitor();
        if (didChange)
            recoverLostSelection();
    });
}

void FolderView::didCollapse(const ItemPtr& item)
{
    std::erase(m_expandedItems, item);
    m_isMonitorPaused = false;
    restartMonitor();

    // Looks for the collapsed folder above the selected one, at any depth, as the selected row is
    // now hidden. With c selected in a/b/c and a collapsed, c is passed and b has a as its parent,
    // so a is chosen. If a itself was selected, nothing changes.
    for (ItemPtr above = m_selectedItem; above; above = above->parent()) {
        if (above->parent() == item) {
            choose(item);
            return;
        }
    }
}

void FolderView::delegateCustomOutlineViewDidChooseRow(const QModelIndex& index)
{
    const ItemPtr item = m_tree->itemAt(index);
    // A report of the row that is selected already would send the delegate the same folder twice.
    if (!m_tree->isRearranging() && item != m_selectedItem)
        choose(item);
}

void FolderView::delegateCustomOutlineViewDoubleClick(const QModelIndex& index)
{
    // The model is asked, not the rows, so a folder that was not listed yet opens too.
    if (m_tree->hasChildren(index))
        m_outlineView->setExpanded(index, !m_outlineView->isExpanded(index));
}

void FolderView::delegateCustomOutlineViewContextMenu(const QModelIndex& index, QPoint position)
{
    if (AppShell::shared().isCroppingProcess())
        return;
    auto* menu = new QMenu(this);
    // popup() returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The path is copied now, because the index may no longer be valid when the entry is picked.
    menu->addAction(Platform::text("MENU_OPEN_FOLDER"), [path = m_tree->itemAt(index)->fullPath()] {
        Platform::Workspace::shared().showFolder(path);
    });
    menu->popup(position);
}

/*
 * Shows a long row through a small set of cells that wander between the list of shown ones and the
 * spare queue. Scrolling and resizing change the geometry, move the present cells at once and
 * queue a pass. The pass takes the item count from the delegate, clamps the origin, recycles the
 * cells outside the wanted range and asks the delegate for the missing ones. The delegate draws on
 * the same spare queue while it answers, so the order in that queue matters.
 */
#include "Views/ThumbnailPain/Strip/ThumbnailDocumentView.h"

#include "Views/ThumbnailPain/Strip/ItemCell.h"

#include <algorithm>
#include <utility>

namespace {

// Kept beyond the whole cells in view, so that scrolling on finds their pictures ready.
constexpr int kExtraCells = 4;

} // namespace

ThumbnailDocumentView::ThumbnailDocumentView(ThumbnailDocumentViewDelegate& delegate, QWidget* parent)
    : QWidget(parent), m_delegate(delegate)
{
    setObjectName("thumbnailDocumentView");
}

void ThumbnailDocumentView::reloadData()
{
    // The flag also turns a pass that a refresh has already queued into a reload.
    m_isReloadWanted = true;
    refresh();
}

void ThumbnailDocumentView::refresh()
{
    if (!std::exchange(m_isPassQueued, true))
        Platform::postToMain(m_lifetime.guard([this] { runPass(); }));
}

void ThumbnailDocumentView::fillGaps()
{
    placeItems(false);
}

void ThumbnailDocumentView::runPass()
{
    // Cleared before any work, so that a call made during the pass, such as the reload after a
    // failed item, queues another one.
    m_isPassQueued = false;
    placeItems(std::exchange(m_isReloadWanted, false));
    m_delegate.delegateThumbnailDocumentViewReloadDataFinish();
}

void ThumbnailDocumentView::placeItems(bool asksAgain)
{
    resizeDocumentView();
    constrainOrigin();
    if (m_geometry.itemSize.isEmpty())
        return;

    const ItemRange visible = m_geometry.visibleRange();
    // With a step of 100, an origin of 250 and a width of 450, the range starts at 2 with length
    // 4, and items 2 to 10 get cells, as far as the row has them.
    const int lastIndex = std::min(visible.location + visible.length + kExtraCells, m_geometry.count - 1);
    recycleOutside(visible.location, lastIndex);
    // Backwards, because the thumbnail that is asked for last is read first.
    for (int index = lastIndex; index >= visible.location; --index) {
        // The items have become fewer than the row counts: the pass is given up for a new one.
        if (!placeItem(index, asksAgain)) {
            reloadData();
            return;
        }
    }
}

bool ThumbnailDocumentView::placeItem(int index, bool asksAgain)
{
    ItemCell* present = viewWithItemTag(index);
    if (present && !asksAgain)
        return true;
    // At the head of the spare cells, the delegate gets this very cell back.
    if (present)
        m_spareCells.insertQueue(present, 0);

    ItemCell* cell = m_delegate.delegateThumbnailDocumentViewItemView(index);
    if (!cell) {
        if (present) {
            // The delegate took no spare cell, so the head is still this one, which must not stay in the
            // queue while it shows the item.
            m_spareCells.getQueue();
            recycle(present);
        }
        return false;
    }
    cell->setItemTag(index);
    setItemRectAtIndex(cell, index);
    if (!present) {
        m_cells.push_back(cell);
        cell->show();
    }
    return true;
}

ItemCell* ThumbnailDocumentView::viewWithItemTag(int index) const
{
    const auto found = std::find_if(m_cells.begin(), m_cells.end(),
                                    [index](const ItemCell* cell) { return cell->ItemTag() == index; });
    return found == m_cells.end() ? nullptr : *found;
}

void ThumbnailDocumentView::updateItem(int index)
{
    if (ItemCell* cell = viewWithItemTag(index))
        m_delegate.delegateThumbnailDocumentViewUpdateItem(cell);
}

void ThumbnailDocumentView::updateCellPosition()
{
    for (ItemCell* cell : m_cells) {
        m_delegate.delegateThumbnailDocumentViewItemPosition(cell);
        setItemRectAtIndex(cell, cell->ItemTag());
    }
    // Cells whose files have gone carry -1 by now and fall outside the range. The count must
    // already be the new one, or cells would be measured against the old end.
    recycleOutside(0, m_geometry.count - 1);
}

void ThumbnailDocumentView::recycleToindex(int index)
{
    if (ItemCell* cell = viewWithItemTag(index))
        recycle(cell);
}

void ThumbnailDocumentView::recycleAllViews()
{
    while (!m_cells.empty())
        recycle(m_cells.back());
}

void ThumbnailDocumentView::recycleOutside(int firstIndex, int lastIndex)
{
    // A copy is walked, because recycle() erases from the list itself.
    for (ItemCell* cell : std::vector(m_cells)) {
        if (cell->ItemTag() < firstIndex || cell->ItemTag() > lastIndex)
            recycle(cell);
    }
}

void ThumbnailDocumentView::recycle(ItemCell* cell)
{
    std::erase(m_cells, cell);
    cell->setItemTag(-1);
    cell->hide();
    m_spareCells.addQueue(cell);
}

void ThumbnailDocumentView::resizeDocumentView()
{
    m_geometry.count = m_delegate.delegateThumbnailDocumentViewItemNum();
}

void ThumbnailDocumentView::resizeData(int index)
{
    // The new origin is worked out from the old geometry, which has to be copied before the fields
    // change. The widget must have its new width by now, since width() is read here.
    const StripGeometry before = m_geometry;
    m_geometry.itemSize = m_delegate.delegateThumbnailDocumentViewItemSize();
    m_geometry.spacing = m_delegate.delegateThumbnailDocumentViewItemSpacing();
    m_geometry.visibleWidth = width();
    scrollPoint(m_geometry.originAfterResize(before, index));
}

void ThumbnailDocumentView::scrollPoint(double x)
{
    setOrigin(std::clamp(x, 0.0, m_geometry.maxOrigin()));
    refresh();
}

void ThumbnailDocumentView::scrollToIndex(int index)
{
    scrollPoint(m_geometry.originRevealing(index));
}

void ThumbnailDocumentView::moveToIndex(int items)
{
    // With a step of 100, an origin of 250 becomes 550 for 3 items and -50 for -3, and is left so.
    setOrigin(m_geometry.origin + items * m_geometry.step());
    refresh();
}

void ThumbnailDocumentView::constrainOrigin()
{
    setOrigin(std::clamp(m_geometry.origin, 0.0, m_geometry.maxOrigin()));
}

void ThumbnailDocumentView::setOrigin(double origin)
{
    m_geometry.origin = origin;
    // The cells follow at once; the pass is needed just for those that are missing or have gone
    // out of range.
    for (ItemCell* cell : m_cells)
        setItemRectAtIndex(cell, cell->ItemTag());
    m_delegate.delegateThumbnailDocumentViewBoundsDidChange();
}

void ThumbnailDocumentView::setItemRectAtIndex(ItemCell* cell, int index) const
{
    cell->setGeometry(m_geometry.itemRect(index));
}

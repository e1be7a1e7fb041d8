/*
 * Feeds the document view from a list of file IDs and ties it to a scroll bar. A new list either
 * waits for the pending pass to finish or is taken up at once: the present cells are renumbered,
 * one file is chosen as the anchor, and the row is moved by as many cells as that file has
 * shifted. Wheel and scroll bar both end in the document view's scrollPoint(), and its change of
 * bounds comes back to set the bar. A scroll by hand leaves a mark, which decides how the next
 * anchor is chosen.
 */
#include "Views/ThumbnailPain/Strip/ThumbnailScrollView.h"

#include "QLN/Common/TraceLog.h"
#include "Views/ThumbnailPain/Cell/ThumbnailItem.h"
#include "Views/ThumbnailPain/Cell/ThumbnailItemDelegate.h"
#include "Views/ThumbnailPain/Loading/ThumbnailImageView.h"
#include "Views/ThumbnailPain/Strip/StripEntries.h"

#include <QScrollBar>
#include <QWheelEvent>

#include <utility>

namespace {

// The style's own scroll bar is not made to be this thin.
constexpr auto kScrollerStyle = R"(
    QScrollBar { background: #0a0a0a; margin: 2px; }
    QScrollBar::handle { background: #5a5a5a; border-radius: 3px; min-width: 32px; }
    QScrollBar::handle:hover, QScrollBar::handle:pressed { background: #a0a0a0; }
    QScrollBar::handle:disabled, QScrollBar::add-page, QScrollBar::sub-page { background: none; }
    QScrollBar::add-line, QScrollBar::sub-line { width: 0; }
)";

// The cast holds because the cells are made in delegateThumbnailDocumentViewItemView(), as
// ThumbnailItem. Null stays null.
ThumbnailItem* asItem(ItemCell* cell)
{
    return static_cast<ThumbnailItem*>(cell);
}

// An ordinary wheel has only the vertical axis.
int alongStrip(QPoint delta)
{
    return std::abs(delta.x()) > std::abs(delta.y()) ? delta.x() : delta.y();
}

} // namespace

ThumbnailScrollView::ThumbnailScrollView(QWidget* parent)
    : QWidget(parent),
      m_documentView(new ThumbnailDocumentView(*this, this)),
      m_scroller(new QScrollBar(Qt::Horizontal, this)),
      m_thumbnailFileIDs(std::make_shared<StripEntries>())
{
    setObjectName("thumbnailScrollView");
    m_scroller->setObjectName("horizontalScroller");
    m_scroller->setStyleSheet(kScrollerStyle);
    m_scroller->setAttribute(Qt::WA_NoMousePropagation);
    // The user's actions on the bar trigger this signal and setValue() does not, so a bar that
    // merely follows the strip does not count as scrolled by hand.
    connect(m_scroller, &QScrollBar::actionTriggered, this, [this] { m_isManualScrolled = true; });
    connect(m_scroller, &QScrollBar::valueChanged, this, [this](int x) { m_documentView->scrollPoint(x); });
}

void ThumbnailScrollView::setFrame(const QRect& frame)
{
    setGeometry(frame);
    // A frame 100 high gives the strip 90 and the bar the 10 below it; one lower than the bar
    // leaves the strip no height. The row's geometry takes up the new width with the next
    // resizeData().
    const int stripHeight = std::max(height() - kScrollerHeight, 0);
    m_documentView->setGeometry(0, 0, width(), stripHeight);
    m_scroller->setGeometry(0, stripHeight, width(), kScrollerHeight);
}

void ThumbnailScrollView::wheelEvent(QWheelEvent* event)
{
    // A notch is 120 units and moves the strip by one cell: with a step of 100, a delta of -120
    // adds 100 to the origin. A device that reports pixels is followed pixel by pixel instead.
    const double notches = alongStrip(event->angleDelta()) / double{QWheelEvent::DefaultDeltasPerStep};
    const double distance = event->pixelDelta().isNull() ? notches * m_documentView->stripGeometry().step()
                                                         : alongStrip(event->pixelDelta());
    m_isManualScrolled = true;
    m_documentView->scrollPoint(m_documentView->visibleOrigin() - distance);
}

void ThumbnailScrollView::setDataSource(std::shared_ptr<StripEntries> entries,
                                        ThumbnailItemDelegate* itemDelegate)
{
    TRACE_SCOPE();
    m_itemDelegate = itemDelegate;
    if (m_documentView->isPassPending()) {
        m_nextThumbnailFileIDs = std::move(entries);
        return;
    }

    const std::shared_ptr<StripEntries> previous = std::exchange(m_thumbnailFileIDs, std::move(entries));
    m_count = m_thumbnailFileIDs->count();
    // The order counts. The document view learns the new count, then the present cells get their
    // files' new indexes, and then the anchor is chosen. The origin has not moved up to that
    // point, so the visible range still tells what the user saw of the previous list.
    m_documentView->resizeDocumentView();
    m_documentView->updateCellPosition();
    if (!keepAnchorInPlace(*previous, chooseAnchor(*previous)))
        m_documentView->reloadData();
    // New files push the old cells apart, and the strip may be painted before the queued pass.
    m_documentView->fillGaps();
}

void ThumbnailScrollView::clear()
{
    // A waiting list has to go too, or the end of the next pass would show it.
    m_nextThumbnailFileIDs.reset();
    m_thumbnailFileIDs = std::make_shared<StripEntries>();
    m_count = 0;
    m_documentView->resizeDocumentView();
    m_documentView->recycleAllViews();
}

std::string ThumbnailScrollView::selectedFileID() const
{
    return m_delegate ? m_delegate->delegateThumbnailScrollViewSelected() : std::string();
}

// The index, in the previous list, of the file that is to stay where it is on the screen; -1 for none.
int ThumbnailScrollView::chooseAnchor(const StripEntries& previous)
{
    const std::string activeFileID = selectedFileID();
    const ItemRange visible = m_documentView->getVisibleItemIndex();
    if (activeFileID.empty())
        return m_isManualScrolled ? visible.middle() : -1;

    // A strip that was scrolled by hand does not jump to the active file, but neither does it lose sight of
    // it.
    const int index = previous.findFileId(activeFileID);
    // The upper bound is included because the length counts whole cells: with a range of 2 and
    // length 4, item 6 may still be partly in view.
    if (m_isManualScrolled)
        return index >= visible.location && index <= visible.location + visible.length ? index : 0;
    if (index >= 0)
        displayCenterActiveThumbnailItem(index);
    return index;
}

void ThumbnailScrollView::displayCenterActiveThumbnailItem(int index)
{
    // Counted in the previous list, and not clamped, because keepAnchorInPlace() adds its own
    // move. With items 2 to 5 in view the middle is 4, so file 1 asks for -3 cells, past the start
    // perhaps. If three files now precede it, +3 follows and the strip ends where it was, with the
    // file, now 4, in the middle.
    m_documentView->moveToIndex(index - m_documentView->getVisibleItemIndex().middle());
}

bool ThumbnailScrollView::keepAnchorInPlace(const StripEntries& previous, int anchor)
{
    // Fails when there is no anchor or its file is not in the new list; the caller then reloads
    // without moving the row.
    const int newIndex = previous.hasIndex(anchor) ? m_thumbnailFileIDs->findFileId(previous.at(anchor)) : -1;
    if (newIndex < 0)
        return false;
    m_documentView->moveToIndex(newIndex - anchor);
    return true;
}

void ThumbnailScrollView::updateFileID(const std::string& fileID, const std::string& newFileID, bool redraw)
{
    ThumbnailItem* item = itemOfFile(fileID);
    m_thumbnailFileIDs->rename(fileID, newFileID);
    // The waiting list would otherwise bring the old ID back when it is taken up.
    if (m_nextThumbnailFileIDs)
        m_nextThumbnailFileIDs->rename(fileID, newFileID);
    if (!item)
        return;

    item->setFileID(newFileID);
    // A thumbnail that is still on its way carries the old ID, and will be turned away.
    if (redraw || item->thumbnailImageView()->image().isNull())
        item->thumbnailImageView()->readData();
}

std::vector<ThumbnailItem*> ThumbnailScrollView::visibleItems() const
{
    std::vector<ThumbnailItem*> items;
    for (ItemCell* cell : m_documentView->visibleItems())
        items.push_back(asItem(cell));
    return items;
}

ThumbnailItem* ThumbnailScrollView::itemAtIndex(int index) const
{
    return asItem(m_documentView->viewWithItemTag(index));
}

ThumbnailItem* ThumbnailScrollView::itemOfFile(const std::string& fileID) const
{
    // Compares the ID that the cell itself carries, not the list's, so a cell is found under its
    // old ID until setFileID() is called.
    for (ItemCell* cell : m_documentView->visibleItems()) {
        if (asItem(cell)->fileID() == fileID)
            return asItem(cell);
    }
    return nullptr;
}

void ThumbnailScrollView::recycleView()
{
    Platform::runOnMain([this] { m_documentView->recycleAllViews(); });
}

double ThumbnailScrollView::delegateThumbnailDocumentViewItemSpacing() const
{
    return m_delegate ? m_delegate->delegateThumbnailScrollViewItemSpacing() : 0.0;
}

ItemCell* ThumbnailScrollView::delegateThumbnailDocumentViewItemView(int index)
{
    // Checked before a spare cell is taken: on null, placeItem() removes the head of the queue and
    // relies on its being the cell it put there.
    if (!m_thumbnailFileIDs->hasIndex(index))
        return nullptr;
    ThumbnailItem* item = asItem(m_documentView->getRecycleView());
    if (!item)
        item = new ThumbnailItem(*m_itemDelegate, m_documentView);

    const std::string& fileID = m_thumbnailFileIDs->at(index);
    // A cell that is asked for again for the same file is not cleared; one that comes from another
    // file must not show that file's picture under the new ID.
    if (item->fileID() != fileID)
        delegateThumbnailDocumentViewClearItem(item);
    // A spare cell reads nothing, so it needs its index already.
    item->setItemTag(index);
    item->setFileID(fileID);
    item->thumbnailImageView()->readData();
    return item;
}

void ThumbnailScrollView::delegateThumbnailDocumentViewUpdateItem(ItemCell* cell)
{
    asItem(cell)->updateItem();
    m_itemDelegate->delegateTumbnailItemSetItemState(*asItem(cell));
}

void ThumbnailScrollView::delegateThumbnailDocumentViewItemPosition(ItemCell* cell)
{
    // The cell stays with its file: if the file has moved from 4 to 7, so does the cell. A file
    // that has gone gives -1, and updateCellPosition() then recycles the cell.
    cell->setItemTag(m_thumbnailFileIDs->findFileId(asItem(cell)->fileID()));
}

void ThumbnailScrollView::delegateThumbnailDocumentViewReloadDataFinish()
{
    TRACE_SCOPE();
    // The member is emptied before the call, because setDataSource() puts the list back to wait
    // once more if the pass that has just ended queued another.
    if (m_nextThumbnailFileIDs)
        setDataSource(std::exchange(m_nextThumbnailFileIDs, nullptr), m_itemDelegate);
}

std::string ThumbnailScrollView::delegateThumbnailDocumentViewItemKey(int index) const
{
    // Throws std::out_of_range for an index beyond the list.
    return m_thumbnailFileIDs->at(index);
}

void ThumbnailScrollView::delegateThumbnailDocumentViewClearItem(ItemCell* cell)
{
    asItem(cell)->thumbnailImageView()->cleraImage();
}

ItemCell* ThumbnailScrollView::delegateThumbnailDocumentViewSelectedItem() const
{
    // Null also when the selected file is listed but too far out of view to have a cell.
    return itemAtIndex(delegateThumbnailDocumentViewSelectedIndex());
}

int ThumbnailScrollView::delegateThumbnailDocumentViewSelectedIndex() const
{
    return m_thumbnailFileIDs->findFileId(selectedFileID());
}

void ThumbnailScrollView::delegateThumbnailDocumentViewBoundsDidChange()
{
    const StripGeometry& geometry = m_documentView->stripGeometry();
    // Without this, setting the bar would call scrollPoint() from within the change. That would
    // round an origin of 250.4 to 250, and would clamp an overshoot before the second of two moves
    // could make up for it.
    const QSignalBlocker blocker(m_scroller);
    m_scroller->setRange(0, qRound(geometry.maxOrigin()));
    m_scroller->setPageStep(qRound(geometry.visibleWidth));
    m_scroller->setSingleStep(qRound(geometry.step()));
    m_scroller->setValue(qRound(geometry.origin));
    m_scroller->setEnabled(geometry.maxOrigin() > 0.0);
}

#pragma once

#include "Platform/Dispatch.h"
#include "Views/ThumbnailPain/Strip/RecycleQueue.h"
#include "Views/ThumbnailPain/Strip/StripGeometry.h"

#include <QWidget>

#include <string>
#include <vector>

class ThumbnailDocumentViewDelegate {
public:
    virtual ~ThumbnailDocumentViewDelegate() = default;

    virtual QSize delegateThumbnailDocumentViewItemSize() const = 0;
    virtual double delegateThumbnailDocumentViewItemSpacing() const = 0;
    virtual int delegateThumbnailDocumentViewItemNum() const = 0;
    // A cell that shows the item, which is the one from getRecycleView() if there is one. Null, with no spare
    // cell taken, when the index lies beyond the items.
    virtual ItemCell* delegateThumbnailDocumentViewItemView(int index) = 0;
    virtual void delegateThumbnailDocumentViewUpdateItem(ItemCell* cell) = 0;
    // Give the cell the index that its item has now, or -1.
    virtual void delegateThumbnailDocumentViewItemPosition(ItemCell* cell) = 0;
    virtual void delegateThumbnailDocumentViewReloadDataFinish() = 0;
    // The row's width or the part of it in view has changed.
    virtual void delegateThumbnailDocumentViewBoundsDidChange() = 0;

    // For others who hold the data source; the document view has no need of these.
    virtual QRectF delegateThumbnailDocumentViewVisibleRect() const = 0;
    virtual std::string delegateThumbnailDocumentViewItemKey(int index) const = 0;
    virtual void delegateThumbnailDocumentViewClearItem(ItemCell* cell) = 0;
    // Null and -1 without a selection.
    virtual ItemCell* delegateThumbnailDocumentViewSelectedItem() const = 0;
    virtual int delegateThumbnailDocumentViewSelectedIndex() const = 0;
};

// A window on one row of equal cells. Only the cells in view and a few more exist; those that scroll out
// are handed to the delegate again for other items. Main thread.
class ThumbnailDocumentView : public QWidget {
public:
    ThumbnailDocumentView(ThumbnailDocumentViewDelegate& delegate, QWidget* parent);

    // Each queues one pass, however often it is called. A reload asks for every cell again, a refresh only
    // for those that are missing.
    void reloadData();
    void refresh();
    bool isPassPending() const { return m_isPassQueued; }
    // Places the missing cells now.
    void fillGaps();

    const StripGeometry& stripGeometry() const { return m_geometry; }
    ItemRange getVisibleItemIndex() const { return m_geometry.visibleRange(); }
    // The width of the whole row, and the x of the row at the left edge of the view.
    double documentWidth() const { return m_geometry.rowWidth(); }
    double visibleOrigin() const { return m_geometry.origin; }
    QRectF getVisibleRect() const { return QRectF(rect()).translated(m_geometry.origin, 0.0); }

    // The cells that show an item, in view or just beside it.
    const std::vector<ItemCell*>& visibleItems() const { return m_cells; }
    // Null when no cell shows the item.
    ItemCell* viewWithItemTag(int index) const;
    void updateItem(int index);
    void updateCellPosition();

    ItemCell* getRecycleView() { return m_spareCells.getQueue(); }
    void recycleToindex(int index);
    void recycleAllViews();

    // Takes up a new number of items.
    void resizeDocumentView();
    // Takes up a new size of the items or of the view, keeping the scroll position and, unless it is -1, the
    // item in view.
    void resizeData(int index);

    // Each of these refreshes.
    void scrollPoint(double x);
    void scrollToIndex(int index);
    // May overshoot the ends, so that several moves add up; constrainOrigin() or the next pass ends that.
    void moveToIndex(int items);
    void constrainOrigin();

private:
    void runPass();
    void placeItems(bool asksAgain);
    // False when the delegate has fewer items than the row.
    bool placeItem(int index, bool asksAgain);
    void recycleOutside(int firstIndex, int lastIndex);
    void recycle(ItemCell* cell);
    void setOrigin(double origin);
    void setItemRectAtIndex(ItemCell* cell, int index) const;

    ThumbnailDocumentViewDelegate& m_delegate;
    StripGeometry m_geometry;
    std::vector<ItemCell*> m_cells;
    RecycleQueue m_spareCells;
    bool m_isPassQueued = false;
    bool m_isReloadWanted = false;
    Platform::Lifetime m_lifetime;
};

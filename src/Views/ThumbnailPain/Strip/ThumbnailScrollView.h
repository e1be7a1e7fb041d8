#pragma once

#include "Views/ThumbnailPain/Strip/ThumbnailDocumentView.h"

#include <atomic>
#include <memory>
#include <string>

class QScrollBar;
class StripEntries;
class ThumbnailItem;
class ThumbnailItemDelegate;

class ThumbnailScrollViewDelegate {
public:
    virtual ~ThumbnailScrollViewDelegate() = default;

    virtual void delegateThumbnailScrollViewDeSelect() = 0;
    // An arrow key has come up.
    virtual void delegateThumbnailScrollViewKeyUp() = 0;
    // The file to keep in view when the list changes; empty for none.
    virtual std::string delegateThumbnailScrollViewSelected() const = 0;
    virtual double delegateThumbnailScrollViewItemSpacing() const { return 0.0; }
};

// The strip with its scroll bar. It gives the document view a cell for each file, and keeps the user's
// place when the list of files changes. Main thread, unless noted.
class ThumbnailScrollView : public QWidget, public ThumbnailDocumentViewDelegate {
public:
    static constexpr int kScrollerHeight = 10;

    explicit ThumbnailScrollView(QWidget* parent = nullptr);

    void setDelegate(ThumbnailScrollViewDelegate* delegate) { m_delegate = delegate; }

    // A list that arrives while the document view has a pass to run waits for it; only the newest is shown.
    void setDataSource(std::shared_ptr<StripEntries> entries, ThumbnailItemDelegate* itemDelegate);
    // Drops the list and the cells at once.
    void clear();
    // The length of the list that is shown. Any thread.
    int count() const { return m_count; }
    void updateFileID(const std::string& fileID, const std::string& newFileID, bool redraw);

    // Takes effect with the document view's resizeData.
    void setItemSize(QSize size) { m_thumbnailItemSize = size; }

    // The cells in view or just beside it, and the one of an index or a file, if there is one.
    std::vector<ThumbnailItem*> visibleItems() const;
    ThumbnailItem* itemAtIndex(int index) const;
    ThumbnailItem* itemOfFile(const std::string& fileID) const;
    // Takes every cell away until the next reload. Any thread; it waits for the main one.
    void recycleView();

    // Whether the user has scrolled since the mark was last cleared. Any thread.
    bool isManualScrolled() const { return m_isManualScrolled; }
    void setIsManualScrolled(bool isScrolled) { m_isManualScrolled = isScrolled; }

    ThumbnailDocumentView* documentView() const { return m_documentView; }
    QScrollBar* horizontalScroller() const { return m_scroller; }

    // Lays the strip out at once; a hidden widget would wait until it is shown.
    void setFrame(const QRect& frame);

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    std::string selectedFileID() const;
    int chooseAnchor(const StripEntries& previous);
    void displayCenterActiveThumbnailItem(int index);
    bool keepAnchorInPlace(const StripEntries& previous, int anchor);

    QSize delegateThumbnailDocumentViewItemSize() const override { return m_thumbnailItemSize; }
    double delegateThumbnailDocumentViewItemSpacing() const override;
    int delegateThumbnailDocumentViewItemNum() const override { return m_count; }
    ItemCell* delegateThumbnailDocumentViewItemView(int index) override;
    void delegateThumbnailDocumentViewUpdateItem(ItemCell* cell) override;
    void delegateThumbnailDocumentViewItemPosition(ItemCell* cell) override;
    void delegateThumbnailDocumentViewReloadDataFinish() override;
    void delegateThumbnailDocumentViewBoundsDidChange() override;
    QRectF delegateThumbnailDocumentViewVisibleRect() const override
    {
        return m_documentView->getVisibleRect();
    }
    std::string delegateThumbnailDocumentViewItemKey(int index) const override;
    void delegateThumbnailDocumentViewClearItem(ItemCell* cell) override;
    ItemCell* delegateThumbnailDocumentViewSelectedItem() const override;
    int delegateThumbnailDocumentViewSelectedIndex() const override;

    ThumbnailScrollViewDelegate* m_delegate = nullptr;
    ThumbnailItemDelegate* m_itemDelegate = nullptr;
    ThumbnailDocumentView* m_documentView;
    QScrollBar* m_scroller;
    QSize m_thumbnailItemSize{0, 0};
    std::shared_ptr<StripEntries> m_thumbnailFileIDs;
    std::shared_ptr<StripEntries> m_nextThumbnailFileIDs;
    std::atomic<int> m_count = 0;
    std::atomic<bool> m_isManualScrolled = false;
};

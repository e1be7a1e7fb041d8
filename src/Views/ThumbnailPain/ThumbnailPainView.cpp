/*
 * Builds the thumbnail pane, lays out its parts, swaps the file list under the strip and hands
 * keys to the key handler. A new list enters through setDataSource, which stores a fresh
 * StripEntries in m_entries and then gives the strip that same shared object. Other threads read
 * the list through shareEntries, while work they start on the widgets is wrapped by
 * m_lifetime.guard and sent to the main thread. A resize moves the parts at once, but the strip's
 * reload waits for a timer. shutDown empties the pane and runs from the destructor at the latest.
 */
#include "Views/ThumbnailPain/ThumbnailPainView.h"

#include "Common/UIUtility.h"
#include "Views/ThumbnailPain/Cell/ThumbnailItem.h"
#include "Views/ThumbnailPain/Loading/ThumbnailReader.h"
#include "Views/ThumbnailPain/Path/ThumbnailSelectedPathView.h"
#include "Views/ThumbnailPain/Selection/ThumbnailCellHandler.h"
#include "Views/ThumbnailPain/Selection/ThumbnailKeyHandler.h"
#include "Views/ThumbnailPain/Selection/ThumbnailSelection.h"
#include "Views/ThumbnailPain/Strip/StripEntries.h"
#include "Views/ThumbnailPain/ThumbnailProcessingView.h"
#include "Views/ThumbnailPain/ThumbnailRecords.h"
#include "Views/ThumbnailPain/Tools/SortAndFilteringCategoryView.h"
#include "Views/ThumbnailPain/Tools/ThumbnailNumbercategoryView.h"

#include <QKeyEvent>

namespace {

// The band along the foot, for the folder path or the progress.
constexpr int kFootHeight = 18;
// Qt does not say when the user has let go of the window's edge or a divider.
constexpr std::chrono::milliseconds kEndOfLiveResize{200};

} // namespace

// The handlers are built in the order the header declares them: m_keys takes a reference to
// *m_selection, and m_cells takes one to both. Reordering those members would dereference a
// pointer not yet built. m_entries comes after them, so it is still unset while their constructors
// run.
ThumbnailPainView::ThumbnailPainView(QWidget* parent)
    : QWidget(parent),
      m_thumbnailScrollView(new ThumbnailScrollView(this)),
      m_column(new SortAndFilteringCategoryView(kFootHeight, this)),
      m_viewSelectedPath(new ThumbnailSelectedPathView(this)),
      m_progress(new ThumbnailProcessingView(SortAndFilteringCategoryView::kWidth, this)),
      m_liveResizeTimer(new QTimer(this)),
      m_selection(std::make_unique<ThumbnailSelection>(*this)),
      m_keys(std::make_unique<ThumbnailKeyHandler>(*this, *m_selection)),
      m_cells(std::make_unique<ThumbnailCellHandler>(*this, *m_selection, *m_keys)),
      m_entries(std::make_shared<StripEntries>())
{
    setObjectName("thumbnailPainView");
    setFocusPolicy(Qt::StrongFocus);
    setViewColor();
    m_progress->hide();
    m_thumbnailScrollView->setDelegate(m_selection.get());
    m_column->setFilteringButtonState(ThumbnailRecords::currentFilter());
    m_column->categoryNumberView()->setDelegate(this);

    m_liveResizeTimer->setObjectName("liveResizeTimer");
    // Single shot, and started again by each resize, so it fires once, 200 ms after the last one.
    // The cells are then reloaded at their final size, not at every size on the way.
    m_liveResizeTimer->setSingleShot(true);
    m_liveResizeTimer->setInterval(kEndOfLiveResize);
    connect(m_liveResizeTimer, &QTimer::timeout, this,
            [this] { m_thumbnailScrollView->documentView()->reloadData(); });
}

ThumbnailPainView::~ThumbnailPainView()
{
    // Runs here, while the members and child widgets it uses still exist. After an explicit
    // shutDown it does nothing.
    shutDown();
}

void ThumbnailPainView::setViewColor()
{
    UIUtility::setGray10BackgroundColor(this);
}

void ThumbnailPainView::shutDown()
{
    // exchange sets the flag and yields its old value, so a second call returns here. With the
    // flag set, setDataSource can no longer refill the strip.
    if (std::exchange(m_isShutDown, true))
        return;
    m_delegate = nullptr;
    closeDocMenu();
    // m_entries becomes an empty list, not null, so the getters need no null check afterwards. The
    // strip holds its own share of the old list, hence the separate clear().
    replaceEntries({});
    m_thumbnailScrollView->clear();
    ThumbnailReader::DestroyInstance();
}

void ThumbnailPainView::onMain(Platform::Task task)
{
    Platform::forwardToMain(m_lifetime.guard(std::move(task)));
}

// ---- Size

void ThumbnailPainView::resizeEvent(QResizeEvent*)
{
    // An idle timer marks the first event of a resize, the moment to note which cell to hold on
    // to. With events at 0, 150 and 300 ms the index is taken once, at 0, and the timer fires at
    // 500.
    if (!m_liveResizeTimer->isActive())
        viewWillStartLiveResize();
    m_liveResizeTimer->start();
    layOut();
}

void ThumbnailPainView::viewWillStartLiveResize()
{
    // Must come before layOut, which changes the cell size and with it the visible range. Without
    // a cell for the first selected file, the middle of the visible range serves instead.
    const ThumbnailItem* activeItem = m_thumbnailScrollView->itemOfFile(m_selection->list.firstObject());
    m_referenceIndex = activeItem ? activeItem->ItemTag()
                                  : m_thumbnailScrollView->documentView()->getVisibleItemIndex().middle();
}

void ThumbnailPainView::layOut()
{
    constexpr int kColumnWidth = SortAndFilteringCategoryView::kWidth;
    const int stripWidth = std::max(width() - kColumnWidth, 0);
    const int footTop = std::max(height() - kFootHeight, 0);
    m_column->setGeometry(0, 0, kColumnWidth, height());
    m_thumbnailScrollView->setFrame({kColumnWidth, 0, stripWidth, footTop});
    m_viewSelectedPath->setGeometry(kColumnWidth, footTop, stripWidth, kFootHeight);
    // Covers the foot of the column as well as the path bar. As the last created of these siblings
    // it lies on top of both.
    m_progress->setGeometry(0, footTop, width(), kFootHeight);
    onResizeCollectionItem(size());
    centerToolsButton();
}

void ThumbnailPainView::onResizeCollectionItem(QSize)
{
    adjustItemSizeForScrollerStyle();
}

void ThumbnailPainView::adjustItemSizeForScrollerStyle()
{
    const int side = height() - kFootHeight - ThumbnailScrollView::kScrollerHeight;
    // A panel that is closing keeps its cells' size, and so its scroll position.
    if (side <= 0)
        return;
    // The cells are squares as high as the room left over the foot and scroller.
    // updateThumbnailPain also ends here but takes no new reference index, so the last one noted
    // is used again, or -1 before any resize.
    m_thumbnailScrollView->setItemSize({side, side});
    m_thumbnailScrollView->documentView()->resizeData(m_referenceIndex);
}

// ---- The files of the strip

void ThumbnailPainView::setDataSource(std::vector<std::string> fileIDs)
{
    if (m_isShutDown)
        return;
    replaceEntries(std::move(fileIDs));
    m_thumbnailScrollView->setDataSource(m_entries, m_cells.get());

    const int total = m_entries->count();
    // The selection may hold files that are not in the strip, so its count is capped: 5 selected
    // with 3 in the strip shows 3 of 3.
    m_column->categoryNumberView()->setSelectedNum(
        std::min(static_cast<int>(m_selection->list.count()), total));
    m_column->categoryNumberView()->setTotalNum(total);
    // The percentage is read when the queued task runs, not now.
    Platform::postToMain(m_lifetime.guard([this] { setProgressNum(ThumbnailRecords::loadPercentage()); }));
    if (m_delegate)
        m_delegate->delegateThumbnailPainSetDataSourceFinish();
}

void ThumbnailPainView::replaceEntries(std::vector<std::string> fileIDs)
{
    // The new list is built before the lock is taken. The lock is declared after `entries` and so
    // is released first, which means the old list is freed outside it and readers wait for no more
    // than a pointer swap.
    auto entries = std::make_shared<StripEntries>(std::move(fileIDs));
    const std::lock_guard lock(m_entriesMutex);
    m_entries.swap(entries);
}

std::shared_ptr<const StripEntries> ThumbnailPainView::shareEntries() const
{
    // The returned copy keeps its list alive, so a reader can go on with it unlocked even if the
    // main thread replaces m_entries meanwhile.
    const std::lock_guard lock(m_entriesMutex);
    return m_entries;
}

std::vector<std::string> ThumbnailPainView::getFileIDList() const
{
    return shareEntries()->copyFileIDs();
}

bool ThumbnailPainView::isExistValidData() const
{
    return shareEntries()->count() > 0;
}

int ThumbnailPainView::getFileIndexInThumbnailContent(const std::string& fileID) const
{
    // Reads m_entries without the lock, which holds only on the main thread, the one thread that
    // replaces it.
    return m_entries->findFileId(fileID);
}

int ThumbnailPainView::findThumbnailItemIndexWithFileIDStr(const std::string& fileID) const
{
    return m_entries->findFileId(fileID);
}

void ThumbnailPainView::updateFileInfo(const std::string& fileID, const std::string& newFileID, bool redraw)
{
    // Capturing by reference relies on runOnMain waiting for the task. With a queued call the
    // strings could be gone before it ran.
    Platform::runOnMain(
        m_lifetime.guard([&] { m_thumbnailScrollView->updateFileID(fileID, newFileID, redraw); }));
}

void ThumbnailPainView::refreshThumbnailItem()
{
    // The cells just out of view too: scrolling does not ask for them again.
    for (const ThumbnailItem* item : m_thumbnailScrollView->visibleItems())
        m_thumbnailScrollView->documentView()->updateItem(item->ItemTag());
}

void ThumbnailPainView::updateThumbnailPain()
{
    layOut();
}

void ThumbnailPainView::updateThumbnailItem(const std::string& fileID)
{
    // The ID is captured by value so that it outlives the call, and the cell is looked up when the
    // task runs, as the strip may have changed by then.
    onMain([this, fileID] {
        if (const ThumbnailItem* item = m_thumbnailScrollView->itemOfFile(fileID))
            m_thumbnailScrollView->documentView()->updateItem(item->ItemTag());
    });
}

void ThumbnailPainView::thumbnailRedraw()
{
    onMain([this] { m_thumbnailScrollView->documentView()->refresh(); });
}

// ---- Keys and clicks

void ThumbnailPainView::keyDown(QKeyEvent* event, bool fromOthreController)
{
    if (m_keys->keyDown(*event))
        event->accept();
    else if (!fromOthreController)
        QWidget::keyPressEvent(event);
}

void ThumbnailPainView::keyUp(QKeyEvent* event)
{
    event->setAccepted(m_keys->keyUp(*event));
}

bool ThumbnailPainView::isKeyPress() const
{
    return m_keys->isKeyPress();
}

void ThumbnailPainView::mousePressEvent(QMouseEvent* event)
{
    // QWidget would ignore the press and pass it to the parent. Accepting it brings the matching
    // release to this pane.
    event->accept();
}

void ThumbnailPainView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_keys->mouseUp(event->modifiers());
}

/*
 * Changes the list of selected files and tells the pane's delegate about it. The first file in the
 * list is the active one, so the order matters whenever files are added. Each change edits the
 * list at once but posts its report to the main thread, where doSelectAction updates the number
 * shown, calls the delegate and queues one report of the active file. Since the reports run later,
 * they see the list and the select-all flags as they are by then.
 */
#include "Views/ThumbnailPain/Selection/ThumbnailSelection.h"

#include "QLN/Common/TraceLog.h"
#include "QLN/MainController.h"
#include "Views/ThumbnailPain/Cell/ThumbnailItem.h"
#include "Views/ThumbnailPain/Strip/StripEntries.h"
#include "Views/ThumbnailPain/ThumbnailPainView.h"
#include "Views/ThumbnailPain/Tools/SortAndFilteringCategoryView.h"
#include "Views/ThumbnailPain/Tools/ThumbnailNumbercategoryView.h"

#include <utility>

namespace {

// Brackets a change of the list in the trace log.
class TracedUpdate {
public:
    // Keeps the pointer without copying the text; the callers pass __func__, which lasts as long
    // as the program.
    explicit TracedUpdate(const char* function) : m_function(function)
    {
        TRACE_LOG_AS(m_function, "update selectedThumbnailList START");
    }
    ~TracedUpdate() { TRACE_LOG_AS(m_function, "update selectedThumbnailList END"); }

private:
    const char* m_function;
};

} // namespace

void ThumbnailSelection::selectAll()
{
    // Also leaves early for an empty strip with an empty list.
    if (coversStrip())
        return;
    const TracedUpdate traced(__func__);
    // Taken before the list is emptied, so that addRange can put the same file back in front.
    const std::string activeFileID = list.firstObject();
    list.removeAllObjects();
    addRange(0, m_pane.entries().count() - 1, activeFileID);
    isSelectAll = false;
    isDeSelectAll = false;
    report(Change::Selected, list.firstObject());
    documentView().reloadData();
}

void ThumbnailSelection::deSelectAll()
{
    TRACE_SCOPE();
    const TracedUpdate traced(__func__);
    // The copy outlives the emptying of the list and tells which marks to clear.
    const std::vector<std::string> fileIDs = list.copySelectedList();
    list.removeAllObjects();
    isSelectAll = false;
    isDeSelectAll = false;
    for (const std::string& fileID : fileIDs)
        MainController::GetInstance()->ClearFileMark(fileID);
    // One report stands for the whole change and names the last file; an empty selection reports
    // nothing.
    if (!fileIDs.empty())
        report(Change::Deselected, fileIDs.back());

    for (ThumbnailItem* item : m_pane.thumbnailScrollView()->visibleItems()) {
        if (item->isSelected() || item->isActive()) {
            item->updateSelected(false);
            item->setActive(false);
            item->updateItem();
        }
    }
}

void ThumbnailSelection::setItemSelected(ThumbnailItem& item, bool isSelected)
{
    const TracedUpdate traced(__func__);
    const std::string& fileID = item.fileID();
    if (!isSelected) {
        item.setActive(false);
        if (list.removeObject(fileID)) {
            // While everything is being deselected cell by cell, the flag holds the reports back
            // until the list is empty. With three files selected, removing the first leaves two
            // and the flag stays; removing the third clears it.
            isDeSelectAll = isDeSelectAll && list.count() > 0;
            report(Change::Deselected, fileID);
        }
    } else if (!list.containsObject(fileID)) {
        list.addObject(fileID);
        // The counterpart for selecting: the flag falls once the list covers the strip, and the
        // reports can go through.
        isSelectAll = isSelectAll && !coversStrip();
        report(Change::Selected, fileID);
    }
    // Removing the first file makes the next one active, so the cell of the present first file is
    // refreshed, whichever cell was clicked.
    m_pane.updateThumbnailItem(list.firstObject());
}

void ThumbnailSelection::move(ThumbnailKeyCode direction)
{
    const StripEntries& entries = m_pane.entries();
    const bool goesLeft = direction == ThumbnailKeyCode::Left;
    const std::string activeFileID = list.firstObject();
    // With nothing active the move starts just outside the strip. For 10 entries, Left starts at
    // 10 and selects 9, while Right starts at -1 and selects 0.
    const int outside = goesLeft ? entries.count() : -1;
    const int start = activeFileID.empty() ? outside : entries.findFileId(activeFileID);
    const int target = goesLeft ? start - 1 : start + 1;
    if (!entries.hasIndex(target))
        return;

    const std::string fileID = entries.at(target);
    // The delegate hears the direction and the file before the selection changes.
    if (m_pane.delegate())
        m_pane.delegate()->delegateThumbnailPainSetDirection(&m_pane, direction, fileID);
    selectAlone(target, fileID);
}

// Widens the selection by one cell and fills the gaps. With 3 and 5 selected, Left gives 2 to 5
// and Right gives 3 to 6.
void ThumbnailSelection::extend(ThumbnailKeyCode direction)
{
    const StripEntries& entries = m_pane.entries();
    const std::vector<std::string> fileIDs = list.copySelectedList();
    if (fileIDs.empty())
        return;
    int lowest = entries.count();
    int highest = -1;
    for (const std::string& fileID : fileIDs) {
        const int index = entries.findFileId(fileID);
        lowest = std::min(lowest, index);
        highest = std::max(highest, index);
    }
    const int added = direction == ThumbnailKeyCode::Left ? --lowest : ++highest;
    // Nothing changes when the new end lies outside the strip, or when a selected file is not in
    // the strip, as its negative index makes lowest negative.
    if (!entries.hasIndex(lowest) || !entries.hasIndex(highest))
        return;

    documentView().scrollToIndex(added);
    const TracedUpdate traced(__func__);
    addRange(lowest, highest, fileIDs.front());
    report(Change::Selected, entries.at(highest));
    m_pane.refreshThumbnailItem();
}

void ThumbnailSelection::selectOnly(const std::string& fileID)
{
    if (const int index = m_pane.entries().findFileId(fileID); index >= 0)
        selectAlone(index, fileID);
}

void ThumbnailSelection::selectRange(const std::string& fileID)
{
    TRACE_LOG("MouseDown range select");
    // Read before deSelectAll empties the list. With the active file at 7 and a click on 3, the
    // range is 3 to 7 and the file at 7 stays in front, so the next Shift click starts from the
    // same place.
    const std::string activeFileID = list.firstObject();
    const int anchor = m_pane.entries().findFileId(activeFileID);
    const int clicked = m_pane.entries().findFileId(fileID);
    if (anchor < 0 || clicked < 0)
        return;

    // The report that this queues is the one by which the delegate learns of the range.
    deSelectAll();
    TRACE_LOG("update thumbnail select list.");
    addRange(std::min(anchor, clicked), std::max(anchor, clicked), activeFileID);
    TRACE_LOG("update thumbnail select list. completed");
    TRACE_LOG("refresh thumbnail item.");
    m_pane.refreshThumbnailItem();
}

void ThumbnailSelection::selectAlone(int index, const std::string& fileID)
{
    // Clearing first leaves the new file as the only one in the list, and so the active one.
    deSelectAll();
    documentView().scrollToIndex(index);
    const TracedUpdate traced(__func__);
    list.addObject(fileID);
    report(Change::Selected, fileID);
    m_pane.updateThumbnailItem(fileID);
}

void ThumbnailSelection::addRange(int firstIndex, int lastIndex, const std::string& activeFileID)
{
    // Another thread may be reading the list, and must not see it half filled.
    std::vector<std::string> fileIDs = list.copySelectedList();
    for (int index = firstIndex; index <= lastIndex; ++index) {
        const std::string& fileID = m_pane.entries().at(index);
        if (!list.containsObject(fileID))
            fileIDs.insert(fileID == activeFileID ? fileIDs.begin() : fileIDs.end(), fileID);
    }
    // The finished list goes in with a single call.
    list.setList(std::move(fileIDs));
}

void ThumbnailSelection::report(Change change, const std::string& fileID)
{
    // The file ID is captured by value, because the caller's string may be gone when this runs.
    Platform::postToMain(m_lifetime.guard([this, change, fileID] { doSelectAction(change, fileID); }));
}

void ThumbnailSelection::doSelectAction(Change change, const std::string& fileID)
{
    // While all cells are being selected or deselected one at a time, the reports in between are
    // dropped, so the number and the delegate follow only the finished state.
    if ((isSelectAll && !coversStrip()) || (isDeSelectAll && list.count() > 0))
        return;
    m_pane.sortAndFilterGroupView()->categoryNumberView()->setSelectedNum(static_cast<int>(list.count()));

    ThumbnailPainViewDelegate* delegate = m_pane.delegate();
    if (delegate && !fileID.empty()) {
        if (change == Change::Selected)
            delegate->delegateThumbnailPainDidSelect(&m_pane, fileID);
        else
            delegate->delegateThumbnailPainDidDeSelect(&m_pane, fileID);
    }
    changeActive();
}

void ThumbnailSelection::changeActive()
{
    // A click deselects and then selects, and that must not load the preview twice.
    if (!std::exchange(m_isActiveReportQueued, true))
        Platform::postToMain(m_lifetime.guard([this] { reportActiveFile(); }));
}

void ThumbnailSelection::delegateThumbnailScrollViewKeyUp()
{
    // Lets the cells that drew no thumbnail during the key press fetch it now.
    documentView().reloadData();
}

void ThumbnailSelection::reportActiveFile()
{
    // Cleared before the delegate is called, so that a change made during that call can queue a
    // new report.
    m_isActiveReportQueued = false;
    // The active file is read only now, so after several changes in a row just the last outcome is
    // reported. A file that has left the strip meanwhile is not reported.
    const std::string fileID = list.firstObject();
    if (m_pane.delegate() && !isDeSelectAll && m_pane.entries().findFileId(fileID) >= 0)
        m_pane.delegate()->delegateThumbnailPainActiveThumbnail(&m_pane, fileID);
}

bool ThumbnailSelection::coversStrip() const
{
    // Compares the counts alone, not the files; std::cmp_equal gives the right answer whatever
    // their signedness.
    return std::cmp_equal(list.count(), m_pane.entries().count());
}

ThumbnailDocumentView& ThumbnailSelection::documentView() const
{
    return *m_pane.thumbnailScrollView()->documentView();
}

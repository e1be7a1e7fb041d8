#pragma once

#include "Platform/Dispatch.h"
#include "Views/ThumbnailPain/Strip/ThumbnailScrollView.h"
#include "Views/ThumbnailPain/ThumbnailPainViewDelegate.h"
#include "Views/ThumbnailPain/ThumbnailSelectedList.h"

// The ways in which the user changes the pane's selection. Each works on the list of files as it is at that
// moment, brings the cells up to date and queues one report, which therefore sees the final state.
// Main thread, except for the list and the two flags.
class ThumbnailSelection final : public ThumbnailScrollViewDelegate {
public:
    explicit ThumbnailSelection(ThumbnailPainView& pane) : m_pane(pane) {}

    void selectAll();
    void deSelectAll();
    // Follows a cell that has selected or deselected itself.
    void setItemSelected(ThumbnailItem& item, bool isSelected);
    // Selects the neighbour of the active file, and nothing else.
    void move(ThumbnailKeyCode direction);
    // Selects all between the outermost selected files, and one more.
    void extend(ThumbnailKeyCode direction);
    // Selects this file alone, as a click on its cell does, when the strip shows it.
    void selectOnly(const std::string& fileID);
    // Selects all between the active file and this one, and nothing else.
    void selectRange(const std::string& fileID);

    // Queues a report of the active file. An arrow key's press is reported at once, so that its picture
    // shows while the key is still down.
    void changeActive();

    void delegateThumbnailScrollViewDeSelect() override { deSelectAll(); }
    // Lets the cells read the thumbnails that the key's press held back.
    void delegateThumbnailScrollViewKeyUp() override;
    std::string delegateThumbnailScrollViewSelected() const override { return list.firstObject(); }

    ThumbnailSelectedList list;
    // While one is set, reports wait for the selection to be full or empty.
    std::atomic<bool> isSelectAll = false;
    std::atomic<bool> isDeSelectAll = false;

private:
    enum class Change { Selected, Deselected };

    // The file at that index of the strip, scrolled into view.
    void selectAlone(int index, const std::string& fileID);
    void addRange(int firstIndex, int lastIndex, const std::string& activeFileID);
    void report(Change change, const std::string& fileID);
    void doSelectAction(Change change, const std::string& fileID);
    void reportActiveFile();
    bool coversStrip() const;
    ThumbnailDocumentView& documentView() const;

    ThumbnailPainView& m_pane;
    bool m_isActiveReportQueued = false;
    Platform::Lifetime m_lifetime;
};

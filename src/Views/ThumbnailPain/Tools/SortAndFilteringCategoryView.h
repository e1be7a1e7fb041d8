#pragma once

#include "QLN/FileListOrder.h"
#include "Views/ThumbnailPain/Tools/ThumbnailToolDocView.h"

class IconButton;
class ThumbnailNumbercategoryView;

// The column beside the strip: the counters, and below them the sort and filter buttons or, where those do
// not fit, one button that opens them in the tool dock. Main thread.
class SortAndFilteringCategoryView : public QWidget, private ThumbnailToolDocViewDelegate {
public:
    static constexpr int kWidth = 48;
    static constexpr int kMinHeightForTools = 236;

    // The spinner lies over the lowest `footHeight` points. The parent gets the focus when the dock closes.
    SortAndFilteringCategoryView(int footHeight, QWidget* parent);

    // Chooses between the buttons and the dock for the present height, and places them.
    void centerToolsButton();

    // Each applies to the column's buttons and to the dock's.
    void setSortButtonState(SortOrder order);
    void setFilteringButtonState(std::uint32_t filter);
    void setRatingFilterButtonState(std::uint32_t filter);

    ThumbnailNumbercategoryView* categoryNumberView() const { return m_categoryNumberView; }
    ThumbnailToolButtons* viewTools() const { return m_viewTools; }
    IconButton* docMenuButton() const { return m_docMenuButton; }
    ThumbnailToolDocView* toolDocView() const { return m_toolDocView; }

private:
    void delegateThumbnailToolDocViewUpdateButtonState() override;
    void delegateThumbnailToolDocViewDidDisappear() override;

    int m_footHeight;
    ThumbnailNumbercategoryView* m_categoryNumberView;
    ThumbnailToolButtons* m_viewTools;
    IconButton* m_docMenuButton;
    ThumbnailToolDocView* m_toolDocView;
};

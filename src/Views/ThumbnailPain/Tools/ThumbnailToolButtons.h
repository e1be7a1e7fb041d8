#pragma once

#include "Common/IconButton.h"
#include "QLN/FileListOrder.h"

// The five sort and filter buttons, one above the other. The pane has one set and its tool dock another.
// Main thread.
class ThumbnailToolButtons : public QWidget {
public:
    // A button of the size that these have. It never takes the focus, and with it the arrow keys.
    static IconButton* makeButton(const QString& objectName, std::string_view toolTipKey, QWidget* parent);

    // The buttons' object names begin with the prefix.
    ThumbnailToolButtons(const QString& namePrefix, QWidget* parent);

    // A value that means nothing leaves its button as it is.
    void setSortButtonState(SortOrder order);
    void setFilteringButtonState(std::uint32_t filter);
    void setRatingFilterButtonState(std::uint32_t filter);

    IconButton* const sortButton;
    IconButton* const targetOnlySupportButton;
    IconButton* const targetOnlyKDWButton;
    IconButton* const kdwLinkButton;
    IconButton* const targetRatingButton;
};

/*
 * Plain arithmetic on pane sizes, with no state beyond the fields of each struct. The position
 * functions limit where a divider may go, the resized() functions share out a new size, and the
 * folder rows also convert between a divider position and the information's height. For a closed
 * side panel both limits coincide, which pins its divider.
 */
#include "Controller/MainWindow/Layout/SplitRules.h"

#include <algorithm>

namespace SplitRules {

int Columns::minimumPosition(int divider, int proposed) const
{
    if (divider == 0)
        return isLeftOpen ? proposed + kLeftMinimumWidth : 0;
    if (!isRightOpen)
        return width - dividerThickness;
    // A closed left panel has its stored width reserved: with 320 stored and 1 proposed, the limit
    // is 1 + 450 + 320 = 771.
    return proposed + kCentreMinimumWidth + (isLeftOpen ? 0 : storedLeftWidth);
}

int Columns::maximumPosition(int divider, int proposed) const
{
    if (divider == 1)
        return isRightOpen ? proposed - kRightMinimumWidth : width - dividerThickness;
    if (!isLeftOpen)
        return 0;
    // The left minimum wins when room is short: 900 proposed with a closed right panel of 300
    // leaves 150, so 303 is returned.
    return std::max(kLeftMinimumWidth, proposed - kCentreMinimumWidth - (isRightOpen ? 0 : storedRightWidth));
}

ColumnWidths Columns::resized(int left, int right) const
{
    left = isLeftOpen ? std::max(left, kLeftMinimumWidth) : 0;
    right = isRightOpen ? std::max(right, kRightMinimumWidth) : 0;
    const int centre = width - left - right - 2 * dividerThickness;
    if (centre >= kCentreMinimumWidth)
        return {left, centre, right};

    // Each panel gives half of what the centre lacks, and makes up for what the other cannot give.
    const int shortfall = kCentreMinimumWidth - centre;
    // The left panel never gives up more than it has above its minimum.
    const int leftShare = isLeftOpen ? std::min(shortfall / 2, left - kLeftMinimumWidth) : 0;
    left -= leftShare;
    if (isRightOpen && !isLeftOpen) {
        right = kRightMinimumWidth;
    } else if (isRightOpen) {
        right -= shortfall - leftShare;
        // With width 1100, dividers of 1, left 400 and right 280, the centre lacks 32. Each side
        // gives 16, but the right would fall to 264, so the left gives 6 more: 378, 450, 270.
        if (right < kRightMinimumWidth) {
            left = std::max(kLeftMinimumWidth, left - (kRightMinimumWidth - right));
            right = kRightMinimumWidth;
        }
    }
    return {left, kCentreMinimumWidth, right};
}

int ThumbnailRows::minimumPosition(int proposed) const
{
    return isPanelOpen ? proposed + kPreviewMinimumHeight : height - dividerThickness;
}

int ThumbnailRows::maximumPosition(int proposed) const
{
    return isPanelOpen ? proposed - kThumbnailMinimumHeight : proposed;
}

RowHeights ThumbnailRows::resized(int panelHeight) const
{
    panelHeight = isPanelOpen ? std::max(panelHeight, kThumbnailMinimumHeight) : 0;
    // The preview's minimum beats the panel's: height 450, divider 1 and panel 130 give 370 and
    // 79.
    const int preview = std::max(height - panelHeight - dividerThickness, kPreviewMinimumHeight);
    return {preview, height - preview - dividerThickness};
}

int FolderRows::maximumPosition(int proposed) const
{
    if (!isTreeOpen)
        return kSectionHeaderHeight;
    // When both minimums do not fit, the tree keeps its own and the information takes the rest.
    if (treeMinimum + infoMinimum > height)
        return treeMinimum;
    return proposed >= infoMinimum ? proposed - infoMinimum : proposed;
}

RowHeights FolderRows::resized(int infoHeight) const
{
    const int room = height - dividerThickness;
    // The information keeps its height until the tree is down to 85: with a divider of 1 and
    // information of 250, height 400 gives 149 and 250, height 300 gives 85 and 214.
    const int tree =
        isTreeOpen ? std::max(room - std::max(infoHeight, kPhotoInfoMinimumHeight), kFolderTreeMinimumHeight)
                   : kSectionHeaderHeight;
    return {tree, room - tree};
}

int FolderRows::positionAfterToggle(int wantedTreeHeight) const
{
    if (!isTreeOpen)
        return kSectionHeaderHeight;
    // If the wanted height would squeeze the information below its minimum, the tree opens at its
    // least height, not at the largest that fits.
    if (infoMinimum > height - wantedTreeHeight - dividerThickness)
        return treeMinimum;
    return std::max(treeMinimum, wantedTreeHeight);
}

std::int64_t FolderRows::storedPosition(int chosenInfoHeight) const
{
    // A closed tree keeps no choice of its own: it opens at the height it had.
    if (!isTreeOpen)
        return kSectionHeaderHeight;
    // May be negative: height 300, divider 1 and a choice of 350 give -51, from which
    // infoHeightFrom() gets 350 back.
    return static_cast<std::int64_t>(height) - dividerThickness - chosenInfoHeight;
}

int FolderRows::infoHeightFrom(int position) const
{
    // A position below the bottom edge gives 0.
    return std::max(height - dividerThickness - position, 0);
}

} // namespace SplitRules

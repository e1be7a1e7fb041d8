#pragma once

#include <cstdint>

// How far the dividers of the main window may be dragged, and how its panes share a change of size.
// A `proposed` position is the limit that the split view would use by itself.
namespace SplitRules {

inline constexpr int kLeftMinimumWidth = 303;
inline constexpr int kCentreMinimumWidth = 450;
inline constexpr int kRightMinimumWidth = 270;
inline constexpr int kPreviewMinimumHeight = 370;
inline constexpr int kThumbnailMinimumHeight = 130;
inline constexpr int kFolderTreeMinimumHeight = 85;
inline constexpr int kPhotoInfoMinimumHeight = 225;
inline constexpr int kSectionHeaderHeight = 20;

struct ColumnWidths {
    int left = 0;
    int centre = 0;
    int right = 0;

    bool operator==(const ColumnWidths&) const = default;
};

struct RowHeights {
    int top = 0;
    int bottom = 0;

    bool operator==(const RowHeights&) const = default;
};

// The three columns. A closed panel keeps the room that it will need when it opens again.
struct Columns {
    int width = 0;
    int dividerThickness = 0;
    bool isLeftOpen = true;
    bool isRightOpen = true;
    int storedLeftWidth = 0;
    int storedRightWidth = 0;

    int minimumPosition(int divider, int proposed) const;
    int maximumPosition(int divider, int proposed) const;
    ColumnWidths resized(int left, int right) const;
};

// The preview above the thumbnail panel.
struct ThumbnailRows {
    int height = 0;
    int dividerThickness = 0;
    bool isPanelOpen = true;

    int minimumPosition(int proposed) const;
    int maximumPosition(int proposed) const;
    RowHeights resized(int panelHeight) const;
};

// The folder tree above the photo information.
struct FolderRows {
    int height = 0;
    int dividerThickness = 0;
    bool isTreeOpen = true;
    int treeMinimum = 0;
    int infoMinimum = 0;

    int maximumPosition(int proposed) const;
    RowHeights resized(int infoHeight) const;

    // Where the divider goes when the tree has just been opened or closed.
    int positionAfterToggle(int wantedTreeHeight) const;

    // The record holds where the divider stands, and the tree is what takes a change of the height: so the
    // information's chosen height is stored as the position that gives it at this height. A height too small
    // for the choice puts that position above the least tree, or even above the top: it is kept all the same,
    // so that the window brings the choice back as it grows again.
    std::int64_t storedPosition(int chosenInfoHeight) const;
    // The information's height that a stored position gives at this height: the inverse of the above.
    int infoHeightFrom(int position) const;
};

} // namespace SplitRules

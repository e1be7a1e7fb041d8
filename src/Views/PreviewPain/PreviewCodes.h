#pragma once

// The numbers of the split modes are stored in the layout settings.
enum class SplitMode {
    None = -1,
    Single = 0,
    BeforeAfterSideBySide = 1,
    BeforeAfterStacked = 2,
    TwoSideBySide = 3,
    TwoStacked = 4,
    Four = 5,
};

constexpr bool isBeforeAfter(SplitMode mode)
{
    return mode == SplitMode::BeforeAfterSideBySide || mode == SplitMode::BeforeAfterStacked;
}

constexpr int previewAreaCount(SplitMode mode)
{
    switch (mode) {
    case SplitMode::Single:
        return 1;
    case SplitMode::BeforeAfterSideBySide:
    case SplitMode::BeforeAfterStacked:
    case SplitMode::TwoSideBySide:
    case SplitMode::TwoStacked:
        return 2;
    case SplitMode::Four:
        return 4;
    default:
        return 0;
    }
}

constexpr int kBeforeAreaIndex = 0;
constexpr int kAfterAreaIndex = 1;

enum class ActionMode {
    Select = 1,
    ZoomOut = 2,
    ZoomIn = 3,
    Hand = 4,
    Crop = 0x1001,              // A fresh crop: no frame has been drawn yet.
    CropResizing = 0x1002,      // A frame is being drawn or resized.
    CropFramed = 0x1003,        // A frame stands, and the rotation is kept.
    Rotating = 0x1004,          // The picture is being turned by dragging.
    Straighten = 0x1005,        // Waiting for a straightening line.
    StraightenDrawing = 0x1006, // The line is being drawn.
};

constexpr bool isCropMode(ActionMode mode)
{
    return mode >= ActionMode::Crop;
}

// Zoom ids 1 to 13 are the fixed steps from 400 % down to 5 %.
constexpr int kZoomFit = 0;
constexpr int kZoomActualPixels = 4;
constexpr int kZoomStepCount = 13;

enum class ZoomStep { In = 1, Out = -1 };

enum class SlideDirection { FromLeft = 0, FromRight = 1, None = 2 };

// Each action of an area's context menu carries one of these as its data().
enum class PreviewMenuTag {
    CopyProfile = 1,
    PasteProfile = 2,
    Convert = 3,
    SaveCopy = 4,
    Delete = 5,
    OpenFolder = 6,
    OpenWith = 7,
    Rating = 8,
    ShowFileName = 9,
    CopyToCustomSettings = 10,
    CopyToCustomSettingsSeparator = 11,
    UpdatePreview = 12,
    UpdatePreviewSeparator = 13,
};

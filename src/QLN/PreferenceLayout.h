#pragma once

#include "QLN/FileListOrder.h"
#include "QLN/Setting.h"

#include <cstdint>

// The state of the main window. Each field is named as its key in layoutsettings.plist. Change them
// directly; PreferenceController::SaveLayout stores them.
struct PreferenceLayout {
    // SplitThumbnailHeight of a file that has none, until PreferenceController::FixSplitPosition.
    static constexpr int64_t kHeightNotSet = -1;

    Setting<int64_t> WindowSizeWidth{1012};
    Setting<int64_t> WindowSizeHeight{741};
    Setting<int64_t> WindowPositionX{0};
    Setting<int64_t> WindowPositionY{0};
    Setting<bool> WindowMaximized{false};
    Setting<int64_t> UserFrameWindowPosX{0};
    Setting<int64_t> UserFrameWindowPosY{0};
    Setting<int64_t> UserFrameWindowWidth{1012};
    Setting<int64_t> UserFrameWindowHeight{741};
    Setting<bool> WindowZoomed{false};

    Setting<int64_t> SplitThumbnailHeight{0};
    Setting<int64_t> SplitRightPainWidth{0};
    Setting<int64_t> SplitThumbnailPosition{0};
    Setting<int64_t> SplitLeftPainPosition{0};
    Setting<int64_t> SplitRightPainPosition{0};
    Setting<int64_t> SplitFolderPainPosition{0};
    Setting<int64_t> SplitRawInfoPosition{0};

    Setting<int32_t> PreviewSplitState{0}; // 0 to 2
    Setting<SortOrder> SortCondition{SortOrder::NameAscending};
    Setting<uint32_t> FilteringCondition{FileFilter::kDefault};

    // 1 open, 0 closed.
    Setting<int32_t> OpenStateFolderPain{1};
    Setting<int32_t> OpenStateHistgramPain{1};
    Setting<int32_t> OpenStateImageInformationPain{1};
    Setting<int32_t> OpenStateLeftPain{1};
    Setting<int32_t> OpenStateRightPain{1};
    Setting<int32_t> OpenStateUserProfile{1};
    Setting<int32_t> OpenStateCameraProfile{1};
    Setting<int32_t> OpenStateThumbnailPain{1};
};

#pragma once

#include "Controller/MainWindow/FileQueries.h"

#include <cstdint>

struct WindowContext;

// What is selected and what the active preview area shows, as the menus and commands ask it. The thumbnail
// pane keeps the only selection. Main thread.
class SelectionQueries {
public:
    explicit SelectionQueries(WindowContext& context) : m_context(context) {}

    // In the order in which they were selected; the first is the active image.
    FileIDList selectedFileIDs() const;
    // Empty without a selection.
    std::string firstSelectedFileID() const;

    // With several areas on the screen this need not be a selected file. Empty when the area shows none.
    std::string shownFileID() const;

    bool isSelectedThumbnails() const;
    bool isInvalidImagesOnly() const;
    bool isSelectedSupportImages() const;
    bool isSelectedRatingSupportImages() const;
    std::int64_t getSelectedThumbnailRating() const;

    // These are about the first selected file.
    bool isActiveImagesSupported() const;
    bool isActiveImageHasProfile() const;
    bool isActiveImagesSupportedAndHasProfile() const;
    bool isActiveImageMultiOrLarge() const;
    bool isActiveImageSupportedCrop() const;

    bool isShowEnableImage() const;
    bool isShowThumbnailImages() const;
    bool isHiddenUpdatePreviewButton() const;
    bool isEnableUnDo() const;
    bool isEnableReDo() const;

private:
    WindowContext& m_context;
};

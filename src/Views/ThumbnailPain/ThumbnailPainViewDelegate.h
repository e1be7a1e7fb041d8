#pragma once

#include <cstdint>
#include <string>
#include <vector>

class QMenu;
class ThumbnailPainView;

// What moved the selection.
enum class ThumbnailKeyCode : std::uint16_t { Left = 123, Right = 124, None = 65535 };

// Whoever acts on what the user does in the thumbnail pane. Called on the main thread.
class ThumbnailPainViewDelegate {
public:
    virtual ~ThumbnailPainViewDelegate() = default;

    // An arrow key moved the selection to the file; a click gives None and no file.
    virtual void delegateThumbnailPainSetDirection(ThumbnailPainView* pane, ThumbnailKeyCode keyCode,
                                                   const std::string& fileID) = 0;
    // The folder-path bar was hidden or shown.
    virtual void delegateThumbnailPainSetOpenPanelButtonState(ThumbnailPainView* pane, bool hidden) = 0;
    // Whether a JPEG or TIFF file stands alone, that is, is not listed behind its KDW file.
    virtual bool delegateThumbnailPainIsExistParent(ThumbnailPainView* pane, const std::string& fileID) = 0;

    // The commands of a cell's context menu. Those without a file act on the selection.
    virtual void delegateThumbnailPainCopyToCustomSettings(ThumbnailPainView* pane,
                                                           const std::string& fileID) = 0;
    virtual void delegateThumbnailPainProfileCopy(ThumbnailPainView* pane, const std::string& fileID) = 0;
    virtual void delegateThumbnailPainProfilePaste(ThumbnailPainView* pane, const std::string& fileID) = 0;
    virtual void delegateThumbnailPainConvertImage(ThumbnailPainView* pane) = 0;
    virtual void delegateThumbnailPainSaveImageCopy(ThumbnailPainView* pane) = 0;
    virtual void delegateThumbnailPainDeleteImage(ThumbnailPainView* pane) = 0;
    virtual void delegateThumbnailPainOpenFolder(ThumbnailPainView* pane) = 0;
    // `clicked`: the rating comes from a star of a cell, not from the menu.
    virtual void delegateThumbnailPainSetRating(ThumbnailPainView* pane,
                                                const std::vector<std::string>& fileIDList,
                                                std::int64_t rating, bool clicked) = 0;
    virtual void delegateThumbnailPainChangeRating(ThumbnailPainView* pane,
                                                   const std::vector<std::string>& fileIDList,
                                                   bool increase) = 0;
    // Fill the submenu with the applications that open the selection. The menu is about to open, so look them
    // up in the background; by then the submenu may have been deleted.
    virtual void delegateThumbnailPainApplications(ThumbnailPainView* pane, QMenu& submenu) = 0;

    // Queued after the change, so the pane's selection already has its final state. Selecting or
    // deselecting many files at once is reported for one of them.
    virtual void delegateThumbnailPainDidSelect(ThumbnailPainView* pane, const std::string& fileID) = 0;
    virtual void delegateThumbnailPainDidDeSelect(ThumbnailPainView* pane, const std::string& fileID) = 0;
    virtual void delegateThumbnailPainActiveThumbnail(ThumbnailPainView* pane, const std::string& fileID) = 0;

    virtual void delegateThumbnailPainSetDataSourceFinish() {}
};

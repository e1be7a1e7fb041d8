#pragma once

#include <Qt>

#include <cstdint>
#include <string>
#include <vector>

class QMenu;
class ThumbnailItem;

// What the cells report and ask. The commands of a context menu name the file, not the cell, which may show
// another file by the time the user has chosen. Main thread.
class ThumbnailItemDelegate {
public:
    virtual ~ThumbnailItemDelegate() = default;

    // ---- A click, in the order of these calls

    virtual void delegateThumbnailItemFlagsChanged(Qt::KeyboardModifiers modifiers) = 0;
    // The pane gets the click before the cell acts on it, as if it had hit the pane's background.
    virtual void delegateThumbnailItemMouseUp(Qt::KeyboardModifiers modifiers) = 0;
    virtual void delegateThumbnailItemSelect(ThumbnailItem& item, bool isSelect) = 0;
    virtual void delegateThumbnailItemMouseDown(const std::string& fileID) = 0;
    virtual void delegateThumbnailItemBecomeChangeFocus() = 0;

    // ---- The context menu and the stars

    virtual void delegateThumbnailItemSetMenuState(QMenu& menu, const std::string& fileID) = 0;
    virtual void delegateThumbnailItemApplications(QMenu& submenu) = 0;
    virtual void delegateThumbnailItemProfileCopy(const std::string& fileID) = 0;
    virtual void delegateThumbnailItemProfilePaste(const std::string& fileID) = 0;
    virtual void delegateThumbnailItemCopyToCustomSettings(const std::string& fileID) = 0;
    virtual void delegateThumbnailItemConvertImage() = 0;
    virtual void delegateThumbnailItemSaveCopyImage() = 0;
    virtual void delegateThumbnailItemDeleteImage() = 0;
    virtual void delegateThumbnailItemOpenFolder() = 0;
    virtual void delegateThumbnailItemSetRating(const std::vector<std::string>& fileIDList,
                                                std::int64_t rating, bool clicked) = 0;
    virtual void delegateThumbnailItemChangeRating(const std::vector<std::string>& fileIDList,
                                                   bool increase) = 0;

    // ---- What a cell needs to know

    // Tell the cell whether its file is selected, active and linked to the next one.
    virtual void delegateTumbnailItemSetItemState(ThumbnailItem& item) = 0;
    virtual bool delegateThumbnailItemCanDrawImage() const = 0;
    virtual std::vector<std::string> delegateThumbnailItemSelectedItems() const = 0;
    virtual bool delegateThumbnailItemIsExistParent(const std::string& fileID) const = 0;
};

/*
 * Declares the object that stands between a cell and the rest of the pane. It keeps no selection
 * or key state of its own: each answer is worked out from the pane, the selection and the key
 * handler at the time of the call. Cells therefore need to know only the delegate interface.
 */
#pragma once

#include "Views/ThumbnailPain/Cell/ThumbnailItemDelegate.h"

class ThumbnailKeyHandler;
class ThumbnailPainView;
class ThumbnailSelection;

// The pane's answers to its cells: clicks go to the selection, commands to the pane's delegate. Main thread.
class ThumbnailCellHandler final : public ThumbnailItemDelegate {
public:
    // Stores references only, so all three must outlive the handler.
    ThumbnailCellHandler(ThumbnailPainView& pane, ThumbnailSelection& selection, ThumbnailKeyHandler& keys);

    void delegateThumbnailItemFlagsChanged(Qt::KeyboardModifiers modifiers) override;
    void delegateThumbnailItemMouseUp(Qt::KeyboardModifiers modifiers) override;
    // The caller says which state it wants; asking for the state a file already has reports no
    // change.
    void delegateThumbnailItemSelect(ThumbnailItem& item, bool isSelect) override;
    void delegateThumbnailItemMouseDown(const std::string& fileID) override;
    void delegateThumbnailItemBecomeChangeFocus() override;

    void delegateThumbnailItemSetMenuState(QMenu& menu, const std::string& fileID) override;
    void delegateThumbnailItemApplications(QMenu& submenu) override;
    void delegateThumbnailItemProfileCopy(const std::string& fileID) override;
    void delegateThumbnailItemProfilePaste(const std::string& fileID) override;
    void delegateThumbnailItemCopyToCustomSettings(const std::string& fileID) override;
    void delegateThumbnailItemConvertImage() override;
    void delegateThumbnailItemSaveCopyImage() override;
    void delegateThumbnailItemDeleteImage() override;
    void delegateThumbnailItemOpenFolder() override;
    void delegateThumbnailItemSetRating(const std::vector<std::string>& fileIDList, std::int64_t rating,
                                        bool clicked) override;
    void delegateThumbnailItemChangeRating(const std::vector<std::string>& fileIDList,
                                           bool increase) override;

    // Brings a cell's selected and active marks in line with the list, and its link border too
    // while pairs are linked.
    void delegateTumbnailItemSetItemState(ThumbnailItem& item) override;
    bool delegateThumbnailItemCanDrawImage() const override;
    std::vector<std::string> delegateThumbnailItemSelectedItems() const override;
    bool delegateThumbnailItemIsExistParent(const std::string& fileID) const override;

private:
    // Defined in the source file, which is enough because only the member functions there use it.
    template <typename Method, typename... Arguments>
    void forward(Method method, Arguments&&... arguments);
    // Touches the right border only, judging by the next entry in the strip.
    void updateLinkRightBorder(ThumbnailItem& item) const;

    ThumbnailPainView& m_pane;
    ThumbnailSelection& m_selection;
    ThumbnailKeyHandler& m_keys;
};

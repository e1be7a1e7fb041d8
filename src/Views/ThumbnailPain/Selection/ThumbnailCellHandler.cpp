/*
 * Answers the cells' calls by passing them on to the key handler, the selection or the pane's
 * delegate. Modifiers go to the key handler first, because a later mouse down asks it whether
 * Shift is held. Selection changes go through ThumbnailSelection, which reports them itself, while
 * menu commands go straight to the delegate. In the other direction, a cell asks here for its
 * selected, active and link state.
 */
#include "Views/ThumbnailPain/Selection/ThumbnailCellHandler.h"

#include "QLN/Common/TraceLog.h"
#include "QLN/MainController.h"
#include "Views/ThumbnailPain/Cell/ThumbnailItem.h"
#include "Views/ThumbnailPain/Cell/ThumbnailMenuState.h"
#include "Views/ThumbnailPain/Selection/ThumbnailKeyHandler.h"
#include "Views/ThumbnailPain/Selection/ThumbnailSelection.h"
#include "Views/ThumbnailPain/Strip/StripEntries.h"
#include "Views/ThumbnailPain/ThumbnailPainView.h"
#include "Views/ThumbnailPain/ThumbnailRecords.h"

using Delegate = ThumbnailPainViewDelegate;

ThumbnailCellHandler::ThumbnailCellHandler(ThumbnailPainView& pane, ThumbnailSelection& selection,
                                           ThumbnailKeyHandler& keys)
    : m_pane(pane), m_selection(selection), m_keys(keys)
{
}

// Calls the given delegate method with the pane as its first argument, followed by the arguments
// in the form they came. The delegate is looked up on each call, and a command without one does
// nothing.
template <typename Method, typename... Arguments>
void ThumbnailCellHandler::forward(Method method, Arguments&&... arguments)
{
    if (Delegate* delegate = m_pane.delegate())
        (delegate->*method)(&m_pane, std::forward<Arguments>(arguments)...);
}

void ThumbnailCellHandler::delegateThumbnailItemFlagsChanged(Qt::KeyboardModifiers modifiers)
{
    m_keys.flagsChanged(modifiers);
}

void ThumbnailCellHandler::delegateThumbnailItemMouseUp(Qt::KeyboardModifiers modifiers)
{
    m_keys.mouseUp(modifiers);
}

void ThumbnailCellHandler::delegateThumbnailItemSelect(ThumbnailItem& item, bool isSelect)
{
    TRACE_SCOPE();
    ThreadObserveFile& folderWatch = *MainController::GetInstance()->m_threadObserveFile;
    // The folder watch is held while the list changes and let go right after.
    folderWatch.SetHold(true);
    // A repeat left over from an arrow key would otherwise move the selection off the clicked file
    // a moment later.
    m_keys.cancelRepeat();
    m_selection.setItemSelected(item, isSelect);
    folderWatch.SetHold(false);
}

void ThumbnailCellHandler::delegateThumbnailItemMouseDown(const std::string& fileID)
{
    // Only a Shift click acts here, taking the range from the active file to this one. The key
    // handler's mouseUp then leaves the selection alone, as Shift is still noted as down.
    if (m_keys.isShiftDown())
        m_selection.selectRange(fileID);
}

void ThumbnailCellHandler::delegateThumbnailItemBecomeChangeFocus()
{
    m_pane.setFocus(Qt::MouseFocusReason);
}

void ThumbnailCellHandler::delegateThumbnailItemSetMenuState(QMenu& menu, const std::string& fileID)
{
    updateThumbnailMenuState(menu, fileID, m_selection.list);
}

void ThumbnailCellHandler::delegateThumbnailItemApplications(QMenu& submenu)
{
    forward(&Delegate::delegateThumbnailPainApplications, submenu);
}

// With A, B and C selected and A first, a copy asked for on C forwards A. Asked for on D, which is
// outside the selection, it forwards D.
void ThumbnailCellHandler::delegateThumbnailItemProfileCopy(const std::string& fileID)
{
    // Of a selection, it is the active file whose settings the user has been looking at.
    const ThumbnailSelectedList& list = m_selection.list;
    forward(&Delegate::delegateThumbnailPainProfileCopy,
            list.containsObject(fileID) ? list.firstObject() : fileID);
}

void ThumbnailCellHandler::delegateThumbnailItemProfilePaste(const std::string& fileID)
{
    forward(&Delegate::delegateThumbnailPainProfilePaste, fileID);
}

void ThumbnailCellHandler::delegateThumbnailItemCopyToCustomSettings(const std::string& fileID)
{
    forward(&Delegate::delegateThumbnailPainCopyToCustomSettings, fileID);
}

void ThumbnailCellHandler::delegateThumbnailItemConvertImage()
{
    forward(&Delegate::delegateThumbnailPainConvertImage);
}

void ThumbnailCellHandler::delegateThumbnailItemSaveCopyImage()
{
    forward(&Delegate::delegateThumbnailPainSaveImageCopy);
}

void ThumbnailCellHandler::delegateThumbnailItemDeleteImage()
{
    forward(&Delegate::delegateThumbnailPainDeleteImage);
}

void ThumbnailCellHandler::delegateThumbnailItemOpenFolder()
{
    forward(&Delegate::delegateThumbnailPainOpenFolder);
}

void ThumbnailCellHandler::delegateThumbnailItemSetRating(const std::vector<std::string>& fileIDList,
                                                          std::int64_t rating, bool clicked)
{
    forward(&Delegate::delegateThumbnailPainSetRating, fileIDList, rating, clicked);
}

void ThumbnailCellHandler::delegateThumbnailItemChangeRating(const std::vector<std::string>& fileIDList,
                                                             bool increase)
{
    forward(&Delegate::delegateThumbnailPainChangeRating, fileIDList, increase);
}

void ThumbnailCellHandler::delegateTumbnailItemSetItemState(ThumbnailItem& item)
{
    // Has to come before setActive, which relies on item.isSelected(). Of the selected cells, only
    // the one whose file is first in the list becomes active.
    item.updateSelected(m_selection.list.containsObject(item.fileID()));
    item.setActive(item.isSelected() && m_selection.list.firstObject() == item.fileID());
    if (ThumbnailRecords::arePairsLinked())
        updateLinkRightBorder(item);
}

// The link goes on to the next cell when that belongs to the same shot.
void ThumbnailCellHandler::updateLinkRightBorder(ThumbnailItem& item) const
{
    // The last cell has nothing to link to, so its border is hidden. Otherwise the next file's
    // record decides: the border is hidden if that file is a Kdw or stands alone, and shown if
    // not. When no record is found, the border stays as it was.
    const StripEntries& entries = m_pane.entries();
    const int next = entries.findFileId(item.fileID()) + 1;
    if (!entries.hasIndex(next))
        item.setKdwLinkRightBorderHidden(true);
    else if (const Ref<QLNFileInfo> record = ThumbnailRecords::find(entries.at(next)))
        item.setKdwLinkRightBorderHidden(record->IsKdw() || record->m_standAlone);
}

bool ThumbnailCellHandler::delegateThumbnailItemCanDrawImage() const
{
    // False between the press of an arrow key and its release or first repeat. ThumbnailSelection
    // reloads the document view when that ends, so the cells can then draw. The flag is atomic, so
    // the question may come from another thread.
    return !m_keys.isKeyPress();
}

std::vector<std::string> ThumbnailCellHandler::delegateThumbnailItemSelectedItems() const
{
    // Hands out a copy, which later changes of the selection do not touch.
    return m_selection.list.copySelectedList();
}

bool ThumbnailCellHandler::delegateThumbnailItemIsExistParent(const std::string& fileID) const
{
    // Without a delegate the answer is no.
    return m_pane.delegate() && m_pane.delegate()->delegateThumbnailPainIsExistParent(&m_pane, fileID);
}

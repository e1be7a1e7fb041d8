/*
 * Passes selection calls to ThumbnailSelection and questions about kinds of files to
 * ThumbnailRecords. List calls act at once on the calling thread, selectAll and changeActive go
 * through onMain, and deSelectAll and selectOnly run directly, so those two need the main thread.
 * Questions about the selection work on a copy and answer for the moment it was taken.
 */
#include "Views/ThumbnailPain/ThumbnailPainView.h"

#include "Views/ThumbnailPain/Selection/ThumbnailSelection.h"
#include "Views/ThumbnailPain/ThumbnailRecords.h"

ThumbnailSelectedList& ThumbnailPainView::selectedThumbnailList() const
{
    // This is the live list, not a copy, even from a const pane, and it lasts as long as
    // m_selection does.
    return m_selection->list;
}

void ThumbnailPainView::setSelectedFileIDList(std::vector<std::string> fileIDs)
{
    m_selection->list.setList(std::move(fileIDs));
}

void ThumbnailPainView::clearSelectedList()
{
    m_selection->list.removeAllObjects();
}

std::vector<std::string> ThumbnailPainView::getSelectedFileIDList() const
{
    return m_selection->list.copySelectedList();
}

void ThumbnailPainView::selectAll()
{
    onMain([this] { m_selection->selectAll(); });
}

void ThumbnailPainView::deSelectAll()
{
    m_selection->deSelectAll();
}

void ThumbnailPainView::selectOnly(const std::string& fileID)
{
    m_selection->selectOnly(fileID);
}

void ThumbnailPainView::changeActive()
{
    onMain([this] { m_selection->changeActive(); });
}

bool ThumbnailPainView::isSelectAll() const
{
    return m_selection->isSelectAll;
}

void ThumbnailPainView::setIsSelectAll(bool isSelectAll)
{
    // Sets the flag alone; the list of selected files stays as it is.
    m_selection->isSelectAll = isSelectAll;
}

bool ThumbnailPainView::isDeSelectAll() const
{
    return m_selection->isDeSelectAll;
}

void ThumbnailPainView::setIsDeSelectAll(bool isDeSelectAll)
{
    m_selection->isDeSelectAll = isDeSelectAll;
}

bool ThumbnailPainView::isContainsSupportKdw(const std::vector<std::string>& fileIDs) const
{
    return ThumbnailRecords::isContainsSupportKdw(fileIDs);
}

bool ThumbnailPainView::isContainsSupportRating(const std::vector<std::string>& fileIDs) const
{
    return ThumbnailRecords::isContainsSupportRating(fileIDs);
}

bool ThumbnailPainView::isInvalidImagesOnly() const
{
    return ThumbnailRecords::isInvalidImagesOnly(getSelectedFileIDList());
}

bool ThumbnailPainView::isSelectedSupportImages() const
{
    // Asks whether the selection can be converted, a different test from isContainsSupportKdw
    // above.
    return ThumbnailRecords::canConvert(getSelectedFileIDList());
}

bool ThumbnailPainView::isSelectedRatingSupportImages() const
{
    return ThumbnailRecords::isContainsSupportRating(getSelectedFileIDList());
}

bool ThumbnailPainView::isSupportedImageHasProfile(const std::string& fileID) const
{
    return ThumbnailRecords::isSupportedImageHasProfile(fileID);
}

/*
 * Gives other views access to the tools and counters without their having to know how the column
 * is built. Calls go on to m_column, to its viewTools() or to the tool menu. The counters' tooltip
 * is the one thing put together here, from the strip's files, the selection and the current
 * filter.
 */
#include "Views/ThumbnailPain/ThumbnailPainView.h"

#include "Views/ThumbnailPain/Selection/ThumbnailSelection.h"
#include "Views/ThumbnailPain/Strip/StripEntries.h"
#include "Views/ThumbnailPain/ThumbnailRecords.h"
#include "Views/ThumbnailPain/Tools/CountersToolTip.h"
#include "Views/ThumbnailPain/Tools/SortAndFilteringCategoryView.h"
#include "Views/ThumbnailPain/Tools/ThumbnailToolButtons.h"

void ThumbnailPainView::setSortButtonState(SortOrder order)
{
    m_column->setSortButtonState(order);
}

void ThumbnailPainView::setFilteringButtonState(std::uint32_t filter)
{
    m_column->setFilteringButtonState(filter);
}

void ThumbnailPainView::setRatingFilterButtonState(std::uint32_t filter)
{
    m_column->setRatingFilterButtonState(filter);
}

void ThumbnailPainView::delegateThumbnailNumbercategoryViewUpdateTooltip(ThumbnailNumbercategoryView& view)
{
    // Built when the view asks for it, so it reflects the list, selection and filter of that
    // moment. m_entries is read without the lock, as on the main thread.
    view.setToolTip(
        countersToolTip(m_entries->fileIDs(), m_selection->list, ThumbnailRecords::currentFilter()));
}

void ThumbnailPainView::pushToolDocButton(QWidget* sender)
{
    // A push while the menu is open changes nothing: it neither closes the menu nor moves it to
    // another sender.
    if (!toolDocView()->isVisible())
        toolDocView()->showBeside(sender);
}

void ThumbnailPainView::closeDocMenu()
{
    // Hidden, not deleted, so the next push shows the same menu again.
    toolDocView()->hide();
}

void ThumbnailPainView::centerToolsButton()
{
    // layOut calls this last, when the column already has its new geometry.
    m_column->centerToolsButton();
}

QAbstractButton* ThumbnailPainView::thumbnailSortButton() const
{
    return m_column->viewTools()->sortButton;
}

QAbstractButton* ThumbnailPainView::thumbnailTargetOnlySupportButton() const
{
    return m_column->viewTools()->targetOnlySupportButton;
}

QAbstractButton* ThumbnailPainView::thumbnailTargetOnlyKDWButton() const
{
    return m_column->viewTools()->targetOnlyKDWButton;
}

QAbstractButton* ThumbnailPainView::thumbnailKDWLinkButton() const
{
    return m_column->viewTools()->kdwLinkButton;
}

QAbstractButton* ThumbnailPainView::thumbnailTargetRatingButton() const
{
    return m_column->viewTools()->targetRatingButton;
}

QAbstractButton* ThumbnailPainView::docMenuButton() const
{
    return m_column->docMenuButton();
}

QWidget* ThumbnailPainView::viewTools() const
{
    return m_column->viewTools();
}

ThumbnailToolDocView* ThumbnailPainView::toolDocView() const
{
    return m_column->toolDocView();
}

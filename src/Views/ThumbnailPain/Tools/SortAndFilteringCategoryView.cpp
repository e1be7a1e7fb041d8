#include "Views/ThumbnailPain/Tools/SortAndFilteringCategoryView.h"

#include "Common/AppShell.h"
#include "QLN/MainController.h"
#include "Views/ThumbnailPain/ThumbnailRecords.h"
#include "Views/ThumbnailPain/Tools/ThumbnailNumbercategoryView.h"
#include "Views/ThumbnailPain/Tools/ThumbnailToolButtons.h"
#include "Views/ThumbnailPain/Tools/ToolPictures.h"

namespace {

// Leaves room for the split view's button, which hangs into the corner from the divider.
constexpr int kCountersTop = 19;

} // namespace

SortAndFilteringCategoryView::SortAndFilteringCategoryView(int footHeight, QWidget* parent)
    : QWidget(parent),
      m_footHeight(footHeight),
      m_categoryNumberView(new ThumbnailNumbercategoryView(kWidth, this)),
      m_viewTools(new ThumbnailToolButtons("thumbnail", this)),
      m_docMenuButton(
          ThumbnailToolButtons::makeButton("docMenuButton", "ToolTip_Caption_OpenToolDock", this)),
      m_toolDocView(new ThumbnailToolDocView(this))
{
    setObjectName("sortAndFilterGroupView");
    // A click that misses a button must not clear the selection.
    setAttribute(Qt::WA_NoMousePropagation);
    m_viewTools->setObjectName("viewTools");
    m_categoryNumberView->move(0, kCountersTop);
    m_toolDocView->setDelegate(this);
}

void SortAndFilteringCategoryView::centerToolsButton()
{
    const bool hasRoomForTools = height() >= kMinHeightForTools;
    m_viewTools->setVisible(hasRoomForTools);
    m_docMenuButton->setVisible(!hasRoomForTools);

    const int center = (kCountersTop + m_categoryNumberView->height() + height() - m_footHeight) / 2;
    for (QWidget* tools : std::initializer_list<QWidget*>{m_viewTools, m_docMenuButton})
        tools->move((kWidth - tools->width()) / 2, center - tools->height() / 2);
}

void SortAndFilteringCategoryView::setSortButtonState(SortOrder order)
{
    m_viewTools->setSortButtonState(order);
    m_toolDocView->buttons()->setSortButtonState(order);
}

void SortAndFilteringCategoryView::setFilteringButtonState(std::uint32_t filter)
{
    m_viewTools->setFilteringButtonState(filter);
    m_toolDocView->buttons()->setFilteringButtonState(filter);
    m_docMenuButton->setPicture(ToolPictures::dock(filter));
}

void SortAndFilteringCategoryView::setRatingFilterButtonState(std::uint32_t filter)
{
    m_viewTools->setRatingFilterButtonState(filter);
    m_toolDocView->buttons()->setRatingFilterButtonState(filter);
}

void SortAndFilteringCategoryView::delegateThumbnailToolDocViewUpdateButtonState()
{
    // The record in memory, not the file: panels and sections that were opened or closed since the last
    // save are written to it only.
    const PreferenceController& preferences = *MainController::GetInstance()->m_preferenceController;

    // Without a camera there is no telling which files it supports, so all are shown.
    const bool isConnected = ThumbnailRecords::isCameraConnected();
    m_toolDocView->toolDocTargetOnlySupportButton()->setEnabled(isConnected);
    setFilteringButtonState(ThumbnailRecords::currentFilter() | (isConnected ? 0 : FileFilter::kUnsupported));
    setSortButtonState(preferences.m_preferenceLayout->SortCondition);
    AppShell::shared().setProcessingStatus(ProcessingStatus::ProfileDialogOrToolDock);
}

void SortAndFilteringCategoryView::delegateThumbnailToolDocViewDidDisappear()
{
    AppShell::shared().setProcessingStatus(ProcessingStatus::Idle);
    parentWidget()->setFocus();
}

/*
 * Puts the histogram and information panes into one outline and links them with the saved layout
 * and the delegate. The outline asks getPainSize for the height of an open section and reports
 * each change through sectionDidToggle, which saves the state and asks the delegate to fill a pane
 * that has opened. Requests and failures from the panes are passed on to the delegate, and dropped
 * while there is none.
 */
#include "Views/LeftPain/PhotoInfoOutLineView.h"

#include "Common/UIUtility.h"
#include "QLN/MainController.h"

namespace {

constexpr char kHistogramHeader[] = "histogramPainHeader";
constexpr char kHistogramContent[] = "HistogramPain";
constexpr char kInformationHeader[] = "ImageInformationHeader";
constexpr char kInformationContent[] = "ImageInformationpain";

// Counts the headers of both sections, so it has to change with the number of addSection calls.
constexpr double kHeadersHeight = 2 * LeftPainOutlineView::kHeaderHeight;
constexpr double kHistogramHeight = 125;
constexpr double kMinimumInformationHeight = 60;

// A reference into the shared preferences, so assigning to a field changes the layout itself. The
// main controller must have its preferences before a section is restored or toggled.
PreferenceLayout& savedLayout()
{
    return *MainController::GetInstance()->m_preferenceController->m_preferenceLayout;
}

} // namespace

PhotoInfoOutLineView::PhotoInfoOutLineView(QWidget* parent)
    : QWidget(parent),
      m_outline(new LeftPainOutlineView(*this, this)),
      m_histogramPane(new HIstogramPainView),
      m_informationPane(new ImageInformationpain)
{
    setObjectName("PhotoInfoOutLineView");
    m_outline->setObjectName("infomationOutLineView");
    m_histogramPane->setDelegate(this);
    // The histogram pane stays suspended until sectionDidToggle reports its section open.
    m_histogramPane->setSuspended(true);
    m_informationPane->setDelegate(this);
    m_outline->addSection(kHistogramHeader, kHistogramContent, m_histogramPane);
    m_outline->addSection(kInformationHeader, kInformationContent, m_informationPane);
}

void PhotoInfoOutLineView::setViewColor()
{
    UIUtility::setGray110BackgroundColor(this);
}

// Opening goes through the outline and so through sectionDidToggle, which asks the delegate to
// fill the pane; the delegate has to be set before this. A saved value other than 1 leaves the
// section as it is.
void PhotoInfoOutLineView::restoreExpandState()
{
    if (savedLayout().OpenStateHistgramPain == 1)
        m_outline->setExpanded(kHistogramHeader, true);
    if (savedLayout().OpenStateImageInformationPain == 1)
        m_outline->setExpanded(kInformationHeader, true);
}

void PhotoInfoOutLineView::expandCollapseItem(const std::string& header)
{
    m_outline->expandCollapseItem(header);
}

// Room for the information rows is kept even while their section is closed.
double PhotoInfoOutLineView::minSplitPosition() const
{
    const double histogram = m_outline->isExpanded(kHistogramHeader) ? kHistogramHeight : 0;
    return kHeadersHeight + histogram + kMinimumInformationHeight;
}

double PhotoInfoOutLineView::getPainSize(const std::string& content) const
{
    if (content == kHistogramContent)
        return kHistogramHeight;
    if (content != kInformationContent)
        return 0;
    const double available = m_delegate ? m_delegate->delegatePhotoInfoOutLineViewHeight() : height();
    // The information section takes what the headers and an open histogram leave: with 100 pixels
    // more than the minimum it gets 60 + 100 = 160. With less than the minimum it stays at 60.
    return kMinimumInformationHeight + std::max(available - minSplitPosition(), 0.0);
}

void PhotoInfoOutLineView::resizeItem()
{
    m_outline->layOutRows();
}

void PhotoInfoOutLineView::setColumnMaximunWidth(double width)
{
    m_outline->setColumnMaximumWidth(width);
}

// No layout manages the outline, so its size is set by hand; its own resize event then places the
// rows.
void PhotoInfoOutLineView::resizeEvent(QResizeEvent*)
{
    m_outline->resize(size());
}

void PhotoInfoOutLineView::sectionDidToggle(const std::string& header, bool isExpanded)
{
    if (header == kInformationHeader) {
        savedLayout().OpenStateImageInformationPain = isExpanded ? 1 : 0;
        if (isExpanded && m_delegate)
            m_delegate->delegateImageInformationPainViewViewExifInfo(this);
        return;
    }

    // With two sections, a header other than the information one can only be the histogram's.
    savedLayout().OpenStateHistgramPain = isExpanded ? 1 : 0;
    // Lifted before the delegate is asked for an image, so the pane is no longer suspended when
    // one arrives.
    m_histogramPane->setSuspended(!isExpanded);
    if (!isExpanded)
        return;
    m_histogramPane->initializeProperty();
    if (m_delegate)
        m_delegate->delegatePhotoInfoOutLineViewExpandCollapseItem(m_histogramPane);
}

void PhotoInfoOutLineView::delegateHistogramPainViewSetHistogramImageInfo()
{
    if (m_delegate)
        m_delegate->delegateHistogramPainViewSetHistogramImageInfo(this);
}

void PhotoInfoOutLineView::delegateImageInformationpainDidFailToRead(const std::string& fileName,
                                                                     std::int64_t result)
{
    if (m_delegate)
        m_delegate->delegateImageInformationPainDidFailToRead(fileName, result);
}

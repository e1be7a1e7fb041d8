/*
 * Hosts the folder pane as the one section of an outline and passes its events on to the delegate.
 * When the section toggles, sectionDidToggle() stores the state, tells the delegate and, on the
 * first showing, may select the stored folder. The outline gets the pane's height from
 * getPainSize(), which in turn asks the delegate for the space available.
 */
#include "Views/LeftPain/FolderSelectOutLineView.h"

#include "Common/AppShell.h"
#include "Common/UIUtility.h"
#include "QLN/MainController.h"

namespace {

constexpr char kHeader[] = "FolderSelectPainHeader";
constexpr char kContent[] = "FolderSelectPain";

constexpr double kHeaderHeight = LeftPainOutlineView::kHeaderHeight;
constexpr double kMinimumContentHeight = 20;
constexpr double kMinimumOpenHeight = 85;

// Looked up anew on each call; the main controller and its preference controller must exist by
// then.
PreferenceController& preferences()
{
    return *MainController::GetInstance()->m_preferenceController;
}

} // namespace

FolderSelectOutLineView::FolderSelectOutLineView(QWidget* parent)
    : QWidget(parent), m_outline(new LeftPainOutlineView(*this, this)), m_pane(new FolderSelectPainView)
{
    setObjectName("FolderSelectOutLineView");
    m_outline->setObjectName("folderSelectOutLineView");
    m_pane->setDelegate(this);
    m_outline->addSection(kHeader, kContent, m_pane);
}

void FolderSelectOutLineView::setViewColor()
{
    UIUtility::setGray110BackgroundColor(this);
}

void FolderSelectOutLineView::restoreExpandState()
{
    // Only a stored 1 opens the section; with another value nothing is done.
    if (preferences().m_preferenceLayout->OpenStateFolderPain == 1)
        m_outline->setExpanded(kHeader, true);
}

void FolderSelectOutLineView::expandCollapseItem(const std::string& header)
{
    m_outline->expandCollapseItem(header);
}

bool FolderSelectOutLineView::isFoloderSelectExpanded() const
{
    return m_outline->isExpanded(kHeader);
}

double FolderSelectOutLineView::minSplitPosition() const
{
    // An open section needs room for some of the tree, a closed one for its header alone.
    return isFoloderSelectExpanded() ? kMinimumOpenHeight : kHeaderHeight;
}

double FolderSelectOutLineView::getPainSize(const std::string& content) const
{
    if (content != kContent)
        return 0;
    // Without a delegate the view's own height stands in for the split view's part.
    const double available = m_delegate ? m_delegate->delegateFolderSelectOutLineViewResizeItem() : height();
    // A part no higher than the header would leave zero or less, so the content keeps at least 20.
    return std::max(available - kHeaderHeight, kMinimumContentHeight);
}

void FolderSelectOutLineView::resizeItem()
{
    m_outline->layOutRows();
}

void FolderSelectOutLineView::setColumnMaximunWidth(double width)
{
    m_outline->setColumnMaximumWidth(width);
}

void FolderSelectOutLineView::resizeEvent(QResizeEvent*)
{
    // The outline is in no layout and has to follow the size by hand.
    m_outline->resize(size());
}

void FolderSelectOutLineView::sectionDidToggle(const std::string& header, bool isExpanded)
{
    preferences().m_preferenceLayout->OpenStateFolderPain = isExpanded ? 1 : 0;
    // exchange() sets the flag at once and returns the old one, so only the first toggle yields
    // true, even if the delegate call below leads to another.
    const bool isFirstShowing = !std::exchange(m_hasShownPane, true);
    if (m_delegate) {
        m_delegate->delegateFolderSelectOutLineViewExpandCollapseItem(isFirstShowing ? nullptr : m_pane,
                                                                      header);
    }

    // While start-up still shows its warnings no folder is read; its end fills the tree.
    if (isFirstShowing && AppShell::shared().isOSAlertClosed() && m_pane->selectPath().empty()) {
        // Reached only when the pane has no path yet, so the stored folder does not replace one
        // selected earlier.
        m_pane->folderView()->makeRootOnly();
        m_pane->setSelectPath(preferences().m_preferenceConfig->FolderPath);
    }
}

// The delegate hears of the choice with this view as the sender instead of the pane; with no
// delegate it is dropped.
void FolderSelectOutLineView::delegateFolderSelectPainDidSelectFolder(FolderSelectPainView*,
                                                                      const std::string& path)
{
    if (m_delegate)
        m_delegate->delegateFolderSelectOutLineViewdidSelectFolder(this, path);
}

void FolderSelectOutLineView::delegateFolderSelectPainDidChangeFolder(FolderSelectPainView*,
                                                                      const std::string& path)
{
    if (m_delegate)
        m_delegate->delegateFolderSelectOutLineViewdidChangeFolder(this, path);
}

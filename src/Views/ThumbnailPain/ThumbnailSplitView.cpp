/*
 * Places a button on the divider and, while the thumbnail panel is closed, a bar with the folder
 * path next to it. setIsExpandThumbnailPanel changes only the flag and the button's look; the
 * thickness is derived from the flag when asked for. The bar is shown, hidden and placed when
 * updateDividerButtonPosition runs.
 */
#include "Views/ThumbnailPain/ThumbnailSplitView.h"

#include "Common/IconButton.h"
#include "Common/UIUtility.h"
#include "QLN/MainController.h"
#include "Views/ThumbnailPain/Path/ThumbnailSelectedPathView.h"

namespace {

constexpr int kClosedDividerThickness = 22;
// As high as the closed divider is thick, so the button fills the bar from top to bottom.
constexpr QSize kButtonSize(20, kClosedDividerThickness);
constexpr QSize kButtonIconSize(14, 14);
constexpr int kPathBarGap = 4;

} // namespace

ThumbnailSplitView::ThumbnailSplitView(QWidget* parent)
    : CustomSplitView(Qt::Vertical, parent),
      m_btnOpenPanelThumbnail(new IconButton("panelopen_down", "ToolTip_Caption_Close", this)),
      m_viewSelectedPath(new ThumbnailSelectedPathView(this))
{
    setObjectName("ThumbnailSplitView");
    m_btnOpenPanelThumbnail->setObjectName("btnOpenPanelThumbnail");
    m_btnOpenPanelThumbnail->setFocusPolicy(Qt::NoFocus);
    m_btnOpenPanelThumbnail->setIconSize(kButtonIconSize);
    m_btnOpenPanelThumbnail->resize(kButtonSize);
    // Covers the divider's grip, which would show through the text.
    UIUtility::setGray45BackgroundColor(m_viewSelectedPath);
    // The panel starts expanded, so the bar starts hidden and the button starts with the picture
    // and tooltip for closing.
    m_viewSelectedPath->hide();
}

void ThumbnailSplitView::setIsExpandThumbnailPanel(bool isExpanded)
{
    m_isExpandThumbnailPanel = isExpanded;
    m_btnOpenPanelThumbnail->setPicture(isExpanded ? "panelopen_down" : "panelopen_up");
    m_btnOpenPanelThumbnail->setToolTipKey(isExpanded ? "ToolTip_Caption_Close" : "ToolTip_Caption_Open");
}

int ThumbnailSplitView::dividerThickness() const
{
    // The closed divider has to be thick enough to hold the button and the path.
    return m_isExpandThumbnailPanel ? CustomSplitView::dividerThickness() : kClosedDividerThickness;
}

QAbstractButton* ThumbnailSplitView::btnOpenPanelThumbnail() const
{
    return m_btnOpenPanelThumbnail;
}

ThumbnailSelectedPathImageView* ThumbnailSplitView::imgFolderIcon() const
{
    return m_viewSelectedPath->imgFolderIcon();
}

QLabel* ThumbnailSplitView::txtSelectedPath() const
{
    return m_viewSelectedPath->txtSelectedPath();
}

void ThumbnailSplitView::updateDividerButtonPosition()
{
    // The button moves first, because the path bar takes its position from the button's geometry.
    m_btnOpenPanelThumbnail->move(0, positionOfDividerAtIndex(0));
    updateSelectedPathView();
}

void ThumbnailSplitView::updateSelectedPathView()
{
    m_viewSelectedPath->setHidden(m_isExpandThumbnailPanel);
    if (m_isExpandThumbnailPanel)
        return;
    const QRect button = m_btnOpenPanelThumbnail->geometry();
    // With a button 20 wide the bar begins at 20 + 4 = 24, on the button's line and with its
    // height.
    m_viewSelectedPath->setGeometry(button.width() + kPathBarGap, button.y(), width() - button.width(),
                                    button.height());
    // The path is read again at each call while the panel is closed, so a changed folder appears
    // with the next update of the divider.
    m_viewSelectedPath->setFolderPath(
        MainController::GetInstance()->m_preferenceController->m_preferenceConfig->FolderPath);
}

/*
 * Draws the two divider buttons of a split view with three columns and keeps their arrows and
 * tooltips in step with the open state of the side panels. The setters record the state and redraw
 * the button, but move no panel.
 */
#include "Controller/MainSplitView.h"

namespace {

// The button is exactly as wide as the divider, so placing it at the divider's left edge covers
// the full width.
constexpr int kDividerThickness = 18;
constexpr int kButtonHeight = 26;
constexpr QSize kArrowSize(16, 16);

void showState(OpenPanelButton& button, bool isOpen, bool pointsLeft)
{
    button.setPicture(pointsLeft ? "panelopen_left" : "panelopen_right");
    button.setToolTipKey(isOpen ? "ToolTip_Caption_Close" : "ToolTip_Caption_Open");
}

} // namespace

OpenPanelButton::OpenPanelButton(QWidget* parent)
    : IconButton("panelopen_left", "ToolTip_Caption_Close", parent)
{
    // A child widget without a cursor of its own shows its parent's.
    setCursor(Qt::ArrowCursor);
    setIconSize(kArrowSize);
    setFixedSize(kDividerThickness, kButtonHeight);
}

MainSplitView::MainSplitView(QWidget* parent)
    : CustomSplitView(Qt::Horizontal, parent),
      m_btnOpenPanelLeft(new OpenPanelButton(this)),
      m_btnOpenPanelRight(new OpenPanelButton(this))
{
    setObjectName("MainSplitView");
    m_btnOpenPanelLeft->setObjectName("btnOpenPanelLeft");
    m_btnOpenPanelRight->setObjectName("btnOpenPanelRight");
    // Both buttons are built with the left arrow; these calls give the right one its proper
    // picture.
    setIsExpandLeftPanel(true);
    setIsExpandRightPanel(true);
}

int MainSplitView::dividerThickness() const
{
    return kDividerThickness;
}

void MainSplitView::setIsExpandLeftPanel(bool isExpanded)
{
    m_isExpandLeftPanel = isExpanded;
    showState(*m_btnOpenPanelLeft, isExpanded, isExpanded);
}

void MainSplitView::setIsExpandRightPanel(bool isExpanded)
{
    m_isExpandRightPanel = isExpanded;
    // Mirrors the left side: an open right panel has an arrow to the right, a closed one to the
    // left.
    showState(*m_btnOpenPanelRight, isExpanded, !isExpanded);
}

void MainSplitView::updateDividerButtonPosition()
{
    m_btnOpenPanelLeft->move(positionOfDividerAtIndex(0), 0);
    m_btnOpenPanelRight->move(positionOfDividerAtIndex(1), 0);
}

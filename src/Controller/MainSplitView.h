#pragma once

#include "Common/CustomSplitView.h"
#include "Common/IconButton.h"

// The button at the top of a divider that opens and closes a side panel. Main thread.
class OpenPanelButton : public IconButton {
public:
    explicit OpenPanelButton(QWidget* parent);
};

// The main window's three columns, added with addSubview. It keeps the two buttons on the dividers and their
// pictures true; what a press does is up to whoever connects to it. Both panels start open. Main thread.
class MainSplitView : public CustomSplitView {
public:
    explicit MainSplitView(QWidget* parent = nullptr);

    int dividerThickness() const override;

    bool isExpandLeftPanel() const { return m_isExpandLeftPanel; }
    bool isExpandRightPanel() const { return m_isExpandRightPanel; }
    void setIsExpandLeftPanel(bool isExpanded);
    void setIsExpandRightPanel(bool isExpanded);

    OpenPanelButton* btnOpenPanelLeft() const { return m_btnOpenPanelLeft; }
    OpenPanelButton* btnOpenPanelRight() const { return m_btnOpenPanelRight; }

protected:
    void updateDividerButtonPosition() override;

private:
    bool m_isExpandLeftPanel = true;
    bool m_isExpandRightPanel = true;
    OpenPanelButton* m_btnOpenPanelLeft;
    OpenPanelButton* m_btnOpenPanelRight;
};

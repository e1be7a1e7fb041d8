/*
 * Lays out three panes in a 1200 by 400 split view, then checks where the two panel buttons sit
 * and which icon and tool tip they show.
 */
#include "Controller/MainSplitView.h"

#include <gtest/gtest.h>

TEST(MainSplitView, TheButtonsRideOnTheDividersAndPointTheWayThePanelWillGo)
{
    MainSplitView view;
    for (int count = 0; count < 3; ++count)
        view.addSubview(new QWidget);
    view.resize(1200, 400);
    view.show();
    view.setPosition(900, 1);
    view.setPosition(0, 0);
    view.setIsExpandLeftPanel(false);

    EXPECT_EQ(view.childAt(9, 9), view.btnOpenPanelLeft());
    EXPECT_EQ(view.childAt(909, 9), view.btnOpenPanelRight());
    // The left divider covers x 0 to 17 and the right one starts at 900, leaving 900 - 18 = 882.
    EXPECT_EQ(view.subview(1)->geometry(), QRect(18, 0, 882, 400));
    EXPECT_EQ(view.btnOpenPanelLeft()->icon().name(), "panelopen_right");
    EXPECT_EQ(view.btnOpenPanelLeft()->toolTip(), "Open panel");
    EXPECT_EQ(view.btnOpenPanelRight()->icon().name(), "panelopen_right");
    EXPECT_EQ(view.btnOpenPanelRight()->toolTip(), "Close panel");
}

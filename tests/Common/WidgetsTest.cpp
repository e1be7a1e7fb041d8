/*
 * Tests the shared widgets by what they do on the screen: sizes after a layout, pixels of a
 * grabbed image, and reactions to events sent straight to them. The split view tests share a
 * fixture with three subviews and set limits through a delegate; the others build their own
 * widget.
 */
#include "support/Widgets.h"
#include "Common/CustomProgressIndicator.h"
#include "Common/CustomSplitView.h"
#include "Common/CustomTableView.h"
#include "Common/CustomTextFieldCell.h"
#include "Common/GradientView.h"
#include "Common/ListTableRowView.h"
#include "Platform/Gui/FileNames.h"

#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

struct LeaveHundredEach : SplitViewDelegate {
    // The proposed value is the outermost position the divider could take, so moving both limits
    // inward by 100 keeps that much for the subviews on either side.
    int constrainMinCoordinate(CustomSplitView&, int proposed, int) override { return proposed + 100; }
    int constrainMaxCoordinate(CustomSplitView&, int proposed, int) override { return proposed - 100; }
};

struct SplitView : testing::Test {
    SplitView()
    {
        for (int count = 0; count < 3; ++count)
            view.addSubview(new QWidget);
        // Two dividers of 5 pixels leave 600 for the subviews, or 200 each before anything is
        // moved.
        view.resize(610, 100);
    }

    CustomSplitView view{Qt::Horizontal};
};

} // namespace

TEST_F(SplitView, PositionsSetBeforeShowingHoldAndScaleWithTheView)
{
    view.setPosition(100, 0);
    view.show();
    // Only the first divider moved. The second stays at 405, so the middle subview grows to 405 -
    // 105 = 300.
    EXPECT_THAT(view.sizes(), ElementsAre(100, 300, 200));
    EXPECT_EQ(view.subview(2)->geometry(), QRect(410, 0, 200, 100));

    view.resize(311, 80);
    ASSERT_TRUE(Testing::waitUntil([&] { return view.subview(2)->height() == 80; }));
    // 311 less the dividers is 301, so 100, 300 and 200 scale to about 50.2, 150.5 and 100.3. The
    // rounded sizes still add up to 301.
    EXPECT_THAT(view.sizes(), ElementsAre(50, 151, 100));
}

TEST_F(SplitView, ADragStaysWithinTheDelegatesLimits)
{
    LeaveHundredEach rules;
    view.setDelegate(&rules);
    view.show();
    QWidget& divider = Testing::child(view, "divider1");

    QTest::mousePress(&divider, Qt::LeftButton, {}, {2, 50});
    // Grabbed at 2 and moved to 32, the divider travels 30 pixels, which pass from the last
    // subview to the middle one.
    QTest::mouseMove(&divider, {32, 50});
    EXPECT_THAT(view.sizes(), ElementsAre(200, 230, 170));
    QTest::mouseMove(&divider, {900, 50});
    // The upper limit is 605 - 100 = 505, leaving 505 - 205 = 300 for the middle subview; the
    // lower one is 205 + 100 = 305, leaving it 100.
    EXPECT_THAT(view.sizes(), ElementsAre(200, 300, 100));
    QTest::mouseMove(&divider, {-900, 50});
    EXPECT_THAT(view.sizes(), ElementsAre(200, 100, 300));
    QTest::mouseRelease(&divider, Qt::LeftButton);
}

TEST_F(SplitView, ACollapsedSubviewIsHiddenAndPassedOver)
{
    view.setSizes({200, 0, 400});
    // The view has not been shown, so isHidden tells a subview hidden on purpose from one merely
    // not on the screen yet.
    EXPECT_TRUE(view.subview(1)->isHidden());
    // The collapsed subview adds neither width nor a divider; counting the divider before it would
    // give 205.
    EXPECT_EQ(view.positionOfDividerAtIndex(1), 200);
    EXPECT_EQ(view.positionOfDividerAtIndex(-1), 0);
}

TEST(CustomProgressIndicator, FillsItsShareOfTheTrack)
{
    const QColor bar(17, 108, 214);
    const QColor track(93, 93, 93);
    CustomProgressIndicator indicator;
    indicator.resize(104, 16);
    indicator.setMaxValue(4);
    indicator.setDoubleValue(1);
    // One of four fills a quarter of the track, about 26 of 104 pixels, so the bar ends between
    // the two points read.
    EXPECT_EQ(indicator.grab().toImage().pixelColor(20, 8), bar);
    EXPECT_EQ(indicator.grab().toImage().pixelColor(30, 8), track);

    // A maximum of zero must draw an empty track, not divide by it.
    indicator.setMaxValue(0);
    EXPECT_EQ(indicator.grab().toImage().pixelColor(20, 8), track);
}

TEST(GradientView, APartRepaintedAloneKeepsItsShade)
{
    GradientView view;
    view.resize(256, 4);
    // Pixel 0 of the grabbed piece is column 192 of the view. A shade worked out from the piece
    // alone would start near 0.
    EXPECT_NEAR(view.grab({192, 0, 8, 4}).toImage().pixelColor(0, 0).red(), 192, 2);
}

TEST(ListTableRowView, TakesTheGreyOfItsCells)
{
    ListTableRowView row;
    const auto grey = [&] { return row.grab({0, 0, 1, 1}).toImage().pixelColor(0, 0).red(); };
    row.resize(40, 20);
    EXPECT_EQ(grey(), 120);
    row.addSubview(new QWidget, ListTableRowView::CellKind::Header);
    EXPECT_EQ(grey(), 100);
    row.addSubview(new QWidget, ListTableRowView::CellKind::Separator);
    EXPECT_EQ(grey(), 80);
}

TEST(CustomTableView, DropsItsSelectionWithTheFocusButNotForAMenu)
{
    CustomTableView table;
    table.setRowCount(2);
    table.setColumnCount(1);
    table.selectRow(1);
    const auto keepsSelection = [&](Qt::FocusReason reason) {
        QFocusEvent event(QEvent::FocusOut, reason);
        QApplication::sendEvent(&table, &event);
        return table.selectionModel()->hasSelection();
    };
    // The popup case must come first, because the other one drops the selection that both need.
    EXPECT_TRUE(keepsSelection(Qt::PopupFocusReason));
    EXPECT_FALSE(keepsSelection(Qt::MouseFocusReason));
}

// A name cut short in its field is told whole in a tooltip; one that fits needs none.
TEST(CustomTextFieldCell, ACutTextShowsItselfWholeInATooltip)
{
    const QString name = "A_very_long_file_name_that_cannot_fit.JPG";
    QWidget window;
    CustomTextFieldCell field(&window);
    field.setText(name);
    window.show();
    const auto tooltipAt = [&](int width) {
        field.setGeometry(0, 0, width, 20);
        QHelpEvent event(QEvent::ToolTip, {5, 5}, field.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&field, &event);
        return QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string();
    };
    // The fitting width goes first, while no tooltip is up; one left from the cut text could still
    // be visible and be read as its own.
    EXPECT_EQ(tooltipAt(field.fontMetrics().horizontalAdvance(name) + 10), "");
    EXPECT_EQ(tooltipAt(60), Platform::plainToolTip(name).toStdString());
}

/*
 * Checks the parts around the strip: buttons, counters, tool dock, progress display and the bar of
 * a closed panel. The tests set a state through the pane or the shared core and then read widgets
 * back by name, by picture or by place. Preferences, the processing status and the folder counters
 * are shared by the whole program, so several tests set them first and look at them again after
 * the pane has acted. Calls that come from another thread are drained and settled before anything
 * is compared.
 */
#include "PaneFixture.h"

#include "Common/AppShell.h"
#include "Common/CustomProgressIndicator.h"
#include "Common/UIUtility.h"
#include "Platform/Gui/Pictures.h"
#include "QLN/MainController.h"
#include "Views/ThumbnailPain/Path/ThumbnailSelectedPathImageView.h"
#include "Views/ThumbnailPain/Path/ThumbnailSelectedPathView.h"
#include "Views/ThumbnailPain/ThumbnailProcessingView.h"
#include "Views/ThumbnailPain/ThumbnailSplitView.h"
#include "Views/ThumbnailPain/Tools/ThumbnailNumbercategoryView.h"
#include "Views/ThumbnailPain/Tools/ThumbnailToolDocView.h"

#include <QAbstractButton>
#include <QDrag>
#include <QEnterEvent>
#include <QLabel>
#include <QMimeData>
#include <QTest>

using Testing::child;
using testing::ElementsAre;

namespace {

// An icon has a name only if its drawing exists.
std::string pictureOf(const QAbstractButton* button)
{
    return button->icon().name().toStdString();
}

TEST_F(ThumbnailPane, ButtonsShowTheOrderAndTheFilter)
{
    const Names sortPictures = {"NAME_DOWN", "NAME_UP", "DATE_DOWN", "DATE_UP",  "SIZE_DOWN",
                                "SIZE_UP",   "FILE_UP", "FILE_DOWN", "FILE_DOWN"};
    // The position in the list is the value of the order, so 3 stands for DATE_UP. The column and
    // the dock have a button each and must agree.
    for (int order = 0; order < std::ssize(sortPictures); ++order) {
        m_pane->setSortButtonState(static_cast<SortOrder>(order));
        EXPECT_EQ(pictureOf(m_pane->thumbnailSortButton()), sortPictures[order]);
        EXPECT_EQ(pictureOf(m_pane->toolDocView()->toolDocSortButton()), sortPictures[order]);
    }

    // The first two rows differ in bit 0x2 alone, which changes the camera button and marks the
    // dock button. Bit 0x1 belongs to the JPEG button and 0x8000 to the link. Above them come the
    // stars and their mode: 0x150000 is five stars or fewer. That passes any rating, as does
    // 0x400000 with no stars, so neither marks the dock button.
    const std::pair<std::uint32_t, Names> filters[] = {
        {0x408003, {"ALL_CAMREA", "JPEG_ON", "LINK_JPEG_ON", "STAR_0UP", "DOCKMENU"}},
        {0x408001, {"OTHER_CAMERA", "JPEG_ON", "LINK_JPEG_ON", "STAR_0UP", "DOCKMENU_MARK"}},
        {0x150003, {"ALL_CAMREA", "JPEG_ON", "LINK_JPEG_OFF", "STAR_5DOWN", "DOCKMENU"}},
        {0x140003, {"ALL_CAMREA", "JPEG_ON", "LINK_JPEG_OFF", "STAR_4DOWN", "DOCKMENU_MARK"}},
        {0x220002, {"ALL_CAMREA", "JPEG_OFF", "LINK_JPEG_OFF", "STAR_2", "DOCKMENU_MARK"}},
        {0x260003, {"ALL_CAMREA", "JPEG_ON", "LINK_JPEG_OFF", "STAR_2", "DOCKMENU_MARK"}},
    };
    for (const auto& [filter, pictures] : filters) {
        m_pane->setFilteringButtonState(filter);
        EXPECT_EQ(
            (Names{pictureOf(m_pane->thumbnailTargetOnlySupportButton()),
                   pictureOf(m_pane->thumbnailTargetOnlyKDWButton()),
                   pictureOf(m_pane->thumbnailKDWLinkButton()),
                   pictureOf(m_pane->thumbnailTargetRatingButton()), pictureOf(m_pane->docMenuButton())}),
            pictures);
    }
    // The modes mean up to, exactly, and at least the given stars, for example 0x400000 with 3 <<
    // 16 gives 0x430000. The ending of the picture's name changes with the mode, so only its
    // beginning is compared.
    for (const std::uint32_t mode : {0x100000, 0x200000, 0x400000}) {
        for (std::uint32_t stars = 0; stars <= 5; ++stars) {
            m_pane->setRatingFilterButtonState(mode | stars << 16);
            EXPECT_TRUE(pictureOf(m_pane->toolDocView()->toolDocTargetRatingButton())
                            .starts_with("STAR_" + std::to_string(stars)));
        }
    }
}

TEST(ThumbnailCounters, TheBarUnderTheSelectionWidensWithTheDigitsOfTheTotal)
{
    constexpr int kWidth = 40;
    ThumbnailNumbercategoryView counters(kWidth, nullptr);
    const auto& separator = child<QWidget>(counters, "separator");
    const struct {
        int total;
        const char* shown;
        // The share goes by the digits that are shown. 12345 is cut to "9999" and so has the width
        // of four digits, 40 * 0.75 = 30 points.
        double share;
    } cases[] = {
        {7, "7", 0.3}, {42, "42", 0.4}, {512, "512", 0.6}, {1234, "1234", 0.75}, {12345, "9999", 0.75}};
    for (const auto& [total, shown, share] : cases) {
        counters.setTotalNum(total);
        EXPECT_EQ(child<QLabel>(counters, "lblTotalNum").text(), shown);
        EXPECT_EQ(separator.width(), qRound(kWidth * share)) << total;
        // Shares of 40 points give the even widths 12, 16, 24 and 30, which can be centred
        // exactly.
        EXPECT_EQ(separator.geometry().center().x(), counters.rect().center().x()) << total;
    }
    counters.setSelectedNum(10000);
    EXPECT_EQ(child<QLabel>(counters, "lblSelectedNum").text(), "9999");
}

TEST_F(ThumbnailPane, TheCountersToolTipListsTheRatingsThatPassTheFilter)
{
    addRecord("A.KDW").m_rating = 5;
    addRecord("B.KDW").m_rating = -1;
    addRecord("C.JPG").m_rating = 3;
    addRecord("D.JPG");
    // The last ID has no record. It still counts towards the total of five, but not as RAW.
    show({"A.KDW", "B.KDW", "C.JPG", "D.JPG", "gone"});
    m_pane->setSelectedFileIDList({"A.KDW", "C.JPG"});

    // Three stars or more lists the ratings from 5 down to 3, including those with no file. One
    // star or fewer ends with the files without stars, and a filter without a mode adds no lines.
    const std::pair<std::uint32_t, std::string> cases[] = {{0x430003, "\n5 stars: 1\n4 stars: 0\n3 stars: 1"},
                                                           {0x110003, "\n1 star: 0\nNo stars: 2"},
                                                           {0x230003, "\n3 stars: 1"},
                                                           {0x000003, ""}};
    QWidget& counters = child(*m_pane, "categoryNumberView");
    for (const auto& [filter, ratings] : cases) {
        setFilter(filter);
        // The tip is read after the pointer enters, so it has to reflect the filter set just
        // before.
        QEnterEvent enter({}, {}, {});
        QCoreApplication::sendEvent(&counters, &enter);
        EXPECT_EQ(counters.toolTip().toStdString(), "Selected: 2 (1 RAW)\nTotal: 5 (2 RAW)" + ratings);
    }
}

TEST_F(ThumbnailPane, ALowColumnOffersItsToolsInTheDock)
{
    // The lowest height at which the tools fit between the counters and the path. One point less
    // and they give way to the button that opens the dock.
    m_pane->resize(600, 236);
    EXPECT_TRUE(m_pane->viewTools()->isVisible());
    EXPECT_FALSE(m_pane->docMenuButton()->isVisible());
    EXPECT_GT(m_pane->viewTools()->y(), child(*m_pane, "categoryNumberView").geometry().bottom());
    EXPECT_LT(m_pane->viewTools()->geometry().bottom(), m_pane->viewSelectedPath()->y());
    m_pane->resize(600, 235);
    EXPECT_FALSE(m_pane->viewTools()->isVisible());
    EXPECT_TRUE(m_pane->docMenuButton()->isVisible());

    show(addNumbered(2));
    // Takes unsupported files out of the filter while no camera is connected. The button is then
    // disabled and shows ALL_CAMREA whatever the filter says.
    setFilter(FileFilter::kDefault & ~FileFilter::kUnsupported);
    ThumbnailToolDocView& dock = *m_pane->toolDocView();
    const std::function<void()> waysToClose[] = {
        [&] { QTest::keyClick(m_pane->windowHandle(), Qt::Key_Escape); }, [&] { click(cell(1)); },
        [&] { m_pane->closeDocMenu(); }};
    for (const auto& close : waysToClose) {
        m_pane->pushToolDocButton(m_pane->docMenuButton());
        // The open dock claims the processing status of the whole program, so each way of closing
        // it has to give the status back.
        EXPECT_EQ(AppShell::shared().getProcessingStatus(), ProcessingStatus::ProfileDialogOrToolDock);
        EXPECT_FALSE(dock.toolDocTargetOnlySupportButton()->isEnabled());
        EXPECT_EQ(pictureOf(dock.toolDocTargetOnlySupportButton()), "ALL_CAMREA");
        close();
        EXPECT_FALSE(dock.isVisible());
        EXPECT_TRUE(AppShell::shared().isIdle());
    }
    // The click on the cell closed the dock and was used up by that: it must not select the file
    // as well.
    EXPECT_TRUE(selection().empty());

    connectCamera();
    m_pane->pushToolDocButton(m_pane->docMenuButton());
    EXPECT_TRUE(dock.toolDocTargetOnlySupportButton()->isEnabled());
    // With a camera connected the filter counts again, and the picture shows the choice made
    // before.
    EXPECT_EQ(pictureOf(dock.toolDocTargetOnlySupportButton()), "OTHER_CAMERA");
}

TEST_F(ThumbnailPane, OpeningTheDockKeepsWhatTheLayoutHasNotSavedYet)
{
    PreferenceController& preferences = *MainController::GetInstance()->m_preferenceController;
    PreferenceLayout& layout = *preferences.m_preferenceLayout;
    layout.SortCondition = static_cast<SortOrder>(3);
    // Saves order 3 alone, so that the saved layout and the one in memory differ from here on.
    preferences.SaveLayout();
    // Panels and sections write what the user opened and closed, and the layout is saved at the end.
    layout.OpenStateHistgramPain = 0;
    layout.OpenStateRightPain = 0;

    m_pane->resize(600, 235);
    m_pane->pushToolDocButton(m_pane->docMenuButton());
    // The dock shows the order from the layout. Fetching it by loading the saved layout again
    // would overwrite the two states changed above, which are checked below.
    EXPECT_EQ(pictureOf(m_pane->toolDocView()->toolDocSortButton()), "DATE_UP");
    m_pane->closeDocMenu();
    EXPECT_EQ(layout.OpenStateHistgramPain, 0);
    EXPECT_EQ(layout.OpenStateRightPain, 0);
}

TEST_F(ThumbnailPane, TheLoadProgressOnlyRisesAndThenGivesThePathBack)
{
    m_pane->setIsFolderLoading(true);
    Platform::postToBackground([&] {
        // A second call while the display is open must not hide the path again: one "path hidden"
        // is expected at the end.
        m_pane->showProgress();
        m_pane->showProgress();
        m_pane->setProgressNum(40);
        // Falls behind the 40 already shown and is ignored.
        m_pane->setProgressNum(35);
    });
    Platform::drainBackgroundTasks();
    settle();
    EXPECT_EQ(label("lblLoadProgress"), "40%");
    EXPECT_TRUE(m_pane->loadProgress()->isVisible());
    EXPECT_FALSE(m_pane->viewSelectedPath()->isVisible());

    FolderLoadProgress::totalCount = 3;
    FolderLoadProgress::inspectedCount = 2;
    // Without a call to setProgressNum(), a new list takes the progress from the counters: 2 of 3
    // gives 66, rounded down.
    show({});
    EXPECT_EQ(label("lblLoadProgress"), "66%");
    // A new path starts a new load, the one case here in which the number may fall.
    m_pane->setSelectedPath(m_folder);
    EXPECT_EQ(label("lblLoadProgress"), "0%");

    // One call ends the display although it was shown twice, so the calls are not counted.
    m_pane->hideProgress();
    EXPECT_TRUE(m_pane->loadProgress()->isHidden());
    EXPECT_TRUE(m_pane->viewSelectedPath()->isVisible());
    EXPECT_EQ(m_pane->txtSelectedPath()->text(), UIUtility::createDisplayPathString(m_folder));
    EXPECT_THAT(m_delegate.take(), ElementsAre("path hidden", "path shown"));
}

TEST_F(ThumbnailPane, TheSpinnerAloneKeepsThePath)
{
    const auto& progress = child<ThumbnailProcessingView>(*m_pane, "thumbnailProgressBaseView");
    m_pane->showProgress();
    // Switches the running display over to the spinner: the percentage goes and the path, hidden
    // by the call before, comes back.
    m_pane->showProgressOnly();
    settle();
    EXPECT_TRUE(progress.isVisible() && progress.isSpinning());
    EXPECT_FALSE(m_pane->lblLoadProgress()->isVisible());
    EXPECT_TRUE(m_pane->viewSelectedPath()->isVisible());

    m_pane->showProgressOnly();
    // One call is enough here too, after two that asked for the spinner.
    m_pane->hideProgressOnly();
    settle();
    EXPECT_FALSE(progress.isVisible() || progress.isSpinning());
}

TEST_F(ThumbnailPane, AClosedPanelIsABarWithTheFolderThatCanBeDraggedOut)
{
    // The drag below takes its text from this setting, not from a path given to the view.
    MainController::GetInstance()->m_preferenceController->m_preferenceConfig->FolderPath = m_folder;
    ThumbnailSplitView split;
    split.addSubview(new QWidget);
    split.addSubview(new QWidget);
    split.resize(600, 500);
    split.show();

    split.setIsExpandThumbnailPanel(false);
    // With the divider at the very bottom, the bar lies over the last 22 points of the 500: 500 -
    // 22 = 478.
    split.setPosition(500, 0);
    EXPECT_EQ(split.btnOpenPanelThumbnail()->geometry(), QRect(0, 478, 20, 22));
    EXPECT_EQ(split.viewSelectedPath()->geometry(), QRect(24, 478, 580, 22));
    EXPECT_TRUE(split.viewSelectedPath()->isVisible());
    EXPECT_EQ(pictureOf(split.btnOpenPanelThumbnail()), "panelopen_up");
    // The press alone starts the drag. No release follows, so the drag object can still be found
    // under the split view.
    QTest::mousePress(split.imgFolderIcon(), Qt::LeftButton);
    const QDrag* drag = split.findChild<QDrag*>();
    ASSERT_TRUE(drag);
    EXPECT_EQ(drag->mimeData()->text().toStdString(), m_folder);

    split.setIsExpandThumbnailPanel(true);
    split.setPosition(300, 0);
    // The lower part begins below the divider, which is 5 points thick, while the button sits on
    // the divider's upper edge.
    EXPECT_EQ(split.subview(1)->y(), 305);
    EXPECT_EQ(split.btnOpenPanelThumbnail()->y(), 300);
    EXPECT_FALSE(split.viewSelectedPath()->isVisible());
    EXPECT_EQ(pictureOf(split.btnOpenPanelThumbnail()), "panelopen_down");
}

} // namespace

/*
 * Sets up a live thumbnail pane for each test, with a running MainController behind it and a
 * delegate that turns the pane's calls into short strings. Records go into the controller's file
 * list, the pane gets their IDs, and cells are then reached by index. Because the pane does part
 * of its work through the event loop and the main queue, the helpers that change it end by
 * settling both.
 */
#include "PaneFixture.h"

#include "Common/AppShell.h"
#include "QLN/MainController.h"
#include "Views/ThumbnailPain/Cell/ThumbnailItemContentView.h"
#include "Views/ThumbnailPain/ThumbnailRecords.h"
#include "Views/ThumbnailPain/Tools/SortAndFilteringCategoryView.h"
#include "support/Sandbox.h"

#include <QLabel>
#include <QMenu>
#include <QTest>

namespace {

// Puts a space before each ID, so "decrease:" and the files 2 and 1 become "decrease: 2 1".
std::string joined(const Names& fileIDs)
{
    std::string text;
    for (const std::string& fileID : fileIDs)
        text += " " + fileID;
    return text;
}

} // namespace

void RecordingDelegate::delegateThumbnailPainSetDirection(Pane*, ThumbnailKeyCode keyCode,
                                                          const std::string& fileID)
{
    // A click is noted without its file ID. Any key other than Left is noted as "right".
    if (keyCode == ThumbnailKeyCode::None)
        calls.emplace_back("click");
    else
        note(keyCode == ThumbnailKeyCode::Left ? "left" : "right", fileID);
}

void RecordingDelegate::delegateThumbnailPainSetOpenPanelButtonState(Pane*, bool hidden)
{
    note("path", hidden ? "hidden" : "shown");
}

bool RecordingDelegate::delegateThumbnailPainIsExistParent(Pane*, const std::string& fileID)
{
    // Answers from the record and notes nothing, so these queries do not appear among the calls.
    // The ID must have a record, as the result is dereferenced.
    return ThumbnailRecords::find(fileID)->m_standAlone;
}

void RecordingDelegate::delegateThumbnailPainSetRating(Pane*, const Names& fileIDs, std::int64_t rating,
                                                       bool clicked)
{
    // Three stars clicked on file 1 read "star 3: 1". The record itself is left alone, so a redraw
    // brings back the old rating.
    calls.push_back((clicked ? "star " : "rate ") + std::to_string(rating) + ":" + joined(fileIDs));
}

void RecordingDelegate::delegateThumbnailPainChangeRating(Pane*, const Names& fileIDs, bool increase)
{
    calls.push_back((increase ? "increase:" : "decrease:") + joined(fileIDs));
}

void RecordingDelegate::delegateThumbnailPainApplications(Pane*, QMenu& submenu)
{
    submenu.addAction("Viewer");
}

void ThumbnailPane::SetUp()
{
    // Must come first, because the filter and the records are reached through the controller. A
    // failed assertion here skips the test body.
    ASSERT_EQ(MainController::GetInstance()->Init(), 0);
    setFilter(FileFilter::kDefault);
    AppShell::shared().setProcessingStatus(ProcessingStatus::Idle);
    m_folder = Testing::makeFolder(testing::UnitTest::GetInstance()->current_test_info()->name());
    m_pane = std::make_unique<ThumbnailPainView>();
    m_pane->setDelegate(&m_delegate);
    // Five and a half cells wide, so one is cut off at the edge. Multiplying first matters: 11 / 2
    // on its own would round down to 5.
    resizeStrip(kSide * 11 / 2, kSide);
    m_pane->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_pane.get()));
    // The end of the first resize reloads the strip, which must not fall into the test.
    const auto& liveResize = Testing::child<QTimer>(*m_pane, "liveResizeTimer");
    ASSERT_TRUE(Testing::waitUntil([&] { return !liveResize.isActive(); }));
    settle();
}

void ThumbnailPane::TearDown()
{
    // The pane goes first, while the controller whose records its cells look up is still running.
    m_pane.reset();
    MainController::GetInstance()->End();
    Testing::unplugCamera();
}

// Without an ID the file name serves as one. The returned record is the one in the controller's
// list, so a test can go on changing it.
QLNFileInfo& ThumbnailPane::addRecord(const std::string& name, const std::string& fileID)
{
    const auto record = MakeRef<QLNFileInfo>(fileID.empty() ? name : fileID, m_folder, name);
    record->m_supported = 1;
    // With this default, a test that sets the rating to -1 gets a file that cannot be rated.
    record->m_objectInfo.favorites = -1;
    MainController::GetInstance()->m_fileController->AddFileInfo(record);
    return *record;
}

Names ThumbnailPane::addNumbered(int count)
{
    Names fileIDs;
    for (int number = 0; number < count; ++number) {
        // ID and position agree as long as the list is shown unchanged: file "2" is 2.KDW in cell
        // 2.
        fileIDs.push_back(std::to_string(number));
        addRecord(fileIDs.back() + ".KDW", fileIDs.back());
    }
    return fileIDs;
}

void ThumbnailPane::show(const Names& fileIDs)
{
    m_pane->setDataSource(fileIDs);
    settle();
}

void ThumbnailPane::resizeStrip(int width, int side)
{
    // Callers give the size of the strip alone, and the category column's width is added here.
    m_pane->resize(SortAndFilteringCategoryView::kWidth + width, side + 28);
    settle();
}

void ThumbnailPane::connectCamera(const Testing::Camera& camera)
{
    Testing::plugCamera(camera);
    MainController& core = *MainController::GetInstance();
    core.m_threadObserveSession->SetConfig(core.m_preferenceController->m_preferenceConfig.get());
    core.m_threadObserveSession->SetCallback([](CoreEvent, void*, int64_t, int64_t, int64_t) {}, nullptr);
    core.m_threadObserveSession->Start();
    // A failure here ends only this helper, and the calling test runs on without a camera.
    ASSERT_TRUE(Testing::waitUntil(ThumbnailRecords::isCameraConnected));
}

void ThumbnailPane::setFilter(std::uint32_t filter)
{
    PreferenceController& preferences = *MainController::GetInstance()->m_preferenceController;
    // Saved with the layout, so a changed condition could reach the next test if SetUp did not
    // write the default again.
    preferences.m_preferenceLayout->FilteringCondition = filter;
    preferences.SaveLayout();
}

void ThumbnailPane::settle()
{
    // The longest chain is a key's repeat, its report, the report of the active file, and a pass.
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::processEvents();
        Testing::flushMainQueue();
    }
}

ThumbnailItem& ThumbnailPane::cell(int index) const
{
    ThumbnailItem* item = strip().itemAtIndex(index);
    // Only items in or near the visible range have cells. Throwing fails the test with the index
    // instead of handing out a null reference.
    if (!item)
        throw std::runtime_error("no cell shows item " + std::to_string(index));
    return *item;
}

void ThumbnailPane::click(const QWidget& widget, Qt::KeyboardModifiers modifiers)
{
    // The click enters through the window and Qt picks the widget under that point, so a covered
    // or scrolled-out widget does not get it.
    QTest::mouseClick(m_pane->windowHandle(), Qt::LeftButton, modifiers,
                      widget.mapTo(m_pane.get(), widget.rect().center()));
    settle();
}

QString ThumbnailPane::label(const char* objectName) const
{
    return Testing::child<QLabel>(*m_pane, objectName).text();
}

void ThumbnailPane::expectCellsMatchTheList() const
{
    const Names fileIDs = m_pane->getFileIDList();
    const Names selected = selection();
    const StripGeometry& geometry = document().stripGeometry();
    const ItemRange range = geometry.visibleRange();
    // Five spare cells follow the visible range, cut at the end of the list. A range of 6 from
    // item 10 ends at 21 with 100 files, giving 11 cells, but at 12 with 12 files, giving 2.
    const int end = std::min(range.location + range.length + 5, static_cast<int>(fileIDs.size()));
    EXPECT_EQ(std::ssize(strip().visibleItems()), end - range.location);
    for (int index = range.location; index < end; ++index) {
        SCOPED_TRACE(index);
        const ThumbnailItem& item = cell(index);
        const std::string& fileID = fileIDs[index];
        EXPECT_EQ(item.fileID(), fileID);
        EXPECT_EQ(item.thumbnailContentView()->appearance().fileName,
                  ThumbnailRecords::find(fileID)->m_fileName);
        EXPECT_TRUE(item.isVisible());
        // Rounds once, after the subtraction, so fractions of a step do not add up along the
        // strip. With a step of 100 and an origin of 250, cell 3 sits at 50.
        EXPECT_EQ(item.x(), qRound(index * geometry.step() - geometry.origin));
        EXPECT_EQ(item.isSelected(), std::find(selected.begin(), selected.end(), fileID) != selected.end());
        // The active file is the first one selected. The check for an empty selection must come
        // before front().
        EXPECT_EQ(item.isActive(), !selected.empty() && selected.front() == fileID);
    }
}

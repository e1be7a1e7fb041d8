/*
 * Drives the two outlines of the left pane and the information table against a live core, and
 * checks heights, saved states, key routing and displayed values. The outlines call Host back, and
 * it turns many of these calls into log lines that the tests read and empty. The fixture starts
 * and ends the core around each test and turns files on disk into the ids that the table is given.
 * Work that may run in the background is awaited or drained before its result is compared.
 */
#include "Common/AppShell.h"
#include "QDEV.h"
#include "QLN/MainController.h"
#include "Views/LeftPain/FolderSelectOutLineView.h"
#include "Views/LeftPain/HIstogramPain/HistogramView.h"
#include "Views/LeftPain/PhotoInfoOutLineView.h"
#include "support/Sandbox.h"
#include "support/TestCamera.h"
#include "support/TestPictures.h"
#include "support/Widgets.h"

#include <QTableWidget>
#include <QTest>

#include <gmock/gmock.h>

#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::waitUntil;

namespace {

// Both outlines, 400 points high, with the part that the main window plays for them.
struct Host : FolderSelectOutLineViewDelegate, PhotoInfoOutLineViewDelegate, LeftPainOutlineViewDelegate {
    // The delegates are set before the expand states are restored, so reports made while restoring
    // already reach this object.
    Host()
    {
        folders.setDelegate(this);
        info.setDelegate(this);
        folders.folderSelectOutLineView()->setDelegateLeftPainOutline(this);
        info.infomationOutLineView()->setDelegateLeftPainOutline(this);
        folders.setGeometry(0, 0, 303, 400);
        info.setGeometry(0, 400, 303, 400);
        folders.setViewColor();
        info.setViewColor();
        folders.restoreExpandState();
        info.restoreExpandState();
        window.show();
    }

    // The point (250, 10) is counted from the header's own corner. Running the event loop
    // afterwards lets work queued by the click finish before the caller looks.
    void clickHeader(const char* name)
    {
        QTest::mouseClick(&Testing::child(window, name), Qt::LeftButton, {}, {250, 10});
        QApplication::processEvents();
    }

    // Reading empties the log, so each comparison covers just what happened since the previous
    // call.
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }

    double delegateFolderSelectOutLineViewResizeItem() override { return folders.height(); }
    double delegatePhotoInfoOutLineViewHeight() override { return info.height(); }

    // The logged height is the pane's during the call, which can differ from the one it ends up
    // with. A null pane is logged as 0.
    void delegateFolderSelectOutLineViewExpandCollapseItem(FolderSelectPainView* pane,
                                                           const std::string&) override
    {
        log.push_back("folders toggled at " + std::to_string(pane ? pane->height() : 0));
    }

    void delegateFolderSelectOutLineViewdidSelectFolder(FolderSelectOutLineView*,
                                                        const std::string& path) override
    {
        log.push_back("chose " + path);
    }

    void delegateFolderSelectOutLineViewdidChangeFolder(FolderSelectOutLineView*,
                                                        const std::string& path) override
    {
        log.push_back("shows " + path);
    }

    void delegatePhotoInfoOutLineViewExpandCollapseItem(HIstogramPainView*) override
    {
        log.push_back("histogram opened");
    }

    // The outline pulls the picture through here. The pointer is null until a test sets image.
    void delegateHistogramPainViewSetHistogramImageInfo(PhotoInfoOutLineView*) override
    {
        info.histogramPainView()->setHistogramImageInfo(image.get());
    }

    void delegateImageInformationPainViewViewExifInfo(PhotoInfoOutLineView*) override
    {
        log.push_back("wants information");
    }

    void delegateImageInformationPainDidFailToRead(const std::string& fileName, std::int64_t result) override
    {
        log.push_back("could not read " + fileName + ": " + std::to_string(result));
    }

    void delegateLeftPainOutlineViewKeyDown(LeftPainOutlineView*, QKeyEvent*) override
    {
        log.push_back("down");
    }
    void delegateLeftPainOutlineViewKeyUp(LeftPainOutlineView*, QKeyEvent*) override { log.push_back("up"); }

    std::vector<std::string> log;
    Ref<QLNImageInfo> image;
    // Members are destroyed from the bottom up, so the outlines go before the window that is their
    // parent; a QWidget deletes the children it still has.
    QWidget window;
    FolderSelectOutLineView folders{&window};
    PhotoInfoOutLineView info{&window};
};

class LeftPane : public testing::Test {
protected:
    // The core is a singleton, so a default layout replaces the expand states that an earlier test
    // may have left in it.
    void SetUp() override
    {
        ASSERT_EQ(core.Init(), 0);
        core.m_preferenceController->SetLayout({});
    }

    // Tasks still in the background may use the core, so they are run out before it ends. The
    // alert flag is put back for the next test.
    void TearDown() override
    {
        AppShell::shared().setOSAlertClosed(false);
        Platform::drainBackgroundTasks();
        core.End();
    }

    // The file must be on disk first. Inspect gets its folder and name separately, and the id then
    // comes from the record found under the full path.
    std::string registerFile(const std::filesystem::path& path)
    {
        EXPECT_EQ(core.Inspect(path.parent_path(), path.filename(), false), 0);
        return core.m_fileController->GetFileInfoByPath(path)->m_fileID;
    }

    // The values that are not empty, by their titles.
    static std::map<std::string, std::string> valuesIn(const ImageInformationpain& pane)
    {
        const QTableWidget& table = *pane.exifTable();
        // The table keeps its 51 rows with or without a file. The map leaves out empty ones, so
        // count() gives 0 for them and operator[] gives "".
        EXPECT_EQ(table.rowCount(), 51);
        std::map<std::string, std::string> values;
        for (int row = 0; row < table.rowCount(); ++row) {
            if (!table.item(row, 1)->text().isEmpty())
                values[table.item(row, 0)->text().toStdString()] = table.item(row, 1)->text().toStdString();
        }
        return values;
    }

    MainController& core = *MainController::GetInstance();
    const std::string folder = Testing::makeFolder();
};

// Of the 400 points, 40 stay outside the two panes: 125 + 235 = 360. The smallest split position
// adds up the same way, 40 + 125 + at least 60 for the information = 225, and 100 once the
// histogram is closed.
TEST_F(LeftPane, SectionsShareTheHeightTheyAreGiven)
{
    Host host;
    QApplication::processEvents();
    const QWidget& information = *host.info.imageInformationPain();
    EXPECT_THAT(host.takeLog(), ElementsAre("folders toggled at 0", "histogram opened", "wants information"));
    EXPECT_EQ(host.info.histogramPainView()->height(), 125);
    EXPECT_EQ(information.height(), 235);
    EXPECT_EQ(host.info.minSplitPosition(), 225);
    EXPECT_EQ(host.folders.minSplitPosition(), 85);

    host.clickHeader("histogramPainHeader");
    EXPECT_FALSE(host.info.histogramPainView()->isVisible());
    EXPECT_EQ(information.height(), 360);
    EXPECT_EQ(host.info.minSplitPosition(), 100);
    // 70 - 40 would leave 30 points, but the information is not made lower than 60.
    host.info.resize(303, 70);
    EXPECT_EQ(information.height(), 60);

    host.clickHeader("FolderSelectPainHeader");
    EXPECT_EQ(host.folders.minSplitPosition(), 20);
    // The outline shrinks to 20 points while its section is closed. On opening, the pane still
    // reports its former height of 400 - 20 = 380, and then ends at 20 instead of nothing.
    host.folders.resize(303, 20);
    host.clickHeader("FolderSelectPainHeader");
    EXPECT_THAT(host.takeLog(), ElementsAre("folders toggled at 380", "folders toggled at 380"));
    EXPECT_EQ(host.folders.folderSelectPainView()->height(), 20);
}

TEST_F(LeftPane, ClosedSectionsStayClosedAfterARestartAndCatchUpWhenOpened)
{
    {
        // The scope ends the first window before the core restarts, so no outline is alive while
        // the core is down.
        Host first;
        first.clickHeader("FolderSelectPainHeader");
        first.clickHeader("histogramPainHeader");
    }
    core.m_preferenceController->SaveLayout();
    core.End();
    ASSERT_EQ(core.Init(), 0);
    // Set after Init and before the second Host, so that the folder section finds the path when it
    // is opened.
    core.m_preferenceController->m_preferenceConfig->FolderPath = folder;

    Host host;
    EXPECT_FALSE(host.folders.isFoloderSelectExpanded());
    EXPECT_FALSE(host.info.histogramPainView()->isVisible());
    EXPECT_TRUE(host.info.imageInformationPain()->isVisible());

    const std::string jpeg = Testing::jpegBytes();
    host.image = MakeRef<QLNImageInfo>();
    host.image->SetData(reinterpret_cast<const uint8_t*>(jpeg.data()), jpeg.size(), true);
    AppShell::shared().setOSAlertClosed(true);
    host.clickHeader("histogramPainHeader");
    host.clickHeader("FolderSelectPainHeader");
    // The folder is reported some time after the click, so the log is polled. It cannot be empty
    // here, because opening the section has already added a line.
    EXPECT_TRUE(waitUntil([&] { return host.log.back() == "shows " + folder; }));
    const HistogramView& histogram = *host.info.histogramPainView()->histogramView();
    EXPECT_TRUE(waitUntil([&] { return histogram.imageSize() == QSize(96, 64); }));
}

TEST_F(LeftPane, SidewaysKeysGoToTheThumbnailsExceptInTheTree)
{
    Host host;
    // Key focus needs an active window, so the test stops here without one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host.window));
    host.takeLog();
    LeftPainOutlineView* outline = host.info.infomationOutLineView();
    outline->setFocus();
    // keyClick sends a press and a release, so each sideways key leaves a "down" and an "up".
    QTest::keyClick(outline, Qt::Key_Left);
    QTest::keyClick(host.folders.folderSelectOutLineView(), Qt::Key_Right);
    EXPECT_THAT(host.takeLog(), ElementsAre("down", "up", "down", "up"));

    // The outline keeps these keys to itself: after Down, Space closes the information. The empty
    // log at the end covers them too.
    QTest::keyClick(outline, Qt::Key_Down);
    QTest::keyClick(outline, Qt::Key_Space);
    EXPECT_FALSE(host.info.imageInformationPain()->isVisible());

    QWidget* tree = host.folders.folderSelectPainView()->folderView()->outlineView();
    QTest::keyClick(tree, Qt::Key_Left);
    QTest::keyClick(tree, Qt::Key_Space);
    EXPECT_THAT(host.takeLog(), IsEmpty());
}

TEST_F(LeftPane, InformationFollowsTheFile)
{
    ImageInformationpain pane;
    EXPECT_THAT(valuesIn(pane), IsEmpty());

    // The angle brackets must come back as plain characters, not as markup.
    pane.viewExifInfo(registerFile(Testing::writeKdw(folder + "/<b>A.KDW")));
    auto values = valuesIn(pane);
    EXPECT_EQ(values["File Name"], "<b>A.KDW");
    EXPECT_EQ(values["Camera"], "Simulator");
    EXPECT_EQ(values["Date Taken"], "2024:05:17 10:30:00");
    EXPECT_EQ(values["Image Quality"], "RAW");

    pane.viewExifInfo(registerFile(Testing::writeJpeg(folder + "/caf\xE9.JPG", {.model = "Other"})));
    values = valuesIn(pane);
    EXPECT_EQ(values["Camera"], "Other");
    EXPECT_EQ(values["File Name"], "") << "it is not UTF-8";

    // An unknown id empties the table instead of leaving the last file's values in it.
    pane.viewExifInfo("no such file");
    EXPECT_THAT(valuesIn(pane), IsEmpty());
}

// The library's block has a second date, which is the shooting time again; the row says when the file
// changed.
TEST_F(LeftPane, DateModifiedIsWhenTheFileWasWrittenNotWhenItWasTaken)
{
    // tm counts months from 0 and years from 1900, so this is 4 March 2025, 05:06:07 local time.
    // With tm_isdst at -1, mktime works out daylight saving itself.
    std::tm written{.tm_sec = 7, .tm_min = 6, .tm_hour = 5, .tm_mday = 4, .tm_mon = 2, .tm_year = 125};
    written.tm_isdst = -1;
    const std::time_t time = std::mktime(&written);
    // The last case has no Exif date, so the date taken falls back to the file's own time, written
    // with colons where the modified row has slashes.
    const struct {
        std::string path;
        std::string taken;
    } cases[] = {
        {Testing::writeKdw(folder + "/A.KDW"), "2024:05:17 10:30:00"},
        {Testing::writeJpeg(folder + "/B.JPG", {.dateTime = "2019:01:02 03:04:05"}), "2019:01:02 03:04:05"},
        {Testing::writeTiff(folder + "/C.TIF", {.hasExif = false}), "2025:03:04 05:06:07"},
    };
    ImageInformationpain pane;
    for (const auto& [path, taken] : cases) {
        // The first entry is the access time, the second the modification time.
        const timespec times[] = {{time, 0}, {time, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
        pane.viewExifInfo(registerFile(path));
        auto values = valuesIn(pane);
        EXPECT_EQ(values["Date Taken"], taken) << path;
        EXPECT_EQ(values["Date Modified"], "2025/03/04 05:06:07") << path;
    }

    // The file is removed after it was registered: its record remains, but there is no
    // modification time left to read.
    const std::string gone = registerFile(Testing::writeJpeg(folder + "/D.JPG"));
    std::filesystem::remove(folder + "/D.JPG");
    pane.viewExifInfo(gone);
    EXPECT_EQ(valuesIn(pane).count("Date Modified"), 0U);
}

// A load shows its file twice, and a rating renames it: the user hears of a failure once, and again only
// after the file was read.
TEST_F(LeftPane, InformationThatCannotBeReadIsLeftEmptyAndToldOnceForAsLongAsItFails)
{
    Host host;
    ImageInformationpain& pane = *host.info.imageInformationPain();
    const std::string a = registerFile(Testing::writeKdw(folder + "/A.KDW"));
    const std::string b = registerFile(Testing::writeKdw(folder + "/B.KDW"));
    // The event loop runs after each call, so that a queued failure report is in the log before
    // the next step.
    const auto show = [&](const std::string& fileID) {
        pane.viewExifInfo(fileID);
        QApplication::processEvents();
    };
    host.takeLog();
    const std::string failed = ": " + std::to_string(QDEV_ERROR_FILE_READ);

    Testing::failCall("GetImageFileInfo", QDEV_ERROR_FILE_READ);
    show(a);
    // The name and the shooting time do not depend on the failing call, so they are still shown.
    const auto values = valuesIn(pane);
    EXPECT_EQ(values.at("File Name"), "A.KDW");
    EXPECT_EQ(values.at("Date Taken"), "2024:05:17 10:30:00");
    for (const char* unread : {"Camera", "Sensitivity", "RAW Recording", "White Balance Shift"})
        EXPECT_EQ(values.count(unread), 0U) << unread;
    // Neither a repeat, a clear nor an unknown id in between makes the failure count as new, and
    // the unknown id itself reports nothing.
    show(a);
    pane.clearExifInfo();
    show(a);
    show("no such file");
    show(a);
    EXPECT_THAT(host.takeLog(), ElementsAre("could not read A.KDW" + failed));

    // Three reports follow: B is another file, A comes back after B's failure, and A fails again
    // after it was read.
    show(b);
    show(a);
    Testing::failCall("GetImageFileInfo", 0);
    show(a);
    EXPECT_EQ(valuesIn(pane).at("Camera"), "Simulator");
    Testing::failCall("GetImageFileInfo", QDEV_ERROR_FILE_READ);
    show(a);
    EXPECT_THAT(host.takeLog(), ElementsAre("could not read B.KDW" + failed, "could not read A.KDW" + failed,
                                            "could not read A.KDW" + failed));
}

TEST_F(LeftPane, InformationThatWasOvertakenIsDropped)
{
    ImageInformationpain pane;
    const std::string fileID = registerFile(Testing::writeKdw(folder + "/A.KDW"));
    // The order matters: a result from the background reaches the table through the main queue, so
    // the queue is flushed after the tasks are done.
    const auto settle = [] {
        Platform::drainBackgroundTasks();
        Testing::flushMainQueue();
    };
    // This undisturbed round shows that a call from the background does fill the table; otherwise
    // the empty table at the end would prove nothing.
    Platform::postToBackground([&] { pane.viewExifInfo(fileID); });
    settle();
    EXPECT_EQ(valuesIn(pane)["File Name"], "A.KDW");

    // The latch holds the read half way. Clearing waits until it is reached, because a clear that
    // came before the call began would not overtake it.
    Testing::CallLatch latch("GetImageFileInfo");
    Platform::postToBackground([&] { pane.viewExifInfo(fileID); });
    ASSERT_TRUE(waitUntil([&] { return latch.reached(); }));
    pane.clearExifInfo();
    latch.release();
    settle();
    EXPECT_THAT(valuesIn(pane), IsEmpty());
}

} // namespace

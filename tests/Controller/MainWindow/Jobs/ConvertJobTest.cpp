/*
 * Runs conversions in a launched application and checks the outputs, the progress window, the stop
 * question, the failure list and what is left at the end. Most tests write numbered RAW files,
 * select them all and hold the job inside a ConvertImage call with a CallLatch, so that the window
 * can be read or pressed at a known file. The job moves on only as the latch lets calls go,
 * through step, releaseOne, release or the end of the latch's block, and the app is settled only
 * after that. Most tests end in expectWindowGivenBack. The time estimate has a plain test of its
 * own.
 */
#include "JobTest.h"

#include "Common/AppShell.h"
#include "Controller/AppDelegate.h"
#include "Controller/MainWindow/Jobs/RemainingTime.h"
#include "Controller/Progress/ProgressStatusWindowConroller.h"
#include "Views/RawSettingPain/RawSettingPainView.h"

class Conversion : public JobTest {
protected:
    // Either key takes the suffix _1 when a single file failed, and stands as it is for several.
    static constexpr const char* kFailureMessage = "ERROR_ALERT_TITLE_CONVERT_IMAGE_MSG";
    static constexpr const char* kCameraFailureMessage = "ERROR_ALERT_TITLE_CONVERT_IMAGE_MSG_CAMERA";

    static ProgressStatusWindowConroller& progress()
    {
        return waitForWindow<ProgressStatusWindowConroller>();
    }
    // The extension has to match exactly. A .JPG that a test wrote itself is counted along with
    // the converted ones.
    Names outputs() const { return picturesIn(app.folder(), ".JPG"); }

    // So many RAW files, all selected, with the camera plugged in.
    void launchWithRawFilesSelected(int count)
    {
        writeRawFiles(count);
        app.launchWithCamera();
        run("MENU_SELECT_ALL");
    }
    // Waits until the conversion of the selection reaches the call that `latch` holds.
    void startConverting(const CallLatch& latch)
    {
        // Not run, which would settle the app at once: the conversion cannot finish while the
        // latch holds its call.
        app.choose("MENU_CONVERT");
        reach(latch);
    }
};

TEST(RemainingTime, IsEstimatedFromTheLastTenFilesOnly)
{
    // Nine durations, one of 100 and eight of 2, give no estimate yet. The tenth makes the mean
    // 118 / 10 = 11.8, so five files take 59 seconds. The eleventh pushes the 100 out, the mean
    // falls to 2, and the same five files take 10.
    RemainingTime time;
    time.addDuration(100);
    for (int file = 0; file < 8; ++file)
        time.addDuration(2);
    EXPECT_EQ(time.secondsFor(5), std::nullopt);
    time.addDuration(2);
    EXPECT_DOUBLE_EQ(time.secondsFor(5).value(), 59);
    time.addDuration(2);
    EXPECT_DOUBLE_EQ(time.secondsFor(5).value(), 10);
}

TEST_F(Conversion, EachOutputComesFromItsOwnSourceAndTheFailureIsNamed)
{
    writeRawFiles(12);
    // Takes the name that the output of 01.KDW would get, so that output has to become 01(1).JPG
    // and these bytes have to survive.
    const std::string taken = readFile(writeJpeg(app.path("01.JPG"), {.shotNumber = 50}));
    app.launchWithCamera();
    // Only this file is selected when the setting is chosen, so 05.JPG alone may turn grey. 06.KDW
    // is checked below for a setting that spread to its neighbour.
    app.click("05.KDW");
    app.chooseSetting(kStockmode, kMonochrome);
    run("MENU_SELECT_ALL");
    const Names order = app.selection();

    CallLatch latch("ConvertImage");
    startConverting(latch);
    EXPECT_EQ(app.workspace.heldSleepAssertions, 1);
    const QWidget& estimate = child(progress(), "textRemainingTime");
    // Eleven steps leave the twelfth call held. On the last pass ten calls have returned, one of
    // them with a failure, and the estimate is still hidden; it shows once the eleventh has
    // returned.
    for (int file = 1; file < 12; ++file) {
        flushMainQueue();
        EXPECT_FALSE(estimate.isVisible()) << "at file " << file;
        // The window's own text tells which file the held call belongs to, so the failure hits
        // 03.KDW whatever its place in the run.
        const bool fails = progress().alertMessageText()->text().contains("03.KDW");
        step(latch, "ConvertImage", fails ? QDEV_ERROR_WRITE : QDEV_OK);
    }
    EXPECT_TRUE(waitUntil([&] { return estimate.isVisible(); }));
    latch.release();
    app.settle();

    expectList("ERROR_ALERT_TITLE_CONVERT_IMAGE_MSG_1", {failed("03.KDW", kWrite)});
    // Eleven conversions succeed, and the JPEG written beforehand makes twelve.
    EXPECT_EQ(outputs().size(), 12U);
    EXPECT_EQ(readFile(app.path("01.JPG")), taken);
    // The colours repeat every three files: 04 is red because (4 - 1) % 3 is 0, and 12 is blue
    // because 11 % 3 is 2. 03 gives none because its conversion failed.
    for (const auto& [name, color] : {std::pair("01(1).JPG", "red"),
                                      {"02.JPG", "green"},
                                      {"03.JPG", "none"},
                                      {"04.JPG", "red"},
                                      {"05.JPG", "grey"},
                                      {"06.JPG", "blue"},
                                      {"12.JPG", "blue"}})
        EXPECT_EQ(colorOfFile(name), color) << name;
    EXPECT_THAT(app.strip(), testing::IsSupersetOf(outputs()));
    EXPECT_EQ(app.selection(), order);
    EXPECT_FALSE(hasSettings("06.KDW"));
    expectWindowGivenBack();
}

// The heading speaks of one file or of several, and of the camera only where a cause may be the camera's.
TEST_F(Conversion, TheFailureHeadingFollowsTheCountAndTheCauses)
{
    // A code without an entry in causes: its line is the bare file name, and it counts as one the
    // camera may have caused.
    constexpr std::int64_t kUntold = 0x1234;
    const std::map<std::int64_t, const char*> causes = {
        {QDEV_ERROR_WRITE, kWrite},
        {QDEV_ERROR_CAMERA_MODE, "FAILURE_CAUSE_CAMERA_MODE"},
        {QDEV_ERROR_IMAGE_REFUSED, "FAILURE_CAUSE_CAMERA_REFUSED"},
    };
    // The codes for 01.KDW and 02.KDW and the heading they lead to. One camera cause among the
    // failures is enough for the camera heading, as the last row shows.
    struct Case {
        std::int64_t first;
        std::int64_t second;
        std::string heading;
    };
    const std::string one = std::string(kFailureMessage) + "_1";
    const std::string oneAtTheCamera = std::string(kCameraFailureMessage) + "_1";
    const Case cases[] = {
        {QDEV_ERROR_WRITE, QDEV_OK, one},
        {QDEV_ERROR_CAMERA_MODE, QDEV_OK, oneAtTheCamera},
        {kUntold, QDEV_OK, oneAtTheCamera},
        {QDEV_ERROR_WRITE, QDEV_ERROR_WRITE, kFailureMessage},
        {QDEV_ERROR_IMAGE_REFUSED, QDEV_ERROR_CAMERA_MODE, kCameraFailureMessage},
        {QDEV_ERROR_WRITE, QDEV_ERROR_CAMERA_MODE, kCameraFailureMessage},
    };
    launchWithRawFilesSelected(2);
    // The files are selected once, before the loop, so each round relies on the selection
    // outliving the failures of the round before.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.heading + " after " + std::to_string(test.first) + ", " +
                     std::to_string(test.second));
        {
            CallLatch latch("ConvertImage");
            startConverting(latch);
            step(latch, "ConvertImage", test.first);
            // step has put the code back to QDEV_OK and returned with the second call held. The
            // second code must therefore be set after step and before the release, or 02.KDW would
            // convert.
            failCall("ConvertImage", test.second);
            latch.release();
        }
        app.settle();
        failCall("ConvertImage", QDEV_OK);
        Names lines;
        for (const auto& [name, code] : {std::pair("01.KDW", test.first), std::pair("02.KDW", test.second)}) {
            if (code != QDEV_OK)
                lines.push_back(causes.contains(code) ? failed(name, causes.at(code)) : name);
        }
        expectList(test.heading.c_str(), lines);
        app.settle();
    }
}

TEST_F(Conversion, GoesOnWhenTheStopIsDeclinedEndsWhenItIsConfirmedAndCanRunAgain)
{
    launchWithRawFilesSelected(4);
    {
        CallLatch latch("ConvertImage");
        startConverting(latch);
        push(progress(), "btnCancelProgress");
        // The first file finishes while the question is still unanswered, so asking does not halt
        // the job. Once the stop is declined, the second call has to come.
        latch.releaseOne();
        ASSERT_TRUE(waitUntil([&] { return progress().getDevelopedImageNum() == 1; }));
        answerStopQuestion("btnCancelConfirm");

        reach(latch);
        // The close box asks the same question as the button. 02.KDW is already inside its call,
        // so it still finishes, and only 03 and 04 are left out.
        progress().close();
        answerStopQuestion("btnOKConfirm");
    }
    app.settle();
    EXPECT_THAT(outputs(), ElementsAre("01.JPG", "02.JPG"));
    EXPECT_EQ(alert(), nullptr);

    run("MENU_CONVERT");
    // Nothing is overwritten: 01 and 02 come out a second time under new names. The bracket sorts
    // before the dot, which puts 01(1).JPG ahead of 01.JPG.
    EXPECT_THAT(outputs(), ElementsAre("01(1).JPG", "01.JPG", "02(1).JPG", "02.JPG", "03.JPG", "04.JPG"));
    expectWindowGivenBack();
}

TEST_F(Conversion, AStopDuringTheTransferConvertsNothingAndTheChosenSpeedIsKept)
{
    launchWithRawFilesSelected(3);
    {
        const CallLatch latch("SendImage");
        startConverting(latch);
        push(progress(), "radioHighSpeed");
        push(progress(), "btnCancelProgress");
        answerStopQuestion("btnOKConfirm");
    }
    expectWindowGivenBack();
    // The camera held the first file already.
    EXPECT_THAT(outputs(), ElementsAre("01.JPG"));
    EXPECT_EQ(app.shown(), "01.KDW");
    EXPECT_EQ(colorOf(), "red");
    app.restart();
    // High speed is stored as 2. It was chosen before the job was stopped, so a stopped job must
    // not take the choice back.
    EXPECT_EQ(app.context().config().PreviewDisplayMode, 2);
}

TEST_F(Conversion, UnpluggingHalfWayNamesEveryFileThatWasNotConverted)
{
    launchWithRawFilesSelected(4);
    {
        CallLatch latch("ConvertImage");
        startConverting(latch);
        step(latch, "ConvertImage");
        // 02.KDW is inside its call when the camera goes, so it is listed with the two files
        // behind it. Three failures take the key without _1.
        unplugCamera();
    }
    app.unplug();
    const char* cause = "FAILURE_CAUSE_NO_CAMERA";
    expectList(kCameraFailureMessage,
               {failed("02.KDW", cause), failed("03.KDW", cause), failed("04.KDW", cause)});
    EXPECT_THAT(outputs(), ElementsAre("01.JPG"));
    expectWindowGivenBack();
}

TEST_F(Conversion, TheApplicationCanEndWhileTheStopQuestionIsOpen)
{
    launchWithRawFilesSelected(3);
    {
        const CallLatch latch("ConvertImage");
        startConverting(latch);
        push(progress(), "btnCancelProgress");
        // This has to return while the call is still held, because the latch lets go only at the
        // end of the block. 01.KDW then finishes, and the other two are not converted.
        app.delegate().willTerminate();
    }
    ASSERT_TRUE(waitUntil([&] { return app.delegate().isTerminated(); }));
    EXPECT_THAT(outputs(), ElementsAre("01.JPG"));

    // The conversion that the end cut short does not hold the next start's window.
    app.quit();
    app.launch();
    EXPECT_TRUE(AppShell::shared().isIdle());
}

TEST_F(Conversion, AStopQuestionClosesWithTheJobThatEndedBehindIt)
{
    launchWithRawFilesSelected(1);
    {
        const CallLatch latch("ConvertImage");
        startConverting(latch);
        push(progress(), "btnCancelProgress");
        // The question must be open before the latch lets go. Nobody answers it, so only the end
        // of the job can close it.
        waitForWindow<ConfirmAlertWindowController>();
    }
    EXPECT_TRUE(waitUntil([] { return QApplication::activeModalWidget() == nullptr; }));
    EXPECT_THAT(outputs(), ElementsAre("01.JPG"));
    expectWindowGivenBack();
}

// The button stays enabled while the preview loads, so its click waits for the load; a second click is
// the same request.
TEST_F(Conversion, AConvertClickDuringAPreviewLoadConvertsOnceItHasLoaded)
{
    writeRawFiles(2);
    app.launchWithCamera();
    QPushButton& convert = *app.window().rawSettingPainView->convertImageButton();
    {
        const CallLatch render("PreviewImage");
        // The click has to return with the render still held, or the test would never get to the
        // button.
        app.click("02.KDW", {}, false);
        reach(render);
        ASSERT_TRUE(convert.isEnabled());
        // Through the window, as a mouse would, so that whatever covers the button takes the click.
        QWindow& window = *app.window().windowHandle();
        const QPoint spot = convert.mapTo(&app.window(), convert.rect().center());
        // Both clicks fall within the load. If each started a conversion, 02(1).JPG would stand
        // beside 02.JPG.
        QTest::mouseClick(&window, Qt::LeftButton, {}, spot);
        QTest::mouseClick(&window, Qt::LeftButton, {}, spot);
    }
    app.settle();
    EXPECT_THAT(outputs(), ElementsAre("02.JPG"));
    expectWindowGivenBack();
}

TEST_F(Conversion, WhatThePreviewShowsMeanwhileFollowsTheChosenSpeed)
{
    launchWithRawFilesSelected(4);
    CallLatch latch("ConvertImage");
    startConverting(latch);
    // At high speed the preview stays without a picture. At low speed it shows the output just
    // finished, here the green 02.JPG. Each step returns with the next call held, so the preview
    // is read in the middle of the job.
    push(progress(), "radioHighSpeed");
    step(latch, "ConvertImage");
    flushMainQueue();
    EXPECT_EQ(colorOf(), "none");
    push(progress(), "radioLowSpeed");
    step(latch, "ConvertImage");
    flushMainQueue();
    EXPECT_EQ(colorOf(), "green");
    EXPECT_EQ(app.shown(), "02.JPG");
    // This latch lives until the end of the test, so it must be released by hand before the app is
    // settled.
    latch.release();
    app.settle();
    expectWindowGivenBack();
}

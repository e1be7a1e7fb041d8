/*
 * Drives the copying of selected pictures to a folder, from the menu down to the files on disk.
 * The fixture starts each test with an empty target and four selected raw files, and its helpers
 * open the folder panel and accept or reject it. Tests that must act in the middle of a job hold
 * CopyImage with a latch and let single files through by hand. They do so in an inner scope, since
 * the job can run to its end only once the latch is gone.
 */
#include "JobTest.h"

#include "Controller/Progress/CopyProgressStatusWindowController.h"

#include <QFileDialog>

class SaveCopy : public JobTest {
protected:
    void SetUp() override
    {
        std::filesystem::remove_all(target);
        std::filesystem::create_directory(target);
        writeRawFiles(4);
        app.launch();
        run("MENU_SELECT_ALL");
    }

    QFileDialog& openPanel()
    {
        app.choose("MENU_IMAGE_COPY");
        return waitForWindow<QFileDialog>();
    }

    void copyToTarget()
    {
        QFileDialog& panel = openPanel();
        panel.setDirectory(QString::fromStdString(target));
        // QFileDialog declares accept() protected while QDialog has it public, so the call goes
        // through the base and still reaches the override.
        static_cast<QDialog&>(panel).accept();
    }

    std::string proposedFolder()
    {
        QFileDialog& panel = openPanel();
        const QString folder = panel.directory().path();
        panel.reject();
        app.settle();
        return folder.toStdString();
    }

    // The space and the # would not survive a path that is taken for an unescaped URL.
    const std::string target = home() + "/my copies #1";
};

TEST_F(SaveCopy, WritesIdenticalFilesOverwritesNothingAndRemembersTheFolder)
{
    writeFile(target + "/02.KDW", "the only copy of another shoot");
    copyToTarget();
    app.settle();
    // '(' sorts before '.', so the renamed copy stands ahead of the file that was there first.
    EXPECT_THAT(picturesIn(target), ElementsAre("01.KDW", "02(1).KDW", "02.KDW", "03.KDW", "04.KDW"));
    EXPECT_EQ(readFile(target + "/02.KDW"), "the only copy of another shoot");
    EXPECT_EQ(readFile(target + "/02(1).KDW"), readFile(app.path("02.KDW")));
    EXPECT_EQ(readFile(target + "/04.KDW"), readFile(app.path("04.KDW")));
    expectWindowGivenBack();

    app.restart();
    app.click("02.KDW");
    EXPECT_EQ(proposedFolder(), target);
    // With the remembered folder gone, the panel has to fall back to another one.
    std::filesystem::remove_all(target);
    EXPECT_EQ(proposedFolder(), app.folder());
}

TEST_F(SaveCopy, ACancelledPanelCopiesNothing)
{
    recordCalls();
    openPanel().close();
    expectWindowGivenBack();
    EXPECT_EQ(callCount("CopyImage"), 0);
}

TEST_F(SaveCopy, AStopEndsAfterTheCurrentFileAndStillListsTheFailures)
{
    {
        CallLatch latch("CopyImage");
        copyToTarget();
        reach(latch);
        step(latch, "CopyImage", QDEV_ERROR_WRITE);
        step(latch, "CopyImage");
        // 01 has failed and 02 is copied, so the stop comes while 03 is held. Releasing the latch
        // lets 03 finish, and 04 is never begun.
        push(waitForWindow<CopyProgressStatusWindowController>(), "btnCancelProgress");
        answerStopQuestion("btnOKConfirm");
    }
    app.settle();
    EXPECT_THAT(picturesIn(target), ElementsAre("02.KDW", "03.KDW"));
    expectList("IMAGE_COPY_ERROR_1", {failed("01.KDW", kWrite)});
    expectWindowGivenBack();
}

// After the last file nothing is left to stop, so the job ends and its question goes with the window.
TEST_F(SaveCopy, AStopQuestionClosesWithTheLastFile)
{
    {
        CallLatch latch("CopyImage");
        copyToTarget();
        reach(latch);
        // Three files pass and the fourth is held, so the question opens with one copy still
        // running.
        for (int copied = 0; copied < 3; ++copied)
            step(latch, "CopyImage");
        push(waitForWindow<CopyProgressStatusWindowController>(), "btnCancelProgress");
        waitForWindow<ConfirmAlertWindowController>();
    }
    EXPECT_TRUE(waitUntil([] { return QApplication::activeModalWidget() == nullptr; }));
    EXPECT_THAT(picturesIn(target), ElementsAre("01.KDW", "02.KDW", "03.KDW", "04.KDW"));
    expectWindowGivenBack();
}

TEST_F(SaveCopy, TwoFilesNeedNoProgressWindow)
{
    app.select({"01.KDW", "03.KDW"});
    failCall("CopyImage", QDEV_ERROR_WRITE);
    {
        // The latch holds the first copy, so the missing progress window and the disabled menu are
        // seen while the job runs.
        const CallLatch latch("CopyImage");
        copyToTarget();
        reach(latch);
        EXPECT_EQ(visibleWindow<CopyProgressStatusWindowController>(), nullptr);
        EXPECT_FALSE(app.isEnabled("MENU_IMAGE_DELETE"));
    }
    app.settle();
    failCall("CopyImage", QDEV_OK);
    expectList("IMAGE_COPY_ERROR", {failed("01.KDW", kWrite), failed("03.KDW", kWrite)});
    expectWindowGivenBack();
}

TEST_F(SaveCopy, AReadOnlyFolderGetsNoFileAndEveryFileIsNamed)
{
    const std::string before = readFile(app.path("02.KDW"));
    failFileWrites(EACCES);
    copyToTarget();
    app.settle();
    failFileWrites(0);
    expectList("IMAGE_COPY_ERROR", {failed("01.KDW", kWrite), failed("02.KDW", kWrite),
                                    failed("03.KDW", kWrite), failed("04.KDW", kWrite)});
    // is_empty sees files of any name, so a partial copy left behind would fail here too.
    EXPECT_TRUE(std::filesystem::is_empty(target));
    EXPECT_EQ(readFile(app.path("02.KDW")), before);
    expectWindowGivenBack();
}

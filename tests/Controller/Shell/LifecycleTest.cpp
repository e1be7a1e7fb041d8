/*
 * Starts, quits and restarts the application within one test process, and checks what it keeps,
 * what it asks and how it ends. State passes from one run to the next through files on disk, so a
 * crash is imitated by putting back the settings of a run that was still going. Other copies of
 * the program are played by a forked process that holds the lock, or by an open request sent or
 * received under the shared name. Questions that open during a start are answered by handlers,
 * which have to be in place before the launch. Refused starts are judged by their alert, their
 * standard error and their exit status.
 */
#include "Common/Alerts/ErrorAlertWindowController.h"
#include "Controller/Lifecycle/InstanceLock.h"
#include "Controller/Windows/StartUpAlerts.h"
#include "Platform/Gui/OpenRequests.h"
#include "Platform/Strings.h"
#include "QLN/ActiveImageRecollection.h"
#include "ShellFixture.h"

#include <QListWidget>
#include <QTest>

#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/wait.h>
#include <sysexits.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <optional>
#include <thread>

using namespace Testing;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

using CrashQuestion = FolderLodingAlertWindowController;

class Lifecycle : public ShellFixture {
protected:
    // Visits the folders in turn, and leaves the settings as a run that was killed in the last one would.
    void crashAfterVisiting(const std::vector<std::string>& folders)
    {
        launch();
        for (const std::string& folder : folders)
            FolderHistory::GetInstance()->AddPath(folder, "");
        FolderHistory::GetInstance()->Save();
        // The last folder visited is the one open at the crash, so the list must not be empty.
        config().FolderPath = folders.back();
        core().m_preferenceController->SaveConfig();
        // Read before quit(), which saves the settings as those of a run that ended well. Putting
        // this text back afterwards makes the next start believe that the run was cut off.
        const std::string whileRunning = readFile(configPath());
        quit();
        writeFile(configPath(), whileRunning);
    }

    std::string rememberAnImage()
    {
        const std::string image = Platform::picturesFolder() + "/last.jpg";
        writeFile(image, "picture");
        launch();
        // Noted before the quit, so that the next start asks the window to restore this image.
        ActiveImageRecollection::GetInstance()->SetActiveImage(image);
        quit();
        return image;
    }

    void expectFailedStart(const char* words, int status)
    {
        launch();
        auto& alert = waitForWindow<ErrorAlertWindowController>();
        EXPECT_THAT(alert.alertTitleText()->text().toStdString(), HasSubstr(words));
        // The start is refused before a main window is made, so the alert is all that the user
        // sees.
        EXPECT_EQ(application->mainWindow(), nullptr);
        // The application waits for this answer before it terminates.
        alert.close();
        EXPECT_TRUE(waitUntil([&] { return application->isTerminated(); }));
        EXPECT_EQ(application->exitStatus(), status);
        // The application is destroyed before the check, so that settings written on its way out
        // would be found too. A failed start must leave none.
        application.reset();
        EXPECT_FALSE(fs::exists(configPath()));
    }
};

constexpr uid_t kNobody = 65534;

// The lock, held by another process for as long as this lives.
class HeldLock {
public:
    explicit HeldLock(const fs::path& lockFile)
    {
        // Taking the lock for a moment creates its folders and its file, which the child below
        // opens without creating them. The temporary lets go at the end of the statement.
        EXPECT_EQ(InstanceLock().acquireInstanceLock(), InstanceLock::Result::Taken);
        EXPECT_EQ(pipe(m_release), 0);
        // A lockf lock belongs to a process and does not conflict with attempts by that same
        // process, so the holder has to be another one.
        m_holder = fork();
        if (m_holder == 0) {
            // The child inherits this end as well. If it kept it open, its read below would never
            // reach the end of the pipe.
            close(m_release[1]);
            const int file = open(lockFile.c_str(), O_WRONLY | O_CLOEXEC);
            char end = 0;
            // F_LOCK waits until the lock is free, and a length of 0 covers the file to its end.
            // read then blocks until the parent closes its end of the pipe, so the lock is held
            // until the destructor runs, or until the parent dies.
            _exit(lockf(file, F_LOCK, 0) == 0 && read(m_release[0], &end, 1) == 0 ? 0 : 1);
        }
        close(m_release[0]);
        // Nothing says when the child gets to run. An attempt that comes too early takes the lock
        // and drops it at once, which lets the waiting child through, and the next attempt finds
        // it held.
        EXPECT_TRUE(waitUntil(
            [] { return InstanceLock().acquireInstanceLock() == InstanceLock::Result::HeldByAnother; }));
    }

    ~HeldLock()
    {
        // Closing comes first, because it is what ends the child; waiting before that would never
        // return.
        close(m_release[1]);
        waitpid(m_holder, nullptr, 0);
    }

    // A copy would close the same descriptor and wait for the same child a second time.
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

private:
    int m_release[2] = {-1, -1};
    pid_t m_holder = -1;
};

// While it lives, this thread reaches files with the rights of the user nobody, if it may become them: root
// passes every mode. Other users keep their own rights.
class RightsOfNobody {
public:
    // setfsuid returns the previous ID whether or not the change was allowed, so the destructor
    // puts back the right one in both cases. When root's file ID becomes another user's, Linux
    // also withdraws the capabilities that override file modes.
    RightsOfNobody() : m_previous(setfsuid(kNobody)) {}
    ~RightsOfNobody() { setfsuid(m_previous); }
    RightsOfNobody(const RightsOfNobody&) = delete;
    RightsOfNobody& operator=(const RightsOfNobody&) = delete;

private:
    int m_previous;
};

} // namespace

TEST_F(Lifecycle, ACleanQuitSavesEverythingAndTheNextStartAsksNothing)
{
    const std::string image = rememberAnImage();
    // Closes the question should it appear, so that a failing test does not hang on it. The count
    // at the end has to be 0.
    const WhenShown<CrashQuestion> question([](CrashQuestion& window) { window.close(); });
    launch();
    EXPECT_TRUE(AppShell::shared().isIdle());
    // The order counts: the image is restored before the folder pane is set up.
    EXPECT_THAT(takeCommands(), ElementsAre("restoreActiveThumbnail " + image, "initFolderSelectPain"));

    const std::string folder = makeFolder();
    // Both settings are changed in memory and not saved here, so only the quit can carry them to
    // the next launch.
    config().FolderPath = folder;
    core().m_preferenceController->m_preferenceLayout->OpenStateLeftPain = 0;
    quit();
    launch();

    EXPECT_EQ(config().FolderPath.get(), folder);
    EXPECT_EQ(core().m_preferenceController->m_preferenceLayout->OpenStateLeftPain, 0);
    EXPECT_EQ(question.count(), 0);
}

TEST_F(Lifecycle, AMissingFolderGivesWayToPicturesAndThenToTheRoot)
{
    crashAfterVisiting({home() + "/gone"});
    launch();
    EXPECT_EQ(config().FolderPath.get(), Platform::picturesFolder());
    quit();

    // The quit above saved Pictures as the current folder. With that gone as well, only the root
    // is left to fall back on.
    fs::remove_all(Platform::picturesFolder());
    launch();
    EXPECT_EQ(config().FolderPath.get(), "/");
}

TEST_F(Lifecycle, AfterACrashReturnTakesTheLastOtherFolderThatExists)
{
    const std::string before = makeFolder("before");
    // The crash happened in "fatal", the last one. Going back from there, "gone" does not exist,
    // so "before" is the folder to be offered.
    crashAfterVisiting({before, home() + "/gone", makeFolder("fatal")});
    const WhenShown<CrashQuestion> question([&](CrashQuestion& window) {
        EXPECT_TRUE(window.alertMessageText()->text().contains("home > fatal"));
        // The menu is disabled while the question is open; the end of the test checks that it is
        // enabled again.
        EXPECT_FALSE(item("MENU_FILE").isEnabled());
        // The key goes to whatever has the focus, so this also checks that the question opens with
        // the right button ready for Return.
        QTest::keyClick(window.focusWidget(), Qt::Key_Return);
    });
    launch();

    EXPECT_EQ(config().FolderPath.get(), before);
    EXPECT_THAT(takeCommands(), Contains("changeFolderRefresh " + before));
    EXPECT_TRUE(item("MENU_OPEN_RECENT_FOLDER").items().front()->text().contains("home > before"));
    EXPECT_TRUE(item("MENU_FILE").isEnabled());
}

TEST_F(Lifecycle, AfterACrashTheFolderIsLoadedAgainOnlyIfTheUserWishes)
{
    const auto folderAfter = [&](void (*answer)(CrashQuestion&)) {
        // The folder of the crash is the only one visited, so the history has no other to offer
        // and a refusal has to fall back on a fixed place.
        crashAfterVisiting({Platform::picturesFolder()});
        const WhenShown<CrashQuestion> question(answer);
        launch();
        EXPECT_EQ(question.count(), 1);
        return config().FolderPath.get();
    };
    const auto refuse = [](CrashQuestion& window) { window.btnCancelConfirm()->click(); };

    EXPECT_EQ(folderAfter([](CrashQuestion& window) { window.btnOKConfirm()->click(); }),
              Platform::picturesFolder());
    // Without a desktop folder a refusal leads to the root; once the folder is back, it leads
    // there.
    fs::remove_all(Platform::desktopFolder());
    EXPECT_EQ(folderAfter(refuse), "/");
    fs::create_directories(Platform::desktopFolder());
    EXPECT_EQ(folderAfter(refuse), Platform::desktopFolder());
}

// Each cause of a refused lock is told with the path that it concerns, in the alert and, before it waits for
// a click, on standard error. The copy then ends with a failure.
TEST_F(Lifecycle, ARefusedLockNamesItsCauseAndEndsWithAFailureStatus)
{
    const fs::path root = std::getenv("QUILLON_LOCK_ROOT");
    const fs::path vendor = root / "KESTRAVO";
    const fs::path sandbox = root.parent_path();
    // A folder that the lock could not be made in, with the system's reason and what the user can do.
    const auto unavailable = [](const fs::path& folder, int error, const char* checkKey) {
        return "run at a time:\n\n" + folder.native() + "\n\n" + std::strerror(error) + ". " +
               Platform::localizedString(checkKey);
    };
    // Something that is not the lock, named with what it is.
    const auto standsThere = [](const fs::path& path, const char* obstacleKey) {
        return "something else stands:\n\n" + path.native() + "\n\n" +
               Platform::localizedString(obstacleKey) + ". Remove it";
    };
    struct Case {
        const char* cause;
        // Sets the scene and returns a handle that undoes it when released, or null where the
        // clean-up in the loop is enough.
        std::function<std::shared_ptr<void>()> arrange;
        std::string words;
        int status;
    };
    // The first six causes keep the lock from being made and end with EX_CANTCREAT. The last is a
    // lock that another process holds, which may pass, and ends with EX_TEMPFAIL.
    const Case cases[] = {
        {"unwritable lock root",
         [&] {
             fs::permissions(root, fs::perms(0555));
             return nullptr;
         },
         unavailable(root, EACCES, "LOCK_CHECK_PERMISSION"), EX_CANTCREAT},
        {"vendor folder of another user, without a lock folder",
         [&] {
             fs::create_directory(vendor);
             fs::permissions(vendor, fs::perms(0755));
             return nullptr;
         },
         unavailable(vendor, EACCES, "LOCK_CHECK_PERMISSION"), EX_CANTCREAT},
        {"lock folder of another user, without a lock file",
         [&] {
             fs::create_directories(vendor / "lock");
             fs::permissions(vendor, fs::perms(0755));
             fs::permissions(vendor / "lock", fs::perms(0755));
             return nullptr;
         },
         unavailable(vendor / "lock", EACCES, "LOCK_CHECK_PERMISSION"), EX_CANTCREAT},
        {"missing lock root",
         [&] {
             fs::rename(root, sandbox / "moved");
             // A shared_ptr built with a deleter calls it even for a null pointer, so the root
             // moves back as soon as the handle goes.
             return std::shared_ptr<void>(nullptr, [&](void*) { fs::rename(sandbox / "moved", root); });
         },
         unavailable(root, ENOENT, "LOCK_CHECK_MISSING"), EX_CANTCREAT},
        {"file in place of the folder",
         [&] {
             writeFile(vendor, "no folder");
             return nullptr;
         },
         standsThere(vendor, "LOCK_OBSTACLE_FILE"), EX_CANTCREAT},
        {"folder of the user's own in place of the lock file",
         [&] {
             fs::create_directories(vendor / "lock/KVTether.lock");
             return nullptr;
         },
         standsThere(vendor / "lock/KVTether.lock", "LOCK_OBSTACLE_FOLDER"), EX_CANTCREAT},
        {"held by another copy", [&] { return std::make_shared<HeldLock>(vendor / "lock/KVTether.lock"); },
         Platform::localizedString("ERROR_ALERT_MESSAGE_LAUNCH_FAILED_MSG"), EX_TEMPFAIL},
    };
    // The rights of the group stay root's.
    constexpr fs::perms kEnter = fs::perms::group_exec | fs::perms::others_exec;
    // Changing the file user ID leaves the group alone, so a folder of root's group is judged by
    // its group bits and another by those for others. Execute on both lets the start pass through
    // the sandbox either way.
    fs::permissions(sandbox, kEnter, fs::perm_options::add);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.cause);
        fs::remove_all(vendor);
        {
            // Declared first in this block, so it is released after the application is gone and
            // before the mode of the root is set again below.
            const std::shared_ptr<void> arranged = each.arrange();
            // Only creates the application: the files have to be handed over first, and standard
            // error has to be captured around the start alone.
            create();
            // A file that cannot be opened does not hide a lock that cannot be made.
            if (each.status == EX_CANTCREAT)
                application->applicationOpenFiles({"/nonexistent/x.KDW"});
            testing::internal::CaptureStderr();
            {
                // Covers the start and nothing else, because arranging the cases and cleaning up
                // after them need the rights of root.
                const RightsOfNobody nobody;
                application->applicationDidFinishLaunching();
            }
            // Checked while the alert is still unanswered, which shows that the words were written
            // before any click.
            EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(each.words));
            auto& alert = waitForWindow<ErrorAlertWindowController>();
            EXPECT_THAT(alert.alertTitleText()->text().toStdString(), HasSubstr(each.words));
            alert.close();
            EXPECT_TRUE(waitUntil([&] { return application->isTerminated(); }));
            EXPECT_EQ(application->exitStatus(), each.status);
            application.reset();
        }
        // Takes back the 0555 of the first case, so that the next one can be judged by its own
        // cause.
        fs::permissions(root, fs::perms(0755));
    }
    fs::permissions(sandbox, kEnter, fs::perm_options::remove);
    fs::remove_all(vendor);
}

TEST_F(Lifecycle, ARefusedLockEndsTheCopyAndSparesTheOthersLog)
{
    const std::string log = Platform::desktopFolder() + "/kvdbg/QLN.log";
    const fs::path vendor = fs::path(std::getenv("QUILLON_LOCK_ROOT")) / "KESTRAVO";
    // The log of a copy that is already running. A refused start must not empty it or add to it.
    writeFile(log, "first copy");
    fs::remove_all(vendor);
    // A plain file where the vendor folder belongs makes the lock fail whatever the rights of the
    // user.
    writeFile(vendor, "no folder");

    expectFailedStart(("something else stands:\n\n" + vendor.native() + "\n\n" +
                       Platform::localizedString("LOCK_OBSTACLE_FILE"))
                          .c_str(),
                      EX_CANTCREAT);
    EXPECT_EQ(readFile(log), "first copy");
    // The file would keep any later test from making its lock folders here.
    fs::remove(vendor);
}

TEST_F(Lifecycle, TheCopyThatRunsTakesTheFilesOfALaterOneOrOnlyComesForward)
{
    const std::string name = InstanceLock::openRequestName();
    const auto sendAsLaterCopy = [&](const std::vector<std::string>& paths) {
        bool isSent = false;
        // The join comes before isSent is read, so the two threads do not race for it. It also
        // blocks this thread, so sending has to succeed without the receiver handling events
        // meanwhile.
        std::thread([&] { isSent = Platform::sendOpenRequest(name, paths); }).join();
        return isSent;
    };
    launch();
    // Discards the commands of the start, so that the next ones come from the request alone.
    takeCommands();
    EXPECT_TRUE(sendAsLaterCopy({"/x/b.jpg", "/x/a.jpg"}));
    ASSERT_TRUE(waitUntil([&] { return !window().commands.empty(); }));
    EXPECT_THAT(takeCommands(), ElementsAre("openFiles /x/b.jpg /x/a.jpg"));

    window().window()->showMinimized();
    // A request without paths restores the minimised window and must not lead to an openFiles
    // command.
    EXPECT_TRUE(sendAsLaterCopy({}));
    EXPECT_TRUE(waitUntil([&] { return !window().window()->isMinimized(); }));
    EXPECT_THAT(takeCommands(), testing::IsEmpty());
    quit();
    // After the quit nobody answers to the name, and the sender is told so.
    EXPECT_FALSE(sendAsLaterCopy({"/x/a.jpg"}));
}

// A later copy gives the copy of this user's that runs its files, or without any brings it forward, and ends
// at once. Files that cannot be opened go with the others, for that copy to tell, and this one tells them on
// standard error; when none can be opened, it ends with a failure. When no copy of this user's answers, it
// says why, on standard error too, and ends with a failure once that is answered.
TEST_F(Lifecycle, ALaterCopyHandsOverOrComesForwardOrSaysWhy)
{
    const std::string name = InstanceLock::openRequestName();
    const fs::path vendor = fs::path(std::getenv("QUILLON_LOCK_ROOT")) / "KESTRAVO";
    const std::string picture = makeFolder("card") + "/a.jpg";
    writeFile(picture, "picture");
    // A terminal's escape and a line break in a name reach standard error as text.
    const std::string missing = home() + "/gone/x\x1B[2J\n.KDW";
    // The escape byte becomes the four characters \x1B and the line feed \x0A, while the printable
    // "[2J" between them stays as it is.
    const std::string missingOnTerminal = home() + "/gone/x\\x1B[2J\\x0A.KDW";
    struct Case {
        const char* what;
        std::vector<std::string> files;
        // Whether a copy of this user's answers to open requests. The lock is held in every case,
        // so this alone decides between handing over and an alert.
        bool listens;
        std::vector<std::string> handedOver;
        // Of the alert, when there is one.
        std::string words;
        int status;
    };
    // One picture that can be opened is enough for EX_OK, and the paths that cannot are still
    // handed over in their order. With none that can be opened the status is EX_NOINPUT, although
    // the handover itself succeeds.
    const Case cases[] = {
        {"no file, to a copy of this user's", {}, true, {}, {}, EX_OK},
        {"a picture among files that cannot be opened",
         {missing, picture, home()},
         true,
         {missing, picture, home()},
         {},
         EX_OK},
        {"only files that cannot be opened", {missing}, true, {missing}, {}, EX_NOINPUT},
        {"only files that cannot be opened, while another program holds the lock",
         {missing},
         false,
         {},
         Platform::localizedString("ERROR_ALERT_MESSAGE_LAUNCH_FAILED_MSG"),
         EX_TEMPFAIL},
        {"no file, while another program holds the lock",
         {},
         false,
         {},
         Platform::localizedString("ERROR_ALERT_MESSAGE_LAUNCH_FAILED_MSG"),
         EX_TEMPFAIL},
    };
    fs::remove_all(vendor);
    // Lives through the whole loop, so that each start finds the lock taken.
    const HeldLock held(vendor / "lock/KVTether.lock");
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Optional, so that a request with an empty list can be told from no request at all.
        std::optional<std::vector<std::string>> handedOver;
        // Declared after handedOver and so destroyed before it, since its callback writes there.
        std::optional<Platform::OpenRequestServer> running;
        if (each.listens)
            running.emplace(name, [&](std::vector<std::string> paths) { handedOver = paths; });
        create();
        application->applicationOpenFiles(each.files);
        testing::internal::CaptureStderr();
        application->applicationDidFinishLaunching();
        const std::string standardError = testing::internal::GetCapturedStderr();
        if (std::ranges::find(each.files, missing) != each.files.end()) {
            EXPECT_THAT(standardError,
                        HasSubstr(missingOnTerminal + ": " + Platform::localizedString("OPEN_FILE_MISSING")));
        }
        if (each.words.empty()) {
            // With a copy that answers, the start is over when applicationDidFinishLaunching
            // returns, and no alert is shown.
            EXPECT_TRUE(application->isTerminated());
            EXPECT_EQ(visibleWindow<ErrorAlertWindowController>(), nullptr);
            // The request has been sent but reaches the callback only later, so it has to be
            // waited for.
            ASSERT_TRUE(waitUntil([&] { return handedOver.has_value(); }));
            EXPECT_EQ(*handedOver, each.handedOver);
        } else {
            EXPECT_THAT(standardError, HasSubstr("quillon: " + each.words + "\n"));
            auto& alert = waitForWindow<ErrorAlertWindowController>();
            EXPECT_THAT(alert.alertTitleText()->text().toStdString(), HasSubstr(each.words));
            alert.close();
            EXPECT_TRUE(waitUntil([&] { return application->isTerminated(); }));
            // Nothing was listening, so the paths must not have gone anywhere.
            EXPECT_FALSE(handedOver.has_value());
        }
        EXPECT_EQ(application->exitStatus(), each.status);
        application.reset();
    }
}

TEST_F(Lifecycle, ALibraryThatDoesNotStartEndsTheApplicationWithAFailureStatus)
{
    failCall("Init", 0x9001);
    expectFailedStart("library", EX_UNAVAILABLE);
    failCall("Init", 0);
}

TEST_F(Lifecycle, FilesWaitForTheEndOfStartUpAndOpenAsOneBatch)
{
    rememberAnImage();
    // This version makes the start show its system warning, which the handler below answers.
    workspace.version = "10.15.2";
    // The start now has to wait for an answer about the photos, which the test holds back until
    // later.
    workspace.photos = Platform::PhotosAuthorization::NotDetermined;
    const WhenShown<OSAlertWindowController> warning([](auto& window) { window.btnOK()->click(); });
    const WhenShown<PhotoAppAccessDeniedWindowController> denial(
        [](auto& window) { window.btnOK()->click(); });
    const std::string card = makeFolder("card");
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
        writeFile(card + "/" + name, "picture");
    create();
    application->applicationOpenFiles({card + "/a.jpg", card + "/b.jpg"});
    application->applicationDidFinishLaunching();
    // Arrives after the start has begun, while the first two files still wait. All three have to
    // end up in one command, in the order in which they came.
    application->applicationOpenFiles({card + "/c.jpg"});
    EXPECT_EQ(warning.count(), 1);
    // Long enough for the batch to fall due while the system's question is still open.
    EXPECT_FALSE(waitUntil([&] { return !window().commands.empty(); }, std::chrono::milliseconds(1200)));
    EXPECT_FALSE(AppShell::shared().isOSAlertClosed());

    // The answer comes from another thread, and the start has to carry on from it.
    std::thread(workspace.pendingPhotosAnswer, Platform::PhotosAuthorization::Denied).join();
    ASSERT_TRUE(waitUntil([&] { return window().commands.size() >= 2; }));
    // An image was remembered at the top, yet no restoreActiveThumbnail is expected: the files to
    // be opened take its place.
    EXPECT_THAT(takeCommands(), ElementsAre("initFolderSelectPain", "openFiles " + card + "/a.jpg " + card +
                                                                        "/b.jpg " + card + "/c.jpg"));
    EXPECT_EQ(denial.count(), 1);
    // The denial leads to the privacy settings once, after its alert has been confirmed.
    EXPECT_EQ(workspace.privacySettingsOpened, 1);
}

// The window stops its jobs as it closes, as it does for Quit, so nothing waits for them.
TEST_F(Lifecycle, ATerminationSignalDuringAJobQuitsAtOnceAndCleanly)
{
    create();
    bool wasTerminated = false;
    // Runs once run() below has shown the main window, so the signal strikes inside the
    // application's own event loop.
    const WhenShown<QMainWindow> job([&](QMainWindow&) {
        EXPECT_TRUE(waitUntil([&] { return window().commands.size() == 2; }));
        // The path given to run() is relative. It has to be resolved against the current folder,
        // with the "./" dropped.
        EXPECT_EQ(window().commands.back(), "openFiles " + fs::current_path().string() + "/relative.jpg");
        // Makes the application look busy with a conversion, which must not delay the quit or
        // raise a question.
        AppShell::shared().setProcessingStatus(ProcessingStatus::Converting);
        std::raise(SIGTERM);
        wasTerminated = waitUntil([&] { return application->isTerminated(); });
    });
    // The signal leads to an ordinary return with status 0, so the process is not killed by it.
    EXPECT_EQ(application->run({"./relative.jpg"}), 0);
    EXPECT_TRUE(wasTerminated);

    // A second start without a question shows that the signal left the settings of a clean quit
    // behind.
    const WhenShown<CrashQuestion> question([](CrashQuestion& window) { window.close(); });
    launch();
    EXPECT_EQ(question.count(), 0);
}

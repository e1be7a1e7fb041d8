#include "Controller/AppDelegate.h"

#include "Common/Alerts/ErrorAlertWindowController.h"
#include "Common/AppShell.h"
#include "Common/UIUtility.h"
#include "Controller/Lifecycle/OpenableFiles.h"
#include "Controller/Lifecycle/StandardError.h"
#include "Controller/Lifecycle/StartFolder.h"
#include "Controller/Lifecycle/TerminationSignals.h"
#include "Controller/Menu/MainMenu.h"
#include "Controller/Windows/PreferenceWindowController.h"
#include "Controller/Windows/StartUpAlerts.h"
#include "Platform/Folders.h"
#include "Platform/Gui/FileNames.h"
#include "Platform/Gui/MainLoop.h"
#include "Platform/Gui/OpenRequests.h"
#include "Platform/Gui/Pictures.h"
#include "Platform/Gui/Text.h"
#include "Platform/Gui/Theme.h"
#include "QLN/ActiveImageRecollection.h"
#include "QLN/Common/PathUtility.h"
#include "QLN/Common/TraceLog.h"
#include "QLN/MainController.h"
#include "QLN/TestLogger.h"

#include <QApplication>
#include <QMainWindow>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sysexits.h>

namespace {

using namespace std::chrono_literals;

// Requests that follow each other this closely are opened as one batch.
constexpr auto kOpenFilesDelay = 1s;
constexpr std::int64_t kErrorStatusTerminate = 4;

// What the user can do about a lock that could not be made, by the errno value of the folder or file named.
struct LockCheck {
    int error;
    const char* key;
};

constexpr LockCheck kLockChecks[] = {
    {ENOENT, "LOCK_CHECK_MISSING"},   {ENOTDIR, "LOCK_CHECK_MISSING"}, {EACCES, "LOCK_CHECK_PERMISSION"},
    {EPERM, "LOCK_CHECK_PERMISSION"}, {EROFS, "LOCK_CHECK_READ_ONLY"}, {ENOSPC, "LOCK_CHECK_FULL"},
    {EDQUOT, "LOCK_CHECK_FULL"},
};

std::string lockCheck(int error)
{
    const auto* check = std::ranges::find(kLockChecks, error, &LockCheck::error);
    return Platform::localizedString(check == std::end(kLockChecks) ? "LOCK_CHECK_OTHER" : check->key);
}

// What the user finds at the lock's place, named so that they know what to remove.
struct LockObstacleText {
    InstanceLock::Obstacle obstacle;
    const char* key;
};

constexpr LockObstacleText kLockObstacleTexts[] = {
    {InstanceLock::Obstacle::Link, "LOCK_OBSTACLE_LINK"},
    {InstanceLock::Obstacle::Folder, "LOCK_OBSTACLE_FOLDER"},
    {InstanceLock::Obstacle::ForeignFolder, "LOCK_OBSTACLE_FOREIGN_FOLDER"},
    {InstanceLock::Obstacle::OpenForeignFolder, "LOCK_OBSTACLE_OPEN_FOREIGN_FOLDER"},
    {InstanceLock::Obstacle::File, "LOCK_OBSTACLE_FILE"},
    {InstanceLock::Obstacle::ReadOnlyFile, "LOCK_OBSTACLE_READ_ONLY_FILE"},
    {InstanceLock::Obstacle::ForeignFile, "LOCK_OBSTACLE_FOREIGN_FILE"},
    {InstanceLock::Obstacle::SecondName, "LOCK_OBSTACLE_SECOND_NAME"},
    {InstanceLock::Obstacle::Special, "LOCK_OBSTACLE_SPECIAL"},
};

std::string lockObstacle(InstanceLock::Obstacle obstacle)
{
    const auto* text = std::ranges::find(kLockObstacleTexts, obstacle, &LockObstacleText::obstacle);
    return Platform::localizedString(text == std::end(kLockObstacleTexts) ? "LOCK_OBSTACLE_UNKNOWN"
                                                                          : text->key);
}

// Another copy may be running, or the lock's place is taken by something that is not a lock.
std::string lockFailureMessage(InstanceLock::Result result, const InstanceLock& lock)
{
    switch (result) {
    case InstanceLock::Result::NotALock:
        return Platform::formatString(Platform::localizedString("ERROR_ALERT_MESSAGE_LOCK_NOT_A_LOCK_MSG"),
                                      {lock.blockedPath(), lockObstacle(lock.obstacle())});
    case InstanceLock::Result::Unavailable:
        return Platform::formatString(
            Platform::localizedString("ERROR_ALERT_MESSAGE_LOCK_UNAVAILABLE_MSG"),
            {lock.blockedPath(), std::strerror(lock.error()), lockCheck(lock.error())});
    default:
        return Platform::localizedString("ERROR_ALERT_MESSAGE_LAUNCH_FAILED_MSG");
    }
}

// Beside EX_UNAVAILABLE for a missing display or library: a copy that holds the lock may end, while a lock
// that cannot be made waits for the user.
int lockFailureStatus(InstanceLock::Result result)
{
    return result == InstanceLock::Result::HeldByAnother ? EX_TEMPFAIL : EX_CANTCREAT;
}

// Names the files that cannot be opened on the standard error of this copy, the terminal that asked,
// whichever window names them too.
void tellRefusals(const OpenableFiles::Sorted& files)
{
    if (files.refused.empty())
        return;
    const OpenableFiles::Notice notice = OpenableFiles::noticeOf(files.refused, !files.openable.empty());
    StandardError::tell(Platform::localizedString(notice.messageKey), notice.lines);
}

std::vector<std::string> absolutePaths(std::vector<std::string> paths)
{
    for (std::string& path : paths) {
        std::error_code noWorkingFolder;
        const std::filesystem::path folder = std::filesystem::weakly_canonical(
            std::filesystem::absolute(path, noWorkingFolder).parent_path(), noWorkingFolder);
        if (!path.starts_with('/') && !noWorkingFolder)
            path = folder / std::filesystem::path(path).filename();
    }
    return paths;
}

} // namespace

AppDelegate::AppDelegate(MainWindowFactory makeMainWindow) : m_makeMainWindow(std::move(makeMainWindow))
{
    SetMainRunLoopHook(Platform::MainLoop::runFor);

    m_openFilesTimer.setSingleShot(true);
    m_openFilesTimer.setInterval(kOpenFilesDelay);
    m_openFilesTimer.callOnTimeout([this] { openQueuedFiles(); });
}

AppDelegate::~AppDelegate()
{
    finishApplication();
}

int AppDelegate::run(const std::vector<std::string>& files)
{
    QApplication::setApplicationName(QString::fromStdString(Platform::applicationName()));
    QApplication::setDesktopFileName(QString::fromStdString(Platform::applicationIdentifier()));
    QApplication::setWindowIcon(Platform::picture("quillon", {256, 256}));
    // The tear-down waits for threads that wait for the main queue, so the loop outlives the window.
    QApplication::setQuitOnLastWindowClosed(false);
    Platform::applyDarkTheme();
    const TerminationSignals terminationSignals([this] { terminateOnRequest(); });

    applicationOpenFilesAtLaunch(absolutePaths(files));
    Platform::postToMain([this] { applicationDidFinishLaunching(); });
    m_isRunningEventLoop = true;
    const int status = QApplication::exec();
    m_isRunningEventLoop = false;

    finishApplication();
    return status;
}

QWidget* AppDelegate::mainWindow() const
{
    return m_mainWindowController ? m_mainWindowController->window() : nullptr;
}

void AppDelegate::applicationDidFinishLaunching()
{
    if (!startCore())
        return;
    AppShell::shared().setProcessingStatus(ProcessingStatus::Idle);
    createMainWindow();
    checkOSVeriosnForCatalina();
    checkPhotosAuthorizationStatus();
}

bool AppDelegate::startCore()
{
    const std::string debugRoot = GetDebugFolderPath(GetAppParentFolder(), GetDesktopPath());
    TestLogger::CreateInstance(AppendPathComponent(debugRoot, "kvdbg/QLNTest"), ".log");

    const InstanceLock::Result lock = m_instanceLock.acquireInstanceLock();
    if (lock != InstanceLock::Result::Taken) {
        TestLogger::LogAppStart(false);
        handOverToRunningCopy(lock);
        return false;
    }
    m_openRequests = std::make_unique<Platform::OpenRequestServer>(
        InstanceLock::openRequestName(), [this](const std::vector<std::string>& paths) {
            applicationOpenFiles(paths);
            bringMainWindowForward();
        });
    // Opening starts the log anew, which only the copy that holds the lock may do.
    TraceLog::Open(AppendPathComponent(debugRoot, "kvdbg/QLN.log"));

    MainController& core = *MainController::GetInstance();
    if (core.Init() != 0) {
        refuseStart(Platform::localizedString("ERROR_ALERT_MESSAGE_LOADLIB_FAIL_MSG"), EX_UNAVAILABLE);
        TestLogger::LogAppStart(false);
        return false;
    }
    TestLogger::LogAppStart(true);

    core.m_threadObserveSession->SetConfig(core.m_preferenceController->m_preferenceConfig.get());
    core.m_threadObserveSession->Start();
    core.m_threadObserveSession->Pause();
    core.m_threadObserveFile->Start(core.m_fileController.get());
    core.m_threadObserveFile->Pause();
    return true;
}

void AppDelegate::createMainWindow()
{
    m_mainMenu = std::make_unique<MainMenu>([this](MenuItem& item) { perform(item); });
    m_mainWindowController = m_makeMainWindow(*this);
    m_mainMenu->attach(*m_mainWindowController);
    AppShell::shared().setMainWindow(mainWindow());
    installHooks();
    m_mainWindowController->showWindow();
}

void AppDelegate::installHooks()
{
    const Platform::Task updateMenuState = m_lifetime.guard([this] {
        if (m_mainMenu)
            m_mainMenu->updateMenuState();
    });
    AppShell::shared().setHooks({
        .isBusyOverlayVisible = [this] { return m_mainWindowController->isBusyOverlayVisible(); },
        .updateMenuState = updateMenuState,
        .updateCameraAccessIndicator =
            [this](ConversionStatus status) { m_mainWindowController->updateCameraAccessindicator(status); },
        .processingStatusDidChange =
            [this, updateMenuState] {
                m_mainWindowController->processingStatusDidChange();
                Platform::postToMain(updateMenuState);
            },
        .dialogDidClose = [this] { m_mainWindowController->dialogDidClose(); },
    });

    QObject::connect(qApp, &QApplication::applicationStateChanged, m_mainMenu.get(),
                     [this](Qt::ApplicationState state) {
                         if (state != Qt::ApplicationActive && !m_isTerminated)
                             m_mainWindowController->closeTooltip();
                     });
}

void AppDelegate::checkOSVeriosnForCatalina()
{
    if (UIUtility::isOSVer10_15_2())
        OSAlertWindowController().doModal();
}

void AppDelegate::checkPhotosAuthorizationStatus()
{
    TRACE_LOG("Check PhotoApp Authorization Status");
    Platform::Workspace& workspace = Platform::Workspace::shared();
    const Platform::PhotosAuthorization authorization = workspace.photosAuthorization();
    if (authorization != Platform::PhotosAuthorization::NotDetermined)
        return didLearnPhotosAuthorization(authorization);

    workspace.requestPhotosAuthorization(
        [this, token = m_lifetime.token()](Platform::PhotosAuthorization answer) {
            Platform::postToMain(token.guard([this, answer] { didLearnPhotosAuthorization(answer); }));
        });
}

void AppDelegate::didLearnPhotosAuthorization(Platform::PhotosAuthorization authorization)
{
    using enum Platform::PhotosAuthorization;
    if (m_isTerminated)
        return;
    if (authorization == Restricted || authorization == Denied) {
        TRACE_LOG("PhotoApp access denied.");
        showPhotoAppAccessDeniedWindow();
    } else {
        TRACE_LOG("PhotoApp access authorized.");
    }
    startFileAndFolderObserverThread();
}

void AppDelegate::showPhotoAppAccessDeniedWindow()
{
    PhotoAppAccessDeniedWindowController().doModal();
    Platform::Workspace::shared().openPrivacySettings();
}

void AppDelegate::startFileAndFolderObserverThread()
{
    StartFolder::checkAppPreviousCrashed(*m_mainWindowController);
    // Only now may files be opened: that saves the settings, which would look like a crash to the check.
    AppShell::shared().setOSAlertClosed(true);
    m_mainMenu->setMenuRecentFolderHistory();
    m_mainMenu->setMenuEnabled(true);
    m_mainMenu->updateMenuState();

    // Files to open take the start over: it loads only their folder. Files of which none can be opened leave
    // the start as it would be without them, and are told once the window is up. The terminal that started
    // this copy hears of them now, as a later copy's hears of what it hands over.
    MainController& core = *MainController::GetInstance();
    const OpenableFiles::Sorted files = OpenableFiles::sort(m_openFilenames);
    tellRefusals(files);
    const std::string folder =
        files.openable.empty() ? StartFolder::settleAccessibleFolder() : StartFolder::beginIn(files.folder);
    core.m_threadObserveFile->setFolderPath(folder);

    if (!files.openable.empty()) {
        // Opening the files resumes the folder watch.
        core.m_threadObserveSession->Resume();
    } else if (const auto image = ActiveImageRecollection::GetInstance()->GetActiveFileName(folder);
               image && FileExists(*image)) {
        // The camera is looked for at once, as for files to open. The restore resumes the folder watch when
        // it is done.
        core.m_threadObserveSession->Resume();
        m_mainWindowController->restoreActiveThumbnail(*image);
    } else {
        core.m_threadObserveSession->Resume();
        core.m_threadObserveFile->Resume();
    }

    Platform::postToMain(m_lifetime.guard([this] {
        if (m_isTerminated)
            return;
        m_mainWindowController->initFolderSelectPain();
        if (!m_openFilesTimer.isActive())
            openQueuedFiles();
    }));
}

// A file manager starts the program for the files that it opens, and a menu for none, also while a copy runs.
// That copy, if it is this user's, takes them all, tells in its window those that it cannot open, and comes
// forward. This copy writes those to its standard error, which is the terminal that asked, and ends at once,
// with a failure when none can be opened, so that a script learns of it without waiting for anyone. When no
// copy of this user's takes them, the lock is the cause to tell.
void AppDelegate::handOverToRunningCopy(InstanceLock::Result lock)
{
    m_openFilesTimer.stop();
    const std::vector<std::string> paths = std::exchange(m_openFilenames, {});
    const OpenableFiles::Sorted files = OpenableFiles::sort(paths);
    tellRefusals(files);
    if (!Platform::sendOpenRequest(InstanceLock::openRequestName(), paths))
        return refuseStart(lockFailureMessage(lock, m_instanceLock), lockFailureStatus(lock));
    if (files.openable.empty() && !files.refused.empty())
        m_exitStatus = EX_NOINPUT;
    terminate();
}

void AppDelegate::bringMainWindowForward()
{
    QWidget* window = mainWindow();
    if (!window)
        return;
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->raise();
    window->activateWindow();
    // A question or a progress window of its own stays in front of it.
    if (QWidget* modal = QApplication::activeModalWidget())
        modal->raise();
}

void AppDelegate::applicationOpenFilesAtLaunch(const std::vector<std::string>& paths)
{
    m_openFilenames.insert(m_openFilenames.end(), paths.begin(), paths.end());
}

void AppDelegate::applicationOpenFiles(const std::vector<std::string>& paths)
{
    if (!paths.empty())
        queueFilesForOpening(paths);
}

void AppDelegate::queueFilesForOpening(const std::vector<std::string>& paths)
{
    m_openFilenames.insert(m_openFilenames.end(), paths.begin(), paths.end());
    m_openFilesTimer.start();
}

void AppDelegate::openQueuedFiles()
{
    if (AppShell::shared().isOSAlertClosed() && !m_isTerminated && !m_openFilenames.empty())
        m_mainWindowController->openFiles(std::exchange(m_openFilenames, {}));
}

void AppDelegate::refuseStart(const std::string& message, int exitStatus)
{
    m_exitStatus = exitStatus;
    // The alert waits for a click, which a script or a terminal without a display to look at never gives.
    StandardError::tell(message);
    m_attentionWindow = std::make_unique<ErrorAlertWindowController>();
    m_attentionWindow->setErrorStatus(kErrorStatusTerminate);
    m_attentionWindow->setDelegate(this);
    m_attentionWindow->setTitleTextValue(Platform::text("ERROR_TITLE_MSG"));
    m_attentionWindow->setAlertTitleTextValue(Platform::toQString(message));
    m_attentionWindow->showWindow();
}

#pragma once

#include "Common/Alerts/AlertWindowControllerDelegate.h"
#include "Controller/Lifecycle/InstanceLock.h"
#include "Controller/MainWindowInterface.h"
#include "Controller/Windows/PreferenceWindowDelegate.h"
#include "Platform/Dispatch.h"

#include <QTimer>

#include <cstdlib>

namespace Platform {
class OpenRequestServer;
}

class ErrorAlertWindowController;
class MainMenu;
class MenuItem;
class PreferenceWindowController;

// Starts and ends the application, and is the target of the main menu. It needs a QApplication and a
// Platform::MainLoop, and there is one at a time. Main thread, unless noted.
//
// The start is in AppDelegate.cpp, the end in AppDelegateShutDown.cpp and the menu's commands in
// AppDelegateCommands.cpp.
class AppDelegate final : public MainWindowDelegate,
                          private AlertWindowControllerDelegate,
                          private PreferenceWindowDelegate {
public:
    explicit AppDelegate(MainWindowFactory makeMainWindow);
    // Finishes the application, if run() has not.
    ~AppDelegate() override;

    // The whole life of the program: launches, opens the files, runs the event loop and ends the core.
    // Returns the exit status.
    int run(const std::vector<std::string>& files);

    // The steps of run(), for those who drive the event loop themselves.
    // The files named on the command line. They are known at once and are one whole batch, so the start
    // begins in their folder and opens them as soon as the window is up.
    void applicationOpenFilesAtLaunch(const std::vector<std::string>& paths);
    // Files that a later copy hands over. Requests that follow each other closely are opened as one batch.
    void applicationOpenFiles(const std::vector<std::string>& paths);
    void applicationDidFinishLaunching();
    bool isTerminated() const { return m_isTerminated; }
    // What run() returns: a failure when the start was refused.
    int exitStatus() const { return m_exitStatus; }
    void finishApplication();

    // The Quit command.
    void willTerminate();
    // Quits as a session's end or a service manager asks, whatever window is open: each is closed with its
    // safe answer, and a job stops as Quit stops it.
    void terminateOnRequest();

    // Null before a successful start and after the end.
    MainWindowInterface* mainWindowController() const { return m_mainWindowController.get(); }
    MainMenu* mainMenu() const { return m_mainMenu.get(); }
    QWidget* mainWindow() const;

    void closeMainWindow() override;
    void setMenuRecentFolderHistory() override;
    void updateMenuScaleVal(int zoomID) override;

private:
    bool startCore();
    void handOverToRunningCopy(InstanceLock::Result lock);
    void bringMainWindowForward();
    void createMainWindow();
    void installHooks();
    void checkOSVeriosnForCatalina();
    void checkPhotosAuthorizationStatus();
    void didLearnPhotosAuthorization(Platform::PhotosAuthorization authorization);
    void showPhotoAppAccessDeniedWindow();
    void startFileAndFolderObserverThread();
    void queueFilesForOpening(const std::vector<std::string>& paths);
    void openQueuedFiles();

    // Tells why the start is refused, on standard error and in an alert; answered, the application ends with
    // the status.
    void refuseStart(const std::string& message, int exitStatus);
    void delegateAlertWindowControllerClose(BaseAlertWindowController* alert, std::int64_t status) override;
    void terminate();
    void applicationWillTerminate();

    void perform(MenuItem& item);
    void doMenuAbout();
    void doMenuShowPreferenceWindow();
    void closePreferenceWindow(bool confirmed) override;
    void doMenuSelectFolder(const MenuItem& item);
    void doMenuDeleteRecentFolderHistory();
    void alertFolderSelect(const std::string& viewString);

    MainWindowFactory m_makeMainWindow;
    InstanceLock m_instanceLock;
    std::unique_ptr<MainWindowInterface> m_mainWindowController;
    std::unique_ptr<MainMenu> m_mainMenu;
    std::unique_ptr<PreferenceWindowController> m_prefWindowController;
    std::unique_ptr<ErrorAlertWindowController> m_attentionWindow;
    // Files that the copies started after this one hand over.
    std::unique_ptr<Platform::OpenRequestServer> m_openRequests;

    std::vector<std::string> m_openFilenames;
    QTimer m_openFilesTimer;

    int m_exitStatus = EXIT_SUCCESS;
    bool m_isRunningEventLoop = false;
    bool m_isTerminated = false;
    bool m_isFinished = false;
    Platform::Lifetime m_lifetime;
};

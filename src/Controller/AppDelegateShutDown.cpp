#include "Controller/AppDelegate.h"

#include "Common/Alerts/ErrorAlertWindowController.h"
#include "Common/AppShell.h"
#include "Common/DialogWindow.h"
#include "Controller/Menu/MainMenu.h"
#include "Platform/Gui/OpenRequests.h"
#include "QLN/ActiveImageRecollection.h"
#include "QLN/ApplicationRunningFlag.h"
#include "QLN/Common/ConversionStatusMonitor.h"
#include "QLN/Common/TraceLog.h"
#include "QLN/MainController.h"
#include "QLN/TestLogger.h"

#include <QApplication>

namespace {

// For work that joins threads which may be waiting for the main queue.
void runInBackgroundAndDrain(Platform::Task task)
{
    Platform::postToBackground(std::move(task));
    Platform::drainBackgroundTasks();
}

void saveSettings()
{
    PreferenceController& preferences = *MainController::GetInstance()->m_preferenceController;
    preferences.SetCallback(nullptr, nullptr);
    preferences.SaveConfig();
    preferences.SaveLayout();
    ActiveImageRecollection::GetInstance()->Save();
}

} // namespace

void AppDelegate::willTerminate()
{
    if (m_mainWindowController)
        m_mainWindowController->closeMainWindow();
    else
        terminate();
}

void AppDelegate::terminateOnRequest()
{
    // Waiting for the user would outlast the patience of whoever asked, and a question that is left open
    // would hold its loop, and the end, for as long as it stays. Closing means no to every one of them.
    DialogWindow::closeAll();
    willTerminate();
}

void AppDelegate::closeMainWindow()
{
    Platform::postToMain(m_lifetime.guard([this] { terminate(); }));
}

void AppDelegate::delegateAlertWindowControllerClose(BaseAlertWindowController*, std::int64_t)
{
    terminate();
}

void AppDelegate::terminate()
{
    m_isTerminated = true;
    // A copy that starts now must not hand its files to this one.
    m_openRequests.reset();
    m_attentionWindow.reset();
    if (m_mainMenu)
        m_mainMenu->detach();
    if (m_isRunningEventLoop)
        QApplication::exit(m_exitStatus);
}

// Runs after the event loop has unwound, so that no frame of the window or the core is left on the stack.
void AppDelegate::finishApplication()
{
    if (std::exchange(m_isFinished, true))
        return;
    terminate();

    if (m_mainWindowController) {
        runInBackgroundAndDrain(ConversionStatusMonitor::DeleteInstance);
        saveSettings();

        // The window goes before the core, so that no timer or paint event meets a deleted store.
        AppShell::shared().setHooks({});
        m_mainMenu.reset();
        m_mainWindowController.reset();
        Platform::drainBackgroundTasks();
        runInBackgroundAndDrain([] { MainController::GetInstance()->End(); });
        AppShell::shared().setOSAlertClosed(false);
        // A job that the end cut short left its status behind, which a later start's request for Idle would
        // not pass.
        AppShell::shared().setProcessingStatus(ProcessingStatus::NotStarted);
    }
    applicationWillTerminate();
}

void AppDelegate::applicationWillTerminate()
{
    ApplicationRunningFlag::DeleteInstance();
    TestLogger::LogAppEnd(true);
    TraceLog::Close();
    // Last of all: the next copy must find the settings written and the running mark cleared.
    m_instanceLock.release();
}

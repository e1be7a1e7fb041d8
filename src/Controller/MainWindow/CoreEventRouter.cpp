/*
 * Translates the core's events into reactions of the window. The senders share one static
 * callback, which finds the router through the pointer given in connect and hands the event to
 * route. There the meaning of a1 to a3 depends on the event: a plain number, or a pointer in
 * integer form. What a queued task needs is copied into its lambda first, because the task may run
 * after the sender's data is gone. The custom settings, the test log and the last camera's name
 * and levels are dealt with at once, on the sender's thread.
 */
#include "Controller/MainWindow/CoreEventRouter.h"

#include "Controller/MainWindow/AttentionPresenter.h"
#include "Controller/MainWindow/Browser/FolderCoordinator.h"
#include "Controller/MainWindow/Browser/ThumbnailCoordinator.h"
#include "Controller/MainWindow/CameraCoordinator.h"
#include "Controller/MainWindow/MainWindow.h"
#include "Controller/MainWindow/WindowContext.h"
#include "Controller/TitlePainView.h"
#include "QDEV.h"
#include "QLN/Common/PathUtility.h"
#include "QLN/Common/ThreadObserveFile.h"
#include "QLN/Common/ThreadObserveSession.h"
#include "QLN/MainController.h"
#include "QLN/PreferenceController.h"
#include "QLN/TestLogger.h"
#include "Views/LeftPain/HIstogramPain/HIstogramPainView.h"

// Hands out a bare pointer to this router, which must therefore outlive its use by the senders.
void CoreEventRouter::connect()
{
    m_context.core.m_threadObserveSession->SetCallback(mainWindowEventCallback, this);
    m_context.folderWatch().SetCallback(mainWindowEventCallback, this);
    m_context.preferences().SetCallback(mainWindowEventCallback, this);
    m_context.core.SetCallback(mainWindowEventCallback, this);
}

// Each monitor is stopped before its callback is cleared, so its thread is no longer sending when
// the pointer goes.
void CoreEventRouter::disconnect()
{
    m_context.core.m_threadObserveSession->Stop();
    m_context.core.m_threadObserveSession->SetCallback(nullptr, nullptr);
    m_context.folderWatch().Stop();
    m_context.folderWatch().SetCallback(nullptr, nullptr);
    m_context.core.SetCallback(nullptr, nullptr);
}

void CoreEventRouter::mainWindowEventCallback(CoreEvent event, void* router, std::int64_t a1, std::int64_t a2,
                                              std::int64_t a3)
{
    static_cast<CoreEventRouter*>(router)->route(event, a1, a2, a3);
}

void CoreEventRouter::route(CoreEvent event, std::int64_t a1, std::int64_t a2, std::int64_t a3)
{
    WindowTasks& tasks = m_context.tasks;
    switch (event) {
    case CoreEvent::FolderLoadStarted:
        return tasks.postToMain([this] { m_context.folders->folderLoadDidStart(); });
    case CoreEvent::FileAdded:
        return tasks.postToMain([this] { m_context.thumbnails->showAddedFiles(); });
    case CoreEvent::FileIDChanged:
        // Called directly rather than queued, as the core has to know the new ID when the sender
        // goes on. The old ID is passed as a copy, so it stays the same even if the string behind
        // a1 changes during the call.
        return m_context.thumbnails->updateFileInfo(std::string(*EventPointer<std::string>(a1)),
                                                    *EventPointer<std::string>(a2), true);
    case CoreEvent::FilesRemoved:
        // Passing true also deselects the files that are gone; a finished pass, below, does not
        // ask for that.
        return tasks.postToMain([this] { m_context.thumbnails->updateThumbnailPain(true); });
    case CoreEvent::FolderPassFinished:
        return tasks.postToMain([this] { m_context.thumbnails->updateThumbnailPain(); });
    case CoreEvent::FolderLoadFinished:
        return tasks.postToMain([this, path = std::string(EventPointer<char>(a1))] {
            m_context.folders->folderLoadDidFinish(path);
        });
    case CoreEvent::FolderMissing:
        return tasks.postToMain([this, path = std::string(EventPointer<char>(a1))] {
            m_context.folders->leaveMissingFolder(path);
        });
    case CoreEvent::InspectFailed:
        return inspectionDidFail(a1, EventPointer<char>(a2), EventPointer<char>(a3));
    case CoreEvent::DeleteSettingsFailed:
        return;

    case CoreEvent::AttachFailed: {
        // The settings were not saved whatever the code, so one without a cause of its own is told as a
        // write's.
        const std::int64_t code = *EventPointer<std::int64_t>(a2);
        // Here a2 points to the code, while CameraNotAnswering carries the code itself. A blocked
        // sidecar keeps its code; any other becomes QDEV_ERROR_WRITE.
        return m_context.attention->setCameraError(
            code == QDEV_ERROR_SIDECAR_BLOCKED ? code : std::int64_t{QDEV_ERROR_WRITE},
            *EventPointer<std::string>(a1));
    }
    case CoreEvent::SettingsUnreadable:
        return tasks.forwardToMain([this, path = *EventPointer<std::string>(a1)] {
            // The thumbnail stops claiming the settings that could not be read.
            m_context.thumbnails->updateDisplayThumbnailPain();
            m_context.attention->showAttentionDialog("ERROR_ALERT_MESSAGE_ERROR_SETTINGS_UNREADABLE_MSG",
                                                     path, false, ErrorStatus::Plain);
        });
    case CoreEvent::UpdateProgress:
        return tasks.postToMain([this] { m_context.thumbnails->updateDisplayThumbnailPain(); });
    case CoreEvent::ReinspectFailed:
        return tasks.postToMain([this, fileID = *EventPointer<std::string>(a1)] {
            m_context.thumbnails->updateThumbnailPainWithFileID(fileID);
        });

    case CoreEvent::CameraOpenFailed:
        return m_context.attention->setCameraError(a1);
    case CoreEvent::CameraNotAnswering:
        // QDEV_OK is not logged as a failed connection. The log entry bears the name of the last
        // camera that did connect, which is empty before the first.
        if (a2 != QDEV_OK)
            TestLogger::LogCameraConnect(false, m_lastCameraName, m_lastBatteries);
        return m_context.attention->setCameraError(a2);
    case CoreEvent::CameraConnected:
        return cameraDidConnect(EventPointer<char>(a1), EventPointer<tagBATTERY_INFO>(a2));
    case CoreEvent::CameraLost:
        return cameraWasLost(a1, a2);
    case CoreEvent::BatteryChanged:
        return batteriesDidChange(EventPointer<tagBATTERY_INFO>(a1));

    case CoreEvent::ConfigSaved:
        return tasks.forwardToMain([this] { configWasSaved(); });
    }
}

// A file whose extension names no known image type raises no error, so other files in the folder
// do not disturb the user.
void CoreEventRouter::inspectionDidFail(std::int64_t result, const std::string& folder,
                                        const std::string& name)
{
    if (GetImageTypeFromExtension(name) != ImageType::Unknown)
        m_context.attention->setCameraError(result, JoinPath(folder, name));
}

void CoreEventRouter::cameraDidConnect(const std::string& name, const tagBATTERY_INFO* levels)
{
    // Kept because a loss brings no name of its own. Without levels a default record is stored.
    m_lastCameraName = name;
    m_lastBatteries.Assign(levels ? *levels : tagBATTERY_INFO());
    TestLogger::LogCameraConnect(true, name, m_lastBatteries);
    // The slots are read first, so that the refresh of the panes finds them.
    if (m_context.core.IsCameraInfoOne())
        m_context.core.EnumCustomSettings();
    m_context.tasks.postToMain([this, name] { m_context.camera->cameraDidConnect(name); });
}

// The two results serve different ends: closeResult tells the log whether the disconnection went
// well, while result decides whether the user hears of it. With QDEV_ERROR_NO_CAMERA and QDEV_OK
// the log is given true and no dialog appears.
void CoreEventRouter::cameraWasLost(std::int64_t result, std::int64_t closeResult)
{
    // The slots are cleared before the refresh is queued, so that it no longer finds them.
    m_context.core.ClearCustomSettings();
    TestLogger::LogCameraDisconnect(closeResult == QDEV_OK, m_lastCameraName, {}, m_lastBatteries);
    m_context.tasks.postToMain([this] { m_context.camera->cameraWasLost(); });
    // A camera that was unplugged is simply gone. The monitor reports a read that keeps failing once.
    if (result != QDEV_ERROR_NO_CAMERA)
        m_context.tasks.forwardToMain([this, name = m_lastCameraName] {
            m_context.attention->showAttentionDialog("ERROR_ALERT_MESSAGE_CAMERA_NOT_ANSWERING_MSG", name,
                                                     false, ErrorStatus::Plain);
        });
}

void CoreEventRouter::batteriesDidChange(const tagBATTERY_INFO* levels)
{
    m_lastBatteries.Assign(levels ? *levels : tagBATTERY_INFO());
    // The levels are copied here, since m_lastBatteries belongs to the sender's thread and may
    // change before the task runs.
    m_context.tasks.postToMain([this, current = m_lastBatteries.GetInfo()] {
        m_context.window.titlePainView->setBatteryRemain(current);
    });
}

void CoreEventRouter::configWasSaved()
{
    // The configuration is loaded first, because the steps after it take their values from
    // config().
    m_context.preferences().LoadConfig();
    m_context.core.m_threadObserveSession->SetConfig(&m_context.config());
    m_context.folderWatch().SetInterval(m_context.config().FolderMonitoringInterval);
    m_context.window.histogram().initializeProperty();
}

/*
 * Gives dialog tests a running core, a connected simulated camera and one picture that is already
 * inspected and previewed. SetUp starts the core and its camera monitor and then plugs the camera
 * in; tests can unplug it or plug in another. The core is one shared instance, so TearDown has to
 * end it before the next test calls Init again. The press helpers work the dialogs by the names of
 * their buttons.
 */
#pragma once

#include "Common/Alerts/QLNAlertWindowController.h"
#include "Common/AppShell.h"
#include "Platform/Dispatch.h"
#include "Platform/Folders.h"
#include "Platform/Gui/Text.h"
#include "QLN/MainController.h"
#include "Views/CameraProfile/CameraSlots.h"
#include "support/Sandbox.h"
#include "support/TestCamera.h"
#include "support/TestPictures.h"
#include "support/Widgets.h"

#include <QLineEdit>
#include <QTest>

#include <gmock/gmock.h>

#include <filesystem>

// GoogleTest finds this overload through the argument's namespace, and failed comparisons then
// show the text itself.
inline void PrintTo(const QString& text, std::ostream* stream)
{
    *stream << '"' << text.toStdString() << '"';
}

// The real core with a simulated camera that holds one KDW file.
class CameraFixture : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(core.Init(), 0);
        // Set before the monitor starts, so that it runs with the short intervals from its first
        // round.
        config().CameraConnectionMonitoringInterval = 10;
        config().CameraConnectedMonitoringInterval = 10;
        // The monitor looks for a camera only while somebody listens.
        core.m_threadObserveSession->SetCallback([](auto...) {}, nullptr);
        core.m_threadObserveSession->Start();
        plug({});
        AppShell::shared().setProcessingStatus(ProcessingStatus::Idle);
    }

    void TearDown() override
    {
        // Tasks still in the background could use the core, so they finish before it ends.
        Platform::drainBackgroundTasks();
        waitForCamera([this] { return core.End(); });
    }

    void plug(const Testing::Camera& camera)
    {
        // The order matters: the custom settings are read from a connected camera, and the file
        // has an ID to look up only after Inspect.
        Testing::plugCamera(camera);
        ASSERT_TRUE(Testing::waitUntil(isCameraConnected));
        core.EnumCustomSettings();

        path = Testing::writeKdw(Testing::makeFolder() + "/A.KDW");
        ASSERT_EQ(core.Inspect(std::filesystem::path(path).parent_path(), "A.KDW", false), 0);
        fileID = core.m_fileController->GetFileInfoByPath(path)->m_fileID;
        bool isResized = false;
        ASSERT_EQ(core.PreviewImage(fileID, 0, PreviewMode::Fast, isResized, false), 0);
        // Comes last, so that callCount in a test leaves out the calls made while connecting.
        Testing::recordCalls();
    }

    static void unplug()
    {
        Testing::unplugCamera();
        ASSERT_TRUE(Testing::waitUntil([] { return !isCameraConnected(); }));
    }

    PreferenceConfig& config() { return *core.m_preferenceController->m_preferenceConfig; }
    static ProcessingStatus status() { return AppShell::shared().getProcessingStatus(); }

    static void press(QWidget& window, const char* button)
    {
        Testing::child<QAbstractButton>(window, button).click();
    }

    // Presses the button and, inside whatever that opens, answers one alert. Returns the alert's message.
    static QString pressAndAnswer(QWidget& window, const char* button, const char* answer = "btnOKConfirm")
    {
        QString message;
        // Has to exist before the press, which returns only after the opened dialog has closed. If
        // no alert appears, the message stays empty, and tests use that as the sign that nothing
        // was asked.
        const Testing::WhenShown<QLNAlertWindowController> alertShown([&](QLNAlertWindowController& alert) {
            message = alert.alertMessageText()->text();
            press(alert, answer);
        });
        press(window, button);
        return message;
    }

    MainController& core = *MainController::GetInstance();
    const std::string profileFolder = Platform::settingsFolder();
    std::string path;
    std::string fileID;
};

/*
 * Gives the shell tests a common start and end: an empty settings folder, an AppDelegate built on
 * a FakeMainWindow, and a simulated camera. Call create() or launch() before using window(),
 * item() or takeCommands(), since these go through the application. The core is a single shared
 * instance.
 */
#pragma once

#include "Common/AppShell.h"
#include "Controller/AppDelegate.h"
#include "Controller/Menu/MainMenu.h"
#include "FakeMainWindow.h"
#include "Platform/Folders.h"
#include "QLN/MainController.h"
#include "support/FakeWorkspace.h"
#include "support/Sandbox.h"
#include "support/TestCamera.h"
#include "support/Widgets.h"

#include <gmock/gmock.h>

// The real shell and core around a fake main window.
class ShellFixture : public testing::Test {
protected:
    ShellFixture()
    {
        std::filesystem::remove_all(Platform::settingsFolder());
        std::filesystem::create_directories(Platform::picturesFolder());
    }

    ~ShellFixture() override
    {
        // The application goes first, while the camera is still plugged in.
        application.reset();
        Testing::unplugCamera();
    }

    void create()
    {
        // Destroys the old application before the new one is built; assignment alone would let
        // both exist for a moment.
        application.reset();
        application = std::make_unique<AppDelegate>(
            [](MainWindowDelegate& delegate) { return std::make_unique<FakeMainWindow>(delegate); });
    }

    void launch()
    {
        create();
        application->applicationDidFinishLaunching();
        Testing::flushMainQueue();
    }

    void quit()
    {
        item("MENU_QUIT_APP").trigger();
        ASSERT_TRUE(Testing::waitUntil([&] { return application->isTerminated(); }));
        application.reset();
    }

    void connectCamera(const Testing::Camera& camera = {})
    {
        Testing::plugCamera(camera);
        // The connection is noticed by an observing thread, so plugging in is not enough.
        ASSERT_TRUE(Testing::waitUntil([] { return core().m_threadObserveSession->IsConnected(); }));
    }

    static MainController& core() { return *MainController::GetInstance(); }
    static PreferenceConfig& config() { return *core().m_preferenceController->m_preferenceConfig; }
    static std::string configPath() { return Platform::settingsFolder() + "/configsettings.plist"; }

    // The cast holds because create() builds no other kind of main window.
    FakeMainWindow& window() { return static_cast<FakeMainWindow&>(*application->mainWindowController()); }
    std::vector<std::string> takeCommands() { return std::exchange(window().commands, {}); }
    MenuItem& item(const char* titleKey)
    {
        return Testing::child<MenuItem>(application->mainMenu()->statusMenu(), titleKey);
    }

    FakeWorkspace workspace;
    std::unique_ptr<AppDelegate> application;
};

#pragma once

#include "QLN/CoreEvent.h"
#include "QLN/TestLogger.h"

#include <string>

struct WindowContext;

// Receives every event of the core on its sender's thread, copies what it carries, and queues the reaction
// for the main thread. No sender ever waits for the window.
class CoreEventRouter {
public:
    explicit CoreEventRouter(WindowContext& context) : m_context(context) {}

    void connect();

    // Stops the two monitors and waits for them, so not on the main thread.
    void disconnect();

private:
    static void mainWindowEventCallback(CoreEvent event, void* router, std::int64_t a1, std::int64_t a2,
                                        std::int64_t a3);

    void route(CoreEvent event, std::int64_t a1, std::int64_t a2, std::int64_t a3);
    void inspectionDidFail(std::int64_t result, const std::string& folder, const std::string& name);
    void cameraDidConnect(const std::string& name, const tagBATTERY_INFO* levels);
    void cameraWasLost(std::int64_t result, std::int64_t closeResult);
    void batteriesDidChange(const tagBATTERY_INFO* levels);
    void configWasSaved();

    WindowContext& m_context;

    // The camera monitor's own, for the test-event log.
    std::string m_lastCameraName;
    TestLogger::tagBatteryInfo m_lastBatteries;
};

#pragma once

#include "QLN/MainController.h"
#include "support/Sandbox.h"
#include "support/TestCamera.h"
#include "support/TestPictures.h"
#include "support/Waiting.h"

#include <gmock/gmock.h>

#include <functional>

// Collects the core's events, with what their values point at put into words.
class EventLog {
public:
    using Hook = std::function<void(CoreEvent event, int64_t a1, int64_t a2)>;

    static void receive(CoreEvent event, void* log, int64_t a1, int64_t a2, int64_t a3);

    // Runs inside the callback, on the sender's thread.
    void setHook(Hook hook);

    std::vector<CoreEvent> events() const;
    std::vector<std::string> details(CoreEvent event) const;
    size_t count(CoreEvent event) const { return details(event).size(); }
    [[nodiscard]] bool waitFor(CoreEvent event, size_t times = 1) const;
    void clear();

private:
    mutable std::mutex m_mutex;
    std::vector<std::pair<CoreEvent, std::string>> m_entries;
    Hook m_hook;
};

// No settings files yet.
class SettingsFixture : public testing::Test {
protected:
    void SetUp() override;

    static std::string settingsPath(const std::string& name);

    // body is the XML inside the root dictionary.
    static void writeSettings(const std::string& name, const std::string& body);
    static std::string integerEntry(const std::string& key, int64_t value);
    static std::string stringEntry(const std::string& key, const std::string& value);
};

// An initialised core and an empty folder. The watch makes a cycle only when a test asks for one.
class CoreFixture : public SettingsFixture {
protected:
    // Both paces of the camera monitor.
    static constexpr std::chrono::milliseconds kCameraPace{5};

    void SetUp() override;
    void TearDown() override;

    void startCameraMonitor();
    void connectCamera();
    void startWatch();
    void load(const std::string& path);
    void fail(const std::string& call, int64_t code);

    // Writes a KDW file, inspects it and returns its ID.
    std::string addKdw(const std::string& name, const Testing::Picture& picture = {});
    std::string pathOf(const std::string& name) const { return folder + "/" + name; }
    Ref<QLNFileInfo> record(const std::string& fileID) const
    {
        return core.m_fileController->GetFileInfo(fileID);
    }
    std::vector<std::string> listedNames(uint32_t filter = FileFilter::kDefault) const;

    int64_t preview(const std::string& fileID, bool force = false);
    int64_t exposure();

    // What QDEV finds on disk, whatever the record says.
    bool hasStoredSettings(const std::string& name) const;

    MainController& core = *MainController::GetInstance();
    const std::string folder = Testing::makeFolder();
    EventLog log;

private:
    std::vector<std::string> m_failingCalls;
};

std::vector<std::string> namesOf(const QLNFileInfoArray& records);

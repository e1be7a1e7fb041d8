/*
 * Gives the core tests a fresh core, a simulated camera and a log of the events they cause. The
 * core and its threads call EventLog::receive, which turns the arguments into text under a mutex
 * and then runs the test's hook; tests read the log or wait on it from their own thread. SetUp
 * clears the stored settings before the core starts, and TearDown takes callbacks and forced
 * failures away before the core ends. The camera monitor and the folder watch run only in tests
 * that start them.
 */
#include "CoreFixture.h"

#include "QLN/Common/ConversionStatusMonitor.h"
#include "QLN/Common/PathUtility.h"

#include <filesystem>

using namespace Testing;

namespace {

// Long enough that a folder pass in a test comes from Resume, not from the interval running out.
constexpr int64_t kEndlessInterval = 3'600'000;

std::string describe(const tagBATTERY_INFO* levels)
{
    if (!levels) {
        return "none";
    }
    return std::to_string(levels->body1) + "/" + std::to_string(levels->body2) + "/" +
           std::to_string(levels->grip1) + "/" + std::to_string(levels->grip2);
}

// Which argument is a pointer, and to what, depends on the event, so each case casts its own. The
// result is a copy, so the log keeps no pointer into the sender's data.
std::string describe(CoreEvent event, int64_t a1, int64_t a2, int64_t a3)
{
    using enum CoreEvent;
    switch (event) {
    case FolderPassFinished:
        return std::to_string(EventPointer<FolderPassCounts>(a1)->registered) + "," +
               std::to_string(EventPointer<FolderPassCounts>(a1)->removed);
    case DeleteSettingsFailed:
    case FolderLoadStarted:
    case FolderLoadFinished:
    case FolderMissing:
        return EventPointer<char>(a1);
    case InspectFailed:
        return std::to_string(a1) + "," + EventPointer<char>(a3);
    case FileAdded:
    case ReinspectFailed:
        return *EventPointer<std::string>(a1);
    case FileIDChanged:
        return *EventPointer<std::string>(a1) + "," + *EventPointer<std::string>(a2);
    case AttachFailed:
        return *EventPointer<std::string>(a1) + "," + std::to_string(*EventPointer<int64_t>(a2));
    case CameraConnected:
        // The brackets make a std::string first; a plain char pointer and a literal cannot be
        // added. A null battery pointer shows as "none".
        return EventPointer<char>(a1) + ("," + describe(EventPointer<tagBATTERY_INFO>(a2)));
    case CameraNotAnswering:
        return EventPointer<char>(a1) + ("," + std::to_string(a2));
    case BatteryChanged:
        return describe(EventPointer<tagBATTERY_INFO>(a1));
    default:
        return std::to_string(a1);
    }
}

} // namespace

void EventLog::receive(CoreEvent event, void* context, int64_t a1, int64_t a2, int64_t a3)
{
    auto& log = *static_cast<EventLog*>(context);
    std::unique_lock lock(log.m_mutex);
    log.m_entries.emplace_back(event, describe(event, a1, a2, a3));
    // The hook is copied under the lock and called after it is released. A hook may start work
    // that sends further events, which come back here; with the mutex still held, that would lock
    // it twice.
    const Hook hook = log.m_hook;
    lock.unlock();
    if (hook) {
        hook(event, a1, a2);
    }
}

void EventLog::setHook(Hook hook)
{
    const std::lock_guard lock(m_mutex);
    m_hook = std::move(hook);
}

std::vector<CoreEvent> EventLog::events() const
{
    const std::lock_guard lock(m_mutex);
    std::vector<CoreEvent> events;
    for (const auto& entry : m_entries) {
        events.push_back(entry.first);
    }
    return events;
}

std::vector<std::string> EventLog::details(CoreEvent event) const
{
    const std::lock_guard lock(m_mutex);
    std::vector<std::string> details;
    for (const auto& [candidate, detail] : m_entries) {
        if (candidate == event) {
            details.push_back(detail);
        }
    }
    return details;
}

// Counts all such events since the last clear, not just those from this call on, so waiting for a
// second event needs times = 2.
bool EventLog::waitFor(CoreEvent event, size_t times) const
{
    return waitUntil([&] { return count(event) >= times; });
}

void EventLog::clear()
{
    const std::lock_guard lock(m_mutex);
    m_entries.clear();
}

void SettingsFixture::SetUp()
{
    // Settings left by an earlier test would otherwise reach the next core, which is why this
    // comes before Init.
    std::filesystem::remove_all(GetAppSupportPath());
}

std::string SettingsFixture::settingsPath(const std::string& name)
{
    return JoinPath(GetAppSupportPath(), name);
}

void SettingsFixture::writeSettings(const std::string& name, const std::string& body)
{
    // The body goes in as it is, so text with XML special characters must be escaped by the
    // caller.
    writeFile(settingsPath(name), R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)" +
                                      body + "</dict></plist>");
}

std::string SettingsFixture::integerEntry(const std::string& key, int64_t value)
{
    return "<key>" + key + "</key><integer>" + std::to_string(value) + "</integer>";
}

std::string SettingsFixture::stringEntry(const std::string& key, const std::string& value)
{
    return "<key>" + key + "</key><string>" + value + "</string>";
}

void CoreFixture::SetUp()
{
    SettingsFixture::SetUp();
    ASSERT_EQ(core.Init(), 0);
    core.SetCallback(EventLog::receive, &log);
}

void CoreFixture::TearDown()
{
    // The poller goes first, as its callback may refer to things of the test. The event callback
    // is taken away before the core ends, so the shutdown is not logged.
    ConversionStatusMonitor::DeleteInstance();
    core.SetCallback(nullptr, nullptr);
    // Code 0 lifts a forced failure, so neither the shutdown nor the next test meets it. A call
    // listed twice is merely lifted twice.
    for (const std::string& call : m_failingCalls) {
        failCall(call, 0);
    }
    core.End();
    unplugCamera();
}

void CoreFixture::startCameraMonitor()
{
    // The same pace serves with and without a camera, and it is handed over before the thread
    // starts.
    PreferenceConfig& config = *core.m_preferenceController->m_preferenceConfig;
    config.CameraConnectionMonitoringInterval = kCameraPace.count();
    config.CameraConnectedMonitoringInterval = kCameraPace.count();
    core.m_threadObserveSession->SetConfig(&config);
    core.m_threadObserveSession->SetCallback(EventLog::receive, &log);
    ASSERT_TRUE(core.m_threadObserveSession->Start());
}

void CoreFixture::connectCamera()
{
    plugCamera();
    startCameraMonitor();
    // The monitor tells of the battery after the connection, so waiting for it lets clear remove
    // both events, and the test begins with an empty log.
    ASSERT_TRUE(log.waitFor(CoreEvent::BatteryChanged));
    log.clear();
}

void CoreFixture::startWatch()
{
    ThreadObserveFile& watch = *core.m_threadObserveFile;
    watch.SetInterval(kEndlessInterval);
    // Paused before it starts, the watch does no pass until load has given it a folder and resumes
    // it.
    watch.Pause();
    watch.SetCallback(EventLog::receive, &log);
    ASSERT_TRUE(watch.Start(core.m_fileController.get()));
}

void CoreFixture::load(const std::string& path)
{
    // An earlier FolderLoadFinished would satisfy the wait below at once, so it is dropped before
    // the watch resumes.
    log.clear();
    core.m_threadObserveFile->setFolderPath(path);
    core.m_threadObserveFile->Resume();
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_TRUE(log.waitFor(CoreEvent::FolderLoadFinished));
}

void CoreFixture::fail(const std::string& call, int64_t code)
{
    // Remembered so that TearDown can lift the failure even when a test stops early.
    m_failingCalls.push_back(call);
    failCall(call, code);
}

std::string CoreFixture::addKdw(const std::string& name, const Picture& picture)
{
    writeKdw(pathOf(name), picture);
    // The file is registered straight away, without the folder watch, so the returned ID can be
    // used at once.
    EXPECT_EQ(core.Inspect(folder, name, false), 0);
    return CreateFileID(folder, name);
}

std::vector<std::string> CoreFixture::listedNames(uint32_t filter) const
{
    return namesOf(*core.m_fileController->SearchFileInfo(SortOrder::NameAscending, filter));
}

int64_t CoreFixture::preview(const std::string& fileID, bool force)
{
    bool sizeChanged = false;
    return core.PreviewImage(fileID, 0, PreviewMode::AsConfigured, sizeChanged, force);
}

int64_t CoreFixture::exposure()
{
    // Starts at -1, so a call that writes nothing is not mistaken for an exposure of 0.
    int64_t value = -1;
    EXPECT_EQ(core.GetExposureBias(&value), 0);
    return value;
}

// Asks the library about the file on disk rather than the core's record, so it shows what was
// really saved. The call's result is ignored: attached stays 0, and the answer false, unless the
// call sets it.
bool CoreFixture::hasStoredSettings(const std::string& name) const
{
    int64_t supported = 0;
    int64_t attached = 0;
    int64_t unused = 0;
    char text[QDEV_TEXT_SIZE] = {};
    InspectInfo info{};
    QDEV_Inspect(pathOf(name).c_str(), &supported, &attached, text, &unused, &unused, &info, &unused,
                 &unused);
    return attached == 1;
}

// Keeps the order of the records, so tests can check sorting with it.
std::vector<std::string> namesOf(const QLNFileInfoArray& records)
{
    std::vector<std::string> names;
    for (const Ref<QLNFileInfo>& record : records) {
        names.push_back(record->m_fileName);
    }
    return names;
}

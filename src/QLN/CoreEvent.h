#pragma once

#include <cstdint>
#include <mutex>

// What the core tells the user interface. The comments list the values a1, a2, a3; unlisted ones are
// 0. What a value points at belongs to the sender and is valid only during the call.
enum class CoreEvent : int32_t {
    // From the folder watch.
    FolderPassFinished = 0x1000,   // const FolderPassCounts*
    DeleteSettingsFailed = 0x1001, // const char* path
    InspectFailed = 0x1002,        // result, const char* folder, const char* name
    FolderLoadStarted = 0x1004,    // const char* folder
    FolderLoadFinished = 0x1005,   // const char* folder
    FileAdded = 0x1101,            // const std::string* file ID
    FilesRemoved = 0x1102,
    FileIDChanged = 0x1103, // const std::string* old ID, const std::string* new ID
    FolderMissing = 0x2007, // const char* folder

    // From MainController.
    AttachFailed = 0x1003,       // const std::string* path, const int64_t* code
    SettingsUnreadable = 0x1007, // const std::string* path: shown with its shooting conditions instead
    UpdateProgress = 0x1104,
    ReinspectFailed = 0x2006, // const std::string* file ID

    // From the camera monitor.
    CameraOpenFailed = 0x2004,   // open result
    CameraNotAnswering = 0x2005, // const char* camera text, inquiry result, close result
    CameraConnected = 0x3001,    // const char* camera text, const tagBATTERY_INFO* or null
    CameraLost = 0x3002,         // battery result, close result
    BatteryChanged = 0x3003,     // const tagBATTERY_INFO*

    // From the settings store.
    ConfigSaved = 0x3004,
};

struct FolderPassCounts {
    int64_t registered = 0;
    int64_t removed = 0;
};

// Runs on the sender's thread, so it must not stop that sender.
using CoreEventCallback = void (*)(CoreEvent event, void* context, int64_t a1, int64_t a2, int64_t a3);

// The pointer that an event value carries: EventPointer<std::string>(a1), EventPointer<char>(a2).
template <typename T>
const T* EventPointer(int64_t value)
{
    return reinterpret_cast<const T*>(static_cast<intptr_t>(value));
}

inline int64_t EventValue(const void* pointer)
{
    return reinterpret_cast<intptr_t>(pointer);
}

// A sender's callback with its context. Any thread may set it; no lock is held while it runs.
class CoreEventSender {
public:
    void Set(CoreEventCallback callback, void* userParam);
    bool IsSet() const;
    void Send(CoreEvent event, int64_t a1 = 0, int64_t a2 = 0, int64_t a3 = 0) const;

private:
    mutable std::mutex m_mutex;
    CoreEventCallback m_callback = nullptr;
    void* m_userParam = nullptr;
};

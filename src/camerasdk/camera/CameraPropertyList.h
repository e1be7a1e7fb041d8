#pragma once

#include "QCAMModule.h"
#include "camerasdk/Framework/Transport/PTPCommand.h"

#include <span>

namespace Camlink {

class CCameraHandleData;

/// An event on its way to the host, with the callback that was registered when it arose.
struct HostEvent {
    QCAM_CALLBACK callback;
    long event;
    unsigned long userValue;
};

/// A property to read afresh. The string type stands for one without a value.
struct PropList {
    uint16_t code;
    ZEB_PTP_DATA_TYPE type;
};

/// The properties that a camera has reported as changed, and the polling that learns of them. The poller runs
/// only while a command waits under the instance's lock; that command's frame delivers the events.
class CCameraPropertyList {
public:
    static constexpr uint32_t PROP_LIST_BYTE_MAX_SIZE = 1202;
    static constexpr uint32_t kDefaultInterval = 600;

    /// What a poll is for. The command that deletes a picture holds the image-object lock itself.
    enum class Purpose { Command, Deletion };

    explicit CCameraPropertyList(CCameraHandleData& camera) : m_camera(camera) {}

    void SetUserEventCallback(QCAM_CALLBACK callback, unsigned long userValue);
    /// Queues the event, if a callback is registered.
    void UserCallback(long event);
    std::vector<HostEvent> TakeEvents();

    bool StartCheckPropList(Purpose purpose, uint32_t interval);
    /// Also forgets the host's callback.
    void StopCheckPropList();
    /// One poll.
    SDKErr CheckPropList(Purpose purpose = Purpose::Command);
    /// Takes the camera's changes, without recording them.
    std::vector<PropData> ReadChanges() const;

    QCAM_EXPORT void AddPropData(const PropData& entry);
    /// Only if a change of that property is waiting.
    void ModifyPropData(uint16_t code, int32_t value);
    /// Removes a property's entry from a list and returns its value.
    static std::optional<int32_t> TakePropData(std::vector<PropData>& list, uint16_t code);
    /// Reads the properties into `out`, or else into the list. Those that the camera cannot give are skipped.
    QCAM_EXPORT SDKErr ResetCamera(std::span<const PropList> rows, std::vector<PropData>* out);

    /// Runs `work` on the entries, under their lock.
    template <typename Work>
    void WithEntries(Work work)
    {
        const std::lock_guard lock(m_mutex);
        work(m_entries);
    }

private:
    void GetPropList(bool& hasNewObject, bool& hasChanged);

    CCameraHandleData& m_camera;
    /// Recursive, because a model module may add entries while it is being told of one.
    std::recursive_mutex m_mutex;
    std::vector<PropData> m_entries;
    QCAM_CALLBACK m_callback = nullptr;
    unsigned long m_userValue = 0;
    std::vector<HostEvent> m_events;
    CToolThread m_poller;
};

} // namespace Camlink

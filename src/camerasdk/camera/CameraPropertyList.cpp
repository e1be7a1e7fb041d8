#include "camerasdk/camera/CameraPropertyList.h"

#include "camerasdk/Framework/DeviceProperties.h"
#include "camerasdk/Framework/Param.h"
#include "camerasdk/camera/CameraHandleData.h"

#include <algorithm>

namespace Camlink {
namespace {

#pragma pack(push, 1)
struct ChangeBlock {
    uint16_t count;
    struct {
        uint16_t code;
        int32_t value;
    } entries[200];
};
#pragma pack(pop)

static_assert(sizeof(ChangeBlock) == CCameraPropertyList::PROP_LIST_BYTE_MAX_SIZE);

bool isLost(SDKErr error)
{
    return isLinkDown(error) || error == SDKErr_DEVICE_GONE;
}

} // namespace

void CCameraPropertyList::SetUserEventCallback(QCAM_CALLBACK callback, unsigned long userValue)
{
    const std::lock_guard lock(m_mutex);
    m_callback = callback;
    m_userValue = userValue;
}

void CCameraPropertyList::UserCallback(long event)
{
    const std::lock_guard lock(m_mutex);
    if (m_callback)
        m_events.push_back({m_callback, event, m_userValue});
}

std::vector<HostEvent> CCameraPropertyList::TakeEvents()
{
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_events, {});
}

bool CCameraPropertyList::StartCheckPropList(Purpose purpose, uint32_t interval)
{
    return m_poller.CreateThread([=, this](const std::stop_token& stop) {
        while (!stop.stop_requested() && !isLost(CheckPropList(purpose)))
            CToolThread::Idle(stop, interval);
    });
}

void CCameraPropertyList::StopCheckPropList()
{
    m_poller.TerminateThread();
    SetUserEventCallback(nullptr, 0);
}

std::vector<PropData> CCameraPropertyList::ReadChanges() const
{
    ChangeBlock block{};
    VendorOperation read{ZEB_PTP_OPERATION_GET_PROP_VALUE,
                         ZEB_PTP_DATA_FROM_CAMERA,
                         {Property::ChangedProperties},
                         &block,
                         sizeof block,
                         CCommonAPI::DEFAULT_COMMAND_TIMEOUT};
    check(m_camera.PTP().VendorExtensionOperation(m_camera.Session(), read));
    require(read.size >= sizeof block.count, SDKErr_INTERNAL);

    const size_t received = (read.size - sizeof block.count) / sizeof block.entries[0];
    std::vector<PropData> changes;
    for (size_t i = 0; i < std::min(size_t(block.count), received); ++i)
        changes.push_back({block.entries[i].code, block.entries[i].value, 0});
    return changes;
}

void CCameraPropertyList::GetPropList(bool& hasNewObject, bool& hasChanged)
{
    const std::lock_guard lock(m_mutex);
    const std::vector<PropData> changes = ReadChanges();
    // The camera says so only once, so a module's error further up in the block must not hide a new picture.
    hasChanged = !changes.empty();
    hasNewObject = std::ranges::count(changes, Property::FramesLeft, &PropData::code) > 0;
    const auto module = m_camera.Module();
    for (const PropData& change : changes) {
        for (const PropData& entry :
             module ? module->PropChangedNotify(&m_camera, change) : std::vector{change})
            AddPropData(entry);
    }
}

SDKErr CCameraPropertyList::CheckPropList(Purpose purpose)
{
    const bool isForDeletion = purpose == Purpose::Deletion;
    const WaiterSlot slot = isForDeletion ? WaiterSlot::Deletion : WaiterSlot::Command;
    const SDKErr result = attempt([&] {
        bool hasNewObject = false;
        bool hasChanged = false;
        if (const SDKErr error = attempt([&] { GetPropList(hasNewObject, hasChanged); }); isLost(error))
            fail(error);

        std::vector<ObjectKind> kinds;
        SDKErr listing = SDKErr_NONE;
        if (hasNewObject) {
            if (!isForDeletion)
                m_camera.ClearMirrorUp();
            listing = isForDeletion ? m_camera.AddImageObjForDelObj(kinds, true)
                                    : m_camera.AddImageObj(kinds, true);
            m_camera.NotifyWaiter(slot, kDevicePropertyChangedEvent);
            require(!isLost(listing), listing);
        }
        if (hasChanged && (hasNewObject || !isForDeletion))
            UserCallback(QCAM_EVENT_PROPERTY_CHANGED);
        for (const ObjectKind kind : kinds) {
            UserCallback(kind == ObjectKind::Live ? QCAM_EVENT_NEW_LIVE_IMAGE : QCAM_EVENT_NEW_IMAGE);
            if (kind != ObjectKind::Live)
                m_camera.NotifyWaiter(WaiterSlot::ObjectAdded, kObjectAddedEvent);
        }
        check(listing);
    });
    if (isLost(result)) {
        m_camera.ReleaseWaiter(slot);
        attempt([&] { UserCallback(QCAM_EVENT_CAMERA_LOST); });
    }
    return result;
}

void CCameraPropertyList::AddPropData(const PropData& entry)
{
    const std::lock_guard lock(m_mutex);
    TakePropData(m_entries, entry.code);
    m_entries.push_back(entry);
}

void CCameraPropertyList::ModifyPropData(uint16_t code, int32_t value)
{
    const std::lock_guard lock(m_mutex);
    if (TakePropData(m_entries, code))
        m_entries.push_back({code, value, 0});
}

std::optional<int32_t> CCameraPropertyList::TakePropData(std::vector<PropData>& list, uint16_t code)
{
    const auto found = std::ranges::find(list, code, &PropData::code);
    if (found == list.end())
        return std::nullopt;
    const int32_t value = found->value;
    list.erase(found);
    return value;
}

SDKErr CCameraPropertyList::ResetCamera(std::span<const PropList> rows, std::vector<PropData>* out)
{
    return attempt([&] {
        for (const PropList& row : rows) {
            long value = 0;
            CParamForGetInt read(QCAM_API_GetChangedProperty, &m_camera, row.code, row.type, &value);
            read.InitializeCommonAPI();
            const SDKErr error = row.type == ZEB_PTP_TYPE_STRING ? SDKErr_NONE : read.GetParamFunc();
            if (error == SDKErr_PTP_NO_PROPERTY || error == SDKErr_PTP_BUSY)
                continue;
            check(error);
            const PropData entry{row.code, int32_t(value), 0};
            out ? out->push_back(entry) : AddPropData(entry);
        }
    });
}

} // namespace Camlink

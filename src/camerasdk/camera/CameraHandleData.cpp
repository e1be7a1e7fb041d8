#include "camerasdk/camera/CameraHandleData.h"

#include "camerasdk/Framework/DeviceProperties.h"
#include "camerasdk/Framework/SDKAPI.h"

#include <algorithm>

namespace Camlink {
namespace {
constexpr size_t kMostObjects = 768;
constexpr uint32_t kTimeout = CCommonAPI::DEFAULT_COMMAND_TIMEOUT;
} // namespace

CCameraHandleData::CCameraHandleData(CPTPCommand& ptp, EnumDevice identity, ZEB_SESSION session)
    : m_ptp(ptp), m_identity(std::move(identity)), m_session(session), m_properties(*this)
{
}

std::shared_ptr<CCameraHandleData> CCameraHandleData::GetCameraHandleData(QCAM_HANDLE handle)
{
    for (const auto& instance : CSDKAPI::GetInstances()) {
        if (auto camera = instance->Camera(); camera && camera.get() == handle)
            return camera;
    }
    return nullptr;
}

int CCameraHandleData::PTP_EVENT_CallbackFunc(ZEB_SESSION, uint16_t, uint32_t*, uint32_t, uint32_t)
{
    return 0;
}

std::shared_ptr<CModelDependentSDK> CCameraHandleData::Module() const
{
    const std::lock_guard lock(m_mutex);
    return m_module;
}

std::shared_ptr<CModelDependentSDK> CCameraHandleData::SetModule(std::shared_ptr<CModelDependentSDK> module)
{
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_module, std::move(module));
}

void CCameraHandleData::SetWaiter(WaiterSlot slot, CToolWaitPTPEvent* waiter)
{
    const std::lock_guard lock(m_mutex);
    m_waiters[slot] = waiter;
}

void CCameraHandleData::NotifyWaiter(WaiterSlot slot, uint16_t event)
{
    const std::lock_guard lock(m_mutex);
    if (m_waiters.contains(slot) && m_waiters[slot])
        m_waiters[slot]->ReceivePTPEvent(event);
}

void CCameraHandleData::ReleaseWaiter(WaiterSlot slot)
{
    const std::lock_guard lock(m_mutex);
    if (m_waiters.contains(slot) && m_waiters[slot])
        m_waiters[slot]->ReleasePTPEventWait();
}

SDKErr CCameraHandleData::AddImageObj(std::vector<ObjectKind>& kinds, bool checkSize)
{
    const std::lock_guard lock(m_imageLock);
    return AddImageObjForDelObj(kinds, checkSize);
}

SDKErr CCameraHandleData::AddImageObjForDelObj(std::vector<ObjectKind>& kinds, bool checkSize)
{
    return attempt([&] {
        std::vector<uint32_t> objects(kMostObjects);
        const SDKErr error = m_ptp.GetObjectHandles(m_session, CPTPCommand::kAll, 0, objects, kTimeout);
        m_isListingOwed = error != SDKErr_NONE;
        check(error);
        for (const uint32_t object : objects) {
            if (std::ranges::find(m_images, object) == m_images.end() &&
                CheckImageObj(object, kinds, checkSize) && !kinds.empty())
                ImageObjPushBack(object);
        }
    });
}

bool CCameraHandleData::CheckImageObj(uint32_t object, std::vector<ObjectKind>& kinds, bool checkSize)
{
    // No object may have these handles. Deleting the second would delete every picture.
    if (object == 0 || object == CPTPCommand::kAll) {
        SetSDKErrorCode(SDKErr_INTERNAL);
        return false;
    }
    ZEB_PTP_OBJECT_INFO info;
    if (const SDKErr error = m_ptp.GetObjectInfo(m_session, object, info, kTimeout)) {
        SetSDKErrorCode(error);
        return true;
    }
    if (checkSize && info.ObjectCompressedSize == 0) {
        m_ptp.DeleteObject(m_session, object, kTimeout);
        SetSDKErrorCode(SDKErr_INTERNAL);
        return false;
    }
    kinds.push_back(kindOfObject(object));
    return true;
}

void CCameraHandleData::RefreshImageObj()
{
    const std::vector<PropData> changes = m_properties.ReadChanges();
    if (std::ranges::count(changes, Property::FramesLeft, &PropData::code) == 0 && !m_isListingOwed)
        return;
    ClearMirrorUp();
    std::vector<ObjectKind> kinds;
    const SDKErr error = AddImageObj(kinds, true);
    NotifyWaiter(WaiterSlot::Command, kDevicePropertyChangedEvent);
    check(error);
}

void CCameraHandleData::ImageObjPopFront()
{
    if (!m_images.empty())
        m_images.pop_front();
}

CameraEventWait::CameraEventWait(CCameraHandleData& camera, CCameraPropertyList::Purpose purpose)
    : m_camera(camera),
      m_purpose(purpose),
      m_slot(purpose == CCameraPropertyList::Purpose::Deletion ? WaiterSlot::Deletion : WaiterSlot::Command)
{
    m_waiter.PrepareWaitPTPEvent(kDevicePropertyChangedEvent);
    m_camera.SetWaiter(m_slot, &m_waiter);
}

SDKErr CameraEventWait::WaitPTPEvent(uint32_t timeout, uint32_t pollInterval)
{
    if (!m_camera.PropertyList().StartCheckPropList(m_purpose, pollInterval))
        return SDKErr_RESOURCE;
    const CToolWaitPTPEvent::Result result = m_waiter.WaitPTPEvent(timeout);
    m_camera.PropertyList().StopCheckPropList();
    return result == CToolWaitPTPEvent::Received ? SDKErr_NONE : SDKErr_TIMEOUT;
}

} // namespace Camlink

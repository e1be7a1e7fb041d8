#pragma once

#include "camerasdk/Framework/ErrorNumber.h"
#include "camerasdk/camera/CameraPropertyList.h"
#include "camerasdk/camera/ModelDependentSDK.h"

#include <deque>

namespace Camlink {

inline constexpr uint16_t kObjectAddedEvent = 0x4002;
inline constexpr uint16_t kDevicePropertyChangedEvent = 0xC006;

enum class WaiterSlot { Command, ObjectAdded, Deletion };
enum class ObjectKind { Live = QCAM_IMAGE_LIVE, Image = QCAM_IMAGE_OTHER };

constexpr ObjectKind kindOfObject(uint32_t object)
{
    return object >> 31 ? ObjectKind::Live : ObjectKind::Image;
}

/// A camera as detection found it.
struct EnumDevice {
    ZEB_DEVICE device = nullptr;
    std::string serialNumber;
    std::string modelName;
};

/// The state of an open camera. Its address is the host's handle. Calls use it under the instance's lock, and
/// the poller while such a call waits; what others reach as well is atomic or has a lock of its own.
class CCameraHandleData {
public:
    CCameraHandleData(CPTPCommand& ptp, EnumDevice identity, ZEB_SESSION session);
    ~CCameraHandleData() { DisposeMutexHandle(); }

    /// Also while the camera is still being opened.
    QCAM_EXPORT static std::shared_ptr<CCameraHandleData> GetCameraHandleData(QCAM_HANDLE handle);
    /// For a module that registers with the transport. Every change is polled, so events carry no news.
    QCAM_EXPORT static int PTP_EVENT_CallbackFunc(ZEB_SESSION, uint16_t, uint32_t*, uint32_t, uint32_t);

    CPTPCommand& PTP() const { return m_ptp; }
    const EnumDevice& Identity() const { return m_identity; }
    ZEB_SESSION Session() const { return m_session; }
    CCameraPropertyList& PropertyList() { return m_properties; }

    void SetMutexHandle(void* semaphore) { m_semaphore = semaphore; }
    void DisposeMutexHandle() { CToolMutex::ReleaseMutex(std::exchange(m_semaphore, nullptr)); }
    std::shared_ptr<CModelDependentSDK> Module() const;
    /// Returns the one before.
    std::shared_ptr<CModelDependentSDK> SetModule(std::shared_ptr<CModelDependentSDK> module);

    void SetErrorNumber(int apiCode, int errorCode) { m_error = ErrorRecord{apiCode, errorCode}; }
    ErrorRecord GetErrorNumber() const { return m_error; }
    /// What went wrong while objects were checked. The host never reads it.
    void SetSDKErrorCode(SDKErr error) { m_sdkError = error; }
    SDKErr GetSDKErrorCode() const { return m_sdkError; }
    /// True only the first time.
    bool MarkLost() { return !std::exchange(m_isLost, true); }
    bool IsLost() const { return m_isLost; }
    bool IsMirrorUp() const { return m_isMirrorUp; }
    /// Only a model module knows when the mirror goes up.
    void SetMirrorUp() { m_isMirrorUp = true; }
    void ClearMirrorUp() { m_isMirrorUp = false; }

    void SetWaiter(WaiterSlot slot, CToolWaitPTPEvent* waiter);
    void NotifyWaiter(WaiterSlot slot, uint16_t event);
    void ReleaseWaiter(WaiterSlot slot);

    /// Queues the camera's objects that are not queued yet. With `checkSize`, empty ones are deleted instead.
    SDKErr AddImageObj(std::vector<ObjectKind>& kinds, bool checkSize);
    /// The same, while the image-object lock is held.
    SDKErr AddImageObjForDelObj(std::vector<ObjectKind>& kinds, bool checkSize);
    /// Asks the camera whether it has new objects, and queues them. Other changes are dropped.
    void RefreshImageObj();

    // The queue of the pictures that the host has not taken, used under ImageObjLock.
    CToolCriticalSection& ImageObjLock() { return m_imageLock; }
    size_t GetImageObjQueSize() const { return m_images.size(); }
    uint32_t QueryImageObj(size_t index) const { return index < m_images.size() ? m_images[index] : 0; }
    uint32_t GetTopImageObj() const { return QueryImageObj(0); }
    void ImageObjPushBack(uint32_t object) { m_images.push_back(object); }
    void ImageObjPopFront();
    void ClearImageObj() { m_images.clear(); }

private:
    bool CheckImageObj(uint32_t object, std::vector<ObjectKind>& kinds, bool checkSize);

    CPTPCommand& m_ptp;
    const EnumDevice m_identity;
    const ZEB_SESSION m_session;
    void* m_semaphore = nullptr;
    std::atomic<ErrorRecord> m_error;
    std::atomic<SDKErr> m_sdkError = SDKErr_NONE;
    std::atomic<bool> m_isMirrorUp = false;
    bool m_isLost = false;

    /// Guards the module and the waiters.
    mutable std::mutex m_mutex;
    std::shared_ptr<CModelDependentSDK> m_module;
    std::map<WaiterSlot, CToolWaitPTPEvent*> m_waiters;

    CToolCriticalSection m_imageLock;
    std::deque<uint32_t> m_images;
    /// The camera announces a picture only once, so a listing that failed has to be made up for.
    bool m_isListingOwed = false;
    CCameraPropertyList m_properties;
};

/// One wait for the camera to report a change in its frame count. It is registered for as long as it lives,
/// so make it before the operation that causes the change.
class CameraEventWait {
public:
    CameraEventWait(CCameraHandleData& camera, CCameraPropertyList::Purpose purpose);
    ~CameraEventWait() { m_camera.SetWaiter(m_slot, nullptr); }

    /// Polls meanwhile. A lost camera ends the wait as the event would.
    SDKErr WaitPTPEvent(uint32_t timeout, uint32_t pollInterval);

private:
    CCameraHandleData& m_camera;
    const CCameraPropertyList::Purpose m_purpose;
    const WaiterSlot m_slot;
    CToolWaitPTPEvent m_waiter;
};

} // namespace Camlink

#include "camerasdk/Framework/Platform/DebugLog.h"
#include "camerasdk/Framework/SDKAPI.h"
#include "camerasdk/camera/CameraHandleData.h"

#include <algorithm>
#include <deque>

namespace Camlink {
namespace {

struct CInstanceData {
    QCAM_HANDLE handle;
    std::shared_ptr<CSDKAPI> instance;
};

/// Never destroyed. If a host ends without QCAM_Exit, the transports have ended before our destructors run,
/// and must not be called any more.
union Registry {
    constexpr Registry() : entries() {}
    ~Registry() {}

    std::vector<CInstanceData> entries;
};

constinit Registry st_InstanceData;
std::mutex registryMutex;

/// A host learns that a camera was lost from a failed call, and may ask why only after the close thread has
/// let go of the handle. Each record stays until a new camera takes that handle, a call with it fails again,
/// or enough cameras have been lost since.
struct LostCamera {
    QCAM_HANDLE handle;
    ErrorRecord lastFailure;
};
constexpr std::size_t kLostCamerasKept = 16;
std::deque<LostCamera> st_lostCameras;

void forget(QCAM_HANDLE handle)
{
    std::erase_if(st_lostCameras, [&](const LostCamera& lost) { return lost.handle == handle; });
}

CInstanceData* entryHolding(QCAM_HANDLE handle)
{
    const auto found = std::ranges::find(st_InstanceData.entries, handle, &CInstanceData::handle);
    return found == st_InstanceData.entries.end() ? nullptr : &*found;
}

} // namespace

std::shared_ptr<CSDKAPI> CSDKAPI::CreateInstance(const std::filesystem::path& library)
{
    auto instance = std::make_shared<CSDKAPI>(library);
    const std::lock_guard lock(registryMutex);
    st_InstanceData.entries.push_back({nullptr, instance});
    return instance;
}

void CSDKAPI::ExitInstance()
{
    // The instances end after the lock has been left.
    std::vector<CInstanceData> dropped;
    const std::lock_guard lock(registryMutex);
    dropped.swap(st_InstanceData.entries);
    st_lostCameras.clear();
}

std::shared_ptr<CSDKAPI> CSDKAPI::GetInstance(QCAM_HANDLE handle, bool first)
{
    const std::lock_guard lock(registryMutex);
    if (!handle && first && !st_InstanceData.entries.empty())
        return st_InstanceData.entries.front().instance;
    const CInstanceData* entry = entryHolding(handle);
    if (!entry)
        entry = entryHolding(nullptr);
    return entry ? entry->instance : nullptr;
}

std::vector<std::shared_ptr<CSDKAPI>> CSDKAPI::GetInstances()
{
    const std::lock_guard lock(registryMutex);
    std::vector<std::shared_ptr<CSDKAPI>> instances;
    for (const CInstanceData& entry : st_InstanceData.entries) {
        if (std::ranges::find(instances, entry.instance) == instances.end())
            instances.push_back(entry.instance);
    }
    return instances;
}

std::shared_ptr<CCameraHandleData> CSDKAPI::GetAttachedCamera(QCAM_HANDLE handle)
{
    const std::lock_guard lock(registryMutex);
    const CInstanceData* entry = handle ? entryHolding(handle) : nullptr;
    return entry && entry->instance->m_camera.get() == handle ? entry->instance->m_camera : nullptr;
}

std::optional<ErrorRecord> CSDKAPI::GetLostCameraError(QCAM_HANDLE handle)
{
    const std::lock_guard lock(registryMutex);
    const auto found = std::ranges::find(st_lostCameras, handle, &LostCamera::handle);
    return found == st_lostCameras.end() ? std::nullopt : std::optional(found->lastFailure);
}

void CSDKAPI::ForgetLostCamera(QCAM_HANDLE handle)
{
    const std::lock_guard lock(registryMutex);
    forget(handle);
}

void CSDKAPI::InitFromQCAM(QCAM_HANDLE handle, CSDKAPI* instance)
{
    DEBUG_StartLog(nullptr);
    const std::lock_guard lock(registryMutex);
    if (handle && instance)
        st_InstanceData.entries.push_back({handle, instance->shared_from_this()});
}

void CSDKAPI::ExitFromQCAM(QCAM_HANDLE handle)
{
    DEBUG_EndLog();
    const std::lock_guard lock(registryMutex);
    auto& entries = st_InstanceData.entries;
    // The module's entry is the later of the two; the instance's own keeps its place in the order.
    if (handle && std::ranges::count(entries, handle, &CInstanceData::handle) > 1) {
        const auto added =
            std::ranges::find(entries.rbegin(), entries.rend(), handle, &CInstanceData::handle);
        entries.erase(std::prev(added.base()));
    }
}

std::shared_ptr<CCameraHandleData> CSDKAPI::Camera() const
{
    const std::lock_guard lock(registryMutex);
    return m_camera;
}

void CSDKAPI::SetCamera(std::shared_ptr<CCameraHandleData> camera)
{
    const std::lock_guard lock(registryMutex);
    m_camera.swap(camera);
}

void CSDKAPI::AttachHandle()
{
    const std::lock_guard lock(registryMutex);
    const auto own = std::ranges::find(st_InstanceData.entries, shared_from_this(), &CInstanceData::instance);
    if (own != st_InstanceData.entries.end())
        own->handle = m_camera.get();
    forget(m_camera.get());
}

void CSDKAPI::DetachHandle()
{
    std::shared_ptr<CCameraHandleData> camera;
    const std::lock_guard lock(registryMutex);
    camera.swap(m_camera);
    const auto own = std::ranges::find(st_InstanceData.entries, shared_from_this(), &CInstanceData::instance);
    if (own != st_InstanceData.entries.end())
        own->handle = nullptr;
    if (!camera)
        return;
    std::erase_if(st_InstanceData.entries,
                  [&](const CInstanceData& entry) { return entry.handle == camera.get(); });
    // In the same step as the handle goes, so that no question finds neither.
    if (camera->IsLost()) {
        forget(camera.get());
        st_lostCameras.push_back({camera.get(), camera->GetErrorNumber()});
        if (st_lostCameras.size() > kLostCamerasKept)
            st_lostCameras.pop_front();
    }
}

} // namespace Camlink

#include "camerasdk/camera/OpenClose.h"

#include "camerasdk/Framework/DeviceProperties.h"
#include "camerasdk/Framework/SDKAPI.h"
#include "camerasdk/camera/Detect.h"
#include "camerasdk/camera/ModelTable.h"

#include <algorithm>

namespace Camlink {
namespace {

constexpr size_t kMostOpenCameras = 4;
constexpr char kLastResortModule[] = "KV0000";
constexpr long kAssumedCameraMode = 5;
constexpr long kWebcamModeBit = 0x08;

std::mutex orphansMutex;
std::vector<std::shared_ptr<CModelDependentSDK>> orphanedModules;

} // namespace

size_t CCommandOpenClose::SessionCount()
{
    return std::ranges::count_if(CSDKAPI::GetInstances(),
                                 [](const auto& instance) { return instance->Camera() != nullptr; });
}

std::shared_ptr<CSDKAPI> CCommandOpenClose::FindInstance() const
{
    return CSDKAPI::GetInstance(nullptr, false);
}

void CCommandOpenClose::ChooseDevice(long index)
{
    m_device = CCameraCommandDetect::GetDevice(index);
    require(m_opened, SDKErr_NULL);
    require(SessionCount() < kMostOpenCameras, SDKErr_TOO_MANY_CAMERAS);
}

void CCommandOpenClose::CommandExec(CSDKAPI& instance, CPTPCommand& ptp)
{
    // Another thread may have opened a camera here while this call waited for the lock.
    require(!instance.Camera(), SDKErr_REFUSED);
    const CToolExternalModule& loader = instance.Platform().GetToolExternalModule();
    const ModelTable table(loader);
    const std::string base = table.GetLibName(m_device.modelName);

    ZEB_SESSION session = nullptr;
    check(ptp.OpenSession(m_device.device, session, GetCmdTimeout()));
    const SDKErr error = attempt([&] {
        ExamineCamera(ptp, session);
        const auto camera = std::make_shared<CCameraHandleData>(ptp, m_device, session);
        instance.SetCamera(camera);
        camera->SetMutexHandle(CToolMutex::CreateMutex(base + ':' + m_device.serialNumber));

        std::string loaded;
        for (const std::string& name : {base, FallbackModule(table, base)}) {
            if (const auto module = CModelDependentSDK::Load(loader, name)) {
                module->InitByQCAM(camera.get(), instance);
                camera->SetModule(module);
                loaded = name;
                break;
            }
        }
        std::vector<ObjectKind> kinds;
        check(camera->AddImageObj(kinds, false));
        DidOpen(*camera, loaded);
        instance.AttachHandle();
        *m_opened = camera.get();
    });
    if (!error)
        return;
    if (instance.Camera()) {
        Close_CameraHandle(instance, GetCmdTimeout());
        *m_opened = nullptr;
    } else {
        ptp.CloseSession(session, GetCmdTimeout());
    }
    fail(error);
}

void CCommandOpenClose::Open_IsShootingCamera(CPTPCommand& ptp, ZEB_SESSION session) const
{
    ZEB_PTP_DEVICE_INFO info;
    check(ptp.GetPTPDeviceInfo(session, info, GetCmdTimeout()));
    for (uint32_t i = 0; i < info.NumOperations; ++i) {
        if (info.Operations[i] == ZEB_PTP_OPERATION_INITIATE_CAPTURE)
            return;
    }
    fail(SDKErr_CANNOT_SHOOT);
}

void CCommandOpenClose::Close_CameraHandle(CSDKAPI& instance, uint32_t timeout)
{
    const auto camera = instance.Camera();
    if (const auto module = camera->SetModule(nullptr))
        attempt([&] { module->ExitByQCAM(camera.get(), instance); });
    instance.PTP().CloseSession(camera->Session(), timeout);
    camera->DisposeMutexHandle();
    instance.DetachHandle();
}

void CCommandOpenClose::DisposeCameraHandle(CSDKAPI& instance)
{
    const auto camera = instance.Camera();
    instance.PTP().DisposeZebHandle(camera->Session());
    camera->DisposeMutexHandle();
    instance.DetachHandle();
    const std::lock_guard lock(orphansMutex);
    orphanedModules.push_back(camera->SetModule(nullptr));
}

void CCommandOpenClose::UnloadOrphanedModules()
{
    const std::lock_guard lock(orphansMutex);
    orphanedModules.clear();
}

std::string CCameraCommandOpen::FallbackModule(const ModelTable&, const std::string&) const
{
    return kLastResortModule;
}

void CCameraCommandOpen::DidOpen(CCameraHandleData& camera, const std::string&)
{
    camera.PropertyList().SetUserEventCallback(m_callback, m_userValue);
}

void CCameraCommandOpenEx::CheckParameter()
{
    require(m_deviceText && m_mode, SDKErr_NULL);
    const std::string_view field = CToolString::GetField(m_deviceText, ':', 1);
    if (CToolString::StrFind(m_deviceText, "ENUM"))
        ChooseDevice(CToolString::StrToInt(field));
    else if (CToolString::StrFind(m_deviceText, "IPV4") && !field.empty())
        ChooseDevice(indexOfAddress(field));
    else
        fail(SDKErr_RANGE);
}

long CCameraCommandOpenEx::indexOfAddress(std::string_view address) const
{
    // Before a detection there is simply no camera at the address.
    std::vector<EnumDevice> devices;
    attempt([&] { devices = CCameraCommandDetect::GetDevices(); });
    CPTPCommand& ptp = Instance().PTP();
    for (long index = std::ssize(devices) - 1; index >= 0; --index) {
        if (ptp.GetPTPTypeWithDeviceHandle(devices[index].device) == TransportKind::Usb)
            continue;
        ZEB_DEVICEINFO info{};
        require(!ptp.GetDeviceInfo(devices[index].device, info, GetCmdTimeout()), SDKErr_UNEXPECTED);
        if (dottedAddress(info) == address)
            return index;
    }
    fail(SDKErr_RANGE);
}

void CCameraCommandOpenEx::ExamineCamera(CPTPCommand& ptp, ZEB_SESSION session)
{
    int32_t mode = 0;
    const SDKErr error =
        ptp.GetDeviceProperty(session, Property::CameraMode, ZEB_PTP_TYPE_UINT16, &mode, 0, GetCmdTimeout());
    if (error == SDKErr_PTP_NO_PROPERTY)
        Open_IsShootingCamera(ptp, session);
    else
        check(error);
    *m_mode = error ? kAssumedCameraMode : mode;
}

std::string CCameraCommandOpenEx::FallbackModule(const ModelTable& table, const std::string& base) const
{
    if (!table.IsFromFile())
        return kLastResortModule;
    if (*m_mode & kWebcamModeBit)
        return table.GetLibName("Webcam");
    return table.GetLibName(base.find("MAV") != base.npos ? "TetherMAV" : "TetherV");
}

void CCameraCommandOpenEx::DidOpen(CCameraHandleData&, const std::string& module)
{
    if (m_option && !module.empty())
        CToolString::StrCopy(m_option, QCAM_TEXT_SIZE, module);
}

} // namespace Camlink

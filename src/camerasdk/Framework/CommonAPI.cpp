#include "camerasdk/Framework/CommonAPI.h"

#include "camerasdk/Framework/DeviceProperties.h"
#include "camerasdk/Framework/ErrorNumber.h"
#include "camerasdk/Framework/Param.h"
#include "camerasdk/Framework/SDKAPI.h"
#include "camerasdk/camera/CameraHandleData.h"

namespace Camlink {

CCommonAPI::CCommonAPI(int apiCode, QCAM_HANDLE handle) : m_apiCode(apiCode), m_handle(handle)
{
    if (apiCode == QCAM_API_Init || apiCode == QCAM_API_Exit || apiCode == QCAM_API_Detect_Logo)
        m_wificonnect = false;
}

std::shared_ptr<CSDKAPI> CCommonAPI::FindInstance() const
{
    // Even an unknown handle needs an instance, to be told that it is unknown.
    auto instance = CSDKAPI::GetInstance(m_handle, true);
    return instance ? instance : CSDKAPI::GetInstance(nullptr, true);
}

SDKErr CCommonAPI::InitializeCommonAPI(std::shared_ptr<CSDKAPI> instance)
{
    if (m_wificonnect)
        return SDKErr_REFUSED;
    m_camera = CSDKAPI::GetAttachedCamera(m_handle);
    m_instance = instance ? std::move(instance) : FindInstance();
    return m_instance ? SDKErr_NONE : SDKErr_REFUSED;
}

SDKErr CCommonAPI::CheckCameraHandle() const
{
    return m_camera && CSDKAPI::GetAttachedCamera(m_handle) == m_camera ? SDKErr_NONE : SDKErr_HANDLE;
}

long CCommonAPI::SdkApiReturnValue(SDKErr error) const
{
    if (error && m_instance)
        attempt([&] { CCameraGetErrorNumber::SetErrorCode(m_handle, m_apiCode, error); });
    else if (error)
        CGetErrorNumber::SetErrorNumber(m_handle, m_apiCode, error);
    return CGetErrorNumber::SDKReturnValue(error);
}

long CCommonAPI::BoundaryFailure(int apiCode, QCAM_HANDLE handle, SDKErr error)
{
    CCommonAPI call(apiCode, handle);
    call.InitializeCommonAPI();
    return call.SdkApiReturnValue(error);
}

CSDKAPI& CCommonAPI::Instance() const
{
    require(m_instance != nullptr, SDKErr_HANDLE);
    return *m_instance;
}

CCameraHandleData& CCommonAPI::GetHandleData() const
{
    require(m_camera != nullptr, SDKErr_HANDLE);
    return *m_camera;
}

ZEB_SESSION CCommonAPI::GetSessionHandle() const
{
    return GetHandleData().Session();
}

SDKErr CCommand::GetStorageIDs(CPTPCommand& ptp, std::vector<uint32_t>& storages) const
{
    storages.clear();
    return attempt([&] {
        const ZEB_SESSION session = GetSessionHandle();
        storages.resize(DEFAULT_STORAGE_ID_MAX);
        check(ptp.GetStorageIDs(session, storages, GetCmdTimeout()));
    });
}

SDKErr CCommand::GetObjectInfo(CPTPCommand& ptp, uint32_t object, ZEB_PTP_OBJECT_INFO& info) const
{
    return attempt([&] { check(ptp.GetObjectInfo(GetSessionHandle(), object, info, GetCmdTimeout())); });
}

SDKErr CCommand::SetDevicePropInt(uint16_t property, ZEB_PTP_DATA_TYPE type, long value) const
{
    CParamForSetInt write(GetApiNumber(), GetCameraHandle(), property, type, value);
    write.InitializeCommonAPI();
    return write.SetParamFunc();
}

SDKErr CCommand::GetDevicePropInt(uint16_t property, ZEB_PTP_DATA_TYPE type, long* value) const
{
    CParamForGetInt read(GetApiNumber(), GetCameraHandle(), property, type, value);
    read.InitializeCommonAPI();
    return read.GetParamFunc();
}

long CCommand::ReadUInt16(uint16_t property) const
{
    long value = 0;
    check(GetDevicePropInt(property, ZEB_PTP_TYPE_UINT16, &value));
    return value;
}

void CCommand::WriteUInt16(uint16_t property, long value) const
{
    check(SetDevicePropInt(property, ZEB_PTP_TYPE_UINT16, value));
}

std::string CCommand::ReadText(uint16_t property) const
{
    char text[QCAM_TEXT_SIZE] = {};
    CParamForGetStr read(GetApiNumber(), GetCameraHandle(), property, text);
    read.InitializeCommonAPI();
    check(read.GetParamFunc());
    return text;
}

void CCommand::WriteText(uint16_t property, const char* text) const
{
    CParamForSetStr write(GetApiNumber(), GetCameraHandle(), property, text);
    write.InitializeCommonAPI();
    check(write.SetParamFunc());
}

uint32_t CCommand::RunOperation(CPTPCommand& ptp, VendorOperation operation) const
{
    check(ptp.VendorExtensionOperation(GetSessionHandle(), operation));
    return operation.size;
}

void CCameraCommandApiPreProcess::CommandExec(CSDKAPI&, CPTPCommand&)
{
    const int call = GetApiNumber();
    if (!GetCameraHandle() || call == QCAM_API_Close || call == QCAM_API_ReadImageInfo ||
        call == QCAM_API_ReadImage)
        return;
    const SDKErr error = SetDevicePropInt(Property::ErrorStatus, ZEB_PTP_TYPE_UINT16, 0);
    if (isLinkDown(error) || error == SDKErr_BROKEN)
        fail(error);
}

} // namespace Camlink

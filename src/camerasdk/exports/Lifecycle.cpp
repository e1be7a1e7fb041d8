// The calls that start and end the library and its cameras, and that say what they are.
#include "camerasdk/Framework/Platform/LoadFailures.h"
#include "camerasdk/camera/Detect.h"
#include "camerasdk/camera/Information.h"
#include "camerasdk/camera/InitExit.h"
#include "camerasdk/camera/OpenClose.h"
#include "camerasdk/camera/SendFile.h"
#include "camerasdk/exports/Dispatch.h"

using namespace Camlink;

namespace {

long initialize(const char* libraryPath)
{
    const std::filesystem::path library =
        libraryPath && *libraryPath ? std::filesystem::absolute(libraryPath) : "";
    const auto addInstance = [&] {
        CCameraCommandInitExit command(QCAM_API_Init);
        return CSDKAPI::CreateInstance(library)->API_InitExit(command);
    };
    if (addInstance() != QCAM_COMPLETE)
        return QCAM_ERROR;

    // Without names this is refused. Hosts find that refusal in the error record after a good start.
    int32_t discovered = 0;
    QCAM_Detect_Logo(nullptr, nullptr, 0, &discovered);

    long cameras = 0;
    long result = QCAM_Detect(QCAM_IF_USB, nullptr, nullptr, &cameras);
    for (long i = 1; i < cameras && result == QCAM_COMPLETE; ++i)
        result = addInstance();
    return result;
}

} // namespace

long QCAM_Init(const void* pLibraryPath)
{
    long result = QCAM_ERRCODE_NO_RESOURCE;
    attempt([&] {
        CCameraCommandInitExit::TearDown();
        result = initialize(static_cast<const char*>(pLibraryPath));
    });
    if (result != QCAM_COMPLETE)
        attempt(CCameraCommandInitExit::TearDown);
    return result;
}

long QCAM_Exit()
{
    return guarded(QCAM_API_Exit, nullptr, [] {
        CCameraCommandInitExit command(QCAM_API_Exit);
        const auto instances = CSDKAPI::GetInstances();
        // A lost camera that is being closed does not count as open.
        for (const auto& instance : instances)
            instance->JoinCloseThread();
        long result = QCAM_COMPLETE;
        for (size_t i = 0; i < instances.size() && result == QCAM_COMPLETE; ++i)
            result = instances[i]->API_InitExit(command);
        CCameraCommandInitExit::TearDown();
        return result;
    });
}

long QCAM_GetErrorNumber(QCAM_HANDLE hCamera, long* pAPICode, long* pERRCode)
{
    return CGetErrorNumber::GetErrorNumber(hCamera, pAPICode, pERRCode);
}

long QCAM_GetLoadFailures(char* pText, long lTextSize)
{
    if (!pText || lTextSize < 1)
        return QCAM_ERROR;
    LoadFailures::CopyTo({pText, std::size_t(lTextSize)});
    return QCAM_COMPLETE;
}

long QCAM_SetCmdTimeout(long nTimeout)
{
    if (const auto instance = CSDKAPI::GetInstance(nullptr, false))
        instance->SetCmdTimeout(uint32_t(nTimeout));
    return QCAM_COMPLETE;
}

long QCAM_SetShootingTimeout(long)
{
    return QCAM_COMPLETE;
}

long QCAM_Detect(long lInterface, const char* pInterface, const char* pDeviceName, long* pCount)
{
    if (pCount)
        *pCount = 0;
    return run(CCameraCommandDetect(lInterface, pInterface, pDeviceName, pCount));
}

long QCAM_Detect_Logo(char* CameraName, char* IPAddress, uint32_t TimeOut, int32_t* pCount)
{
    return run(CCameraCommandDetectLogo(CameraName, IPAddress, TimeOut, pCount));
}

long QCAM_GetSerialNo(long devIndex, char* pSerialNo, char* pModelName)
{
    return run(CCommandGetUSBSerialNumber(devIndex, pSerialNo, pModelName));
}

long QCAM_Open(long devIndex, QCAM_HANDLE* phCamera, QCAM_CALLBACK callback, unsigned long dwUserParam)
{
    return run(CCameraCommandOpen(devIndex, phCamera, callback, dwUserParam));
}

long QCAM_OpenEx(const char* pDevice, QCAM_HANDLE* phCamera, long* plCameraMode, char* pOption)
{
    return run(CCameraCommandOpenEx(pDevice, phCamera, plCameraMode, pOption));
}

long QCAM_Close(QCAM_HANDLE hCamera)
{
    return CSDKAPI::GetInstance(nullptr, true) ? run(CCameraCommandClose(hCamera)) : long(QCAM_ERROR);
}

long QCAM_PowerOFF(QCAM_HANDLE hCamera)
{
    return run(CCameraCommandPowerControl(hCamera));
}

long QCAM_GetVersionString(char* pVersionString)
{
    return run(CCameraCommandGetVersionString(pVersionString));
}

long QCAM_GetDeviceInfo(QCAM_HANDLE hCamera, QCAM_DEVICEINFORMATION* pDevInfo)
{
    return run(CCameraCommandGetDeviceInfo(QCAM_API_GetDeviceInfo, hCamera, pDevInfo));
}

long QCAM_GetDeviceInfoEx(QCAM_HANDLE hCamera, QCAM_DEVICEINFORMATION* pDevInfo, long* plNumAPICode,
                          long* plAPICode)
{
    return run(
        CCameraCommandGetDeviceInfo(QCAM_API_GetDeviceInfoEx, hCamera, pDevInfo, plNumAPICode, plAPICode));
}

long QCAM_GetFirmwareVersion(QCAM_HANDLE hCamera, char* pVersion)
{
    return run(CCameraCommandGetFirmwareVersion(QCAM_API_GetFirmwareVersion, hCamera, pVersion));
}

long QCAM_GetLensVersion(QCAM_HANDLE hCamera, char* pVersion)
{
    return run(CCameraCommandGetFirmwareVersion(QCAM_API_GetLensVersion, hCamera, pVersion));
}

long QCAM_GetLensInfo(QCAM_HANDLE hCamera, QCAM_LENSINFORMATION* pLensInfo)
{
    return run(CCameraCommandCheckLensInfo(hCamera, pLensInfo));
}

long QCAM_CheckBatteryInfo(QCAM_HANDLE hCamera, long* pBodyBatteryInfo, long* pGripBatteryInfo,
                           long* pGripBattery2Info, long* pBodyBatteryRatio, long* pGripBatteryRatio,
                           long* pGripBattery2Ratio, long* pBodyBattery2Info, long* pBodyBattery2Ratio)
{
    return run(CCameraCommandCheckBatteryInfo(
        hCamera, {pBodyBatteryInfo, pGripBatteryInfo, pGripBattery2Info, pBodyBattery2Info},
        {pBodyBatteryRatio, pGripBatteryRatio, pGripBattery2Ratio, pBodyBattery2Ratio}));
}

long QCAM_GetFirmwareFileVersion(const char* pFilePath, char* pFirmwareVersion)
{
    return run(CCameraCommandFirmwareFileVersion(pFilePath, pFirmwareVersion));
}

long QCAM_FirmwareVersionUp(QCAM_HANDLE hCamera, const void* pUpdateData, uint32_t dataSize)
{
    return run(CCameraCommandFirmwareVersionUp(QCAM_API_FirmwareVersionUp, hCamera, pUpdateData, dataSize));
}

long QCAM_LensVersionUp(QCAM_HANDLE hCamera, const void* pUpdateData, uint32_t dataSize)
{
    return run(CCameraCommandFirmwareVersionUp(QCAM_API_LensVersionUp, hCamera, pUpdateData, dataSize));
}

// The calls that take, fetch and develop pictures, and that keep the settings for them.
#include "camerasdk/camera/CustomSettings.h"
#include "camerasdk/camera/RAWSettings.h"
#include "camerasdk/camera/ReadImage.h"
#include "camerasdk/camera/SendFile.h"
#include "camerasdk/camera/Shoot.h"
#include "camerasdk/exports/Dispatch.h"

#include <algorithm>

using namespace Camlink;

namespace {

bool isOneOf(long value, std::initializer_list<long> values)
{
    return std::ranges::find(values, value) != values.end();
}

/// One call of QCAM_Release or QCAM_ReleaseEx.
struct Release {
    int apiCode;
    QCAM_HANDLE handle;
    long* shotTaken;
    long* status;

    void presetOutputs() const
    {
        require(shotTaken, SDKErr_NULL);
        *shotTaken = 0;
        require(status, SDKErr_NULL);
        *status = QCAM_AF_SUCCESS;
    }

    template <typename Command>
    long as(long mode) const
    {
        return run(Command(apiCode, handle, mode, *shotTaken, *status));
    }
};

} // namespace

// The modes without a name in QCAM.h mean nothing to us, and go to the camera as they are.
long QCAM_Release(QCAM_HANDLE hCamera, long lReleaseMode, long* pShotOpt, long* pAfStatus)
{
    return guarded(QCAM_API_Release, hCamera, [&] {
        const Release release{QCAM_API_Release, hCamera, pShotOpt, pAfStatus};
        release.presetOutputs();
        const long press = lReleaseMode & 0xFF00;
        const long letGo = lReleaseMode & 0xFF;
        if (isOneOf(lReleaseMode, {1, 2, QCAM_RELEASE_S1_OFF, 15, 16, 32, 64, 0x80}) ||
            isOneOf(press, {QCAM_RELEASE_S1, 0x0800, 0x4000, 0x9000, 0x9100, 0x9200, QCAM_RELEASE_FOCUS,
                            QCAM_RELEASE_ONE_PUSH_AF}))
            return release.as<CCameraCommandShootS1>(lReleaseMode);
        if (press == 0 && isOneOf(letGo, {QCAM_RELEASE_BULB_OFF, QCAM_RELEASE_BULB_S1_OFF}))
            return release.as<CCameraCommandStopBulb>(lReleaseMode);
        switch (press) {
        case QCAM_RELEASE_SHOOT:
            return release.as<CCameraCommandShootS1S2>(letGo | QCAM_RELEASE_S2);
        case QCAM_RELEASE_S2:
            return release.as<CCameraCommandShootS2>(lReleaseMode);
        case QCAM_RELEASE_S1_BULB:
        case QCAM_RELEASE_BULB:
            return release.as<CCameraCommandStartBulb>(press);
        case QCAM_RELEASE_CUSTOM_WB:
            return release.as<CCameraCommandSetAutoWhiteBalance>(press);
        default:
            fail(SDKErr_UNSUPPORTED);
        }
    });
}

long QCAM_ReleaseEx(QCAM_HANDLE hCamera, long lReleaseMode, long* pShotOpt, long* pStatus)
{
    return guarded(QCAM_API_ReleaseEx, hCamera, [&] {
        const Release release{QCAM_API_ReleaseEx, hCamera, pShotOpt, pStatus};
        release.presetOutputs();
        const long press = lReleaseMode & 0xFFFF0000;
        if (isOneOf(lReleaseMode, {QCAM_RELEASE_EX_S1_OFF, QCAM_RELEASE_EX_S2_OFF, 4, 8, 0x10, 0x100, 0x200,
                                   0x400, 0x800, 0x1000}) ||
            isOneOf(press, {QCAM_RELEASE_EX_S1, 0x40000, QCAM_RELEASE_EX_ONE_PUSH_AF, 0x2000000, 0x4000000,
                            QCAM_RELEASE_EX_FOCUS, 0x10000000}))
            return release.as<CCameraCommandShootS1>(lReleaseMode);
        if (lReleaseMode == QCAM_RELEASE_EX_BULB_OFF)
            return release.as<CCameraCommandStopBulb>(lReleaseMode);
        switch (press) {
        case QCAM_RELEASE_EX_S2:
            return release.as<CCameraCommandShootS2>(lReleaseMode);
        case QCAM_RELEASE_EX_SHOOT:
            return release.as<CCameraCommandShootS1S2>((lReleaseMode & 0xFFFF) | QCAM_RELEASE_EX_S2);
        case QCAM_RELEASE_EX_CUSTOM_WB:
            return release.as<CCameraCommandSetAutoWhiteBalance>(press);
        default:
            fail(SDKErr_UNSUPPORTED);
        }
    });
}

long QCAM_GetBufferCapacity(QCAM_HANDLE hCamera, long* pShootFrameNum, long* pTotalFrameNum)
{
    return run(CCameraCommandGetBufferCapacity(hCamera, pShootFrameNum, pTotalFrameNum));
}

long QCAM_ReadImageInfo(QCAM_HANDLE hCamera, QCAM_IMAGEINFORMATION* pImageInfo)
{
    return run(CCameraCommandReadImage(QCAM_API_ReadImageInfo, hCamera, pImageInfo));
}

long QCAM_ReadPreview(QCAM_HANDLE hCamera, void* pData, long lDataSize)
{
    return run(CCameraCommandReadImage(QCAM_API_ReadPreview, hCamera, pData, lDataSize));
}

long QCAM_ReadImage(QCAM_HANDLE hCamera, void* pData, long lDataSize)
{
    return run(CCameraCommandReadImage(QCAM_API_ReadImage, hCamera, pData, lDataSize));
}

long QCAM_DeleteImage(QCAM_HANDLE hCamera)
{
    return run(CCameraCommandReadImage(QCAM_API_DeleteImage, hCamera));
}

long QCAM_ClearAllImage(QCAM_HANDLE hCamera)
{
    return run(CCameraCommandReadImage(QCAM_API_ClearAllImage, hCamera));
}

long QCAM_SendRAWFromPC(QCAM_HANDLE hCamera, const void* pImageBuff, uint32_t ulBuffSize)
{
    return run(CCameraCommandSendRAWFromPC(QCAM_API_SendRAWFromPC, hCamera, pImageBuff, ulBuffSize));
}

// One command serves both directions, and does not write through what it is given to send.
long QCAM_SetRAWSettings(QCAM_HANDLE hCamera, const QCAM_RAWSETTINGS* pRAWSettings)
{
    return run(CCameraCommandRAWSettings(QCAM_API_SetRAWSettings, hCamera,
                                         const_cast<QCAM_RAWSETTINGS*>(pRAWSettings)));
}

long QCAM_GetRAWSettings(QCAM_HANDLE hCamera, QCAM_RAWSETTINGS* pRAWSettings)
{
    return run(CCameraCommandRAWSettings(QCAM_API_GetRAWSettings, hCamera, pRAWSettings));
}

long QCAM_SetCustomSettingParameter(QCAM_HANDLE hCamera, long lCustomSetting, const char* pCustomname,
                                    const QCAM_CUSTOMSETTINGPARAM* pCustomSettingParameter,
                                    QCAM_CUSTOMSETTINGRESULT* pResult)
{
    return run(CCameraCommandCustomSettingParameter(
        QCAM_API_SetCustomSettingParameter, hCamera, lCustomSetting, const_cast<char*>(pCustomname),
        const_cast<QCAM_CUSTOMSETTINGPARAM*>(pCustomSettingParameter), pResult));
}

long QCAM_GetCustomSettingParameter(QCAM_HANDLE hCamera, long lCustomSetting, char* pCustomname,
                                    QCAM_CUSTOMSETTINGPARAM* pCustomSettingParameter,
                                    QCAM_CUSTOMSETTINGRESULT* pResult)
{
    return run(CCameraCommandCustomSettingParameter(QCAM_API_GetCustomSettingParameter, hCamera,
                                                    lCustomSetting, pCustomname, pCustomSettingParameter,
                                                    pResult));
}

long QCAM_SetBackupSettings(QCAM_HANDLE hCamera, long lSize, const void* pBackup)
{
    return run(CCameraCommandBackupSettings(QCAM_API_SetBackupSettings, hCamera, &lSize,
                                            const_cast<void*>(pBackup)));
}

long QCAM_GetBackupSettings(QCAM_HANDLE hCamera, long* plSize, void* pBackup)
{
    return run(CCameraCommandBackupSettings(QCAM_API_GetBackupSettings, hCamera, plSize, pBackup));
}

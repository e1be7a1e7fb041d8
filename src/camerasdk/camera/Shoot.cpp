#include "camerasdk/camera/Shoot.h"

#include "camerasdk/Framework/ConvertTables.h"
#include "camerasdk/Framework/DeviceProperties.h"
#include "camerasdk/Framework/SDKAPI.h"
#include "camerasdk/camera/CameraHandleData.h"

#include <algorithm>

namespace Camlink {
namespace {

constexpr uint32_t SHOOT_STORAGE_ID = 0;
constexpr uint32_t OBJECT_FORMAT_CODE = 0;

enum FocusStatus { Focused = 2, FocusFailed = 3, LensDidNotMove = 4 };
constexpr auto kFocusTimeout = std::chrono::seconds(5);
constexpr uint32_t kFocusPollInterval = 200;
constexpr long kSingleAutoFocus = 0x8001;
constexpr long kShootOnlyInFocus = 2;
constexpr long kFirstCustomWhiteBalance = 0x8008;
constexpr long kLastCustomWhiteBalance = 0x800C;

long deviceMode(int apiCode, long mode)
{
    if (apiCode != QCAM_API_Release)
        return mode;
    return GetDevValueFromParamConvTable(CConvertModelDependenceSetting::GetConvertTbl(QCAM_API_CapRelease),
                                         mode)
        .value_or(mode);
}

} // namespace

CCameraCommandShoot::CCameraCommandShoot(int apiCode, QCAM_HANDLE handle, long mode, long& shotTaken,
                                         long& status)
    : CCommand(apiCode, handle), m_mode(deviceMode(apiCode, mode)), m_shotTaken(shotTaken), m_status(status)
{
}

bool CCameraCommandShoot::IsBulbSpeed() const
{
    long speed = 0;
    check(GetDevicePropInt(Property::ExposureTime, ZEB_PTP_TYPE_UINT32, &speed));
    return speed == QCAM_SHUTTER_BULB;
}

bool CCameraCommandShoot::IsMirrorupShooting() const
{
    return GetHandleData().IsMirrorUp();
}

void CCameraCommandShoot::SelectCaptureFunction(long function) const
{
    if (IsExtended())
        check(SetDevicePropInt(Property::CaptureFunctionEx, ZEB_PTP_TYPE_UINT32, function));
    else
        WriteUInt16(Property::CaptureFunction, uint16_t(function));
}

void CCameraCommandShoot::ShootingExec(uint32_t timeout) const
{
    if (const SDKErr error = Instance().PTP().InitiateCapture(GetSessionHandle(), SHOOT_STORAGE_ID,
                                                              OBJECT_FORMAT_CODE, timeout))
        fail(GetGeneralError(error));
}

SDKErr CCameraCommandShoot::GetGeneralError(SDKErr error) const
{
    const bool endsBulb = IsExtended()
                              ? LetGo() == QCAM_RELEASE_EX_BULB_OFF
                              : LetGo() == QCAM_RELEASE_BULB_OFF || LetGo() == QCAM_RELEASE_BULB_S1_OFF;
    if (endsBulb)
        return SDKErr_STATE;
    if (isLinkDown(error) || error == SDKErr_BROKEN || error == SDKErr_PTP_A001 || error == SDKErr_PTP_A002)
        return error;
    long status = 0;
    if (GetDevicePropInt(Property::ErrorStatus, ZEB_PTP_TYPE_UINT16, &status))
        return error;
    const SDKErr byStatus[] = {SDKErr_UNEXPECTED, SDKErr_SHOOT,    SDKErr_SHOOT,    SDKErr_UNSUPPORTED,
                               SDKErr_BUSY,       SDKErr_STANDBY,  error,           SDKErr_HARDWARE,
                               SDKErr_HARDWARE,   SDKErr_HARDWARE, SDKErr_HARDWARE, SDKErr_SHOOT};
    return status >= 0 && status < std::ssize(byStatus) ? byStatus[status] : SDKErr_UNEXPECTED;
}

void CCameraCommandShoot::CheckAfStatus() const
{
    const auto deadline = std::chrono::steady_clock::now() + kFocusTimeout;
    for (;; CToolUtility::Wait(kFocusPollInterval)) {
        switch (ReadUInt16(Property::FocusStatus)) {
        case Focused:
            m_status = QCAM_AF_SUCCESS;
            return;
        case FocusFailed:
            m_status = QCAM_AF_FAILED;
            return;
        case LensDidNotMove:
            m_status = QCAM_AF_NO_MOVEMENT;
            return;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            m_status = QCAM_AF_FAILED;
            fail(SDKErr_AF_TIMEOUT);
        }
    }
}

void CCameraCommandShoot::Exec_ShootAny(long function, bool checksFocus) const
{
    SelectCaptureFunction(function);
    ShootingExec(GetCmdTimeout());
    if (checksFocus)
        CheckAfStatus();
}

void CCameraCommandShoot::Exec_ShootS1() const
{
    Exec_ShootAny(IsExtended() ? long(QCAM_RELEASE_EX_S1) : long(QCAM_RELEASE_S1), true);
}

void CCameraCommandShoot::Exec_ShootS2() const
{
    const long focusMode = ReadUInt16(Property::FocusMode);
    const long priority = ReadUInt16(Property::ReleasePriority);
    const long focus = ReadUInt16(Property::FocusStatus);
    if (focusMode == kSingleAutoFocus && priority == kShootOnlyInFocus && focus == FocusFailed) {
        Exec_CancelS1();
        return;
    }
    if (!IsMirrorupShooting())
        SelectCaptureFunction(m_mode);
    else if (IsExtended())
        SelectCaptureFunction(QCAM_RELEASE_EX_BULB_OFF);
    else
        SelectCaptureFunction(m_mode == QCAM_RELEASE_BULB_OFF ? QCAM_RELEASE_BULB_OFF
                                                              : QCAM_RELEASE_BULB_S1_OFF);

    GetHandleData().SetSDKErrorCode(SDKErr_NONE);
    ShootingExec(S2_TIMEOUT);
    m_shotTaken = 1;
    check(GetHandleData().GetSDKErrorCode());
}

void CCameraCommandShoot::FocusFirst() const
{
    if (IsMirrorupShooting())
        return;
    if (const SDKErr error = attempt([&] { Exec_ShootS1(); }); error != SDKErr_AF_TIMEOUT)
        check(error);
}

void CCameraCommandShoot::CancellingOnFailure(const std::function<void()>& presses) const
{
    const SDKErr error = attempt(presses);
    if (error && !isLinkDown(error) && !IsMirrorupShooting())
        attempt([&] { Exec_CancelS1(); });
    check(error);
}

void CCameraCommandShootS1::CheckParameter()
{
    CCommand::CheckParameter();
    if ((IsExtended() ? m_mode : LetGo()) != CancelMode())
        m_status = QCAM_AF_UNCHECKED;
}

void CCameraCommandShootS1::CommandExec(CSDKAPI&, CPTPCommand&)
{
    // The exported calls let no unknown mode come this far.
    constexpr long kPlainPresses[] = {0x0800, 0x4000, 0x40000};
    require(!IsMirrorupShooting(), SDKErr_STATE);
    const long press = Press();
    if (press == QCAM_RELEASE_S1 || press == QCAM_RELEASE_EX_S1 || press == QCAM_RELEASE_ONE_PUSH_AF ||
        press == QCAM_RELEASE_EX_ONE_PUSH_AF)
        Exec_ShootAny(press, true);
    else if (LetGo() == CancelMode() && std::ranges::count(kPlainPresses, press) == 0)
        Exec_CancelS1();
    else
        Exec_ShootAny(m_mode, press == QCAM_RELEASE_FOCUS || press == QCAM_RELEASE_EX_FOCUS);
}

void CCameraCommandShootS2::CommandExec(CSDKAPI&, CPTPCommand&)
{
    require(IsExtended() || !IsBulbSpeed(), SDKErr_STATE);
    Exec_ShootS2();
}

void CCameraCommandShootS1S2::CommandExec(CSDKAPI&, CPTPCommand&)
{
    require(IsExtended() || !IsBulbSpeed(), SDKErr_STATE);
    CancellingOnFailure([&] {
        FocusFirst();
        Exec_ShootS2();
    });
}

void CCameraCommandStartBulb::CommandExec(CSDKAPI&, CPTPCommand&)
{
    require(IsBulbSpeed(), SDKErr_STATE);
    CancellingOnFailure([&] {
        if (Press() == QCAM_RELEASE_S1_BULB)
            FocusFirst();
        SelectCaptureFunction(QCAM_RELEASE_BULB);
        ShootingExec(S2_TIMEOUT);
    });
}

void CCameraCommandStopBulb::CommandExec(CSDKAPI&, CPTPCommand&)
{
    CancellingOnFailure([&] { Exec_ShootS2(); });
}

void CCameraCommandSetAutoWhiteBalance::CheckParameter()
{
    CCommand::CheckParameter();
    require(IsExtended() || !IsBulbSpeed(), SDKErr_STATE);
    require(!IsMirrorupShooting(), SDKErr_STATE);
    const long whiteBalance = ReadUInt16(Property::WhiteBalance);
    require(whiteBalance >= kFirstCustomWhiteBalance && whiteBalance <= kLastCustomWhiteBalance,
            SDKErr_NOT_CUSTOM_WB);
}

void CCameraCommandSetAutoWhiteBalance::CommandExec(CSDKAPI&, CPTPCommand&)
{
    SelectCaptureFunction(Press());
    CameraEventWait wait(GetHandleData(), CCameraPropertyList::Purpose::Command);
    ShootingExec(AUTO_SET_WB_TIMEOUT);
    check(wait.WaitPTPEvent(CToolWaitPTPEvent::INFINITE_TIME_OUT, CCameraPropertyList::kDefaultInterval));
    m_status = ReadUInt16(Property::CustomWhiteBalanceStatus);
}

} // namespace Camlink

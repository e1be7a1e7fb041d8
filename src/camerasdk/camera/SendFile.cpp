#include "camerasdk/camera/SendFile.h"

#include "camerasdk/Framework/DeviceProperties.h"
#include "camerasdk/camera/OpenClose.h"
#include "camerasdk/camera/PtpString.h"

namespace Camlink {
namespace {

enum FileFormat : uint16_t { RawFile = 0xF802, BodyFirmware = 0xB802, LensFirmware = 0xC802 };
enum UpdateProgress { UpdateDone = 100, UpdateFailed = 101 };
constexpr auto kUpdateTimeout = std::chrono::seconds(600);
constexpr uint32_t kUpdatePollInterval = 500;
constexpr long DEVICE_PROP_POWER_OFF_VALUE = 1;

/// The ObjectInfo dataset of ISO 15740, as far as it is filled in.
struct [[gnu::packed]] FileInfo {
    uint32_t storage;
    uint16_t format;
    uint16_t protection;
    uint32_t size;
    uint8_t unused[40];
    uint8_t strings[62];
};

static_assert(sizeof(FileInfo) == 114);

void powerOff(const CCommand& command, CSDKAPI& instance)
{
    check(command.SetDevicePropInt(Property::PowerOff, ZEB_PTP_TYPE_UINT16, DEVICE_PROP_POWER_OFF_VALUE));
    CCommandOpenClose::DisposeCameraHandle(instance);
}

} // namespace

void CCameraCommandSendFile::CheckParameter()
{
    require(m_data, SDKErr_NULL);
    require(m_size > 0 && m_size <= INT32_MAX, SDKErr_RANGE);
}

void CCameraCommandSendFile::Send(CPTPCommand& ptp, uint16_t format, uint32_t announcedSize) const
{
    FileInfo info{.format = format, .size = announcedSize};
    StringToPtpBytes("FUP_FILE.dat", info.strings);
    RunOperation(ptp, {ZEB_PTP_OPERATION_SEND_FILE_INFO,
                       ZEB_PTP_DATA_TO_CAMERA,
                       {0, 0, 0},
                       &info,
                       sizeof info,
                       SEND_OBJECT_INFO_TIMEOUT,
                       {0, 0, 0}});
    ptp.ResetPtpEventCallback(GetSessionHandle(), GetCmdTimeout());
    GetHandleData().PropertyList().StopCheckPropList();
    RunOperation(
        ptp, {ZEB_PTP_OPERATION_SEND_FILE, ZEB_PTP_DATA_TO_CAMERA, {}, m_data, m_size, SEND_OBJECT_TIMEOUT});
}

void CCameraCommandSendRAWFromPC::CommandExec(CSDKAPI&, CPTPCommand& ptp)
{
    Send(ptp, RawFile, m_size);
}

void CCameraCommandFirmwareVersionUp::CommandExec(CSDKAPI& instance, CPTPCommand& ptp)
{
    // Unlike everything else in PTP, the size of a firmware is big-endian.
    Send(ptp, GetApiNumber() == QCAM_API_LensVersionUp ? LensFirmware : BodyFirmware,
         __builtin_bswap32(m_size));
    WaitFirmUpdate();
    powerOff(*this, instance);
}

void CCameraCommandFirmwareVersionUp::WaitFirmUpdate() const
{
    const auto deadline = std::chrono::steady_clock::now() + kUpdateTimeout;
    for (long progress; (progress = ReadUInt16(Property::UpdateProgress)) != UpdateDone;) {
        require(progress != UpdateFailed, SDKErr_UNEXPECTED);
        require(std::chrono::steady_clock::now() <= deadline, SDKErr_TIMEOUT);
        CToolUtility::Wait(kUpdatePollInterval);
    }
}

void CCameraCommandPowerControl::CommandExec(CSDKAPI& instance, CPTPCommand&)
{
    powerOff(*this, instance);
}

} // namespace Camlink

#include "camerasdk/camera/Detect.h"

#include "camerasdk/Framework/SDKAPI.h"

#include <algorithm>

namespace Camlink {
namespace {

constexpr uint32_t kUsbEnumMode = 0x80000000;
constexpr uint32_t KESTRAVO_VENDOR_ID = 0x3D6B;
constexpr uint32_t kEnumerationShareOfTimeout = 5;
constexpr uint32_t kSessionTimeout = 0xFFFF;
/// Slows down a host that looks for a camera in a loop.
constexpr uint32_t kPauseWithoutDevices = 400;

std::mutex devicesMutex;
/// Nothing until the first detection.
std::optional<std::vector<EnumDevice>> st_HDeviceArray;

void setDevices(std::optional<std::vector<EnumDevice>> devices)
{
    const std::lock_guard lock(devicesMutex);
    st_HDeviceArray = std::move(devices);
}

} // namespace

void CCameraCommandDetect::CommandExec(CSDKAPI&, CPTPCommand& ptp)
{
    setDevices(std::vector<EnumDevice>());
    ZEB_ENUM_REQUEST request{.UsbMode = kUsbEnumMode,
                             .VendorID = KESTRAVO_VENDOR_ID,
                             .Address = m_interfaces & QCAM_IF_NETWORK_ADDRESS ? m_address : nullptr,
                             .NetworkMode =
                                 uint32_t(m_interfaces & (QCAM_IF_NETWORK | QCAM_IF_NETWORK_ADDRESS))};
    CToolString::StrCopy(request.CameraName, m_modelName);

    std::vector<ZEB_DEVICE> found =
        ptp.EnumDevice(request, m_interfaces, GetCmdTimeout() / kEnumerationShareOfTimeout);
    if (found.empty())
        CToolUtility::Wait(kPauseWithoutDevices);

    std::ranges::reverse(found);
    std::vector<EnumDevice> devices;
    for (ZEB_DEVICE device : found) {
        const std::optional<EnumDevice> entry = CheckDeviceHandle(ptp, device);
        if (entry && (m_modelName.empty() || entry->modelName == m_modelName))
            devices.push_back(*entry);
    }
    *m_count = long(devices.size());
    setDevices(std::move(devices));
}

std::optional<EnumDevice> CCameraCommandDetect::CheckDeviceHandle(CPTPCommand& ptp, ZEB_DEVICE device) const
{
    // Opening a second session would end the one that the host is using.
    for (const auto& instance : CSDKAPI::GetInstances()) {
        if (const auto camera = instance->Camera(); camera && camera->Identity().device == device)
            return camera->Identity();
    }
    if (ptp.GetPTPTypeWithDeviceHandle(device) == TransportKind::Ip) {
        ZEB_DEVICEINFO info{};
        if (ptp.GetDeviceInfo(device, info, GetCmdTimeout()))
            return std::nullopt;
        return EnumDevice{device, "", std::string(boundedText(info.Name))};
    }
    ZEB_SESSION session = nullptr;
    if (ptp.OpenSession(device, session, kSessionTimeout))
        return std::nullopt;
    ZEB_PTP_DEVICE_INFO info;
    const SDKErr error = ptp.GetPTPDeviceInfo(session, info, GetCmdTimeout());
    ptp.CloseSession(session, kSessionTimeout);
    if (error)
        return std::nullopt;
    return EnumDevice{device, std::string(boundedText(info.SerialNumber)),
                      std::string(boundedText(info.Model))};
}

void CCameraCommandDetect::ClearDeviceArray()
{
    setDevices(std::nullopt);
}

std::vector<EnumDevice> CCameraCommandDetect::GetDevices()
{
    const std::lock_guard lock(devicesMutex);
    require(st_HDeviceArray.has_value(), SDKErr_STATE);
    return *st_HDeviceArray;
}

EnumDevice CCameraCommandDetect::GetDevice(long index)
{
    const std::vector<EnumDevice> devices = GetDevices();
    require(index >= 0 && index < std::ssize(devices), SDKErr_RANGE);
    return devices[index];
}

void CCameraCommandDetectLogo::CommandExec(CSDKAPI&, CPTPCommand& ptp)
{
    *m_count = 0;
    ptp.EnumDeviceLogo(m_name, m_address, m_count, m_discoveryTimeout);
    m_wificonnect = *m_count > 0;
}

void CCommandGetUSBSerialNumber::CheckParameter()
{
    CCameraCommandDetect::GetDevice(m_index);
    require(m_serialNumber || m_modelName, SDKErr_NULL);
}

void CCommandGetUSBSerialNumber::CommandExec(CSDKAPI&, CPTPCommand&)
{
    const EnumDevice device = CCameraCommandDetect::GetDevice(m_index);
    if (m_serialNumber)
        CToolString::StrCopy(m_serialNumber, QCAM_TEXT_SIZE, device.serialNumber);
    if (m_modelName)
        CToolString::StrCopy(m_modelName, QCAM_TEXT_SIZE, device.modelName);
}

std::string dottedAddress(const ZEB_DEVICEINFO& info)
{
    std::string text;
    for (const uint8_t octet : info.Address)
        text += (text.empty() ? "" : ".") + std::to_string(octet);
    return text;
}

} // namespace Camlink

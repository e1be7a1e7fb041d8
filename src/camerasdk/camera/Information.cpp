#include "camerasdk/camera/Information.h"

#include "BuildInfo.h"
#include "camerasdk/Framework/SDKAPI.h"
#include "camerasdk/camera/ApiSupportTable.h"
#include "camerasdk/camera/Detect.h"
#include "camerasdk/camera/ExposureParams.h"

#include <algorithm>
#include <fstream>
#include <set>

namespace Camlink {
namespace {

constexpr char VERSION_STRING_PREFIX[] = "Camlink SDK ";

/// Commas separate the lens's texts, so one within a text travels as two at signs.
std::string repString(std::string_view field)
{
    std::string text(field);
    for (size_t at = 0; (at = text.find("@@", at)) != text.npos;)
        text.replace(at, 2, ",");
    return text;
}

} // namespace

void CCameraCommandGetDeviceInfo::CheckParameter()
{
    CCommand::CheckParameter();
    require(m_record && (m_count || GetApiNumber() != QCAM_API_GetDeviceInfoEx), SDKErr_NULL);
    *m_record = {};
}

void CCameraCommandGetDeviceInfo::CommandExec(CSDKAPI&, CPTPCommand& ptp)
{
    const ZEB_DEVICE device = GetHandleData().Identity().device;
    ZEB_DEVICEINFO link{.Connection = ZEB_CONNECTION_USB};
    if (ptp.GetPTPTypeWithDeviceHandle(device) == TransportKind::Ip)
        require(!ptp.GetDeviceInfo(device, link, GetCmdTimeout()), SDKErr_INTERNAL);
    ZEB_PTP_DEVICE_INFO info;
    check(ptp.GetPTPDeviceInfo(GetSessionHandle(), info, GetCmdTimeout()));
    ReceiveZebDeviceInfo(link);
    ReceivePtpDeviceInfo(info);
    ReadDeviceName();
}

void CCameraCommandGetDeviceInfo::ReceiveZebDeviceInfo(const ZEB_DEVICEINFO& info) const
{
    if (info.Connection == ZEB_CONNECTION_USB) {
        CToolString::StrCopy(m_record->strConnection, "USB");
        return;
    }
    CToolString::StrCopy(m_record->strConnection,
                         info.Connection == ZEB_CONNECTION_ETHERNET ? "ETHER" : "IP");
    CToolString::StrCopy(m_record->strAddress, dottedAddress(info));
}

void CCameraCommandGetDeviceInfo::ReceivePtpDeviceInfo(const ZEB_PTP_DEVICE_INFO& info) const
{
    CToolString::StrCopy(m_record->strVendor, boundedText(info.Manufacturer));
    CToolString::StrCopy(m_record->strManufacturer, boundedText(info.Manufacturer));
    CToolString::StrCopy(m_record->strProduct, boundedText(info.Model));
    CToolString::StrCopy(m_record->strFirmware, boundedText(info.DeviceVersion));
    CToolString::StrCopy(m_record->strSerialNo, boundedText(info.SerialNumber));
    if (m_count)
        ConvertPropToApi(info);
}

void CCameraCommandGetDeviceInfo::ConvertPropToApi(const ZEB_PTP_DEVICE_INFO& info) const
{
    std::set<uint16_t> properties;
    for (uint32_t i = 0; i < info.NumProperties; ++i)
        properties.insert(uint16_t(info.Properties[i]));
    properties.erase(kNoProperty);

    const long room = m_apiCodes && *m_count > 0 ? *m_count : std::ssize(t_propApiCnv);
    long count = 0;
    for (const ApiSupport& row : t_propApiCnv) {
        if (count == room || !properties.contains(row.property))
            continue;
        if (m_apiCodes)
            m_apiCodes[count] = row.apiCode;
        ++count;
    }
    *m_count = count;
}

void CCameraCommandGetDeviceInfo::ReadDeviceName() const
{
    CParamForGetStr read(GetApiNumber(), GetCameraHandle(), Property::DeviceName, m_record->strDeviceName,
                         CCameraParamCustomMemory::DEVICE_NAME_LENGTH_MAX + 1);
    read.InitializeCommonAPI();
    const SDKErr error = read.GetParamFunc();
    if (error != SDKErr_PTP_NO_PROPERTY && error != SDKErr_PTP_A001 && error != SDKErr_PTP_A002)
        check(error);
}

void CCameraCommandGetVersionString::CommandExec(CSDKAPI& instance, CPTPCommand&)
{
    require(!instance.Library().empty(), SDKErr_INTERNAL);
    CToolString::StrCopy(m_text, QCAM_VERSION_SIZE,
                         VERSION_STRING_PREFIX +
                             CToolUtility::GetVersionString(instance.Library(), BuildInfo::kVersion));
}

void CCameraCommandCheckBatteryInfo::CheckParameter()
{
    CCommand::CheckParameter();
    require(std::ranges::count(m_levels, nullptr) + std::ranges::count(m_ratios, nullptr) == 0, SDKErr_NULL);
}

void CCameraCommandCheckBatteryInfo::CommandExec(CSDKAPI&, CPTPCommand&)
{
    for (size_t i = 0; i < m_levels.size(); ++i)
        *m_levels[i] = *m_ratios[i] = 0;
    long levels = 0;
    check(GetDevicePropInt(Property::BatteryLevels, ZEB_PTP_TYPE_UINT32, &levels));
    const std::string ratios = ReadText(Property::BatteryRatios);
    for (size_t i = 0; i < m_levels.size(); ++i) {
        *m_levels[i] = uint8_t(levels >> 8 * i);
        *m_ratios[i] = long(CToolString::StrToUInt(CToolString::GetField(ratios, ',', i)));
    }
}

void CCameraCommandGetFirmwareVersion::CommandExec(CSDKAPI&, CPTPCommand&)
{
    const long version = ReadUInt16(GetApiNumber() == QCAM_API_GetLensVersion ? Property::LensVersion
                                                                              : Property::FirmwareVersion);
    CToolStdio::SPrintf(m_text, QCAM_TEXT_SIZE, "%X.%02X", uint8_t(version >> 8), uint8_t(version));
}

void CCameraCommandCheckLensInfo::CheckParameter()
{
    CCommand::CheckParameter();
    require(m_record, SDKErr_NULL);
    *m_record = {};
}

void CCameraCommandCheckLensInfo::CommandExec(CSDKAPI&, CPTPCommand&)
{
    const std::string text = ReadText(Property::LensName);
    CToolString::StrCopy(m_record->strModel, repString(CToolString::GetField(text, ',', 0)));
    CToolString::StrCopy(m_record->strProductName, repString(CToolString::GetField(text, ',', 1)));
    CToolString::StrCopy(m_record->strSerialNo, CToolString::GetField(text, ',', 2));
    m_record->lCapability1 = ReadUInt16(Property::LensCapability1);
    m_record->lCapability2 = ReadUInt16(Property::LensCapability2);
}

void CCameraCommandFirmwareFileVersion::CommandExec(CSDKAPI&, CPTPCommand&)
{
    constexpr int kHeaderSizes[] = {64, 128, 512, 512};
    constexpr size_t kTextSize = sizeof "12.34";
    constexpr uint32_t kUnknown = 0xFFFFFFFF;

    std::ifstream file(m_path, std::ios::binary);
    const auto readWord = [&] {
        uint32_t word = 0;
        require(bool(file.read(reinterpret_cast<char*>(&word), sizeof word)), SDKErr_RANGE);
        return word;
    };
    const uint32_t kind = readWord();
    require(kind >= 1 && kind <= std::size(kHeaderSizes), SDKErr_RANGE);
    file.seekg(kHeaderSizes[kind - 1], std::ios::cur);
    const uint32_t major = readWord();
    const uint32_t minor = readWord();

    // Both are binary-coded decimals.
    const auto digit = [](uint32_t value, int place) { return std::to_string(value >> 4 * place & 0xF); };
    const std::string text =
        (major & 0xF0 ? digit(major, 1) : "") + digit(major, 0) + '.' + digit(minor, 1) + digit(minor, 0);
    CToolString::StrCopy(m_text, kTextSize, major == kUnknown && minor == kUnknown ? "?.??" : text);
}

} // namespace Camlink

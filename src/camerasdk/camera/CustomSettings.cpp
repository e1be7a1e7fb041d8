#include "camerasdk/camera/CustomSettings.h"

#include "camerasdk/Framework/DeviceProperties.h"
#include "camerasdk/Framework/Param.h"

namespace Camlink {
namespace {

using Values = QCAM_CUSTOMSETTINGPARAM;

struct CustomValue {
    long Values::*field;
    uint16_t slotProperty;
    uint16_t currentProperty;
    ZEB_PTP_DATA_TYPE type;
};

/// In the order of transfer: the colour temperature goes before the two shifts.
constexpr CustomValue kCustomValues[] = {
    {&Values::ImageSize, 0xD18E, 0xD1A5, ZEB_PTP_TYPE_UINT16},
    {&Values::ImageQuality, 0xD18F, 0xD018, ZEB_PTP_TYPE_UINT16},
    {&Values::DynamicRange, 0xD190, 0xD007, ZEB_PTP_TYPE_UINT16},
    {&Values::WideDynamicRange, 0xD191, 0xD02E, ZEB_PTP_TYPE_UINT16},
    {&Values::Stockmode, 0xD192, 0xD001, ZEB_PTP_TYPE_UINT16},
    {&Values::BlackImageTone, 0xD193, 0xD104, ZEB_PTP_TYPE_INT16},
    {&Values::lMonochromaticColor_RG, 0xD194, 0xD031, ZEB_PTP_TYPE_INT16},
    {&Values::GrainEffect, 0xD195, 0xD023, ZEB_PTP_TYPE_UINT16},
    {&Values::ColorVarnelEffect, 0xD196, 0xD029, ZEB_PTP_TYPE_UINT16},
    {&Values::ColorVarnelBlue, 0xD197, 0xD030, ZEB_PTP_TYPE_UINT16},
    {&Values::SmoothSkinEffect, 0xD198, 0xD189, ZEB_PTP_TYPE_UINT16},
    {&Values::WhiteBalance, 0xD199, 0x5005, ZEB_PTP_TYPE_UINT16},
    {&Values::WBColorTemp, 0xD19C, 0xD017, ZEB_PTP_TYPE_UINT16},
    {&Values::WBShift_R, 0xD19A, 0xD00B, ZEB_PTP_TYPE_INT16},
    {&Values::WBShift_B, 0xD19B, 0xD00C, ZEB_PTP_TYPE_INT16},
    {&Values::HighLightTone, 0xD19D, 0xD320, ZEB_PTP_TYPE_INT16},
    {&Values::ShadowTone, 0xD19E, 0xD321, ZEB_PTP_TYPE_INT16},
    {&Values::ColorMode, 0xD19F, 0xD008, ZEB_PTP_TYPE_INT16},
    {&Values::Sharpness, 0xD1A0, 0x5015, ZEB_PTP_TYPE_INT16},
    {&Values::NoiseReduction, 0xD1A1, 0xD01C, ZEB_PTP_TYPE_UINT16},
    {&Values::Clarity, 0xD1A2, 0xD032, ZEB_PTP_TYPE_INT16},
    {&Values::TSXMode, 0xD1A3, 0xD34D, ZEB_PTP_TYPE_UINT16},
    {&Values::ColorSpace, 0xD1A4, 0xD00A, ZEB_PTP_TYPE_UINT16},
};

constexpr uint16_t kBackupFormat = 0x5000;

long slotOf(long word)
{
    const long slot = word & (QCAM_CUSTOM_APPLY_TO_CURRENT - 1);
    return slot <= QCAM_CUSTOM_SLOT_COUNT ? slot : 0;
}

} // namespace

CCameraCommandCustomSettingParameter::CCameraCommandCustomSettingParameter(int apiCode, QCAM_HANDLE handle,
                                                                           long slotWord, char* name,
                                                                           QCAM_CUSTOMSETTINGPARAM* values,
                                                                           QCAM_CUSTOMSETTINGRESULT* result)
    : CCommand(apiCode, handle),
      m_slot(slotOf(slotWord)),
      m_appliesToCurrent(apiCode == QCAM_API_SetCustomSettingParameter &&
                         (slotWord & QCAM_CUSTOM_APPLY_TO_CURRENT)),
      m_name(name),
      m_values(values),
      m_result(result)
{
}

void CCameraCommandCustomSettingParameter::CheckParameter()
{
    require(m_slot != 0 || m_appliesToCurrent, SDKErr_RANGE);
    require(m_name && m_values && m_result, SDKErr_NULL);
}

void CCameraCommandCustomSettingParameter::CommandExec(CSDKAPI&, CPTPCommand&)
{
    check(CheckCameraHandle());
    if (GetApiNumber() == QCAM_API_SetCustomSettingParameter)
        Exec_SetCustomSettingParameter();
    else
        Exec_GetCustomSettingParameter();
}

void CCameraCommandCustomSettingParameter::Exec_SetCustomSettingParameter() const
{
    *m_result = {};
    if (m_slot != 0) {
        check(writeValue(Property::CustomSlot, ZEB_PTP_TYPE_UINT16, m_slot));
        WriteText(Property::CustomSlotName, m_name);
        for (const CustomValue& row : kCustomValues)
            m_result->slot.*row.field = writeValue(row.slotProperty, row.type, m_values->*row.field);
    }
    if (m_appliesToCurrent) {
        for (const CustomValue& row : kCustomValues)
            m_result->current.*row.field = writeValue(row.currentProperty, row.type, m_values->*row.field);
    }
}

void CCameraCommandCustomSettingParameter::Exec_GetCustomSettingParameter() const
{
    m_result->slot = {};
    check(writeValue(Property::CustomSlot, ZEB_PTP_TYPE_UINT16, m_slot));
    CToolString::StrCopy(m_name, QCAM_TEXT_SIZE, ReadText(Property::CustomSlotName));
    for (const CustomValue& row : kCustomValues)
        m_result->slot.*row.field = GetDevicePropInt(row.slotProperty, row.type, &(m_values->*row.field));
}

SDKErr CCameraCommandCustomSettingParameter::writeValue(uint16_t property, ZEB_PTP_DATA_TYPE type,
                                                        long value) const
{
    CCameraParamForSetInt write(GetApiNumber(), GetCameraHandle(), property, type, value);
    write.InitializeCommonAPI();
    return write.SetParamFunc();
}

void CCameraCommandBackupSettings::CheckParameter()
{
    const bool restores = GetApiNumber() == QCAM_API_SetBackupSettings;
    require(m_size && (m_backup || !restores), SDKErr_NULL);
    require(!restores || (*m_size >= 0 && *m_size <= INT32_MAX), SDKErr_RANGE);
}

void CCameraCommandBackupSettings::CommandExec(CSDKAPI&, CPTPCommand& ptp)
{
    if (GetApiNumber() == QCAM_API_SetBackupSettings)
        ExecSetBackupSettings(ptp);
    else
        ExecGetBackupSettings(ptp);
}

void CCameraCommandBackupSettings::ExecSetBackupSettings(CPTPCommand& ptp) const
{
    const auto size = uint32_t(*m_size);
    const ZEB_PTP_OBJECT_INFO info{.ObjectFormat = kBackupFormat, .ObjectCompressedSize = size};
    RunOperation(ptp, {ZEB_PTP_OPERATION_SEND_OBJECT_INFO,
                       ZEB_PTP_DATA_TO_CAMERA,
                       {0, 0},
                       &info,
                       sizeof info,
                       COMMAND_TIMEOUT,
                       {0, 0, 0}});
    RunOperation(
        ptp, {ZEB_PTP_OPERATION_SEND_OBJECT, ZEB_PTP_DATA_TO_CAMERA, {0}, m_backup, size, COMMAND_TIMEOUT});
}

void CCameraCommandBackupSettings::ExecGetBackupSettings(CPTPCommand& ptp) const
{
    ZEB_PTP_OBJECT_INFO info{};
    RunOperation(ptp, {ZEB_PTP_OPERATION_GET_OBJECT_INFO,
                       ZEB_PTP_DATA_FROM_CAMERA,
                       {0},
                       &info,
                       sizeof info,
                       COMMAND_TIMEOUT});
    const uint32_t size = info.ObjectCompressedSize;
    const long room = std::exchange(*m_size, long(size));
    if (!m_backup)
        return;
    require(room <= 0 || room >= size, SDKErr_RANGE);
    const SDKErr error = attempt([&] {
        *m_size = RunOperation(
            ptp,
            {ZEB_PTP_OPERATION_GET_OBJECT, ZEB_PTP_DATA_FROM_CAMERA, {0}, m_backup, size, COMMAND_TIMEOUT});
    });
    check(error == SDKErr_PTP_GENERAL ? SDKErr_STATE : error);
}

} // namespace Camlink

#include "camerasdk/Framework/Param.h"

#include "camerasdk/Framework/ConvertTables.h"
#include "camerasdk/Framework/SDKAPI.h"
#include "camerasdk/camera/CameraHandleData.h"

#include <algorithm>

namespace Camlink {
namespace {

bool splitInThree(std::string_view text, char separator, int16_t& first, int16_t& second, int16_t& third)
{
    if (std::ranges::count(text, separator) < 2)
        return false;
    const auto field = [&](size_t index) {
        return int16_t(CToolString::StrToInt(CToolString::GetField(text, separator, index)));
    };
    first = field(0);
    second = field(1);
    third = field(2);
    return true;
}

/// Answers with a count alone, or with as many of the `available` values as the list has room for.
template <typename ValueAt>
void handOver(long* count, long* list, long available, ValueAt valueAt)
{
    if (!list) {
        *count = available;
        return;
    }
    std::fill_n(list, *count, 0);
    *count = std::min(*count, available);
    for (long i = 0; i < *count; ++i)
        list[i] = valueAt(i);
}

} // namespace

bool CParam::ConvertRGBGainStrToInt(std::string_view text, int16_t& r, int16_t& g, int16_t& b)
{
    return splitInThree(text, ':', r, g, b);
}

bool CParam::ConvertFocusAreaStrToInt(std::string_view text, int16_t& x, int16_t& y, int16_t& size)
{
    return splitInThree(text, ',', x, y, size);
}

SDKErr CParamForGetFunc::GetParamFunc()
{
    return attempt([&] {
        check(CheckCameraHandle());
        GetFunc_BeforeGetParam();
        check(Instance().PTP().GetDeviceProperty(GetSessionHandle(), m_property, m_type,
                                                 GetFunc_ReceiveValue(), GetFunc_ReceiveSize(),
                                                 GetCmdTimeout()));
        GetFunc_AfterGetParam();
    });
}

std::optional<std::array<long, 6>> CParamForGetFunc::ConvertDateTimeStrToInt(std::string_view text)
{
    if (text.size() != std::string_view("YYYYMMDDThhmmss").size())
        return std::nullopt;
    const auto number = [&](size_t start, size_t length) {
        return CToolString::StrToInt(text.substr(start, length));
    };
    return std::array{number(0, 4), number(4, 2), number(6, 2), number(9, 2), number(11, 2), number(13, 2)};
}

bool CParamForGetInt::ConvertTOAPIValue(long& value, int kind) const
{
    const ConvertTable table = CConvertModelDependenceSetting::GetConvertTbl(GetApiNumber(), kind);
    const std::optional<long> converted = GetApiValueFromParamConvTable(table, value);
    value = converted.value_or(value);
    return table.empty() || converted;
}

void CParamForGetStr::GetFunc_BeforeGetParam()
{
    require(m_text, SDKErr_NULL);
    require(m_size > 0 && m_size <= sizeof m_received, SDKErr_RANGE);
}

SDKErr CParamForSetFunc::SetParamFunc()
{
    return attempt([&] {
        check(CheckCameraHandle());
        SetFunc_BeforeSetParam();
        check(Instance().PTP().SetDeviceProperty(GetSessionHandle(), m_property, m_type, SetFunc_SendValue(),
                                                 GetCmdTimeout()));
    });
}

std::string CParamForSetFunc::ConvertRGBGainToStr(int r, int g, int b)
{
    return std::to_string(r) + ':' + std::to_string(g) + ':' + std::to_string(b);
}

bool CParamForSetInt::ConvertTODevPropValue(long& value, int kind) const
{
    const ConvertTable table = CConvertModelDependenceSetting::GetConvertTbl(GetApiNumber(), kind);
    const std::optional<long> converted = GetDevValueFromParamConvTable(table, value);
    value = converted.value_or(value);
    return table.empty() || converted;
}

SDKErr CParamForSetFunc::SetAndRecord()
{
    return attempt([&] {
        check(CParamForSetFunc::SetParamFunc());
        GetHandleData().PropertyList().ModifyPropData(m_property, int32_t(SetFunc_SendValue()));
    });
}

SDKErr CCameraParamForSetInt::SetParamFunc()
{
    return SetAndRecord();
}

SDKErr CCameraParamForSetFunc::SetParamFunc()
{
    return SetAndRecord();
}

SDKErr CParamForGetCapsFunc::GetCapsFunc()
{
    return attempt([&] {
        check(CheckCameraHandle());
        GetCapsFunc_BeforeGetParam();
        PropertyDescription description = GetCapsFunc_ReceiveBuffer();
        const uint32_t room = description.count;
        const SDKErr error = Instance().PTP().GetDevicePropertyDesc(GetSessionHandle(), m_property,
                                                                    description, GetCmdTimeout());
        m_type = description.type;
        m_form = description.form;
        check(error);
        require(description.count <= room, SDKErr_INTERNAL);
        m_receivedCount = description.count;
        GetCapsFunc_AfterGetParam();
    });
}

std::optional<std::pair<int32_t, int32_t>>
CParamForGetCapsFunc::QueryMinMaxValue(std::span<const int32_t> values)
{
    if (values.empty())
        return std::nullopt;
    const auto [least, most] = std::ranges::minmax(values);
    return std::pair(least, most);
}

void CParamForGetCapsInt::GetCapsFunc_BeforeGetParam()
{
    require(m_count, SDKErr_NULL);
    require(!m_list || *m_count >= 0, SDKErr_RANGE);
}

PropertyDescription CParamForGetCapsInt::GetCapsFunc_ReceiveBuffer()
{
    return {.type = m_type, .values = m_received, .count = uint32_t(std::size(m_received)), .step = &m_step};
}

void CParamForGetCapsInt::GetCapsFunc_AfterGetParam()
{
    m_hasReceived = true;
    const ConvertTable table = CConvertModelDependenceSetting::GetConvertTbl(GetApiNumber());
    handOver(m_count, m_list, m_receivedCount, [&](long i) {
        return GetApiValueFromParamConvTable(table, m_received[i]).value_or(m_received[i]);
    });
}

bool CParamForGetCapsInt::ConvertToEnum(long* count, long* list) const
{
    const SDKErr error = attempt([&] {
        require(count, SDKErr_NULL);
        const bool isRange = m_form == ZEB_PTP_FORM_RANGE;
        const long first = m_received[0];
        const long last = m_received[1];
        if (!m_hasReceived || (isRange && first != last && (m_step <= 0 || last < first))) {
            *count = 0;
            fail(m_hasReceived ? SDKErr_VALUE : SDKErr_STATE);
        }
        const long steps = isRange && first != last ? (last - first) / m_step : 0;
        const ConvertTable table = CConvertModelDependenceSetting::GetConvertTbl(GetApiNumber());
        handOver(count, list, isRange ? steps + 1 : m_receivedCount, [&](long i) {
            const long value = isRange ? first + i * m_step : m_received[i];
            const std::optional<long> converted = GetApiValueFromParamConvTable(table, value);
            require(table.empty() || converted, SDKErr_VALUE);
            return converted.value_or(value);
        });
    });
    return SdkApiReturnValue(error) == QCAM_COMPLETE;
}

void CParamForGetCapsStr::GetCapsFunc_BeforeGetParam()
{
    require(m_count, SDKErr_NULL);
    if (!m_list)
        return;
    require(*m_count >= 0, SDKErr_RANGE);
    require(std::find(m_list, m_list + *m_count, nullptr) == m_list + *m_count, SDKErr_NULL);
}

PropertyDescription CParamForGetCapsStr::GetCapsFunc_ReceiveBuffer()
{
    return {.type = m_type, .values = m_received, .count = uint32_t(std::size(m_received))};
}

void CParamForGetCapsStr::GetCapsFunc_AfterGetParam()
{
    const auto available = int32_t(m_receivedCount);
    for (int32_t i = 0; m_list && i < *m_count; ++i)
        CToolString::StrCopy(m_list[i], QCAM_TEXT_SIZE, i < available ? ReceivedText(i) : "");
    *m_count = m_list ? std::min(*m_count, available) : available;
}

} // namespace Camlink

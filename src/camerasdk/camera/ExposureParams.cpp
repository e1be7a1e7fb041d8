#include "camerasdk/camera/ExposureParams.h"

#include "camerasdk/camera/CameraHandleData.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Camlink {
namespace {

constexpr long kMostThirds = 150;
constexpr long kMostHundredths = 5000;
constexpr double kHundredthsPerThird = 33.3333;
constexpr double kMovieSpeedScale = 100;

// These two do not follow the host's locale, in which the decimal mark may be a comma.
uint32_t parseSpeedPart(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    double number = 0;
    require(std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc(),
            SDKErr_UNEXPECTED);
    const double scaled = std::round(number * kMovieSpeedScale);
    require(std::abs(scaled) <= INT32_MAX, SDKErr_UNEXPECTED);
    return uint32_t(int32_t(scaled));
}

std::string formatSpeedPart(int32_t part)
{
    constexpr int kDigits = 6;
    char text[32];
    return {text,
            std::to_chars(text, std::end(text), part / kMovieSpeedScale, std::chars_format::general, kDigits)
                .ptr};
}

int64_t parseSpeed(std::string_view text)
{
    return int64_t(uint64_t(parseSpeedPart(CToolString::GetField(text, ',', 0))) << 32 |
                   parseSpeedPart(CToolString::GetField(text, ',', 1)));
}

} // namespace

int32_t ConvExposureBiasParamForSet(long thirds)
{
    require(thirds >= -kMostThirds && thirds <= kMostThirds, SDKErr_RANGE);
    return int32_t(std::lround(double(thirds) * kHundredthsPerThird));
}

int32_t ConvExposureBiasParamForGet(int32_t hundredths)
{
    const long magnitude = std::abs(long(hundredths));
    const long fraction = magnitude % 100;
    require(magnitude <= kMostHundredths && (fraction == 0 || fraction == 33 || fraction == 67),
            SDKErr_VALUE);
    const auto thirds = int32_t(3 * (magnitude / 100) + fraction / 33);
    return hundredths < 0 ? -thirds : thirds;
}

void CCameraParamExposureBias::Caps::GetCapsFunc_AfterGetParam()
{
    for (int32_t& value : Received())
        value = ConvExposureBiasParamForGet(value);
    CParamForGetCapsInt::GetCapsFunc_AfterGetParam();
}

SDKErr CCameraCommandExposureProgramMode::DevPropToApiParam(QCAM_HANDLE handle, std::vector<PropData>& list,
                                                            QCAM_PROPERTY& entry)
{
    long mode = 0;
    if (const auto changed = CCameraPropertyList::TakePropData(list, Property::ExposureProgram)) {
        mode = *changed;
    } else {
        CParamForGetInt read(QCAM_API_GetAEMode, handle, Property::ExposureProgram, ZEB_PTP_TYPE_UINT16,
                             &mode);
        read.InitializeCommonAPI();
        if (const SDKErr error = read.GetParamFunc())
            return error;
    }
    entry.lValue[0] = mode;
    return SDKErr_NONE;
}

void CCameraParamExposureTime::GetFunc_BeforeGetParam()
{
    require(m_value && m_isBulb, SDKErr_NULL);
    *m_value = *m_isBulb = 0;
}

void CCameraParamExposureTime::GetFunc_AfterGetParam()
{
    *m_value = m_received;
    *m_isBulb = m_received == QCAM_SHUTTER_BULB;
}

long CCameraParamDrangeMode::SetFunc_ReturnValue(SDKErr error)
{
    return SdkApiReturnValue(error ? error : GetHandleData().PropertyList().CheckPropList());
}

void CCameraCommandMovieShutterSpeed::CheckParameter()
{
    const bool isQuery = GetApiNumber() == QCAM_API_CapMovieShutterSpeed;
    require(isQuery ? m_count != nullptr : m_values != nullptr, SDKErr_NULL);
    require(!isQuery || !m_values || *m_count >= 0, SDKErr_RANGE);
}

void CCameraCommandMovieShutterSpeed::CommandExec(CSDKAPI&, CPTPCommand&)
{
    if (GetApiNumber() == QCAM_API_CapMovieShutterSpeed) {
        Exec_CapMovieShutterSpeed();
    } else if (GetApiNumber() == QCAM_API_SetMovieShutterSpeed) {
        const std::string text =
            formatSpeedPart(int32_t(*m_values >> 32)) + ',' + formatSpeedPart(int32_t(*m_values));
        WriteText(Property::MovieShutterSpeed, text.c_str());
    } else {
        *m_values = parseSpeed(ReadText(Property::MovieShutterSpeed));
    }
}

void CCameraCommandMovieShutterSpeed::Exec_CapMovieShutterSpeed() const
{
    const long room = std::exchange(*m_count, 0);
    int32_t available = 0;
    CParamForGetCapsStr query(GetApiNumber(), GetCameraHandle(), Property::MovieShutterSpeed, &available,
                              nullptr);
    query.InitializeCommonAPI();
    check(query.GetCapsFunc());
    const long count = m_values ? std::min<long>(room, available) : available;
    for (long i = 0; m_values && i < count; ++i)
        m_values[i] = parseSpeed(query.ReceivedText(i));
    *m_count = count;
}

void CCameraCommandGetLensParams::CheckParameter()
{
    require(m_count && (!m_list || *m_count >= 0), SDKErr_NULL);
    require(m_zoomPosition >= 0, SDKErr_RANGE);
}

void CCameraCommandGetLensParams::CommandExec(CSDKAPI&, CPTPCommand&)
{
    WriteUInt16(Property::ZoomSelector, m_zoomPosition);
    const std::string text =
        ReadText(GetApiNumber() == QCAM_API_CapAperture ? Property::FNumberList : Property::FocalLengthList);
    if (m_list)
        std::fill_n(m_list, *m_count, 0);
    long count = 0;
    for (; !m_list || count < *m_count; ++count) {
        const std::string_view field = CToolString::GetField(text, ',', count);
        if (field.empty())
            break;
        if (m_list)
            m_list[count] = CToolString::StrToInt(field);
    }
    *m_count = count;
}

} // namespace Camlink

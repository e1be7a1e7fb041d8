#include "camerasdk/camera/RAWSettings.h"

#include "camerasdk/camera/ExposureParams.h"
#include "camerasdk/camera/PtpString.h"

namespace Camlink {
namespace {

using Record = QCAM_RAWSETTINGS;
enum Encoding { Unsigned, Signed, Bias };

/// In the order of the block.
constexpr std::pair<long Record::*, Encoding> kSlots[] = {
    {&Record::ShootCond, Unsigned},
    {&Record::File, Unsigned},
    {&Record::Size, Unsigned},
    {&Record::Quality, Unsigned},
    {&Record::Exposure, Bias},
    {&Record::DRange, Unsigned},
    {&Record::WDRange, Unsigned},
    {&Record::Stockmode, Unsigned},
    {&Record::Grain, Unsigned},
    {&Record::ColorVarnl, Unsigned},
    {&Record::WBShootCond, Unsigned},
    {&Record::WB, Unsigned},
    {&Record::WBShift_R, Signed},
    {&Record::WBShift_B, Signed},
    {&Record::WBColorTemp, Unsigned},
    {&Record::HighLight, Signed},
    {&Record::Shadow, Signed},
    {&Record::ColorMode, Signed},
    {&Record::Sharpness, Signed},
    {&Record::Noise, Unsigned},
    {&Record::TSXMode, Unsigned},
    {&Record::ColorSpace, Unsigned},
    {&Record::BlackImageTone, Signed},
    {&Record::SmoothSkinEffect, Unsigned},
    {&Record::ColorVarnelBlue, Unsigned},
    {&Record::MonochromaticColor_RG, Signed},
    {&Record::Clarity, Signed},
    {&Record::DigitalTeleConv, Unsigned},
};

struct [[gnu::packed]] Block {
    uint16_t count;
    uint8_t iopCode[511];
    int32_t values[std::size(kSlots)];
};

static_assert(sizeof(Block) == 625);

} // namespace

void CCameraCommandRAWSettings::CommandExec(CSDKAPI&, CPTPCommand& ptp)
{
    if (GetApiNumber() == QCAM_API_SetRAWSettings)
        ExecSetRAWSettings(ptp);
    else
        ExecGetRAWSettings(ptp);
}

void CCameraCommandRAWSettings::ExecSetRAWSettings(CPTPCommand& ptp) const
{
    require(m_settings->lStructVer == QCAM_RAWSETTINGS_VERSION, SDKErr_RANGE);
    Block block{.count = std::size(kSlots)};
    StringToPtpBytes(boundedText(m_settings->IOPCode), block.iopCode);
    for (size_t i = 0; const auto& [field, encoding] : kSlots)
        block.values[i++] =
            encoding == Bias ? ConvExposureBiasParamForSet(m_settings->*field) : int32_t(m_settings->*field);
    RunOperation(ptp, {ZEB_PTP_OPERATION_SET_PROP_VALUE,
                       ZEB_PTP_DATA_TO_CAMERA,
                       {Property::RawSettings},
                       &block,
                       sizeof block,
                       COMMAND_TIMEOUT});
}

void CCameraCommandRAWSettings::ExecGetRAWSettings(CPTPCommand& ptp) const
{
    Block block{};
    RunOperation(ptp, {ZEB_PTP_OPERATION_GET_PROP_VALUE,
                       ZEB_PTP_DATA_FROM_CAMERA,
                       {Property::RawSettings},
                       &block,
                       sizeof block,
                       COMMAND_TIMEOUT});
    *m_settings = {.lStructVer = QCAM_RAWSETTINGS_VERSION};
    CToolString::StrCopy(m_settings->IOPCode, ptpBytesToString(block.iopCode));
    for (size_t i = 0; const auto& [field, encoding] : kSlots) {
        const int32_t value = block.values[i++];
        if (encoding == Bias)
            m_settings->*field = ConvExposureBiasParamForGet(value);
        else
            m_settings->*field = encoding == Signed ? long(value) : long(uint32_t(value));
    }
}

} // namespace Camlink

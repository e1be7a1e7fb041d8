#include "camerasdk/camera/ChangedProperty.h"

#include "camerasdk/Framework/DeviceProperties.h"
#include "camerasdk/camera/CameraHandleData.h"
#include "camerasdk/camera/ExposureParams.h"

namespace Camlink {
namespace {

constexpr std::pair<uint16_t, int> TBL_PROP_CODE_LIST[] = {
    {Property::FramesLeft, QCAM_API_GetBufferCapacity}, {Property::ExposureProgram, QCAM_API_GetAEMode},
    {Property::ExposureTime, QCAM_API_GetShutterSpeed}, {Property::ExposureBias, QCAM_API_GetExposureBias},
    {Property::Sensitivity, QCAM_API_GetSensitivity},   {Property::DynamicRange, QCAM_API_GetDynamicRange},
    {Property::MeteringMode, QCAM_API_GetMeteringMode}, {Property::FNumber, QCAM_API_GetAperture},
    {Property::ZoomPosition, QCAM_API_GetLensZoomPos},  {Property::LensName, QCAM_API_GetLensInfo},
};

constexpr long kBiasBeyondReason = 5100;

} // namespace

void CCameraCommandGetChangedProperty::CheckParameter()
{
    require(m_changed, SDKErr_NULL);
    std::memset(m_changed, 0, sizeof *m_changed);
}

void CCameraCommandGetChangedProperty::CommandExec(CSDKAPI&, CPTPCommand&)
{
    CCameraHandleData& camera = GetHandleData();
    camera.PropertyList().WithEntries([&](std::vector<PropData>& entries) {
        std::vector<PropData> rest = entries;
        uint16_t count = 0;
        for (const auto& row : TBL_PROP_CODE_LIST) {
            const std::optional<int32_t> value = CCameraPropertyList::TakePropData(rest, row.first);
            if (!value)
                continue;
            const SDKErr error = attempt(
                [&] { m_changed->property[count++] = DevPropToApiParam(row.first, row.second, *value); });
            // A value that makes no sense would fail every later call. The others wait for the next one.
            if (error && row.first == Property::ExposureBias)
                CCameraPropertyList::TakePropData(entries, row.first);
            check(error);
        }
        if (const auto module = camera.Module()) {
            const auto more = std::make_unique<QCAM_CHANGEDPROPERTY>();
            check(module->GetChangedProperty(GetCameraHandle(), rest, *more));
            for (size_t i = 0; i < more->count && count < QCAM_CHANGEDPROPERTY_MAX; ++i)
                m_changed->property[count++] = more->property[i];
        }
        m_changed->count = count;
        entries.clear();
    });
}

QCAM_PROPERTY CCameraCommandGetChangedProperty::DevPropToApiParam(uint16_t property, int apiCode,
                                                                  int32_t value) const
{
    switch (property) {
    case Property::FramesLeft: {
        const long waiting = long(GetHandleData().GetImageObjQueSize());
        return {apiCode, {waiting, waiting + ReadUInt16(Property::FramesLeft)}};
    }
    case Property::ExposureTime:
        return {apiCode, {value, value == QCAM_SHUTTER_BULB}};
    case Property::ExposureBias:
        require(std::abs(long(value)) < kBiasBeyondReason, SDKErr_UNEXPECTED);
        return {apiCode, {ConvExposureBiasParamForGet(value)}};
    default:
        return {apiCode, {value}};
    }
}

} // namespace Camlink

#pragma once

#include "QCAMModule.h"
#include "camerasdk/Framework/DeviceProperties.h"
#include "camerasdk/Framework/Param.h"

// The properties whose values mean more than the number that travels.
namespace Camlink {

/// The host counts exposure bias in thirds of a step and the camera in hundredths. Both fail on a bad value.
int32_t ConvExposureBiasParamForSet(long thirds);
int32_t ConvExposureBiasParamForGet(int32_t hundredths);

struct CCameraParamExposureBias {
    class Caps : public CParamForGetCapsInt {
        using CParamForGetCapsInt::CParamForGetCapsInt;
        void GetCapsFunc_AfterGetParam() override;
    };

    class Set : public CCameraParamForSetInt {
        using CCameraParamForSetInt::CCameraParamForSetInt;
        void SetFunc_BeforeSetParam() override { m_value = ConvExposureBiasParamForSet(m_value); }
    };

    class Get : public CParamForGetInt {
        using CParamForGetInt::CParamForGetInt;
        void GetFunc_AfterGetParam() override { *m_value = ConvExposureBiasParamForGet(m_received); }
    };
};

/// For model modules: the AE mode from a list of changes, which loses the entry, or else from the camera.
struct CCameraCommandExposureProgramMode {
    QCAM_EXPORT static SDKErr DevPropToApiParam(QCAM_HANDLE handle, std::vector<PropData>& list,
                                                QCAM_PROPERTY& entry);
};

/// Reads the shutter speed, and says whether it is bulb.
class CCameraParamExposureTime : public CParamForGetInt {
public:
    CCameraParamExposureTime(QCAM_HANDLE handle, long* speed, long* isBulb)
        : CParamForGetInt(QCAM_API_GetShutterSpeed, handle, Property::ExposureTime, ZEB_PTP_TYPE_UINT32,
                          speed),
          m_isBulb(isBulb)
    {
    }

private:
    void GetFunc_BeforeGetParam() override;
    void GetFunc_AfterGetParam() override;

    long* const m_isBulb;
};

/// The dynamic range moves other settings, so a write is followed by a poll.
class CCameraParamDrangeMode : public CCameraParamForSetInt {
public:
    using CCameraParamForSetInt::CCameraParamForSetInt;
    long SetFunc_ReturnValue(SDKErr error) override;
};

/// Writes the camera's name.
class CCameraParamCustomMemory : public CParamForSetStr {
public:
    static constexpr size_t DEVICE_NAME_LENGTH_MAX = 16;

    CCameraParamCustomMemory(QCAM_HANDLE handle, const char* name)
        : CParamForSetStr(QCAM_API_WriteDeviceName, handle, Property::DeviceName, name ? name : "")
    {
    }

private:
    void SetFunc_BeforeSetParam() override
    {
        require(CToolString::StrLen(m_text) <= DEVICE_NAME_LENGTH_MAX, SDKErr_RANGE);
    }
};

/// The camera keeps this speed as the text "a,b".
class CCameraCommandMovieShutterSpeed : public CCommand {
public:
    /// `values` is the list, the value to write or the place to read into, by the API code.
    CCameraCommandMovieShutterSpeed(int apiCode, QCAM_HANDLE handle, long* count, int64_t* values)
        : CCommand(apiCode, handle), m_count(count), m_values(values)
    {
    }

    void CheckParameter() override;
    void CommandExec(CSDKAPI& instance, CPTPCommand& ptp) override;

private:
    void Exec_CapMovieShutterSpeed() const;

    long* const m_count;
    int64_t* const m_values;
};

/// The F-numbers or the focal lengths at a zoom position, by the API code.
class CCameraCommandGetLensParams : public CCommand {
public:
    CCameraCommandGetLensParams(int apiCode, QCAM_HANDLE handle, long zoomPosition, long* count, long* list)
        : CCommand(apiCode, handle), m_zoomPosition(zoomPosition), m_count(count), m_list(list)
    {
    }

    void CheckParameter() override;
    void CommandExec(CSDKAPI& instance, CPTPCommand& ptp) override;

private:
    const long m_zoomPosition;
    long* const m_count;
    long* const m_list;
};

} // namespace Camlink

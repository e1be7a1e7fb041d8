#include "camerasdk/Framework/ErrorNumber.h"

#include "camerasdk/Framework/DeviceProperties.h"
#include "camerasdk/Framework/Param.h"
#include "camerasdk/Framework/SDKAPI.h"
#include "camerasdk/camera/CameraHandleData.h"

#include <optional>
#include <span>

namespace Camlink {
namespace {

struct Mapping {
    int from;
    int to;
};

std::optional<int> lookUp(std::span<const Mapping> table, int value)
{
    for (const Mapping& row : table) {
        if (row.from == value)
            return row.to;
    }
    return std::nullopt;
}

/// Beside these, two runs of consecutive codes map to consecutive errors.
constexpr Mapping ZEBPTPErrAndSDKErrTbl[] = {
    {ZEB_ERROR_LOAD_LIBRARY, SDKErr_LOAD},
    {ZEB_ERROR_NOT_BOUND, SDKErr_UNSUPPORTED},
    {ZEB_OK, SDKErr_NONE},
    {ZEB_ERROR_DEVICE_GONE, SDKErr_DEVICE_GONE},
    {ZEB_ERROR_BROKEN, SDKErr_BROKEN},
    {0x2000, SDKErr_PTP_UNDEFINED},
    {0xA001, SDKErr_PTP_A001},
    {0xA002, SDKErr_PTP_A002},
    {0xA00A, SDKErr_PTP_A00A},
};
constexpr ZEB_ERROR kLastStandardResponse = 0x2020;

/// Every error up to the last one that has no row here is QCAM_ERRCODE_INTERNAL.
constexpr Mapping SDKErrAndCameraErrTbl[] = {
    {SDKErr_NONE, QCAM_ERRCODE_NOERR},
    {SDKErr_REFUSED, QCAM_ERRCODE_SEQUENCE},
    {SDKErr_STATE, QCAM_ERRCODE_SEQUENCE},
    {SDKErr_NULL, QCAM_ERRCODE_PARAM},
    {SDKErr_RANGE, QCAM_ERRCODE_PARAM},
    {SDKErr_VALUE, QCAM_ERRCODE_PARAM},
    {SDKErr_HANDLE, QCAM_ERRCODE_INVALID_CAMERA},
    {8, QCAM_ERRCODE_PARAM},
    {SDKErr_ALREADYOPENED, QCAM_ERRCODE_SEQUENCE},
    {SDKErr_SHOOT, QCAM_ERRCODE_SHOOT_ERROR},
    {SDKErr_AF_TIMEOUT, QCAM_ERRCODE_AF_TIMEOUT},
    {12, QCAM_ERRCODE_WRITE_ERROR},
    {13, QCAM_ERRCODE_CARD_FULL},
    {SDKErr_NOT_CUSTOM_WB, QCAM_ERRCODE_COMBINATION},
    {SDKErr_LOAD, QCAM_ERRCODE_LOADLIB},
    {SDKErr_RESOURCE, QCAM_ERRCODE_NO_RESOURCE},
    {SDKErr_NO_DEVICE, QCAM_ERRCODE_NOERR},
    {SDKErr_TOO_MANY_CAMERAS, QCAM_ERRCODE_UNSUPPORTED},
    {SDKErr_UNSUPPORTED, QCAM_ERRCODE_UNSUPPORTED},
    {SDKErr_BUSY, QCAM_ERRCODE_BUSY},
    {SDKErr_UNEXPECTED, QCAM_ERRCODE_UNKNOWN},
    {SDKErr_TRANSPORT_FIRST, QCAM_ERRCODE_NO_RESOURCE},
    {SDKErr_COMMUNICATION, QCAM_ERRCODE_COMMUNICATION},
    {SDKErr_TIMEOUT, QCAM_ERRCODE_TIMEOUT},
    {29, QCAM_ERRCODE_SEQUENCE},
    {30, QCAM_ERRCODE_NO_DRIVER},
    {33, QCAM_ERRCODE_UNKNOWN},
    {SDKErr_LENS_STATE, QCAM_ERRCODE_UNKNOWN},
    {SDKErr_PTP_NOT_SUPPORTED, QCAM_ERRCODE_UNSUPPORTED},
    {SDKErr_PTP_STORE_FULL, QCAM_ERRCODE_FRAME_FULL},
    {SDKErr_PTP_BUSY, QCAM_ERRCODE_BUSY},
    {SDKErr_PTP_INVALID_VALUE, QCAM_ERRCODE_COMBINATION},
    {SDKErr_PTP_A001, QCAM_ERRCODE_VENDOR_A001},
    {SDKErr_PTP_A002, QCAM_ERRCODE_VENDOR_A002},
    {SDKErr_STANDBY, QCAM_ERRCODE_STANDBY},
    {SDKErr_HARDWARE, QCAM_ERRCODE_HARDWARE},
    {SDKErr_NO_MODULE, QCAM_ERRCODE_NO_MODEL_MODULE},
    {SDKErr_NO_MODULE_API, QCAM_ERRCODE_API_NOT_FOUND},
    {SDKErr_MODULE_API_KIND, QCAM_ERRCODE_API_MISMATCH},
    {SDKErr_CANNOT_SHOOT, QCAM_ERRCODE_CANNOT_SHOOT},
};

/// The values of the camera's error status.
constexpr Mapping kErrorStatusCodes[] = {
    {1, QCAM_ERRCODE_PARAM},     {2, QCAM_ERRCODE_COMBINATION}, {3, QCAM_ERRCODE_UNSUPPORTED},
    {4, QCAM_ERRCODE_BUSY},      {5, QCAM_ERRCODE_STANDBY},     {6, QCAM_ERRCODE_FRAME_FULL},
    {7, QCAM_ERRCODE_HARDWARE},  {8, QCAM_ERRCODE_HARDWARE},    {9, QCAM_ERRCODE_HARDWARE},
    {10, QCAM_ERRCODE_HARDWARE},
};

/// All of our own errors, and the PTP responses that have a public code to themselves.
bool speaksForItself(SDKErr error)
{
    return (error > SDKErr_NONE && error < SDKErr_PTP_UNDEFINED) || lookUp(SDKErrAndCameraErrTbl, error);
}

} // namespace

SDKErr CGetErrorNumber::ZEBPTPErrToSDKErr(ZEB_ERROR error)
{
    if (error >= ZEB_ERROR_NO_MEMORY && error <= ZEB_ERROR_DEVICE_IN_USE)
        return SDKErr(SDKErr_TRANSPORT_FIRST + (error - ZEB_ERROR_NO_MEMORY));
    if (error >= ZEB_PTP_RESPONSE_GENERAL_ERROR && error <= kLastStandardResponse)
        return SDKErr(SDKErr_PTP_GENERAL + (error - ZEB_PTP_RESPONSE_GENERAL_ERROR));
    return SDKErr(lookUp(ZEBPTPErrAndSDKErrTbl, error).value_or(SDKErr_COMMUNICATION));
}

void CGetErrorNumber::SetErrorNumber(QCAM_HANDLE handle, int apiCode, int errorCode)
{
    if (const auto camera = CSDKAPI::GetAttachedCamera(handle)) {
        camera->SetErrorNumber(apiCode, errorCode);
        return;
    }
    if (handle)
        CSDKAPI::ForgetLostCamera(handle);
    st_record = ErrorRecord{apiCode, errorCode};
}

long CGetErrorNumber::GetErrorNumber(QCAM_HANDLE handle, long* apiCode, long* errorCode)
{
    if (!apiCode && !errorCode)
        return QCAM_ERROR;
    const auto camera = CSDKAPI::GetAttachedCamera(handle);
    ErrorRecord record = camera ? camera->GetErrorNumber() : ErrorRecord();
    if (!camera && handle)
        record = CSDKAPI::GetLostCameraError(handle).value_or(record);
    if (record.apiCode == 0 || record.errorCode == 0)
        record = st_record;
    if (apiCode)
        *apiCode = record.apiCode;
    if (errorCode)
        *errorCode = record.errorCode;
    return QCAM_COMPLETE;
}

int CCameraGetErrorNumber::SDKErrToCameraErr(SDKErr error)
{
    if (error < SDKErr_NONE || error > SDKErr_CANNOT_SHOOT)
        return QCAM_ERRCODE_NOERR;
    return lookUp(SDKErrAndCameraErrTbl, error).value_or(QCAM_ERRCODE_INTERNAL);
}

void CCameraGetErrorNumber::SetErrorCode(QCAM_HANDLE handle, int apiCode, SDKErr error)
{
    SetErrorNumber(handle, apiCode,
                   speaksForItself(error) ? SDKErrToCameraErr(error)
                                          : GetDevicePropertyErrorStatus(handle, apiCode));
}

int CCameraGetErrorNumber::GetDevicePropertyErrorStatus(QCAM_HANDLE handle, int apiCode)
{
    long status = 0;
    CParamForGetInt read(apiCode, handle, Property::ErrorStatus, ZEB_PTP_TYPE_UINT16, &status);
    read.InitializeCommonAPI();
    if (const SDKErr error = read.GetParamFunc())
        return SDKErrToCameraErr(error);
    return lookUp(kErrorStatusCodes, int(status)).value_or(QCAM_ERRCODE_UNKNOWN);
}

} // namespace Camlink

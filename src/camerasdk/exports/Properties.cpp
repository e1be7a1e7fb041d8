// The calls that list, write and read one device property.
#include "camerasdk/camera/ChangedProperty.h"
#include "camerasdk/camera/ExposureParams.h"
#include "camerasdk/exports/Dispatch.h"

#include <algorithm>

using namespace Camlink;

namespace {

/// A query that lists a range step by step.
long runExpanding(int apiCode, QCAM_HANDLE handle, uint16_t property, long type, long* count, long* list)
{
    const long room = count ? *count : 0;
    CParamForGetCapsInt query(apiCode, handle, property, type, count, list);
    const long result = CSDKAPI::API_GetParamCapsFunc(query);
    if (result != QCAM_COMPLETE || query.Form() != ZEB_PTP_FORM_RANGE)
        return result;
    *count = room;
    return query.ConvertToEnum(count, list) ? QCAM_COMPLETE : QCAM_ERROR;
}

constexpr long kNoFocalLength = -1;

/// The focal length at a zoom position and its 35 mm equivalent; nothing if the camera could not be asked.
std::optional<std::pair<long, long>> GetLensFocusLengthList(QCAM_HANDLE handle, long position)
{
    // Room for one more than there should be, to notice it.
    long values[3];
    long count = std::size(values);
    if (run(CCameraCommandGetLensParams(QCAM_API_CapLensZoomPos, handle, position, &count, values)) !=
        QCAM_COMPLETE)
        return std::nullopt;
    require(count == 0 || count == 2, SDKErr_LENS_STATE);
    return count == 0 ? std::pair(kNoFocalLength, kNoFocalLength) : std::pair(values[0], values[1]);
}

} // namespace

// Each defines one exported call: by its name, the class that serves it, the property and its PTP type.
#define QUERY(name, Query, property, type)                                                                   \
    long QCAM_Cap##name(QCAM_HANDLE hCamera, long* plCount, long* plList)                                    \
    {                                                                                                        \
        return run(                                                                                          \
            Query(QCAM_API_Cap##name, hCamera, Property::property, QCAM_TYPE_##type, plCount, plList));      \
    }
#define EXPANDING_QUERY(name, property, type)                                                                \
    long QCAM_Cap##name(QCAM_HANDLE hCamera, long* plCount, long* plList)                                    \
    {                                                                                                        \
        return runExpanding(QCAM_API_Cap##name, hCamera, Property::property, QCAM_TYPE_##type, plCount,      \
                            plList);                                                                         \
    }
#define WRITE(call, Write, property, type)                                                                   \
    long QCAM_##call(QCAM_HANDLE hCamera, long lValue)                                                       \
    {                                                                                                        \
        return run(Write(QCAM_API_##call, hCamera, Property::property, QCAM_TYPE_##type, lValue));           \
    }
#define READ(name, Read, property, type)                                                                     \
    long QCAM_Get##name(QCAM_HANDLE hCamera, long* plValue)                                                  \
    {                                                                                                        \
        return run(Read(QCAM_API_Get##name, hCamera, Property::property, QCAM_TYPE_##type, plValue));        \
    }
#define READ_TEXT(name, property)                                                                            \
    long QCAM_Get##name(QCAM_HANDLE hCamera, char* pText)                                                    \
    {                                                                                                        \
        return run(CParamForGetStr(QCAM_API_Get##name, hCamera, Property::property, pText));                 \
    }

#define PAIR(name, property, type)                                                                           \
    WRITE(Set##name, CCameraParamForSetInt, property, type)                                                  \
    READ(name, CParamForGetInt, property, type)
#define TRIPLE(name, property, type)                                                                         \
    QUERY(name, CParamForGetCapsInt, property, type)                                                         \
    PAIR(name, property, type)
#define BIAS_TRIPLE(name)                                                                                    \
    QUERY(name, CCameraParamExposureBias::Caps, name, INT16)                                                 \
    WRITE(Set##name, CCameraParamExposureBias::Set, name, INT16)                                             \
    READ(name, CCameraParamExposureBias::Get, name, INT16)

TRIPLE(PriorityMode, PriorityMode, UINT16)
TRIPLE(AEMode, ExposureProgram, UINT16)
TRIPLE(MeteringMode, MeteringMode, UINT16)
TRIPLE(Mode, Mode, UINT16)
TRIPLE(WBMode, WhiteBalance, UINT16)
TRIPLE(WBColorTemp, ColorTemperature, UINT16)
TRIPLE(MovieSensitivity, MovieSensitivity, INT32)
TRIPLE(MovieAperture, MovieAperture, UINT16)
TRIPLE(MediaRecord, MediaRecord, UINT16)
TRIPLE(DriveMode, DriveMode, UINT16)
BIAS_TRIPLE(ExposureBias)
BIAS_TRIPLE(MovieExposureBias)
PAIR(LensZoomPos, ZoomPosition, UINT16)
PAIR(Aperture, FNumber, UINT16)

EXPANDING_QUERY(Sensitivity, Sensitivity, INT32)
PAIR(Sensitivity, Sensitivity, INT32)

EXPANDING_QUERY(DynamicRange, DynamicRange, UINT16)
WRITE(SetDynamicRange, CCameraParamDrangeMode, DynamicRange, UINT16)
READ(DynamicRange, CParamForGetInt, DynamicRange, UINT16)

QUERY(ForceMode, CParamForGetCapsInt, ForceMode, UINT16)
WRITE(SetForceMode, CCameraParamForSetInt, ForceMode, UINT16)

QUERY(Release, CParamForGetCapsInt, CaptureFunction, UINT16)
QUERY(ReleaseEx, CParamForGetCapsInt, CaptureFunctionEx, UINT32)
QUERY(RecordingStatus, CParamForGetCapsInt, RecordingStatus, UINT16)
READ(RecordingStatus, CParamForGetInt, RecordingStatus, UINT16)
READ(ReleaseStatus, CParamForGetInt, ReleaseStatus, UINT16)
READ(ErrorDetails, CParamForGetInt, ErrorDetails, UINT32)

WRITE(ConvertRAWImage, CCameraParamForSetInt, ConvertRaw, UINT16)
READ_TEXT(IOPCode, IOPCode)
READ_TEXT(TetherRAWConditionCode, RawConditionCode)
READ_TEXT(TetherRawCompatibilityCode, RawCompatibilityCode)

long QCAM_CapShutterSpeed(QCAM_HANDLE hCamera, long* plCount, long* plList, long* plBulbCapable)
{
    const long result = run(CParamForGetCapsInt(QCAM_API_CapShutterSpeed, hCamera, Property::ExposureTime,
                                                QCAM_TYPE_UINT32, plCount, plList));
    if (plBulbCapable)
        *plBulbCapable =
            result == QCAM_COMPLETE && plList && std::count(plList, plList + *plCount, QCAM_SHUTTER_BULB) > 0;
    return result;
}

long QCAM_SetShutterSpeed(QCAM_HANDLE hCamera, long shutterSpeed, long extensionBit)
{
    return run(CCameraParamForSetInt(QCAM_API_SetShutterSpeed, hCamera, Property::ExposureTime,
                                     QCAM_TYPE_UINT32,
                                     extensionBit == 1 ? long(QCAM_SHUTTER_BULB) : shutterSpeed));
}

long QCAM_GetShutterSpeed(QCAM_HANDLE hCamera, long* pShutterSpeed, long* pExtensionBit)
{
    return run(CCameraParamExposureTime(hCamera, pShutterSpeed, pExtensionBit));
}

long QCAM_CapMovieShutterSpeed(QCAM_HANDLE hCamera, long* plCount, int64_t* pllShutterSpeed)
{
    return run(
        CCameraCommandMovieShutterSpeed(QCAM_API_CapMovieShutterSpeed, hCamera, plCount, pllShutterSpeed));
}

long QCAM_SetMovieShutterSpeed(QCAM_HANDLE hCamera, int64_t llShutterSpeed)
{
    return run(
        CCameraCommandMovieShutterSpeed(QCAM_API_SetMovieShutterSpeed, hCamera, nullptr, &llShutterSpeed));
}

long QCAM_GetMovieShutterSpeed(QCAM_HANDLE hCamera, int64_t* pllShutterSpeed)
{
    return run(
        CCameraCommandMovieShutterSpeed(QCAM_API_GetMovieShutterSpeed, hCamera, nullptr, pllShutterSpeed));
}

long QCAM_CapAperture(QCAM_HANDLE hCamera, long nZoomPos, long* pFNumberCount, long* pFNumberList)
{
    return run(
        CCameraCommandGetLensParams(QCAM_API_CapAperture, hCamera, nZoomPos, pFNumberCount, pFNumberList));
}

long QCAM_CapLensZoomPos(QCAM_HANDLE hCamera, long* plNumZoomPos, long* plZoomPos, long* plFocusLength,
                         long* pl35mmFocusLength)
{
    return guarded(QCAM_API_CapLensZoomPos, hCamera, [&]() -> long {
        require(plNumZoomPos, SDKErr_NULL);
        const bool wantsFocalLengths = plFocusLength || pl35mmFocusLength;
        std::vector<long> ownPositions;
        if (!plZoomPos && wantsFocalLengths) {
            require(*plNumZoomPos >= 1, SDKErr_RANGE);
            ownPositions.resize(*plNumZoomPos);
            plZoomPos = ownPositions.data();
        }
        long count = *plNumZoomPos;
        CParamForGetCapsInt query(QCAM_API_CapLensZoomPos, hCamera, Property::ZoomSelector, QCAM_TYPE_UINT16,
                                  &count, plZoomPos);
        if (CSDKAPI::API_GetParamCapsFunc(query) != QCAM_COMPLETE ||
            !query.ConvertToEnum(plNumZoomPos, plZoomPos))
            return QCAM_ERROR;

        // With no focal lengths asked for, the first position tells whether the lens zooms at all.
        for (long i = 0; i < (wantsFocalLengths ? *plNumZoomPos : std::min(*plNumZoomPos, 1L)); ++i) {
            const auto lengths = GetLensFocusLengthList(hCamera, wantsFocalLengths ? plZoomPos[i] : 1);
            if (!lengths)
                return QCAM_ERROR;
            if (plFocusLength)
                plFocusLength[i] = lengths->first;
            if (pl35mmFocusLength)
                pl35mmFocusLength[i] = lengths->second;
            if (!wantsFocalLengths && lengths == std::pair(kNoFocalLength, kNoFocalLength))
                *plNumZoomPos = 0;
        }
        return QCAM_COMPLETE;
    });
}

long QCAM_CapReleaseStatus(QCAM_HANDLE hCamera, long* plNum, long* plReleaseStatus)
{
    if (!plNum)
        return CCommonAPI::BoundaryFailure(QCAM_API_CapReleaseStatus, hCamera, SDKErr_NULL);
    long range[2];
    long count = std::size(range);
    if (run(CParamForGetCapsInt(QCAM_API_CapReleaseStatus, hCamera, Property::ReleaseStatus, QCAM_TYPE_UINT16,
                                &count, range)) != QCAM_COMPLETE)
        return QCAM_ERROR;
    *plNum = 0;
    for (long bit = 1; bit <= UINT16_MAX; bit <<= 1) {
        if (!(range[1] & bit))
            continue;
        if (plReleaseStatus)
            plReleaseStatus[*plNum] = bit;
        ++*plNum;
    }
    return QCAM_COMPLETE;
}

long QCAM_WriteDeviceName(QCAM_HANDLE hCamera, const char* deviceName)
{
    return run(CCameraParamCustomMemory(hCamera, deviceName));
}

long QCAM_GetChangedProperty(QCAM_HANDLE hCamera, QCAM_CHANGEDPROPERTY* pChangedProperty)
{
    return run(CCameraCommandGetChangedProperty(hCamera, pChangedProperty));
}

long QCAM_GetPropertyCaps(QCAM_HANDLE hCamera, long nPropertyCode, long* peValueDataType, long* peValueType,
                          long* pnValueCount, void* pValue)
{
    constexpr int kCall = QCAM_API_GetPropertyCaps;
    if (!peValueDataType || !peValueType || !pnValueCount)
        return CCommonAPI::BoundaryFailure(kCall, hCamera, SDKErr_NULL);
    const auto ask = [&](CParamForGetCapsFunc& query) {
        const long result = CSDKAPI::API_GetParamCapsFunc(query);
        *peValueDataType = query.DataType();
        if (result == QCAM_COMPLETE)
            *peValueType = query.Form();
        return result;
    };
    if (uint32_t(*peValueDataType) == QCAM_TYPE_STRING) {
        int32_t count;
        std::memcpy(&count, pnValueCount, sizeof count);
        CParamForGetCapsStr query(kCall, hCamera, nPropertyCode, &count, static_cast<char**>(pValue));
        const long result = ask(query);
        std::memcpy(pnValueCount, &count, sizeof count);
        return result;
    }
    CParamForGetCapsInt query(kCall, hCamera, nPropertyCode, *peValueDataType, pnValueCount,
                              static_cast<long*>(pValue));
    const long result = ask(query);
    if (result == QCAM_COMPLETE && query.Form() == ZEB_PTP_FORM_RANGE)
        *pnValueCount = query.Step();
    return result;
}

long QCAM_SetPropertyValue(QCAM_HANDLE hCamera, long nPropertyCode, long eDataType, const void* pValue)
{
    constexpr int kCall = QCAM_API_SetPropertyValue;
    if (uint32_t(eDataType) == QCAM_TYPE_STRING)
        return run(CParamForSetStr(kCall, hCamera, nPropertyCode, static_cast<const char*>(pValue)));
    if (!pValue)
        return CCommonAPI::BoundaryFailure(kCall, hCamera, SDKErr_NULL);
    return run(CParamForSetInt(kCall, hCamera, nPropertyCode, eDataType, *static_cast<const long*>(pValue)));
}

long QCAM_GetPropertyValue(QCAM_HANDLE hCamera, long nPropertyCode, long eDataType, void* pValue)
{
    constexpr int kCall = QCAM_API_GetPropertyValue;
    if (uint32_t(eDataType) == QCAM_TYPE_STRING)
        return run(CParamForGetStr(kCall, hCamera, nPropertyCode, static_cast<char*>(pValue)));
    return run(CParamForGetInt(kCall, hCamera, nPropertyCode, eDataType, static_cast<long*>(pValue)));
}

#pragma once

#include "camerasdk/Framework/DeviceProperties.h"
#include "camerasdk/Framework/Param.h"
#include "camerasdk/Framework/SDKAPI.h"

namespace Camlink {

// Each hands an object to the frame for its kind. No frame lets an exception out.
inline long run(CCommand&& command)
{
    return CSDKAPI::API_CommandExec(command);
}
inline long run(CParamForSetFunc&& write)
{
    return CSDKAPI::API_SetParamFunc(write);
}
inline long run(CParamForGetFunc&& read)
{
    return CSDKAPI::API_GetParamFunc(read);
}
inline long run(CParamForGetCapsFunc&& query)
{
    return CSDKAPI::API_GetParamCapsFunc(query);
}

/// For the calls that do some of their work outside a frame: what `work` throws is recorded as their failure.
template <typename Work>
long guarded(int apiCode, QCAM_HANDLE handle, Work work)
{
    long result = QCAM_ERROR;
    const SDKErr error = attempt([&] { result = work(); });
    return error ? CCommonAPI::BoundaryFailure(apiCode, handle, error) : result;
}

} // namespace Camlink

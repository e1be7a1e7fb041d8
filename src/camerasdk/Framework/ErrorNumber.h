#pragma once

#include "QCAM.h"
#include "ZEBPTP.h"
#include "camerasdk/Framework/SDKErr.h"

#include <atomic>

namespace Camlink {

/// A failure as the host reads it. The two halves always change together.
struct alignas(8) ErrorRecord {
    int32_t apiCode = 0;
    int32_t errorCode = 0;
};

/// The record of the last failure: one for each open camera, and one for everything else. Any thread.
class CGetErrorNumber {
public:
    static SDKErr ZEBPTPErrToSDKErr(ZEB_ERROR error);
    static void SetErrorNumber(QCAM_HANDLE handle, int apiCode, int errorCode);
    static long GetErrorNumber(QCAM_HANDLE handle, long* apiCode, long* errorCode);
    static long SDKReturnValue(SDKErr error) { return error ? QCAM_ERROR : QCAM_COMPLETE; }

private:
    static inline std::atomic<ErrorRecord> st_record;
};

/// Turns an internal error into the public code.
class CCameraGetErrorNumber : public CGetErrorNumber {
public:
    static int SDKErrToCameraErr(SDKErr error);
    /// For a PTP response that says too little it asks the camera why, and so needs the instance's lock.
    static void SetErrorCode(QCAM_HANDLE handle, int apiCode, SDKErr error);

private:
    static int GetDevicePropertyErrorStatus(QCAM_HANDLE handle, int apiCode);
};

} // namespace Camlink

#pragma once

#include <utility>

namespace Camlink {

namespace NsSDK {

/// What went wrong inside the library. A host sees the public code that the error object makes of it.
enum SDKErr : int {
    SDKErr_NONE = 0,
    SDKErr_REFUSED = 1,
    SDKErr_STATE = 2,
    SDKErr_NULL = 3,
    SDKErr_RANGE = 4,
    SDKErr_VALUE = 5,
    SDKErr_HANDLE = 6,
    SDKErr_ALREADYOPENED = 9,
    SDKErr_SHOOT = 10,
    SDKErr_AF_TIMEOUT = 11,
    SDKErr_NOT_CUSTOM_WB = 14,
    SDKErr_LOAD = 15,
    SDKErr_RESOURCE = 16,
    SDKErr_NO_DEVICE = 17,
    SDKErr_TOO_MANY_CAMERAS = 18,
    SDKErr_UNSUPPORTED = 19,
    SDKErr_BUSY = 20,
    SDKErr_UNEXPECTED = 21,
    SDKErr_INTERNAL = 22,
    // From here to 32, the transport's own errors.
    SDKErr_TRANSPORT_FIRST = 23,
    SDKErr_WRONG_TYPE = 24,
    SDKErr_COMMUNICATION = 25,
    SDKErr_TIMEOUT = 26,
    SDKErr_DEVICE_GONE = 31,
    SDKErr_BROKEN = 32,
    SDKErr_LENS_STATE = 34,
    // From here to 69, the camera's PTP responses.
    SDKErr_PTP_UNDEFINED = 35,
    SDKErr_PTP_GENERAL = 36,
    SDKErr_PTP_NOT_SUPPORTED = 39,
    SDKErr_PTP_INVALID_OBJECT = 43,
    SDKErr_PTP_NO_PROPERTY = 44,
    SDKErr_PTP_STORE_FULL = 46,
    SDKErr_PTP_BUSY = 59,
    SDKErr_PTP_INVALID_VALUE = 62,
    SDKErr_PTP_A001 = 67,
    SDKErr_PTP_A002 = 68,
    SDKErr_PTP_A00A = 69,
    SDKErr_STANDBY = 70,
    SDKErr_HARDWARE = 71,
    SDKErr_NO_MODULE = 72,
    SDKErr_NO_MODULE_API = 73,
    SDKErr_MODULE_API_KIND = 74,
    SDKErr_CANNOT_SHOOT = 75,
};

} // namespace NsSDK

using namespace NsSDK;

/// Carries an error from where it arises to the nearest `attempt`.
struct Failure {
    SDKErr error;
};

[[noreturn]] inline void fail(SDKErr error)
{
    throw Failure{error};
}

inline void check(SDKErr error)
{
    if (error != SDKErr_NONE)
        fail(error);
}

inline void require(bool condition, SDKErr otherwise)
{
    if (!condition)
        fail(otherwise);
}

/// Runs `work` and turns whatever it throws into a number.
template <typename Work>
SDKErr attempt(Work&& work) noexcept
{
    try {
        std::forward<Work>(work)();
        return SDKErr_NONE;
    } catch (const Failure& failure) {
        return failure.error;
    } catch (...) {
        return SDKErr_UNEXPECTED;
    }
}

/// The camera does not answer, so nothing is gained by asking it more.
constexpr bool isLinkDown(SDKErr error)
{
    return error == SDKErr_COMMUNICATION || error == SDKErr_TIMEOUT;
}

} // namespace Camlink

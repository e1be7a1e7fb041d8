/*
 * Answers PTP requests in the camera's place. A request is logged, passes through an interceptor
 * if there is one, and is then served under the mutex, which checks the plug first, then the
 * session, then the operation. Writing a property can alter others, and such changes gather in a
 * map until the host reads them.
 */
#include "simulator/camlink/device/Camera.h"

#include "simulator/camera/CameraState.h"
#include "simulator/camlink/device/Answers.h"
#include "simulator/camlink/device/Darkroom.h"

#include <utility>

namespace Simulator::Ptp {

bool Camera::isPlugged() const
{
    const std::lock_guard lock(m_mutex);
    return m_isPlugged;
}

ZEB_ERROR Camera::transact(Request& request)
{
    // The interceptor is copied under the lock but called without it, so it can wait or query the
    // camera without blocking other threads. It decides whether and when the request is served, so
    // the log also holds requests that never were.
    Interceptor interceptor;
    {
        const std::lock_guard lock(m_mutex);
        if (m_log)
            m_log->push_back({request.operation, request.parameter, request.type, request.value,
                              std::string(request.sent)});
        interceptor = m_interceptor;
    }
    const auto serveLocked = [&] {
        // The lock is taken anew here, and the methods that `serve` calls rely on it being held.
        const std::lock_guard lock(m_mutex);
        return serve(request);
    };
    return interceptor ? interceptor(request, serveLocked) : serveLocked();
}

ZEB_ERROR Camera::serve(Request& request)
{
    using enum Operation;
    if (!m_isPlugged)
        return ZEB_ERROR_DEVICE_GONE;
    // Answered before the session check, since PTP lets a host ask for this without a session.
    if (request.operation == GetDeviceInfo)
        return describeDevice(request);
    // The exchange opens the session and tells in one step whether it was open already. A second
    // request is refused, and the first session stays open.
    if (request.operation == OpenSession)
        return std::exchange(m_hasSession, true) ? ZEB_ERROR{ZEB_PTP_RESPONSE_SESSION_ALREADY_OPEN} : ZEB_OK;
    if (!m_hasSession)
        return ZEB_PTP_RESPONSE_SESSION_NOT_OPEN;

    switch (request.operation) {
    case CloseSession:
        m_hasSession = false;
        return ZEB_OK;
    case GetStorageIDs:
    case GetStorageInfo:
    case GetNumObjects:
    case GetObjectHandles:
        return serveStorage(request);
    case GetObjectInfo:
    case GetObject:
    case GetThumb:
        return serveObject(request);
    case DeleteObject:
        return deleteObject(request.parameter);
    case SendObjectInfo:
    case SendFileInfo:
        return announce(request);
    case SendObject:
    case SendFile:
        return receive(request.sent);
    case InitiateCapture:
        return capture();
    case DescribeProperty:
        return m_properties.describe(request);
    case GetProperty:
        return readProperty(request);
    case SetProperty:
        return writeProperty(request);
    default:
        return ZEB_PTP_RESPONSE_OPERATION_NOT_SUPPORTED;
    }
}

ZEB_ERROR Camera::describeDevice(Request& request) const
{
    using enum Operation;
    ZEB_PTP_DEVICE_INFO info{.StandardVersion = 100};
    for (const Operation operation :
         {GetDeviceInfo, OpenSession, CloseSession, GetStorageIDs, GetStorageInfo, GetNumObjects,
          GetObjectHandles, GetObjectInfo, GetObject, GetThumb, DeleteObject, SendObjectInfo, SendObject,
          InitiateCapture, DescribeProperty, GetProperty, SetProperty, SendFileInfo, SendFile}) {
        // Each count doubles as the index of the next free entry. Capture is listed only for a
        // camera that can shoot.
        if (operation != InitiateCapture || m_identity.canShoot)
            info.Operations[info.NumOperations++] = static_cast<std::uint16_t>(operation);
    }
    for (const std::uint16_t code : m_properties.codes())
        info.Properties[info.NumProperties++] = code;
    copyText(info.Manufacturer, kMake);
    copyText(info.Model, m_identity.model);
    copyText(info.DeviceVersion, "1.23");
    copyText(info.SerialNumber, m_identity.serialNumber);
    return answerWith(request, bytesOf(info));
}

ZEB_ERROR Camera::readProperty(Request& request)
{
    // Before anything is stored, the host gets a block of zeros of the full size.
    if (request.parameter == kRawSettings)
        return answerWith(request,
                          m_rawSettings.empty() ? std::string(kRawSettingsSize, '\0') : m_rawSettings);
    if (request.parameter != kChanges)
        return m_properties.read(request);

    // The block is a 16-bit count followed by pairs of code and value. The count is taken first,
    // because the exchange empties the map: a second read with no change in between returns a
    // count of 0.
    std::string block(bytesOf(static_cast<std::uint16_t>(m_changes.size())));
    for (const auto& [code, value] : std::exchange(m_changes, {}))
        block.append(bytesOf(code)).append(bytesOf(value));
    return answerWith(request, block);
}

ZEB_ERROR Camera::writeProperty(const Request& request)
{
    if (request.parameter == kRawSettings) {
        if (request.sent.size() != kRawSettingsSize)
            return ZEB_PTP_RESPONSE_INVALID_PROP_FORMAT;
        m_rawSettings = request.sent;
        return ZEB_OK;
    }
    // The side effects below follow only a write that the property store accepted.
    if (const ZEB_ERROR error = m_properties.write(request))
        return error;

    switch (request.parameter) {
    case kCaptureFunction:
    case kCaptureFunctionEx:
        m_captureProperty = static_cast<std::uint16_t>(request.parameter);
        break;
    case kDynamicRange:
        // Room for the highlights is bought with sensitivity.
        m_properties[kSensitivity].value = std::max(m_properties[kSensitivity].value, request.value);
        // Writing 400 at a sensitivity of 200 raises that to 400, while 800 would stay. Both are
        // reported either way.
        report(kDynamicRange);
        report(kSensitivity);
        break;
    case kConvertRaw:
        return convertRaw(request.value == 0);
    case kPowerOff:
        // The request that turns the camera off still succeeds; the next one finds the device
        // gone.
        m_isPlugged = request.value != 1;
        break;
    default:
        break;
    }
    return ZEB_OK;
}

// Changes are kept by code, so several to one property before a read leave a single entry with the
// latest value.
void Camera::report(std::uint16_t code)
{
    m_changes[code] = m_properties[code].value;
}

// The response itself is a general one; the particular reason is left in the error status property
// for the host to read.
ZEB_ERROR Camera::refuse(int errorStatus)
{
    m_properties[kErrorStatus].value = errorStatus;
    return ZEB_PTP_RESPONSE_GENERAL_ERROR;
}

} // namespace Simulator::Ptp

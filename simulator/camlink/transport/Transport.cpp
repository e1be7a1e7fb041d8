// A PTP transport without a wire: each entry point becomes a request to a simulated camera. It is built once
// for each link.

#include "simulator/camlink/device/Answers.h"
#include "simulator/camlink/device/Bus.h"

using namespace Simulator::Ptp;

namespace {

constexpr Link kLink = Link::TRANSPORT_LINK;
constexpr int kFailed = -1;

struct Session {
    std::shared_ptr<Camera> camera;
    std::atomic<ZEB_ERROR> lastError = ZEB_OK;
};

std::atomic<bool> g_isStarted = false;
std::mutex g_sessionsMutex;
std::map<ZEB_SESSION, std::shared_ptr<Session>> g_sessions;
thread_local ZEB_ERROR t_lastError = ZEB_OK;

TransportState& state()
{
    return Bus::shared().transport(kLink);
}

int fail(ZEB_ERROR error)
{
    t_lastError = error;
    return kFailed;
}

std::shared_ptr<Session> findSession(ZEB_SESSION handle)
{
    const std::lock_guard lock(g_sessionsMutex);
    const auto found = g_sessions.find(handle);
    return found == g_sessions.end() ? nullptr : found->second;
}

std::shared_ptr<Camera> findCamera(ZEB_DEVICE device)
{
    for (const auto& camera : Bus::shared().cameras(kLink)) {
        if (camera.get() == device)
            return camera;
    }
    return nullptr;
}

std::string dottedAddress(const Camera& camera)
{
    std::string text;
    for (const int octet : camera.identity().address)
        text += (text.empty() ? "" : ".") + std::to_string(octet);
    return text;
}

std::span<std::uint8_t> room(void* buffer, std::size_t size)
{
    return {static_cast<std::uint8_t*>(buffer), buffer ? size : 0};
}

/// With a count, that receives the size of the answer in units of so many bytes.
int transact(ZEB_SESSION handle, Request request, std::uint32_t* count = nullptr, std::uint32_t unit = 1)
{
    const auto session = findSession(handle);
    if (!session)
        return fail(ZEB_ERROR_ARGUMENT);
    if (const ZEB_ERROR error = session->camera->transact(request)) {
        session->lastError = error;
        return fail(error);
    }
    if (count)
        *count = request.answered / unit;
    return 0;
}

template <typename Description>
int describe(ZEB_SESSION session, std::uint16_t code, Description* description, std::size_t valueSize)
{
    return transact(session, {.operation = Operation::DescribeProperty,
                              .parameter = code,
                              .type = description->DataType,
                              .answer = room(description, offsetof(Description, Values)),
                              .list = room(description->Values, description->NumberOfValues * valueSize)});
}

int acceptIfOpen(ZEB_SESSION session)
{
    return findSession(session) ? 0 : fail(ZEB_ERROR_ARGUMENT);
}

} // namespace

int ZEB_Init(const char*)
{
    if (const ZEB_ERROR error = state().startError)
        return fail(error);
    ++state().starts;
    g_isStarted = true;
    return 0;
}

int ZEB_Exit()
{
    ++state().exits;
    g_isStarted = false;
    return 0;
}

ZEB_ERROR ZEB_GetLastError(ZEB_SESSION handle)
{
    const auto session = findSession(handle);
    return session ? session->lastError.load() : t_lastError;
}

int ZEB_EnumDevice(const ZEB_ENUM_REQUEST* request, uint32_t requestSize, ZEB_DEVICE* devices,
                   uint32_t capacity, uint32_t)
{
    if (!g_isStarted)
        return fail(ZEB_ERROR_NOT_INITIALIZED);
    if (requestSize != sizeof *request)
        return fail(ZEB_ERROR_ARGUMENT);
    const char* address = kLink == Link::Network ? request->Address : nullptr;
    std::uint32_t count = 0;
    for (const auto& camera : Bus::shared().cameras(kLink)) {
        if (count < capacity && (!address || dottedAddress(*camera) == address))
            devices[count++] = camera.get();
    }
    return static_cast<int>(count);
}

int ZEB_EnumDeviceLogo(char* name, char* address, int* count, uint32_t)
{
    const auto cameras = Bus::shared().cameras(Link::Network);
    *count = static_cast<int>(cameras.size());
    if (!cameras.empty()) {
        copyText({name, ZEB_TEXT_SIZE}, cameras.front()->identity().model.substr(0, ZEB_TEXT_SIZE - 1));
        copyText({address, ZEB_TEXT_SIZE}, dottedAddress(*cameras.front()));
    }
    return 0;
}

int ZEB_GetDeviceInfo(ZEB_DEVICE device, ZEB_DEVICEINFO* info, uint32_t)
{
    const auto camera = findCamera(device);
    if (!camera)
        return fail(ZEB_ERROR_DEVICE_GONE);
    const Identity& identity = camera->identity();
    info->Connection = identity.connection;
    std::copy(identity.address.begin(), identity.address.end(), info->Address);
    copyText(info->Name, identity.model);
    return 0;
}

ZEB_SESSION ZEB_Open(ZEB_DEVICE device)
{
    const auto session = std::make_shared<Session>();
    session->camera = findCamera(device);
    if (!session->camera) {
        fail(ZEB_ERROR_DEVICE_GONE);
        return nullptr;
    }
    ++state().openSessions;
    const std::lock_guard lock(g_sessionsMutex);
    g_sessions[session.get()] = session;
    return session.get();
}

int ZEB_Close(ZEB_SESSION session)
{
    const std::lock_guard lock(g_sessionsMutex);
    if (g_sessions.erase(session) == 0)
        return fail(ZEB_ERROR_ARGUMENT);
    --state().openSessions;
    return 0;
}

int ZEB_PTP_GetDeviceInfo(ZEB_SESSION session, ZEB_PTP_DEVICE_INFO* info, uint32_t)
{
    return transact(session, {.operation = Operation::GetDeviceInfo, .answer = room(info, sizeof *info)});
}

int ZEB_PTP_OpenSession(ZEB_SESSION session, uint32_t)
{
    return transact(session, {Operation::OpenSession});
}

int ZEB_PTP_CloseSession(ZEB_SESSION session, uint32_t)
{
    return transact(session, {Operation::CloseSession});
}

// These cameras send no events, since everything can be polled, and are never busy.

int ZEB_PTP_SetPtpEventCallback(ZEB_SESSION session, ZEB_PTP_EVENT_CALLBACK, uint32_t)
{
    return acceptIfOpen(session);
}

int ZEB_PTP_ResetPtpEventCallback(ZEB_SESSION session, uint32_t)
{
    return acceptIfOpen(session);
}

int ZEB_SetDeviceBusyRetryInfo(ZEB_SESSION session, uint32_t, uint32_t)
{
    return acceptIfOpen(session);
}

int ZEB_PTP_GetStorageIDs(ZEB_SESSION session, uint32_t* storageIDs, uint32_t* count, uint32_t)
{
    const Request request{.operation = Operation::GetStorageIDs,
                          .answer = room(storageIDs, *count * sizeof *storageIDs)};
    return transact(session, request, count, sizeof *storageIDs);
}

int ZEB_PTP_GetStorageInfo(ZEB_SESSION session, uint32_t storageID, ZEB_PTP_STORAGE_INFO* info, uint32_t)
{
    return transact(
        session,
        {.operation = Operation::GetStorageInfo, .parameter = storageID, .answer = room(info, sizeof *info)});
}

int ZEB_PTP_GetNumObjects(ZEB_SESSION session, uint32_t storageID, uint32_t, uint32_t* count, uint32_t)
{
    return transact(session, {.operation = Operation::GetNumObjects,
                              .parameter = storageID,
                              .answer = room(count, sizeof *count)});
}

int ZEB_PTP_GetObjectHandles(ZEB_SESSION session, uint32_t storageID, uint32_t, uint32_t* handles,
                             uint32_t* count, uint32_t)
{
    const Request request{.operation = Operation::GetObjectHandles,
                          .parameter = storageID,
                          .answer = room(handles, *count * sizeof *handles)};
    return transact(session, request, count, sizeof *handles);
}

int ZEB_PTP_GetObjectInfo(ZEB_SESSION session, uint32_t handle, ZEB_PTP_OBJECT_INFO* info, uint32_t)
{
    return transact(
        session,
        {.operation = Operation::GetObjectInfo, .parameter = handle, .answer = room(info, sizeof *info)});
}

int ZEB_PTP_GetObject(ZEB_SESSION session, uint32_t handle, uint8_t* buffer, uint32_t* size, uint32_t)
{
    return transact(session,
                    {.operation = Operation::GetObject, .parameter = handle, .answer = room(buffer, *size)},
                    size);
}

int ZEB_PTP_GetThumb(ZEB_SESSION session, uint32_t handle, uint8_t* buffer, uint32_t* size, uint32_t)
{
    return transact(session,
                    {.operation = Operation::GetThumb, .parameter = handle, .answer = room(buffer, *size)},
                    size);
}

int ZEB_PTP_DeleteObject(ZEB_SESSION session, uint32_t handle, uint32_t timeout)
{
    return transact(session, {.operation = Operation::DeleteObject, .parameter = handle, .timeout = timeout});
}

int ZEB_PTP_InitiateCapture(ZEB_SESSION session, uint32_t storageID, uint32_t, uint32_t)
{
    return transact(session, {Operation::InitiateCapture, storageID});
}

int ZEB_PTP_InitiateOpenCapture(ZEB_SESSION session, uint32_t storageID, uint32_t, uint32_t)
{
    return transact(session, {Operation::InitiateOpenCapture, storageID});
}

int ZEB_PTP_TerminateOpenCapture(ZEB_SESSION session, uint32_t)
{
    return transact(session, {Operation::TerminateOpenCapture});
}

int ZEB_PTP_GetDevicePropDesc_Int(ZEB_SESSION session, uint16_t code,
                                  ZEB_PTP_DEVICE_PROP_DESC_INT* description, uint32_t)
{
    return describe(session, code, description, sizeof(int32_t));
}

int ZEB_PTP_GetDevicePropDesc_Str(ZEB_SESSION session, uint16_t code,
                                  ZEB_PTP_DEVICE_PROP_DESC_STR* description, uint32_t)
{
    return describe(session, code, description, ZEB_TEXT_SIZE);
}

int ZEB_PTP_GetDevicePropValue(ZEB_SESSION session, uint16_t code, ZEB_PTP_DATA_TYPE type,
                               GET_DEVICE_PROP_DATA buffer, uint32_t size, uint32_t timeout)
{
    const auto answer = room(buffer, type == ZEB_PTP_TYPE_STRING ? size : sizeof(int32_t));
    return transact(session, {.operation = Operation::GetProperty,
                              .parameter = code,
                              .type = type,
                              .answer = answer,
                              .timeout = timeout});
}

int ZEB_PTP_SetDevicePropValue(ZEB_SESSION session, uint16_t code, ZEB_PTP_DATA_TYPE type,
                               SET_DEVICE_PROP_DATA value, uint32_t)
{
    Request request{Operation::SetProperty, code, type};
    if (type == ZEB_PTP_TYPE_STRING)
        request.sent = reinterpret_cast<const char*>(value);
    else
        request.value = static_cast<int32_t>(value);
    return transact(session, request);
}

int ZEB_PTP_ResetDevicePropValue(ZEB_SESSION session, uint32_t code)
{
    return transact(session, {Operation::ResetProperty, code});
}

int ZEB_PTP_VendorExtensionOperation(ZEB_SESSION session, uint16_t operation,
                                     ZEB_PTP_DATA_DIRECTION direction, uint32_t* parameters,
                                     int parameterCount, uint8_t* data, int* dataSize, uint32_t* response,
                                     uint32_t*, int* responseParameterCount, uint32_t)
{
    Request request{static_cast<Operation>(operation), parameterCount > 0 ? parameters[0] : 0};
    const auto size = static_cast<std::uint32_t>(data && dataSize ? *dataSize : 0);
    if (direction == ZEB_PTP_DATA_FROM_CAMERA)
        request.answer = room(data, size);
    else if (direction == ZEB_PTP_DATA_TO_CAMERA)
        request.sent = {reinterpret_cast<const char*>(data), size};

    std::uint32_t answered = 0;
    const int result = transact(session, request, &answered);
    if (dataSize && direction == ZEB_PTP_DATA_FROM_CAMERA)
        *dataSize = static_cast<int>(answered);
    if (response)
        *response = result == 0 ? ZEB_ERROR{ZEB_PTP_RESPONSE_OK} : t_lastError;
    if (responseParameterCount)
        *responseParameterCount = 0;
    return result;
}

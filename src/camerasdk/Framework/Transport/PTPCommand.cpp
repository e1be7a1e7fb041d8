/*
 * Routes PTP operations to the USB or the IP transport library, whichever the session or device
 * belongs to, and turns transport errors into SDKErr. An enumeration records the transport of the
 * devices it finds; Open looks that up and stores it with the session, and later operations find
 * their library through the session. An error that means a broken link marks the session:
 * operations made with call are then refused without reaching the transport, while callAnyway
 * still gets through. The device map is shared between instances, the sessions belong to one, and
 * the two have separate mutexes.
 */
#include "camerasdk/Framework/Transport/PTPCommand.h"

#include "camerasdk/Framework/ErrorNumber.h"
#include "camerasdk/Framework/Platform/LoadFailures.h"

#include <algorithm>
#include <climits>

namespace Camlink {

using Entry = CZEBPTPLib::EntryPoints;

/// The process's two transports, and the devices that the last enumeration found on them.
struct CPTPCommand::Transports {
    // Runs when the last shared pointer goes: after the last instance's Finalize, or at once when
    // Initialize finds no usable transport.
    ~Transports()
    {
        for (const CZEBPTPLib& library : libraries)
            library.ZEB_Exit();
    }

    /// The third is never loaded: it answers for sessions and devices that nobody knows.
    CZEBPTPLib libraries[3];
    // Guards the device map below, which all instances share.
    std::mutex mutex;
    std::map<ZEB_DEVICE, TransportKind> st_CameraHandleInfos;
};

const CZEBPTPLib& CPTPCommand::transport(TransportKind kind) const
{
    // The value of the kind is the index, so Usb is 0, Ip is 1 and None picks the library that is
    // never loaded.
    return m_transports->libraries[int(kind)];
}

CPTPCommand::Session CPTPCommand::stateOf(ZEB_SESSION session) const
{
    // Returns a copy, so the lock is free again before the transport is called. An unknown session
    // yields the default state, whose transport is None.
    const std::lock_guard lock(m_mutex);
    const auto found = m_sessions.find(session);
    return found == m_sessions.end() ? Session() : found->second;
}

SDKErr CPTPCommand::Initialize(const CToolExternalModule& loader)
{
    // A weak pointer does not keep the transports running. Once the last instance has finalized,
    // lock() gives null and the next Initialize loads them afresh.
    static std::weak_ptr<Transports> running;
    m_transports = running.lock();
    if (m_transports)
        return SDKErr_NONE;

    // What the host is told of a transport that could not be used. One is enough, but a host that looks for a
    // camera on the other learns why it finds none.
    constexpr const char* kTransportNames[] = {"USB transport", "IP transport"};
    LoadFailures::Clear();
    auto transports = std::make_shared<Transports>();
    ZEB_ERROR error = ZEB_OK;
    bool isAnyAvailable = false;
    for (size_t i = 0; i < std::size(ZEBPTPModule); ++i) {
        CZEBPTPLib& library = transports->libraries[i];
        std::string why;
        // If both transports fail, the error of the later one, IP, is what Initialize returns.
        error = library.Load(loader, ZEBPTPModule[i], why);
        if (error == ZEB_OK) {
            error = library.ZEB_Init();
            if (error != ZEB_OK)
                why = "it would not start, with error " + std::to_string(error);
        }
        if (error == ZEB_OK) {
            isAnyAvailable = true;
        } else {
            // The failed library keeps its place in the array, so the index still matches
            // TransportKind for the other one.
            library.Unload();
            LoadFailures::Add(kTransportNames[i], loader.PathOf(ZEBPTPModule[i]), why);
        }
    }
    if (!isAnyAvailable)
        return ZEBPTPErrToSDKErr(nullptr, error);
    // Reached with at least one transport started. On the return above, m_transports stays null
    // and IsInitialized() stays false.
    running = m_transports = transports;
    return SDKErr_NONE;
}

SDKErr CPTPCommand::Finalize()
{
    if (!m_transports)
        return SDKErr_STATE;
    m_sessions.clear();
    // The transports end here only if no other instance still shares them.
    m_transports.reset();
    return SDKErr_NONE;
}

std::vector<ZEB_DEVICE> CPTPCommand::EnumDevice(const ZEB_ENUM_REQUEST& request, long interfaces,
                                                uint32_t timeout)
{
    // Either of the two network bits selects the IP transport. The order here is also the order of
    // the result: USB devices come first, whichever search ends sooner.
    constexpr std::pair<TransportKind, long> kInterfaces[] = {
        {TransportKind::Usb, QCAM_IF_USB}, {TransportKind::Ip, QCAM_IF_NETWORK | QCAM_IF_NETWORK_ADDRESS}};
    std::vector<ZEB_DEVICE> found[2];
    {
        // The threads are joined when this scope ends, so both lists are complete before they are
        // read below. Each thread fills its own list and needs no lock for it.
        CToolThread threads[2];
        for (const auto& entry : kInterfaces) {
            const TransportKind kind = entry.first;
            if (interfaces & entry.second) {
                // The kind is captured by copy because the loop's variable ends before the thread
                // does.
                threads[int(kind)].CreateThread([&, kind](const std::stop_token&) {
                    attempt([&] { transport(kind).ZEB_EnumDevice(request, found[int(kind)], timeout); });
                });
            }
        }
    }
    const std::lock_guard lock(m_transports->mutex);
    // The map is replaced rather than extended, so devices of an earlier search are forgotten
    // unless a session still holds them.
    m_transports->st_CameraHandleInfos.clear();
    std::vector<ZEB_DEVICE> devices;
    for (const auto& [kind, bits] : kInterfaces) {
        for (ZEB_DEVICE device : found[int(kind)]) {
            devices.push_back(device);
            m_transports->st_CameraHandleInfos.emplace(device, kind);
        }
    }
    return devices;
}

void CPTPCommand::EnumDeviceLogo(char* name, char* address, int* count, uint32_t timeout)
{
    {
        // The lock covers just the clearing and is left before the transport starts its search.
        const std::lock_guard lock(m_transports->mutex);
        m_transports->st_CameraHandleInfos.clear();
    }
    transport(TransportKind::Usb).ZEB_EnumDeviceLogo(name, address, count, timeout);
}

TransportKind CPTPCommand::GetPTPTypeWithDeviceHandle(ZEB_DEVICE device) const
{
    // Takes both mutexes in one step, which avoids a deadlock over their order.
    const std::scoped_lock lock(m_mutex, m_transports->mutex);
    if (const auto found = m_transports->st_CameraHandleInfos.find(device);
        found != m_transports->st_CameraHandleInfos.end())
        return found->second;
    // An open camera stays known when a later enumeration does not look for it.
    for (const auto& [handle, session] : m_sessions) {
        if (session.device == device)
            return session.transport;
    }
    return TransportKind::None;
}

SDKErr CPTPCommand::GetDeviceInfo(ZEB_DEVICE device, ZEB_DEVICEINFO& info, uint32_t timeout)
{
    return ZEBPTPErrToSDKErr(
        nullptr, transport(GetPTPTypeWithDeviceHandle(device)).ZEB_GetDeviceInfo(device, info, timeout));
}

SDKErr CPTPCommand::Open(ZEB_DEVICE device, ZEB_SESSION& session)
{
    session = nullptr;
    const TransportKind kind = GetPTPTypeWithDeviceHandle(device);
    if (!device || kind == TransportKind::None)
        return SDKErr_INTERNAL;
    if (const ZEB_ERROR error = transport(kind).ZEB_Open(device, session))
        return ZEBPTPErrToSDKErr(nullptr, error);
    const std::lock_guard lock(m_mutex);
    // Assigning a whole new entry also clears isBroken, should the transport hand out the value of
    // an earlier session again.
    m_sessions[session] = {device, kind};
    return SDKErr_NONE;
}

SDKErr CPTPCommand::Close(ZEB_SESSION session)
{
    if (!session)
        return SDKErr_HANDLE;
    // The transport is called before the entry is erased, because the entry tells which transport
    // it is. The entry goes even if the call fails, so the session is unknown afterwards in either
    // case.
    const SDKErr error = callAnyway(&Entry::ZEB_Close, session);
    const std::lock_guard lock(m_mutex);
    m_sessions.erase(session);
    return error;
}

SDKErr CPTPCommand::OpenSession(ZEB_DEVICE device, ZEB_SESSION& session, uint32_t timeout)
{
    if (const SDKErr error = Open(device, session))
        return error;
    const CZEBPTPLib& library = transportOf(session);
    ZEB_ERROR error = library.Call(&Entry::ZEB_PTP_OpenSession, session, timeout);
    // The camera may still hold a PTP session from before. It is closed and opened anew, once; a
    // second refusal counts as a failure.
    if (error == ZEB_PTP_RESPONSE_SESSION_ALREADY_OPEN) {
        library.Call(&Entry::ZEB_PTP_CloseSession, session, timeout);
        error = library.Call(&Entry::ZEB_PTP_OpenSession, session, timeout);
    }
    // On failure the caller gets a null session, while Close still receives the real one. The
    // error is then converted without a session, as its entry is gone.
    if (error != ZEB_OK)
        Close(std::exchange(session, nullptr));
    return ZEBPTPErrToSDKErr(nullptr, error);
}

SDKErr CPTPCommand::CloseSession(ZEB_SESSION session, uint32_t timeout)
{
    // The result is ignored, so that the handle is released even when the camera no longer
    // answers.
    callAnyway(&Entry::ZEB_PTP_CloseSession, session, timeout);
    return Close(session);
}

SDKErr CPTPCommand::SetPtpEventCallback(ZEB_SESSION session, ZEB_PTP_EVENT_CALLBACK callback,
                                        uint32_t userValue)
{
    if (!session)
        return SDKErr_HANDLE;
    return callback ? callAnyway(&Entry::ZEB_PTP_SetPtpEventCallback, session, callback, userValue)
                    : SDKErr_INTERNAL;
}

SDKErr CPTPCommand::ResetPtpEventCallback(ZEB_SESSION session, uint32_t timeout)
{
    return session ? callAnyway(&Entry::ZEB_PTP_ResetPtpEventCallback, session, timeout) : SDKErr_HANDLE;
}

SDKErr CPTPCommand::CheckCommunicationError(ZEB_SESSION session) const
{
    return stateOf(session).isBroken ? SDKErr_COMMUNICATION : SDKErr_NONE;
}

SDKErr CPTPCommand::GetPTPDeviceInfo(ZEB_SESSION session, ZEB_PTP_DEVICE_INFO& info, uint32_t timeout)
{
    info = {};
    const SDKErr error = call(&Entry::ZEB_PTP_GetDeviceInfo, session, &info, timeout);
    // The info was zeroed above, so a refused call leaves both counts at 0. Larger counts than the
    // maxima are cut down to them.
    info.NumOperations = std::min(uint32_t(info.NumOperations), uint32_t(ZEB_PTP_OPERATIONS_MAX));
    info.NumProperties = std::min(uint32_t(info.NumProperties), uint32_t(ZEB_PTP_PROPERTIES_MAX));
    return error;
}

SDKErr CPTPCommand::GetStorageIDs(ZEB_SESSION session, std::vector<uint32_t>& storages, uint32_t timeout)
{
    uint32_t count = storages.size();
    const SDKErr error = call(&Entry::ZEB_PTP_GetStorageIDs, session, storages.data(), &count, timeout);
    // The count may exceed the room: with room for 8 and a reported 12, the list keeps 8. After an
    // error it is empty.
    storages.resize(error ? 0 : std::min<size_t>(count, storages.size()));
    return error;
}

SDKErr CPTPCommand::GetStorageInfo(ZEB_SESSION session, uint32_t storage, ZEB_PTP_STORAGE_INFO& info,
                                   uint32_t timeout)
{
    return callAnyway(&Entry::ZEB_PTP_GetStorageInfo, session, storage, &info, timeout);
}

SDKErr CPTPCommand::GetNumObjects(ZEB_SESSION session, uint32_t storage, uint32_t format, uint32_t& count,
                                  uint32_t timeout)
{
    return call(&Entry::ZEB_PTP_GetNumObjects, session, storage, format, &count, timeout);
}

SDKErr CPTPCommand::GetObjectHandles(ZEB_SESSION session, uint32_t storage, uint32_t format,
                                     std::vector<uint32_t>& objects, uint32_t timeout)
{
    uint32_t count = objects.size();
    const SDKErr error =
        call(&Entry::ZEB_PTP_GetObjectHandles, session, storage, format, objects.data(), &count, timeout);
    // Sized as in GetStorageIDs: never beyond the room that the caller gave, and empty after an
    // error.
    objects.resize(error ? 0 : std::min<size_t>(count, objects.size()));
    return error;
}

SDKErr CPTPCommand::GetObjectInfo(ZEB_SESSION session, uint32_t object, ZEB_PTP_OBJECT_INFO& info,
                                  uint32_t timeout)
{
    constexpr int kRetries = 5;
    if (object == 0)
        return SDKErr_INTERNAL;
    if (const SDKErr error = CheckCommunicationError(session))
        return error;
    info = {};
    const auto ask = [&] {
        return transportOf(session).Call(&Entry::ZEB_PTP_GetObjectInfo, session, object, &info, timeout);
    };
    ZEB_ERROR error = ask();
    // A camera denies access to a picture that it is still writing.
    if (error == ZEB_PTP_RESPONSE_ACCESS_DENIED) {
        // The retries follow without a pause and go on whatever error comes back, so the camera is
        // asked six times at most.
        for (int retry = 0; retry < kRetries && error != ZEB_OK; ++retry)
            error = ask();
    }
    return ZEBPTPErrToSDKErr(session, error);
}

SDKErr CPTPCommand::GetObject(ZEB_SESSION session, uint32_t object, uint32_t& size, uint8_t* buffer,
                              Progress progress, uint32_t timeout)
{
    if (object == 0 || !buffer)
        return SDKErr_INTERNAL;
    // The first report gives the room in the buffer as the total, the last one the size after the
    // transfer. A failed transfer gets no last report, and the value that progress returns is not
    // used.
    if (progress)
        progress(session, 0, size, object);
    const SDKErr error = call(&Entry::ZEB_PTP_GetObject, session, object, buffer, &size, timeout);
    if (!error && progress)
        progress(session, size, size, object);
    return error;
}

SDKErr CPTPCommand::GetThumb(ZEB_SESSION session, uint32_t object, uint32_t& size, uint8_t* buffer,
                             uint32_t timeout)
{
    if (object == 0 || !buffer)
        return SDKErr_INTERNAL;
    return callAnyway(&Entry::ZEB_PTP_GetThumb, session, object, buffer, &size, timeout);
}

SDKErr CPTPCommand::DeleteObject(ZEB_SESSION session, uint32_t object, uint32_t timeout)
{
    return object == 0 ? SDKErr_INTERNAL : call(&Entry::ZEB_PTP_DeleteObject, session, object, timeout);
}

SDKErr CPTPCommand::InitiateCapture(ZEB_SESSION session, uint32_t storage, uint32_t format, uint32_t timeout)
{
    return call(&Entry::ZEB_PTP_InitiateCapture, session, storage, format, timeout);
}

SDKErr CPTPCommand::InitiateOpenCapture(ZEB_SESSION session, uint32_t storage, uint32_t format,
                                        uint32_t timeout)
{
    return call(&Entry::ZEB_PTP_InitiateOpenCapture, session, storage, format, timeout);
}

SDKErr CPTPCommand::TerminateOpenCapture(ZEB_SESSION session, uint32_t timeout)
{
    return call(&Entry::ZEB_PTP_TerminateOpenCapture, session, timeout);
}

SDKErr CPTPCommand::VendorExtensionOperation(ZEB_SESSION session, VendorOperation& operation)
{
    // The transport takes the size as an int, so a larger one would turn negative in the
    // conversion.
    if (operation.size > INT_MAX)
        return SDKErr_RANGE;
    int size = int(operation.size);
    int responseCount = int(operation.responseParameters.size());
    uint32_t response = operation.response;
    const SDKErr error =
        call(&Entry::ZEB_PTP_VendorExtensionOperation, session, operation.code, operation.direction,
             operation.parameters.data(), int(operation.parameters.size()),
             static_cast<uint8_t*>(const_cast<void*>(operation.data)), &size, &response,
             operation.responseParameters.data(), &responseCount, operation.timeout);
    operation.response = uint16_t(response);
    // Keeps the size within what was passed in: with 512 given, a reported 600 becomes 512 and a
    // negative value becomes 0.
    operation.size = std::clamp(size, 0, int(operation.size));
    return error;
}

SDKErr CPTPCommand::CheckFormatCode(uint32_t format)
{
    // The object formats of ISO 15740, which leaves two of the image formats reserved.
    const bool isAncillary = format >= 0x3000 && format <= 0x300C;
    // For example, 0x3801 passes, while 0x3806 and 0x380C fall in the range but are refused.
    const bool isImage = format >= 0x3800 && format <= 0x3810 && format != 0x3806 && format != 0x380C;
    return isAncillary || isImage || format == kAll ? SDKErr_NONE : SDKErr_VALUE;
}

SDKErr CPTPCommand::ZEBPTPErrToSDKErr(ZEB_SESSION session, ZEB_ERROR error)
{
    const SDKErr converted = CGetErrorNumber::ZEBPTPErrToSDKErr(error);
    if (converted == SDKErr_COMMUNICATION || converted == SDKErr_BROKEN) {
        // The caller must not hold m_mutex here. With a null or already closed session no entry is
        // found, and the error is just converted.
        const std::lock_guard lock(m_mutex);
        if (const auto found = m_sessions.find(session); found != m_sessions.end())
            found->second.isBroken = true;
    }
    return converted;
}

} // namespace Camlink

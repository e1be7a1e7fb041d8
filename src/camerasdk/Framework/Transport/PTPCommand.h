#pragma once

#include "camerasdk/Framework/SDKErr.h"
#include "camerasdk/Framework/Transport/ZEBPTPLib.h"

#include <map>
#include <span>
#include <utility>

namespace Camlink {

enum class TransportKind { Usb = 0, Ip = 1, None = 2 };

/// A PTP operation that has no entry point of its own.
struct VendorOperation {
    uint16_t code;
    ZEB_PTP_DATA_DIRECTION direction;
    std::vector<uint32_t> parameters;
    /// Only read when it goes to the camera.
    const void* data;
    /// The room or the amount to send, and afterwards the amount received.
    uint32_t size;
    uint32_t timeout;
    /// As many as there is room for.
    std::vector<uint32_t> responseParameters = {};
    uint16_t response = 0;
};

/// The description of a device property. Going in, `type` is the expected one and `count` the room in
/// `values`.
struct PropertyDescription {
    ZEB_PTP_DATA_TYPE type;
    /// 32-bit integers, or texts of ZEB_TEXT_SIZE bytes; room for two at least. A range gives its two ends.
    void* values;
    uint32_t count;
    ZEB_PTP_PROP_FORM_FLAG form = ZEB_PTP_FORM_NONE;
    /// One more value, if a range's step is wanted.
    void* step = nullptr;
};

/// PTP for one instance, over both transports. It knows the transport of each session, and refuses a session
/// whose link has broken. Calls on one session come one at a time.
class QCAM_EXPORT CPTPCommand {
public:
    using Progress = bool (*)(ZEB_SESSION session, uint32_t done, uint32_t total, uint32_t object);
    static constexpr uint32_t kAll = 0xFFFFFFFF;

    /// All instances share the transports: the first one starts them and the last one ends them.
    SDKErr Initialize(const CToolExternalModule& loader);
    SDKErr Finalize();
    bool IsInitialized() const { return m_transports != nullptr; }

    /// Asks the transports that `interfaces` names, side by side. One that fails has no devices.
    std::vector<ZEB_DEVICE> EnumDevice(const ZEB_ENUM_REQUEST& request, long interfaces, uint32_t timeout);
    void EnumDeviceLogo(char* name, char* address, int* count, uint32_t timeout);
    TransportKind GetPTPTypeWithDeviceHandle(ZEB_DEVICE device) const;
    SDKErr GetDeviceInfo(ZEB_DEVICE device, ZEB_DEVICEINFO& info, uint32_t timeout);

    SDKErr Open(ZEB_DEVICE device, ZEB_SESSION& session);
    SDKErr Close(ZEB_SESSION session);
    SDKErr OpenSession(ZEB_DEVICE device, ZEB_SESSION& session, uint32_t timeout);
    SDKErr CloseSession(ZEB_SESSION session, uint32_t timeout);
    /// For a camera that can no longer be told.
    SDKErr DisposeZebHandle(ZEB_SESSION session) { return Close(session); }
    SDKErr SetPtpEventCallback(ZEB_SESSION session, ZEB_PTP_EVENT_CALLBACK callback, uint32_t userValue);
    SDKErr ResetPtpEventCallback(ZEB_SESSION session, uint32_t timeout);
    SDKErr CheckCommunicationError(ZEB_SESSION session) const;

    SDKErr GetPTPDeviceInfo(ZEB_SESSION session, ZEB_PTP_DEVICE_INFO& info, uint32_t timeout);
    /// The size of the list is the room, and then the number received.
    SDKErr GetStorageIDs(ZEB_SESSION session, std::vector<uint32_t>& storages, uint32_t timeout);
    SDKErr GetStorageInfo(ZEB_SESSION session, uint32_t storage, ZEB_PTP_STORAGE_INFO& info,
                          uint32_t timeout);
    SDKErr GetNumObjects(ZEB_SESSION session, uint32_t storage, uint32_t format, uint32_t& count,
                         uint32_t timeout);
    SDKErr GetObjectHandles(ZEB_SESSION session, uint32_t storage, uint32_t format,
                            std::vector<uint32_t>& objects, uint32_t timeout);
    SDKErr GetObjectInfo(ZEB_SESSION session, uint32_t object, ZEB_PTP_OBJECT_INFO& info, uint32_t timeout);
    SDKErr GetObject(ZEB_SESSION session, uint32_t object, uint32_t& size, uint8_t* buffer, Progress progress,
                     uint32_t timeout);
    SDKErr GetThumb(ZEB_SESSION session, uint32_t object, uint32_t& size, uint8_t* buffer, uint32_t timeout);
    SDKErr DeleteObject(ZEB_SESSION session, uint32_t object, uint32_t timeout);
    SDKErr InitiateCapture(ZEB_SESSION session, uint32_t storage, uint32_t format, uint32_t timeout);
    SDKErr InitiateOpenCapture(ZEB_SESSION session, uint32_t storage, uint32_t format, uint32_t timeout);
    SDKErr TerminateOpenCapture(ZEB_SESSION session, uint32_t timeout);
    SDKErr VendorExtensionOperation(ZEB_SESSION session, VendorOperation& operation);

    SDKErr SetDeviceProperty(ZEB_SESSION session, uint16_t code, ZEB_PTP_DATA_TYPE type,
                             SET_DEVICE_PROP_DATA value, uint32_t timeout);
    SDKErr GetDeviceProperty(ZEB_SESSION session, uint16_t code, ZEB_PTP_DATA_TYPE type, void* buffer,
                             uint32_t size, uint32_t timeout);
    SDKErr GetDevicePropertyDesc(ZEB_SESSION session, uint16_t code, PropertyDescription& description,
                                 uint32_t timeout);

    enum DataKind { UnknownData = 0, IntegerData = 1, StringData = 3 };
    static DataKind CheckDataType(ZEB_PTP_DATA_TYPE type);
    static SDKErr CheckFormatCode(uint32_t format);
    /// Also notes that the session is broken, if the error says so.
    SDKErr ZEBPTPErrToSDKErr(ZEB_SESSION session, ZEB_ERROR error);

private:
    struct Transports;
    struct Session {
        ZEB_DEVICE device = nullptr;
        TransportKind transport = TransportKind::None;
        bool isBroken = false;
    };

    const CZEBPTPLib& transport(TransportKind kind) const;
    Session stateOf(ZEB_SESSION session) const;
    const CZEBPTPLib& transportOf(ZEB_SESSION session) const { return transport(stateOf(session).transport); }
    /// Reaches the transport even if the session is broken.
    template <typename Entry, typename... Arguments>
    SDKErr callAnyway(Entry entry, ZEB_SESSION session, Arguments... arguments);
    template <typename Entry, typename... Arguments>
    SDKErr call(Entry entry, ZEB_SESSION session, Arguments... arguments);
    SDKErr describeInteger(ZEB_SESSION session, uint16_t code, PropertyDescription& description,
                           uint32_t timeout);
    SDKErr describeString(ZEB_SESSION session, uint16_t code, PropertyDescription& description,
                          uint32_t timeout);

    std::shared_ptr<Transports> m_transports;
    mutable std::mutex m_mutex;
    std::map<ZEB_SESSION, Session> m_sessions;
};

template <typename Entry, typename... Arguments>
SDKErr CPTPCommand::callAnyway(Entry entry, ZEB_SESSION session, Arguments... arguments)
{
    return ZEBPTPErrToSDKErr(session, transportOf(session).Call(entry, session, arguments...));
}

template <typename Entry, typename... Arguments>
SDKErr CPTPCommand::call(Entry entry, ZEB_SESSION session, Arguments... arguments)
{
    const SDKErr error = CheckCommunicationError(session);
    return error ? error : callAnyway(entry, session, arguments...);
}

} // namespace Camlink

#pragma once

#include "QCAM.h"
#include "camerasdk/Framework/Transport/PTPCommand.h"

#include <atomic>
#include <memory>

namespace Camlink {

class CCameraHandleData;
class CSDKAPI;

/// The root of the objects that live for one call. Once bound, it keeps its instance and its camera alive.
class CCommonAPI {
public:
    static constexpr uint32_t DEFAULT_COMMAND_TIMEOUT = 15000;
    /// Network discovery has found a camera, and nothing binds until it runs again.
    static inline std::atomic<bool> m_wificonnect;

    CCommonAPI(int apiCode, QCAM_HANDLE handle);
    CCommonAPI(const CCommonAPI&) = delete;
    CCommonAPI& operator=(const CCommonAPI&) = delete;
    virtual ~CCommonAPI() = default;

    int GetApiNumber() const { return m_apiCode; }
    void SetApiNumber(int apiCode) { m_apiCode = apiCode; }
    uint32_t GetCmdTimeout() const { return m_timeout; }
    void SetCmdTimeout(uint32_t milliseconds) { m_timeout = milliseconds; }
    QCAM_HANDLE GetCameraHandle() const { return m_handle; }

    /// Binds to `instance`, or to the one that serves the handle.
    SDKErr InitializeCommonAPI(std::shared_ptr<CSDKAPI> instance = nullptr);
    SDKErr CheckCameraHandle() const;
    /// What the host gets; a failure is recorded.
    long SdkApiReturnValue(SDKErr error) const;
    /// Refuses a call before it is dispatched.
    static long BoundaryFailure(int apiCode, QCAM_HANDLE handle, SDKErr error);

    // These fail with SDKErr_HANDLE when there is none.
    CSDKAPI& Instance() const;
    CCameraHandleData& GetHandleData() const;
    ZEB_SESSION GetSessionHandle() const;

protected:
    virtual std::shared_ptr<CSDKAPI> FindInstance() const;

private:
    friend class CSDKAPI;

    int m_apiCode;
    QCAM_HANDLE m_handle;
    uint32_t m_timeout = DEFAULT_COMMAND_TIMEOUT;
    std::shared_ptr<CSDKAPI> m_instance;
    std::shared_ptr<CCameraHandleData> m_camera;
};

/// A call that does more than move one property. It runs on the caller's thread under the instance's lock,
/// and reports a failure with `fail`.
class CCommand : public CCommonAPI {
public:
    static constexpr size_t DEFAULT_STORAGE_ID_MAX = 256;

    using CCommonAPI::CCommonAPI;

    virtual void CheckParameter() { check(CheckCameraHandle()); }
    virtual void CommandExec(CSDKAPI& instance, CPTPCommand& ptp) = 0;

    SDKErr GetStorageIDs(CPTPCommand& ptp, std::vector<uint32_t>& storages) const;
    SDKErr GetObjectInfo(CPTPCommand& ptp, uint32_t object, ZEB_PTP_OBJECT_INFO& info) const;
    SDKErr SetDevicePropInt(uint16_t property, ZEB_PTP_DATA_TYPE type, long value) const;
    SDKErr GetDevicePropInt(uint16_t property, ZEB_PTP_DATA_TYPE type, long* value) const;

protected:
    // The usual cases, which end the command when they fail.
    long ReadUInt16(uint16_t property) const;
    void WriteUInt16(uint16_t property, long value) const;
    std::string ReadText(uint16_t property) const;
    void WriteText(uint16_t property, const char* text) const;
    /// Returns the number of bytes moved.
    uint32_t RunOperation(CPTPCommand& ptp, VendorOperation operation) const;
};

/// Clears the camera's error status before a call, so that what it says afterwards is about that call.
class CCameraCommandApiPreProcess : public CCommand {
public:
    using CCommand::CCommand;
    void CommandExec(CSDKAPI& instance, CPTPCommand& ptp) override;
};

} // namespace Camlink

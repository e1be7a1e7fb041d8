#pragma once

#include "camerasdk/Framework/CommonAPI.h"
#include "camerasdk/Framework/ErrorNumber.h"

#include <optional>

namespace Camlink {

class CParamForGetCapsFunc;
class CParamForGetFunc;
class CParamForSetFunc;

/// An instance serves one open camera at a time; its lock makes the calls on that camera take turns. The
/// static half is the registry of instances, which any thread may use, and the frames that every call runs
/// in.
class CSDKAPI : public std::enable_shared_from_this<CSDKAPI> {
public:
    /// `library` is the absolute path that the host gave, or empty.
    explicit CSDKAPI(const std::filesystem::path& library) : m_library(library), m_platform(library) {}

    /// Appends a free instance.
    static std::shared_ptr<CSDKAPI> CreateInstance(const std::filesystem::path& library);
    /// Empties the registry.
    static void ExitInstance();
    /// The holder of the handle, or else the first free instance; for no handle and `first`, the very first.
    static std::shared_ptr<CSDKAPI> GetInstance(QCAM_HANDLE handle, bool first);
    /// Each instance once, in the order of their creation.
    static std::vector<std::shared_ptr<CSDKAPI>> GetInstances();
    /// Null unless the registry holds the handle. Nothing is read through a handle before this.
    static std::shared_ptr<CCameraHandleData> GetAttachedCamera(QCAM_HANDLE handle);
    /// The last failure of a camera that was lost and closed, asked for by the handle that it had.
    static std::optional<ErrorRecord> GetLostCameraError(QCAM_HANDLE handle);
    /// Once a call with that handle has failed again, that failure is the one to tell.
    static void ForgetLostCamera(QCAM_HANDLE handle);
    /// A model module makes the handle valid early with these, and takes that back.
    QCAM_EXPORT static void InitFromQCAM(QCAM_HANDLE handle, CSDKAPI* instance);
    QCAM_EXPORT static void ExitFromQCAM(QCAM_HANDLE handle);

    /// The camera that is open or being opened here.
    std::shared_ptr<CCameraHandleData> Camera() const;
    void SetCamera(std::shared_ptr<CCameraHandleData> camera);
    void AttachHandle();
    /// Also lets go of the camera, and drops the entries that a module added for it. A lost camera's last
    /// failure stays to be asked for.
    void DetachHandle();

    static long API_CommandExec(CCommand& command);
    static long API_SetParamFunc(CParamForSetFunc& write);
    static long API_GetParamFunc(CParamForGetFunc& read);
    static long API_GetParamCapsFunc(CParamForGetCapsFunc& query);
    /// No lock and no checks.
    long API_InitExit(CCommand& command);

    /// Closes `camera` if it is still the one that is open here. Takes the lock.
    void CloseUnattended(const std::shared_ptr<CCameraHandleData>& camera);
    void JoinCloseThread();

    bool IsInitialize() const { return m_ptp.IsInitialized(); }
    void SetCmdTimeout(uint32_t milliseconds) { m_timeout = milliseconds; }
    const std::filesystem::path& Library() const { return m_library; }
    CPlatformDependent& Platform() { return m_platform; }
    CPTPCommand& PTP() { return m_ptp; }

private:
    template <typename Body, typename Finish>
    static long dispatch(CCommonAPI& call, Body body, Finish finish);
    void ApiPreProcess(int apiCode, QCAM_HANDLE handle);
    void StartSDKCloseThread(const std::shared_ptr<CCameraHandleData>& camera);

    const std::filesystem::path m_library;
    CPlatformDependent m_platform;
    CPTPCommand m_ptp;
    CToolCriticalSection m_exclusion;
    std::atomic<uint32_t> m_timeout = CCommonAPI::DEFAULT_COMMAND_TIMEOUT;
    /// Guarded by the registry's lock.
    std::shared_ptr<CCameraHandleData> m_camera;
    std::mutex m_closeThreadMutex;
    CToolThread m_closeThread;
};

} // namespace Camlink

/*
 * Runs an API call on the instance that serves its camera, under that instance's lock, and turns
 * errors thrown on the way into the host's return value. The four static entry points differ in
 * their body and in how they convert the error, while dispatch keeps the common order: check,
 * lock, check again, work, unlock, tell the host. A call that finds the device gone also has the
 * camera closed, on a thread of its own if one can be started.
 */
#include "camerasdk/Framework/Param.h"
#include "camerasdk/Framework/SDKAPI.h"
#include "camerasdk/camera/CameraHandleData.h"
#include "camerasdk/camera/OpenClose.h"

namespace Camlink {

template <typename Body, typename Finish>
long CSDKAPI::dispatch(CCommonAPI& call, Body body, Finish finish)
{
    if (const SDKErr error = call.InitializeCommonAPI())
        return finish(error);
    if (call.m_handle && !call.m_camera)
        return finish(SDKErr_HANDLE);

    CSDKAPI& instance = *call.m_instance;
    std::unique_lock lock(instance.m_exclusion);
    const SDKErr error = attempt([&] {
        // The camera may have been closed while this call waited.
        if (call.m_handle)
            check(call.CheckCameraHandle());
        instance.ApiPreProcess(call.m_apiCode, call.m_handle);
        body(instance);
    });
    // The result is fixed before the lock is left, so nothing that a host callback does later can
    // change it.
    const long result = finish(error);
    if (!call.m_camera)
        return result;

    CCameraPropertyList& properties = call.m_camera->PropertyList();
    const bool mustClose = error == SDKErr_DEVICE_GONE && call.m_camera->MarkLost();
    // Comes before TakeEvents, so that word of the loss can go out with this call's events.
    if (mustClose)
        attempt([&] { properties.UserCallback(QCAM_EVENT_CAMERA_LOST); });
    const std::vector<HostEvent> events = properties.TakeEvents();

    // The host's callback may call back in.
    lock.unlock();
    for (const HostEvent& event : events)
        attempt([&] { event.callback(call.m_handle, event.event, event.userValue); });
    // Waits until the callbacks have run and the lock is free, because CloseUnattended takes the
    // same lock, which is not recursive.
    if (mustClose)
        attempt([&] { instance.StartSDKCloseThread(call.m_camera); });
    return result;
}

long CSDKAPI::API_CommandExec(CCommand& command)
{
    return dispatch(
        command,
        [&](CSDKAPI& instance) {
            command.SetCmdTimeout(instance.m_timeout);
            command.CheckParameter();
            command.CommandExec(instance, instance.m_ptp);
        },
        [&](SDKErr error) { return command.SdkApiReturnValue(error); });
}

long CSDKAPI::API_SetParamFunc(CParamForSetFunc& write)
{
    return dispatch(
        write, [&](CSDKAPI&) { check(write.SetParamFunc()); },
        [&](SDKErr error) { return write.SetFunc_ReturnValue(error); });
}

long CSDKAPI::API_GetParamFunc(CParamForGetFunc& read)
{
    return dispatch(
        read, [&](CSDKAPI&) { check(read.GetParamFunc()); },
        [&](SDKErr error) { return read.SdkApiReturnValue(error); });
}

long CSDKAPI::API_GetParamCapsFunc(CParamForGetCapsFunc& query)
{
    return dispatch(
        query, [&](CSDKAPI&) { check(query.GetCapsFunc()); },
        [&](SDKErr error) { return query.SdkApiReturnValue(error); });
}

long CSDKAPI::API_InitExit(CCommand& command)
{
    // Bypasses dispatch, so no events are delivered here. As m_exclusion is not held, the command
    // may call what takes it.
    return command.SdkApiReturnValue(attempt([&] { command.CommandExec(*this, m_ptp); }));
}

void CSDKAPI::ApiPreProcess(int apiCode, QCAM_HANDLE handle)
{
    // A Failure thrown here ends the call before its body runs.
    CCameraCommandApiPreProcess(apiCode, handle).CommandExec(*this, m_ptp);
}

void CSDKAPI::StartSDKCloseThread(const std::shared_ptr<CCameraHandleData>& camera)
{
    const std::lock_guard lock(m_closeThreadMutex);
    // The callback may have closed the camera, or even have called QCAM_Exit.
    if (Camera() == camera &&
        !m_closeThread.CreateThread([this, camera](const std::stop_token&) { CloseUnattended(camera); }))
        CloseUnattended(camera);
}

void CSDKAPI::CloseUnattended(const std::shared_ptr<CCameraHandleData>& camera)
{
    const std::lock_guard lock(m_exclusion);
    if (camera && Camera() == camera)
        attempt([&] { CCommandOpenClose::Close_CameraHandle(*this, m_timeout); });
}

void CSDKAPI::JoinCloseThread()
{
    // The caller must not hold m_exclusion: the close thread may be waiting for it, and the join
    // would then never return.
    const std::lock_guard lock(m_closeThreadMutex);
    m_closeThread.TerminateThread();
}

} // namespace Camlink

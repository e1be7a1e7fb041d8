#include "camerasdk/camera/InitExit.h"

#include "camerasdk/Framework/SDKAPI.h"
#include "camerasdk/camera/Detect.h"
#include "camerasdk/camera/OpenClose.h"

namespace Camlink {

void CCameraCommandInitExit::CommandExec(CSDKAPI& instance, CPTPCommand& ptp)
{
    check(InitializeCommonAPI(instance.shared_from_this()));
    if (GetApiNumber() == QCAM_API_Init)
        Init_SDK(instance, ptp);
    else
        Exit_SDK(ptp);
}

void CCameraCommandInitExit::Init_SDK(CSDKAPI& instance, CPTPCommand& ptp)
{
    require(!ptp.IsInitialized(), SDKErr_STATE);
    require(CToolSDKInitExit::QCAM_Init(&instance), SDKErr_INTERNAL);
    CCameraCommandDetect::ClearDeviceArray();
    check(ptp.Initialize(instance.Platform().GetToolExternalModule()));
}

void CCameraCommandInitExit::Exit_SDK(CPTPCommand& ptp)
{
    require(CCommandOpenClose::SessionCount() == 0, SDKErr_STATE);
    check(ptp.Finalize());
    CToolSDKInitExit::QCAM_Exit();
}

void CCameraCommandInitExit::TearDown()
{
    for (const auto& instance : CSDKAPI::GetInstances()) {
        instance->JoinCloseThread();
        instance->CloseUnattended(instance->Camera());
    }
    CCommandOpenClose::UnloadOrphanedModules();
    CCameraCommandDetect::ClearDeviceArray();
    CSDKAPI::ExitInstance();
}

} // namespace Camlink

#pragma once

#include "QCAMModule.h"
#include "camerasdk/Framework/Platform/PlatformDependent.h"
#include "camerasdk/Framework/SDKErr.h"

#include <vector>

namespace Camlink {

class CSDKAPI;

/// A loaded model module. It is unloaded when its last owner lets go, so never under a running call.
class CModelDependentSDK {
public:
    /// The API code that asks for the module's address and version.
    static constexpr long kVersionQuery = -1;

    struct APIInfo {
        std::string name;
        long argumentCount = 0;
        std::string description;
    };

    /// Null if the module is missing or lacks a required entry.
    static std::shared_ptr<CModelDependentSDK> Load(const CToolExternalModule& loader, std::string_view base);

    explicit CModelDependentSDK(void* library);
    CModelDependentSDK(const CModelDependentSDK&) = delete;
    CModelDependentSDK& operator=(const CModelDependentSDK&) = delete;
    ~CModelDependentSDK() { CToolExternalModule::UnloadLibrary(m_library); }

    void InitByQCAM(QCAM_HANDLE handle, CSDKAPI& instance) const { m_init(handle, &instance); }
    void ExitByQCAM(QCAM_HANDLE handle, CSDKAPI& instance) const { m_exit(handle, &instance); }
    /// What is to be recorded for the entry. Fails with the module's error.
    std::vector<PropData> PropChangedNotify(QCAM_HANDLE handle, const PropData& entry) const;
    SDKErr GetChangedProperty(QCAM_HANDLE handle, const std::vector<PropData>& list,
                              QCAM_CHANGEDPROPERTY& changed) const;
    /// Empty for a code that the module does not know.
    APIInfo APICode2APIName(long apiCode) const;
    /// The address of the module's function, or null.
    void* GetAPIInfo(long apiCode, APIInfo& info) const;

private:
    template <typename Function>
    Function* entry(const char* name) const
    {
        return reinterpret_cast<Function*>(CToolExternalModule::GetProcAddress(m_library, name));
    }

    void* const m_library;
    QCAM_InitByQCAM_FUNC* const m_init;
    QCAM_ExitByQCAM_FUNC* const m_exit;
    QCAM_PropChangedNotify_FUNC* const m_notify;
    QCAM_ModuleGetChangedProperty_FUNC* const m_getChanged;
    QCAM_APICode2APIInfo_FUNC* const m_describe;
};

} // namespace Camlink

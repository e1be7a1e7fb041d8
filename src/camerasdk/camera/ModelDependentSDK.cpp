#include "camerasdk/camera/ModelDependentSDK.h"

#include "camerasdk/Framework/Platform/LoadFailures.h"

namespace Camlink {

std::shared_ptr<CModelDependentSDK> CModelDependentSDK::Load(const CToolExternalModule& loader,
                                                             std::string_view base)
{
    std::string why;
    auto module = std::make_shared<CModelDependentSDK>(loader.LoadModelDependentSDK(base, why));
    if (module->m_init && module->m_exit)
        return module;
    // A module is optional, so only one that is there and cannot be used is told.
    if (module->m_library)
        why = std::string("it is no model module: it lacks ") +
              (module->m_init ? "QCAM_ExitByQCAM" : "QCAM_InitByQCAM");
    if (!why.empty())
        LoadFailures::Add("model module", loader.PathOf(CToolExternalModule::ModuleFileName(base)), why);
    return nullptr;
}

CModelDependentSDK::CModelDependentSDK(void* library)
    : m_library(library),
      m_init(entry<QCAM_InitByQCAM_FUNC>("QCAM_InitByQCAM")),
      m_exit(entry<QCAM_ExitByQCAM_FUNC>("QCAM_ExitByQCAM")),
      m_notify(entry<QCAM_PropChangedNotify_FUNC>("QCAM_PropChangedNotify")),
      m_getChanged(entry<QCAM_ModuleGetChangedProperty_FUNC>("QCAM_GetChangedProperty")),
      m_describe(entry<QCAM_APICode2APIInfo_FUNC>("QCAM_APICode2APIInfo"))
{
}

std::vector<PropData> CModelDependentSDK::PropChangedNotify(QCAM_HANDLE handle, const PropData& entry) const
{
    PropData* replacements = nullptr;
    if (m_notify)
        check(SDKErr(m_notify(handle, &entry, &replacements)));
    if (!replacements)
        return {entry};
    std::vector<PropData> entries;
    for (const PropData* next = replacements; next->code != 0; ++next)
        entries.push_back(*next);
    m_notify(nullptr, nullptr, &replacements);
    return entries;
}

SDKErr CModelDependentSDK::GetChangedProperty(QCAM_HANDLE handle, const std::vector<PropData>& list,
                                              QCAM_CHANGEDPROPERTY& changed) const
{
    const QCAM_PROPDATALIST view{list.data(), list.size()};
    return m_getChanged ? SDKErr(m_getChanged(handle, &view, &changed)) : SDKErr_NONE;
}

CModelDependentSDK::APIInfo CModelDependentSDK::APICode2APIName(long apiCode) const
{
    if (apiCode == kVersionQuery) {
        const std::filesystem::path file = CToolExternalModule::FileOf(m_library);
        const char* version = entry<const char>(QCAM_MODULE_VERSION_SYMBOL);
        return {"file://" + file.string(), 0, CToolUtility::GetVersionString(file, version ? version : "")};
    }
    char name[QCAM_TEXT_SIZE] = {};
    char description[QCAM_TEXT_SIZE] = {};
    long count = 0;
    if (!m_describe || m_describe(apiCode, name, &count, description) != 0)
        return {};
    return {std::string(boundedText(name)), count, std::string(boundedText(description))};
}

void* CModelDependentSDK::GetAPIInfo(long apiCode, APIInfo& info) const
{
    info = APICode2APIName(apiCode);
    return info.name.empty() ? nullptr : CToolExternalModule::GetProcAddress(m_library, info.name.c_str());
}

} // namespace Camlink

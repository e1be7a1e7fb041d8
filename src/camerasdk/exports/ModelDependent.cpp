// The calls that only a camera's model module knows. They take no lock, so that the module can call back in.
#include "camerasdk/camera/CameraHandleData.h"
#include "camerasdk/exports/Dispatch.h"

#include <cstdarg>

using namespace Camlink;

namespace {

constexpr size_t kMostArguments = 10;
using Arguments = std::array<long, kMostArguments>;

/// Calls `function` with the first `count` arguments.
template <typename... Words>
long callWith(void* function, QCAM_HANDLE handle, const Arguments& arguments, size_t count, Words... words)
{
    if constexpr (sizeof...(Words) < kMostArguments) {
        if (sizeof...(Words) < count)
            return callWith(function, handle, arguments, count, words..., arguments[sizeof...(Words)]);
    }
    return reinterpret_cast<long (*)(QCAM_HANDLE, Words...)>(function)(handle, words...);
}

std::shared_ptr<CCameraHandleData> cameraOf(QCAM_HANDLE handle)
{
    require(handle, SDKErr_NULL);
    auto camera = CSDKAPI::GetAttachedCamera(handle);
    require(camera != nullptr, SDKErr_HANDLE);
    return camera;
}

/// `kinds` are the first letters that the function's description may have.
long ExecuteModelDependentAPI(QCAM_HANDLE handle, int ownCode, std::string_view kinds, long apiCode,
                              long count, va_list values)
{
    return guarded(ownCode, handle, [&]() -> long {
        // Both stay alive even if the camera is closed meanwhile.
        const auto camera = cameraOf(handle);
        const auto module = camera->Module();
        require(module != nullptr, SDKErr_NO_MODULE);

        CModelDependentSDK::APIInfo info;
        void* function = module->GetAPIInfo(apiCode, info);
        require(function, SDKErr_NO_MODULE_API);
        require(count == info.argumentCount, SDKErr_RANGE);
        require(kinds.find(info.description[0]) != kinds.npos, SDKErr_MODULE_API_KIND);
        if (size_t(count) > kMostArguments)
            return QCAM_ERROR;

        Arguments arguments{};
        for (long i = 0; i < count; ++i)
            arguments[i] = va_arg(values, long);
        return callWith(function, handle, arguments, count);
    });
}

} // namespace

#define MODEL_DEPENDENT_CALL(name, kinds)                                                                    \
    long QCAM_##name(QCAM_HANDLE hCamera, long lAPICode, long lArgumentCount, ...)                           \
    {                                                                                                        \
        va_list values;                                                                                      \
        va_start(values, lArgumentCount);                                                                    \
        const long result =                                                                                  \
            ExecuteModelDependentAPI(hCamera, QCAM_API_##name, kinds, lAPICode, lArgumentCount, values);     \
        va_end(values);                                                                                      \
        return result;                                                                                       \
    }

MODEL_DEPENDENT_CALL(CapProp, "Cc")
MODEL_DEPENDENT_CALL(SetProp, "SsAa")
MODEL_DEPENDENT_CALL(GetProp, "Gg")

long QCAM_GetModelDependentAPIInfo(QCAM_HANDLE hCamera, long lAPICode, char* pName, long* plArgumentCount,
                                   char* pDescription)
{
    return guarded(QCAM_API_GetModelDependentAPIInfo, hCamera, [&]() -> long {
        const auto module = cameraOf(hCamera)->Module();
        require(module != nullptr, SDKErr_UNSUPPORTED);
        const CModelDependentSDK::APIInfo info = module->APICode2APIName(lAPICode);
        if (pName)
            CToolString::StrCopy(pName, QCAM_TEXT_SIZE, info.name);
        if (plArgumentCount)
            *plArgumentCount = info.argumentCount;
        if (pDescription)
            CToolString::StrCopy(pDescription, QCAM_TEXT_SIZE, info.description);
        return QCAM_COMPLETE;
    });
}

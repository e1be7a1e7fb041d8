#include "camerasdk/Framework/Transport/ZEBPTPLib.h"

#include <algorithm>
#include <utility>

const char* const ZEBPTPModule[2] = {"ZEBPTP.dylib", "ZEBPTPIP.dylib"};

namespace Camlink {

ZEB_ERROR CZEBPTPLib::Load(const CToolExternalModule& loader, const char* fileName, std::string& why)
{
    if (!m_library)
        m_library = loader.LoadZEBPTPLibrary(fileName, why);
    const char* missing = nullptr;
    const auto bind = [&]<typename Function>(Function*& entry, const char* name) {
        entry = reinterpret_cast<Function*>(CToolExternalModule::GetProcAddress(m_library, name));
        if (!entry && !missing && std::string_view(name) != "ZEB_EnumDeviceLogo")
            missing = name;
    };
#define CAMLINK_BIND(name) bind(m_entries.name, #name);
    ZEB_ENTRY_POINTS(CAMLINK_BIND)
#undef CAMLINK_BIND
    if (!missing)
        return ZEB_OK;
    if (m_library)
        why = std::string("it is no transport: it lacks ") + missing;
    else if (why.empty())
        why = "it is not there";
    Unload();
    return ZEB_ERROR_LOAD_LIBRARY;
}

void CZEBPTPLib::Unload()
{
    m_entries = {};
    CToolExternalModule::UnloadLibrary(std::exchange(m_library, nullptr));
}

ZEB_ERROR CZEBPTPLib::ZEB_Init(const char* profileName) const
{
    if (!m_entries.ZEB_Init)
        return ZEB_ERROR_NOT_BOUND;
    if (profileName)
        return ZEB_ERROR_ARGUMENT;
    return m_entries.ZEB_Init(nullptr) == 0 ? ZEB_OK : reasonOfFailure(nullptr);
}

void CZEBPTPLib::ZEB_Exit() const
{
    if (m_entries.ZEB_Exit)
        m_entries.ZEB_Exit();
}

ZEB_ERROR CZEBPTPLib::ZEB_GetLastError(ZEB_SESSION session) const
{
    return m_entries.ZEB_GetLastError ? m_entries.ZEB_GetLastError(session) : ZEB_ERROR_NOT_BOUND;
}

ZEB_ERROR CZEBPTPLib::ZEB_EnumDevice(const ZEB_ENUM_REQUEST& request, std::vector<ZEB_DEVICE>& devices,
                                     uint32_t timeout) const
{
    devices.clear();
    if (!m_entries.ZEB_EnumDevice)
        return ZEB_ERROR_NOT_BOUND;
    ZEB_DEVICE found[ENUM_DEVICE_NUM_MAX] = {};
    const int count = m_entries.ZEB_EnumDevice(&request, sizeof request, found, ENUM_DEVICE_NUM_MAX, timeout);
    if (count < 0)
        return reasonOfFailure(nullptr);
    devices.assign(found, found + std::min<uint32_t>(count, ENUM_DEVICE_NUM_MAX));
    return ZEB_OK;
}

ZEB_ERROR CZEBPTPLib::ZEB_EnumDeviceLogo(char* name, char* address, int* count, uint32_t timeout) const
{
    if (!m_entries.ZEB_EnumDeviceLogo)
        return ZEB_ERROR_NOT_BOUND;
    return m_entries.ZEB_EnumDeviceLogo(name, address, count, timeout) != -1 ? ZEB_OK
                                                                             : reasonOfFailure(nullptr);
}

ZEB_ERROR CZEBPTPLib::ZEB_GetDeviceInfo(ZEB_DEVICE device, ZEB_DEVICEINFO& info, uint32_t timeout) const
{
    if (!m_entries.ZEB_GetDeviceInfo)
        return ZEB_ERROR_NOT_BOUND;
    return m_entries.ZEB_GetDeviceInfo(device, &info, timeout) == 0 ? ZEB_OK : reasonOfFailure(nullptr);
}

ZEB_ERROR CZEBPTPLib::ZEB_Open(ZEB_DEVICE device, ZEB_SESSION& session) const
{
    session = m_entries.ZEB_Open ? m_entries.ZEB_Open(device) : nullptr;
    return session ? ZEB_OK : reasonOfFailure(nullptr);
}

ZEB_ERROR CZEBPTPLib::reasonOfFailure(ZEB_SESSION session) const
{
    // A failure that names no reason must not pass for a success: the caller might delete an unread picture.
    const ZEB_ERROR error = ZEB_GetLastError(session);
    return error == ZEB_OK ? ZEB_ERROR_PROTOCOL : error;
}

} // namespace Camlink

#pragma once

#include "QCAM.h"
#include "ZEBPTP.h"
#include "camerasdk/Framework/Platform/PlatformDependent.h"

#include <vector>

/// The file names of the transports: USB, then IP.
extern "C" QCAM_EXPORT const char* const ZEBPTPModule[2];

namespace Camlink {

/// One transport library. Each wrapper returns ZEB_OK or the reason of the failure. It keeps no lock.
class CZEBPTPLib {
public:
    static constexpr uint32_t ENUM_DEVICE_NUM_MAX = 128;

    CZEBPTPLib() = default;
    CZEBPTPLib(const CZEBPTPLib&) = delete;
    CZEBPTPLib& operator=(const CZEBPTPLib&) = delete;
    ~CZEBPTPLib() { Unload(); }

    /// A library that lacks a required entry point is not kept. After a failure, `why` receives the reason.
    ZEB_ERROR Load(const CToolExternalModule& loader, const char* fileName, std::string& why);
    void Unload();

    ZEB_ERROR ZEB_Init(const char* profileName = nullptr) const;
    void ZEB_Exit() const;
    ZEB_ERROR ZEB_GetLastError(ZEB_SESSION session) const;
    ZEB_ERROR ZEB_EnumDevice(const ZEB_ENUM_REQUEST& request, std::vector<ZEB_DEVICE>& devices,
                             uint32_t timeout) const;
    ZEB_ERROR ZEB_EnumDeviceLogo(char* name, char* address, int* count, uint32_t timeout) const;
    ZEB_ERROR ZEB_GetDeviceInfo(ZEB_DEVICE device, ZEB_DEVICEINFO& info, uint32_t timeout) const;
    ZEB_ERROR ZEB_Open(ZEB_DEVICE device, ZEB_SESSION& session) const;

    struct EntryPoints {
// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument is the name of the member declared, not a value.
#define CAMLINK_ENTRY_POINT(name) name##_FUNC* name = nullptr;
        ZEB_ENTRY_POINTS(CAMLINK_ENTRY_POINT)
#undef CAMLINK_ENTRY_POINT
    };

    /// The wrapper of every entry point that takes a session first.
    template <typename Function, typename... Arguments>
    ZEB_ERROR Call(Function* EntryPoints::*entry, ZEB_SESSION session, Arguments... arguments) const
    {
        if (!(m_entries.*entry))
            return ZEB_ERROR_NOT_BOUND;
        return (m_entries.*entry)(session, arguments...) == 0 ? ZEB_OK : reasonOfFailure(session);
    }

private:
    ZEB_ERROR reasonOfFailure(ZEB_SESSION session) const;

    void* m_library = nullptr;
    EntryPoints m_entries;
};

} // namespace Camlink

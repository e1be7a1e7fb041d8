#pragma once

#include "camerasdk/Framework/CommonAPI.h"

namespace Camlink {

/// Writes or reads, by the API code, the settings with which the camera develops a RAW file.
class CCameraCommandRAWSettings : public CCommand {
public:
    static constexpr uint32_t COMMAND_TIMEOUT = 60000;

    CCameraCommandRAWSettings(int apiCode, QCAM_HANDLE handle, QCAM_RAWSETTINGS* settings)
        : CCommand(apiCode, handle), m_settings(settings)
    {
    }

    void CheckParameter() override { require(m_settings, SDKErr_NULL); }
    void CommandExec(CSDKAPI& instance, CPTPCommand& ptp) override;

private:
    void ExecSetRAWSettings(CPTPCommand& ptp) const;
    void ExecGetRAWSettings(CPTPCommand& ptp) const;

    QCAM_RAWSETTINGS* const m_settings;
};

} // namespace Camlink

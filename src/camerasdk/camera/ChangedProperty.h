#pragma once

#include "camerasdk/Framework/CommonAPI.h"

namespace Camlink {

/// Hands the collected changes to the host, in the terms of the calls that read them.
class CCameraCommandGetChangedProperty : public CCommand {
public:
    CCameraCommandGetChangedProperty(QCAM_HANDLE handle, QCAM_CHANGEDPROPERTY* changed)
        : CCommand(QCAM_API_GetChangedProperty, handle), m_changed(changed)
    {
    }

    void CheckParameter() override;
    void CommandExec(CSDKAPI& instance, CPTPCommand& ptp) override;

private:
    QCAM_PROPERTY DevPropToApiParam(uint16_t property, int apiCode, int32_t value) const;

    QCAM_CHANGEDPROPERTY* const m_changed;
};

} // namespace Camlink

#pragma once

#include "camerasdk/Framework/CommonAPI.h"

namespace Camlink {

/// Brings one instance up or down, by its API code.
class CCameraCommandInitExit : public CCommand {
public:
    explicit CCameraCommandInitExit(int apiCode) : CCommand(apiCode, nullptr) {}

    void CommandExec(CSDKAPI& instance, CPTPCommand& ptp) override;

    /// Closes the cameras that are still open, ends every thread and drops every instance.
    static void TearDown();

private:
    static void Init_SDK(CSDKAPI& instance, CPTPCommand& ptp);
    static void Exit_SDK(CPTPCommand& ptp);
};

} // namespace Camlink

#pragma once

#include "Platform/FaultHook.h"

#include <functional>
#include <string>

namespace Simulator {

/// Moves a picture to the trash, and its sidecar after it. The pair is marked in the simulator's folder while
/// it is on the way, so that a process killed between the two moves leaves its next start a note of the
/// sidecar that is still to follow. Throws QDEV_ERROR_FILE_DELETE when the picture stays, and
/// QDEV_ERROR_SIDECAR_STAYED when only the sidecar does. Any thread.
void trashWithSidecar(const std::string& picturePath);

/// Sends after its picture each sidecar that a killed delete left in the folder. For the start of a session.
void finishInterruptedTrashing();

/// While it lives, each move to the trash in the process asks the hook first, and is refused when the hook
/// answers false. The hook runs on the moving thread.
class ScopedTrashFault {
public:
    using Hook = std::function<bool(const std::string& path)>;

    explicit ScopedTrashFault(Hook hook);

private:
    Platform::FaultHook<bool(const std::string&)>::Scope m_scope;
};

} // namespace Simulator

#pragma once

#include "Controller/MainWindow/FileQueries.h"

#include <cstdint>
#include <optional>

struct WindowContext;

// Follows the camera's coming and going. Either changes which files are supported, so every record is
// examined again and the panes are refreshed. Of changes in quick succession only the last is followed to its
// end. Main thread.
class CameraCoordinator {
public:
    explicit CameraCoordinator(WindowContext& context) : m_context(context) {}

    void cameraDidConnect(const std::string& name);
    void cameraWasLost();

    bool isConnectUpdating() const { return m_isConnectUpdating; }
    // Counts the refreshes that have ended while no other is under way or due: none from a camera's open, or
    // loss, until its refresh has loaded the preview anew. A load that meets the same count at its start and
    // at its embedded picture is the one that the camera develops; any other is loaded again after it.
    std::optional<std::uint64_t> settledRefreshes() const;

private:
    struct Change {
        bool isConnected = false;
        bool clearsMarks = false;
    };

    void doCameraConnectedProcess(bool isConnected);
    void startRefresh();
    void updateFileInfo(bool clearsMarks, const FileIDList& visibleFileIDs);
    void refreshDidEnd(bool isConnected);
    void updateWindowTitle();

    WindowContext& m_context;
    bool m_isConnectUpdating = false;
    bool m_hasFollowedConnection = false;
    std::uint64_t m_endedRefreshes = 0;
    std::optional<Change> m_nextChange;
};

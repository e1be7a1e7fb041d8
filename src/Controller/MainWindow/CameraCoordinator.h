#pragma once

#include "Controller/MainWindow/FileQueries.h"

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
    std::optional<Change> m_nextChange;
};

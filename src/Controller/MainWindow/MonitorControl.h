#pragma once

#include <mutex>

struct WindowContext;

// The monitors that an operation must keep from looking at its files.
struct Monitors {
    bool folderWatch = false;
    // Besides pausing the watch, stops it before its next file.
    bool watchHold = false;
    bool folderTree = false;
    bool camera = false;
};

inline constexpr Monitors kFolderWatch{.folderWatch = true};
inline constexpr Monitors kFolderMonitors{.folderWatch = true, .folderTree = true};
inline constexpr Monitors kHeldFolderMonitors{.folderWatch = true, .watchHold = true, .folderTree = true};

// Counts who has paused which monitor. The monitors themselves do not, so the first operation to end would
// wake them under all the others. Any thread.
class MonitorControl {
public:
    explicit MonitorControl(WindowContext& context) : m_context(context) {}

    // Wakes those monitors that nobody holds; start-up leaves them paused.
    void resumeUnheld();

    // For the settings pane, which switches the folder tree's monitor without pairing its requests.
    void setFolderMonitoring(bool isMonitoring);

private:
    friend class MonitorPause;

    void change(Monitors monitors, int step);
    void apply(Monitors monitors);

    WindowContext& m_context;
    std::mutex m_mutex;
    int m_folderWatchPauses = 0;
    int m_watchHolds = 0;
    int m_folderTreePauses = 0;
    int m_cameraPauses = 0;
    bool m_isFolderTreeWanted = true;
};

// Keeps monitors paused while it lives. Any thread.
class MonitorPause {
public:
    MonitorPause(WindowContext& context, Monitors monitors);
    ~MonitorPause();
    MonitorPause(const MonitorPause&) = delete;
    MonitorPause& operator=(const MonitorPause&) = delete;

private:
    MonitorControl& m_control;
    Monitors m_monitors;
};

#pragma once

#include "simulator/camera/CameraState.h"
#include "simulator/develop/Settings.h"
#include "simulator/qdev/PictureFile.h"

#include <memory>
#include <mutex>

namespace Simulator {

/// What the camera and the file allow, beyond what the settings allow each other.
struct Limits {
    bool tiff16 = true;
    bool multiShot = false;

    /// Empty for a parameter that is not offered.
    std::vector<std::int64_t> offeredValues(const Settings& settings, Parameter parameter) const;

    /// Changes what is not allowed, and reports that if there is a place for the report.
    Settings fit(Settings settings, ForceChangedInfo* changed = nullptr) const;
};

/// The file in the camera. Developing takes a share of it, and so needs no lock.
struct HeldImage {
    std::string path;
    PictureHeader header;
    std::string jpeg;
};

/// The undo points of the current settings.
class History {
public:
    void push(const Settings& current);
    /// Each trades the current settings for a neighbour, so that the other can bring them back.
    bool undo(Settings& current);
    bool redo(Settings& current);

    std::size_t count() const { return m_points.size(); }
    std::size_t position() const { return m_position; }

private:
    std::vector<Settings> m_points;
    std::size_t m_position = 0;
};

/// All that the library remembers between calls. It is reached through LockedSession.
struct Session {
    struct Snapshot {
        std::string path;
        Settings settings;
    };

    /// Each fails when there is no such thing.
    Settings& currentSettings();
    const HeldImage& heldImage() const;

    Limits limits() const;
    void adopt(const std::string& path, const PictureHeader& header, const Settings& newSettings);

    bool initialized = false;
    std::optional<Camera> camera;
    std::shared_ptr<const HeldImage> held;

    std::optional<Settings> settings;
    std::string settingsPath;
    bool settingsAreForMultiShot = false;
    History history;
    std::optional<Snapshot> snapshot;
    std::optional<Settings> clipboard;
};

/// The one session, locked. The main thread takes this lock too, so it is never held while a file is read or
/// a picture developed.
class LockedSession {
public:
    LockedSession();

    Session* operator->() const { return m_session; }
    Session& operator*() const { return *m_session; }

private:
    std::unique_lock<std::mutex> m_lock;
    Session* m_session;
};

/// The open camera as it is now. Fails when none is open, or its cable has been pulled since.
Camera connectedCamera();

/// The limits for a file other than the one that the current settings are for.
Limits limitsFor(const PictureHeader& header);

} // namespace Simulator

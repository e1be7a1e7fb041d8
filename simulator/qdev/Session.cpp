/*
 * Holds the library's one session behind a mutex, and narrows settings to what the camera and the
 * picture allow. Calls reach the state through a LockedSession, and references taken from it are
 * good only while that lock is held. The mutex is not recursive, so connectedCamera and limitsFor,
 * which lock it themselves, must not be called by a thread that holds a LockedSession.
 */
#include "simulator/qdev/Session.h"

#include "simulator/qdev/Call.h"

namespace Simulator {
namespace {

/// A parameter that limits can narrow, and what takes the place of a value that they rule out. Its index is
/// its place in a ForceChangedInfo.
struct Fallback {
    Parameter parameter;
    std::int64_t value;
};

// The order is part of the report: the entry at index 0 sets values[0], so moving an entry moves
// its flag.
constexpr Fallback kFallbacks[] = {{Parameter::FileType, QDEV_FILETYPE_TIFF8},
                                   {Parameter::HDR, QDEV_HDR_OFF},
                                   {Parameter::DigitalTeleConv, QDEV_SWITCH_OFF}};

std::mutex sessionMutex;

} // namespace

std::vector<std::int64_t> Limits::offeredValues(const Settings& settings, Parameter parameter) const
{
    if (!settings.applies(parameter))
        return {};
    if (multiShot && parameter == Parameter::HDR)
        return {QDEV_HDR_OFF};
    if (multiShot && parameter == Parameter::DigitalTeleConv)
        return {QDEV_SWITCH_OFF};
    if (!tiff16 && parameter == Parameter::FileType)
        return {QDEV_FILETYPE_JPEG, QDEV_FILETYPE_TIFF8};
    return possibleValues(parameter);
}

Settings Limits::fit(Settings settings, ForceChangedInfo* changed) const
{
    ForceChangedInfo report{};
    for (std::size_t index = 0; index < std::size(kFallbacks); ++index) {
        const auto [parameter, fallback] = kFallbacks[index];
        const std::vector<std::int64_t> offered = offeredValues(settings, parameter);
        // A parameter that does not apply offers nothing, and so takes its fallback too.
        if (std::count(offered.begin(), offered.end(), settings[parameter]) == 0) {
            settings.set(parameter, fallback);
            report.values[index] = 1;
        }
    }
    if (changed)
        *changed = report;
    return settings;
}

void History::push(const Settings& current)
{
    // Drops the points that could still be redone: with 3 points and position 1, one is kept, the
    // new one follows, and position becomes 2.
    m_points.resize(m_position++);
    m_points.push_back(current);
}

bool History::undo(Settings& current)
{
    if (m_position == 0)
        return false;
    // With A stored and B current, undo makes A current and stores B in its place, where redo
    // finds it.
    std::swap(current, m_points[--m_position]);
    return true;
}

bool History::redo(Settings& current)
{
    if (m_position == m_points.size())
        return false;
    std::swap(current, m_points[m_position++]);
    return true;
}

Settings& Session::currentSettings()
{
    require(settings.has_value(), QDEV_ERROR_NO_SETTINGS);
    return *settings;
}

const HeldImage& Session::heldImage() const
{
    require(held != nullptr, QDEV_ERROR_NO_IMAGE);
    return *held;
}

Limits Session::limits() const
{
    return {!camera || camera->offersTiff16(), settingsAreForMultiShot};
}

void Session::adopt(const std::string& path, const PictureHeader& header, const Settings& newSettings)
{
    settingsPath = path;
    // Must be set before limits() is called, which reads it.
    settingsAreForMultiShot = header.multiShotKind() != QDEV_MULTISHOT_SINGLE;
    settings = limits().fit(newSettings);
}

LockedSession::LockedSession() : m_lock(sessionMutex)
{
    // Never destroyed: a host's thread may still be calling while the process exits.
    static auto* const session = new Session;
    m_session = session;
}

Camera connectedCamera()
{
    // The temporary lock ends with this statement, so the camera is looked up below without it.
    const std::optional<Camera> opened = LockedSession()->camera;
    require(opened.has_value(), QDEV_ERROR_NO_CAMERA);
    const std::optional<Camera> plugged = pluggedCamera();
    require(plugged && plugged->connection == opened->connection, QDEV_ERROR_NO_CAMERA);
    return *plugged;
}

Limits limitsFor(const PictureHeader& header)
{
    return {LockedSession()->limits().tiff16, header.multiShotKind() != QDEV_MULTISHOT_SINGLE};
}

} // namespace Simulator

/*
 * Keeps develop settings in files, either as named profiles in one folder or attached to a picture
 * through its sidecar. Each operation on an existing profile lists the folder afresh to turn the
 * given name into the spelling on disk, and then into a checked path, so nothing is cached between
 * calls. The functions for a single picture combine its header with its sidecar.
 */
#include "simulator/qdev/Profiles.h"

#include "Platform/Folders.h"
#include "simulator/develop/Developer.h"
#include "simulator/qdev/Call.h"
#include "simulator/qdev/Session.h"
#include "simulator/qdev/Sidecar.h"

#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace Simulator {
namespace {

constexpr std::string_view kExtension = ".quillonprofile";

// Folds only A to Z, so names that differ in the case of an accented letter stay different.
std::string lowerCase(std::string text)
{
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z')
            letter = static_cast<char>(letter - 'A' + 'a');
    }
    return text;
}

bool isProfileName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

} // namespace

std::vector<std::string> ProfileFolder::names() const
{
    std::vector<std::string> names;
    std::error_code error;
    const std::filesystem::directory_iterator entries(m_folder, error);
    // A folder that does not exist counts as empty: the iterator is then at its end and the loop
    // does not run.
    require(!error || error == std::errc::no_such_file_or_directory, QDEV_ERROR_FILE_OPEN);
    for (const std::filesystem::directory_entry& entry : entries) {
        const std::string file = entry.path().filename();
        // For a file name shorter than the extension the subtraction wraps round and substr yields
        // the whole name, which ends_with then rejects.
        const std::string name = file.substr(0, file.size() - kExtension.size());
        if (file.ends_with(kExtension) && isProfileName(name) && entry.is_regular_file(error))
            names.push_back(name);
    }
    // The exact spelling breaks ties, so the order is fixed: "b", "a", "A" become "A", "a", "b".
    std::sort(names.begin(), names.end(), [](const std::string& left, const std::string& right) {
        return std::pair(lowerCase(left), left) < std::pair(lowerCase(right), right);
    });
    return names;
}

Settings ProfileFolder::read(const std::string& name) const
{
    // An invalid name matches no registered one, so it comes back unchanged and pathOf rejects it.
    const std::string path = pathOf(registeredSpelling(name), QDEV_ERROR_FILE_OPEN);
    require(access(path.c_str(), R_OK) == 0, QDEV_ERROR_FILE_OPEN);
    const std::optional<Platform::PropertyList> list = Platform::PropertyList::read(path);
    const std::optional<Settings> settings = list ? Settings::fromPropertyList(*list) : std::nullopt;
    require(settings.has_value(), QDEV_ERROR_FILE_READ);
    return *settings;
}

void ProfileFolder::remove(const std::string& name) const
{
    const std::string path = pathOf(registeredSpelling(name), QDEV_ERROR_FILE_DELETE);
    require(unlink(path.c_str()) == 0, QDEV_ERROR_FILE_DELETE);
}

// Writing and then respelling the one file never leaves two profiles of one name, or none.
void ProfileFolder::write(const std::string& name, const Settings& settings) const
{
    // The name is checked first, so that a bad one creates no folder.
    const std::string path = pathOf(name, QDEV_ERROR_WRITE);
    require(!Platform::createFolders(m_folder), QDEV_ERROR_WRITE);
    const std::string existing = pathOf(registeredSpelling(name), QDEV_ERROR_WRITE);
    require(!settings.toPropertyList().write(existing), QDEV_ERROR_WRITE);
    require(std::rename(existing.c_str(), path.c_str()) == 0, QDEV_ERROR_WRITE);
}

void ProfileFolder::rename(const std::string& name, const std::string& newName) const
{
    const std::string source = pathOf(registeredSpelling(name), QDEV_ERROR_FILE_RENAME);
    // With "Portrait" registered, renaming "Soft" to "portrait" first replaces Portrait and then
    // respells it. Renaming "Soft" to "soft" makes source and existing the same path, so the first
    // step does nothing and the second changes the case.
    const std::string existing = pathOf(registeredSpelling(newName), QDEV_ERROR_FILE_RENAME);
    const std::string target = pathOf(newName, QDEV_ERROR_FILE_RENAME);
    require(std::rename(source.c_str(), existing.c_str()) == 0, QDEV_ERROR_FILE_RENAME);
    require(std::rename(existing.c_str(), target.c_str()) == 0, QDEV_ERROR_FILE_RENAME);
}

std::string ProfileFolder::pathOf(const std::string& name, QDEV_RESULT failureCode) const
{
    require(isProfileName(name), failureCode);
    return (m_folder + "/" + name).append(kExtension);
}

// The name itself when it is registered as it stands, or not at all.
std::string ProfileFolder::registeredSpelling(const std::string& name) const
{
    std::string spelling = name;
    for (const std::string& registered : names()) {
        if (registered == name)
            return name;
        // The search goes on after such a match, because an exact one may follow.
        if (lowerCase(registered) == lowerCase(name))
            spelling = registered;
    }
    return spelling;
}

Settings settingsOfFile(const std::string& path)
{
    const PictureHeader header = PictureHeader::read(path);
    return Sidecar::read(path).settings.value_or(shootingConditions(header.size));
}

void attachSettings(const std::string& path, const Settings& settings, ForceChangedInfo* changed)
{
    // The header is read before limitsFor takes the session lock. Only the settings are assigned
    // in the edit, so a readable sidecar keeps its rating and unknown keys.
    const Settings fitted = limitsFor(PictureHeader::read(path)).fit(settings, changed);
    Sidecar::change(path, [&](Sidecar& sidecar) { sidecar.settings = fitted; });
}

} // namespace Simulator

#pragma once

#include "QDEV.h"
#include "simulator/develop/Settings.h"

#include <string>

// Settings that are kept in files. Failures are thrown as Failure.
namespace Simulator {

/// The profiles registered in a folder, which holds other files too. Names are compared without letter case.
class ProfileFolder {
public:
    explicit ProfileFolder(std::string folder) : m_folder(std::move(folder)) {}

    /// In alphabetical order.
    std::vector<std::string> names() const;
    Settings read(const std::string& name) const;
    void remove(const std::string& name) const;

    /// Each replaces a profile that has the name already: the application has asked the user.
    void write(const std::string& name, const Settings& settings) const;
    void rename(const std::string& name, const std::string& newName) const;

private:
    std::string pathOf(const std::string& name, QDEV_RESULT failureCode) const;
    std::string registeredSpelling(const std::string& name) const;

    std::string m_folder;
};

/// The file's attached settings, or else its shooting conditions.
Settings settingsOfFile(const std::string& path);

/// Attaches the settings, changed as far as the file and the camera demand.
void attachSettings(const std::string& path, const Settings& settings, ForceChangedInfo* changed = nullptr);

} // namespace Simulator

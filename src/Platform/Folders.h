#pragma once

#include <string>
#include <system_error>

// The user's standard folders and the application's own. No result ends in "/" (the root aside), and none of
// the folders need exist. The environment is read at every call; any thread may ask.
namespace Platform {

std::string homeFolder();

/// The account's name in the system's user database, whatever $USER says; empty when the account has none.
std::string userName();
std::string desktopFolder();
std::string documentsFolder();
std::string picturesFolder();

/// $XDG_DATA_HOME and $XDG_STATE_HOME.
std::string applicationSupportFolder();
std::string stateFolder();

/// Where the settings and profiles lie: the identifier and the name under the Application Support folder.
std::string settingsFolder();

std::string executableFolder();

/// Replaces a leading "~" or "~/" by the home folder.
std::string expandTilde(const std::string& path);

/// Creates the folder and its missing parents.
std::error_code createFolders(const std::string& path);

std::string applicationName();
std::string applicationIdentifier();
std::string applicationVersion();
std::string applicationBuildNumber();

/// An address, or the absolute path of the guide that came with the program.
std::string applicationGuideAddress();

} // namespace Platform

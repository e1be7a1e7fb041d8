/*
 * Works out folder paths from the environment, with fallbacks in the user database and under the
 * home folder, and hands out the build's names and numbers. Most folders go through
 * folderFromEnvironment(), while desktop, documents and pictures are looked up in the
 * user-dirs.dirs file. Nothing is cached, so a changed variable or file shows at the next call.
 */
#include "Platform/Folders.h"

#include "BuildInfo.h"
#include "Platform/SafeFile.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <pwd.h>
#include <sstream>
#include <unistd.h>

namespace Platform {
namespace {

std::string withoutFinalSlashes(std::string path)
{
    // The size check keeps the root: "/home/a//" becomes "/home/a", but "//" becomes "/".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// A text field of the user database's entry for the account the program runs under; empty without one.
std::string accountField(char* passwd::*field)
{
    passwd entry{};
    passwd* found = nullptr;
    std::array<char, 4096> buffer{};
    // The entry's strings lie in the local buffer, so the field is copied before returning. An
    // entry too long for the buffer leaves found null and gives an empty text.
    getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found);
    return found && found->*field ? std::string(found->*field) : std::string();
}

std::string underHome(const std::string& relativePath)
{
    return (std::filesystem::path(homeFolder()) / relativePath).string();
}

// The XDG rules count a relative path as no path.
std::optional<std::string> folderFromEnvironment(const char* variable)
{
    const char* value = std::getenv(variable);
    // An empty value fails this test as well, since its first character is the terminating zero.
    if (!value || value[0] != '/')
        return std::nullopt;
    return withoutFinalSlashes(value);
}

std::string unquote(std::string_view quoted)
{
    // The text starts after the opening quote and ends at the next unescaped one. A backslash
    // keeps the character after it, so a\"b" gives a"b.
    std::string text;
    for (std::size_t at = 0; at < quoted.size() && quoted[at] != '"'; ++at) {
        if (quoted[at] == '\\' && at + 1 < quoted.size())
            ++at;
        text += quoted[at];
    }
    return text;
}

// user-dirs.dirs has lines such as XDG_DESKTOP_DIR="$HOME/Bureau"; the last one for a key holds.
std::string userFolder(const std::string& key, const std::string& usualName)
{
    constexpr std::string_view kHome = "$HOME";
    const std::string configuration = folderFromEnvironment("XDG_CONFIG_HOME").value_or(underHome(".config"));
    // The equals sign and quote belong to the prefix, so a longer key that starts with this one
    // does not match, nor does a commented line.
    const std::string prefix = key + "=\"";

    // Stays in force when the file cannot be read or has no usable line for the key.
    std::string folder = underHome(usualName);
    std::istringstream lines(readFile(configuration + "/user-dirs.dirs").value_or(""));
    for (std::string line; std::getline(lines >> std::ws, line);) {
        if (!line.starts_with(prefix))
            continue;
        const std::string value = unquote(std::string_view(line).substr(prefix.size()));
        // With the home folder /home/a, "$HOME/Bureau" gives "/home/a/Bureau". A value that is
        // neither under $HOME nor absolute is skipped and leaves the earlier result.
        if (value.starts_with(kHome))
            folder = homeFolder() + value.substr(kHome.size());
        else if (value.starts_with('/'))
            folder = value;
    }
    return withoutFinalSlashes(folder);
}

} // namespace

std::string homeFolder()
{
    if (const std::optional<std::string> home = folderFromEnvironment("HOME"))
        return *home;
    const std::string home = accountField(&passwd::pw_dir);
    // The root is the last resort, so callers get a non-empty path even without $HOME or an
    // account entry.
    return home.empty() ? "/" : withoutFinalSlashes(home);
}

std::string userName()
{
    return accountField(&passwd::pw_name);
}

std::string desktopFolder()
{
    return userFolder("XDG_DESKTOP_DIR", "Desktop");
}

std::string documentsFolder()
{
    return userFolder("XDG_DOCUMENTS_DIR", "Documents");
}

std::string picturesFolder()
{
    return userFolder("XDG_PICTURES_DIR", "Pictures");
}

std::string applicationSupportFolder()
{
    return folderFromEnvironment("XDG_DATA_HOME").value_or(underHome(".local/share"));
}

std::string stateFolder()
{
    return folderFromEnvironment("XDG_STATE_HOME").value_or(underHome(".local/state"));
}

std::string settingsFolder()
{
    return applicationSupportFolder() + "/" + applicationIdentifier() + "/" + applicationName();
}

std::string executableFolder()
{
    std::error_code error;
    // On Linux this link names the running program's file, whatever the working folder or argv[0].
    // If it cannot be read, the current folder stands in.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? "." : executable.parent_path().string();
}

std::string expandTilde(const std::string& path)
{
    if (path == "~")
        return homeFolder();
    // Dropping just the "~" keeps the slash as separator. Forms such as "~bob/x" are returned
    // unchanged.
    return path.starts_with("~/") ? withoutFinalSlashes(homeFolder() + path.substr(1)) : path;
}

std::error_code createFolders(const std::string& path)
{
    std::error_code error;
    // Folders that already exist are no error.
    std::filesystem::create_directories(path, error);
    return error;
}

std::string applicationName()
{
    return std::string(BuildInfo::kName);
}

std::string applicationIdentifier()
{
    return std::string(BuildInfo::kIdentifier);
}

std::string applicationVersion()
{
    return std::string(BuildInfo::kVersion);
}

std::string applicationBuildNumber()
{
    return std::string(BuildInfo::kBuildNumber);
}

std::string applicationGuideAddress()
{
    const std::string address = BuildInfo::kGuideAddress;
    if (address.find("://") != std::string::npos)
        return address;
    // A relative address counts from the program's folder: "../doc/guide.html" beside /opt/x/bin
    // gives "/opt/x/doc/guide.html". The ".." is resolved in the text, without looking at the
    // disk.
    return (std::filesystem::path(executableFolder()) / address).lexically_normal();
}

} // namespace Platform

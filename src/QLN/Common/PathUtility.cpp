/*
 * Builds and takes apart "/"-separated paths, asks the platform layer for the standard folders and
 * the version text, and tests what a path leads to. The PathUtility methods wrap the free
 * functions of the same purpose for callers that want a C string. The path helpers work on the
 * text alone, while the last three functions ask the file system.
 */
#include "QLN/Common/PathUtility.h"

#include "Platform/Folders.h"
#include "QLN/Common/PrivateProfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr size_t kDebugFolderSize = 260;

} // namespace

const char* PathUtility::getDesktopPath()
{
    // Each method keeps one string per thread, so threads do not overwrite each other's text.
    thread_local std::string text;
    text = GetDesktopPath();
    return text.c_str();
}

const char* PathUtility::getAppSupportPath()
{
    thread_local std::string text;
    text = GetAppSupportPath();
    return text.c_str();
}

const char* PathUtility::getAppVerString()
{
    thread_local std::string text;
    text = GetAppVersionString();
    return text.c_str();
}

std::string GetDesktopPath()
{
    return Platform::desktopFolder();
}

std::string GetAppSupportPath()
{
    return Platform::settingsFolder();
}

std::string GetAppVersionString()
{
    return Platform::applicationName() + " Ver" + Platform::applicationVersion() + "." +
           Platform::applicationBuildNumber();
}

std::string GetAppParentFolder()
{
    return Platform::executableFolder();
}

std::string GetDebugFolderPath(const std::string& folder, const std::string& defaultPath)
{
    // Zeroed because the lookup leaves the buffer alone when the file cannot be opened; the view
    // below is then empty. A longer value is cut to 259 characters.
    char buffer[kDebugFolderSize] = {};
    GetPrivateProfileString("DEBUG", "KVDBGPATH", "", buffer, sizeof buffer,
                            JoinPath(folder, "QLN_SETTING.INI").c_str());

    std::string_view root = buffer;
    // Either quote is dropped without the other. A value of one lone quote becomes empty here, so
    // the default applies.
    if (root.starts_with('"')) {
        root.remove_prefix(1);
    }
    if (root.ends_with('"')) {
        root.remove_suffix(1);
    }
    // The empty name adds just the final slash: "/logs" becomes "/logs/", and "/logs/" stays as it
    // is.
    return JoinPath(root.empty() ? defaultPath : root, "");
}

std::string JoinPath(std::string_view folder, std::string_view name)
{
    std::string path;
    path.reserve(folder.size() + 1 + name.size());
    path += folder;
    if (!folder.ends_with('/')) {
        path += '/';
    }
    path += name;
    return path;
}

std::string AppendPathComponent(std::string_view folder, std::string_view name)
{
    return folder.empty() ? std::string(name) : JoinPath(folder, name);
}

std::string GetDirectoryPart(std::string_view path)
{
    const size_t slash = path.rfind('/');
    return std::string(path.substr(0, slash == std::string_view::npos ? 0 : slash));
}

std::string GetFileNamePart(std::string_view path)
{
    const size_t slash = path.rfind('/');
    // A path that ends in "/" has an empty name.
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

void SplitExtension(std::string_view name, std::string& stem, std::string& extension)
{
    // The name may be a view of either result.
    std::string tail = GetExtension(name);
    // Without a dot, substr takes the whole name: "readme" gives "readme" and "", while "a.tar.gz"
    // gives "a.tar" and "gz".
    stem = std::string(name.substr(0, name.rfind('.')));
    extension = std::move(tail);
}

std::string GetExtension(std::string_view name)
{
    const size_t dot = name.rfind('.');
    // Expects a bare name: a dot in a folder counts too, so "a.b/c" would give "b/c".
    return dot == std::string_view::npos ? std::string() : std::string(name.substr(dot + 1));
}

bool FileExists(const std::string& path)
{
    // O_NONBLOCK keeps a FIFO without a writer from blocking the call. A readable directory opens
    // as well and counts as existing.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    close(descriptor);
    return true;
}

bool IsFileGone(const std::string& path)
{
    struct stat status {};
    // ENOTDIR means that a file stands where the path needs a folder. stat follows links, so a
    // dangling link counts as gone.
    return stat(path.c_str(), &status) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

bool IsDirectory(const std::string& path)
{
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

#pragma once

#include <string>
#include <string_view>

// The user's standard folders and the version text. The texts are valid until the calling thread
// asks for the same one again.
class PathUtility {
public:
    static const char* getDesktopPath();
    static const char* getAppSupportPath();
    static const char* getAppVerString();
};

std::string GetDesktopPath();

// The folder of the settings, the histories and the user profiles. It may not exist yet.
std::string GetAppSupportPath();

// Name, version and build number, as in "Quillon Ver1.0.0.1".
std::string GetAppVersionString();

// The folder of the executable.
std::string GetAppParentFolder();

// The folder under which the logs go, ending in "/": what QLN_SETTING.INI in the given folder names,
// or else the default.
std::string GetDebugFolderPath(const std::string& folder, const std::string& defaultPath);

// An empty folder gives "/name".
std::string JoinPath(std::string_view folder, std::string_view name);

// An empty folder gives "name".
std::string AppendPathComponent(std::string_view folder, std::string_view name);

// What stands before the last "/"; empty for "/a.jpg" and "a.jpg".
std::string GetDirectoryPart(std::string_view path);
std::string GetFileNamePart(std::string_view path);

// Splits at the last ".", which belongs to neither half.
void SplitExtension(std::string_view name, std::string& stem, std::string& extension);
std::string GetExtension(std::string_view name);

// True when the file can be opened for reading.
bool FileExists(const std::string& path);

// True only when the system says that there is no such file, not when it merely cannot be reached.
bool IsFileGone(const std::string& path);

bool IsDirectory(const std::string& path);

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Testing {

// A temporary home, lock folder and simulated-camera folder for this process, removed at its end, so
// that tests run side by side and never touch the user's files. Each main() makes one.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

private:
    std::filesystem::path m_root;
};

std::string home();

// A new, empty folder in the home.
std::string makeFolder(const std::string& name = "folder");

std::string readFile(const std::string& path);
void writeFile(const std::string& path, std::string_view bytes);

struct CommandResult {
    int status = -1;
    std::string output; // Standard output and standard error.
};

// Runs a shell command, such as one of the tools that judge our files.
CommandResult runCommand(const std::string& command);

} // namespace Testing

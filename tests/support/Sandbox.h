#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Testing {

// A temporary home, lock folder and simulated-camera folder for this process, removed at its end, so
// that tests run side by side and never touch the user's files. Each main() makes one.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    // Empties the folders and gives the environment back as it was made, so that a test finds what a
    // process of its own would: no settings, profiles, pictures or camera orders of the tests before it.
    void renew();

private:
    void makeFolders() const;

    std::filesystem::path m_root;
    std::vector<std::pair<std::string, std::string>> m_environment;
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

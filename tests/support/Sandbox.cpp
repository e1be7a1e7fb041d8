#include "support/Sandbox.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace Testing {

Sandbox::Sandbox()
{
    std::string pattern = fs::temp_directory_path() / "quillon-test-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make " + pattern);
    m_root = fs::canonical(pattern);

    const std::pair<const char*, const char*> folders[] = {
        {"HOME", "home"},
        {"XDG_DATA_HOME", "home/.local/share"},
        {"XDG_STATE_HOME", "home/.local/state"},
        {"XDG_CONFIG_HOME", "home/.config"},
        {"XDG_CACHE_HOME", "home/.cache"},
        {"XDG_RUNTIME_DIR", "run"},
        {"TMPDIR", "tmp"},
        {"QUILLON_LOCK_ROOT", "lock"},
        {"QUILLON_SIMULATOR_DIR", "camera"},
    };
    for (const auto& [variable, folder] : folders) {
        fs::create_directories(m_root / folder);
        setenv(variable, (m_root / folder).c_str(), 1);
    }
    fs::permissions(m_root / "run", fs::perms::owner_all);

    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
}

Sandbox::~Sandbox()
{
    std::error_code ignored;
    fs::remove_all(m_root, ignored);
}

std::string home()
{
    return std::getenv("HOME");
}

std::string makeFolder(const std::string& name)
{
    fs::path path = fs::path(home()) / name;
    for (int number = 2; !fs::create_directories(path); ++number)
        path = fs::path(home()) / (name + std::to_string(number));
    return path;
}

std::string readFile(const std::string& path)
{
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

void writeFile(const std::string& path, std::string_view bytes)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    if (!(file << bytes << std::flush))
        throw std::runtime_error("cannot write " + path);
}

CommandResult runCommand(const std::string& command)
{
    CommandResult result;
    FILE* pipe = popen(("{ " + command + "\n} 2>&1").c_str(), "r");
    if (!pipe)
        return result;
    char buffer[4096];
    while (const size_t count = std::fread(buffer, 1, sizeof buffer, pipe))
        result.output.append(buffer, count);
    const int status = pclose(pipe);
    if (WIFEXITED(status))
        result.status = WEXITSTATUS(status);
    return result;
}

} // namespace Testing

/*
 * Gives the process a temporary root folder, points the environment's folder variables into it,
 * and offers helpers for files and shell commands. One table drives both the folders and the
 * variables, so the two stay in step. The constructor makes the root and its folders, sets the
 * variables, and last records the whole environment, which renew compares against to undo a test's
 * changes. The helpers that name the home read HOME at each call, so a Sandbox has to exist before
 * they are used.
 */
#include "support/Sandbox.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace Testing {

namespace {

// Each variable is set to a folder of this name under the sandbox.
constexpr std::pair<const char*, const char*> kFolders[] = {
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

std::vector<std::pair<std::string, std::string>> currentEnvironment()
{
    std::vector<std::pair<std::string, std::string>> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text(*entry);
        const std::size_t equals = text.find('=');
        if (equals != std::string_view::npos)
            variables.emplace_back(text.substr(0, equals), text.substr(equals + 1));
    }
    return variables;
}

} // namespace

Sandbox::Sandbox()
{
    // temp_directory_path may read TMPDIR, so this comes before the loop that points TMPDIR inside
    // the root. mkdtemp writes the chosen name over the X's, so afterwards the pattern holds the
    // real path.
    std::string pattern = fs::temp_directory_path() / "quillon-test-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make " + pattern);
    m_root = fs::canonical(pattern);

    makeFolders();
    for (const auto& [variable, folder] : kFolders)
        setenv(variable, (m_root / folder).c_str(), 1);

    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    // Taken last, so that the settings above belong to the state that renew restores.
    m_environment = currentEnvironment();
}

Sandbox::~Sandbox()
{
    std::error_code ignored;
    fs::remove_all(m_root, ignored);
}

void Sandbox::makeFolders() const
{
    for (const auto& [variable, folder] : kFolders)
        fs::create_directories(m_root / folder);
    // Replaces the rights instead of adding to them, since a runtime folder must be closed to
    // group and others whatever the umask left.
    fs::permissions(m_root / "run", fs::perms::owner_all);
}

void Sandbox::renew()
{
    // A test may have taken the rights to a folder away, and its children with them.
    std::error_code ignored;
    // A folder is visited before the iterator descends into it, so the rights added here already
    // count when its children are read. Links are passed over because changing rights follows
    // them, possibly out of the root.
    for (const fs::directory_entry& entry :
         fs::recursive_directory_iterator(m_root, fs::directory_options::skip_permission_denied, ignored)) {
        if (entry.is_directory(ignored) && !entry.is_symlink(ignored))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    // The root itself stays, so the paths in the environment remain valid.
    for (const fs::directory_entry& entry : fs::directory_iterator(m_root, ignored))
        fs::remove_all(entry.path(), ignored);
    makeFolders();

    // Only what differs is written, since a library may hold on to what getenv gave it.
    const std::vector<std::pair<std::string, std::string>> now = currentEnvironment();
    // Walks a copy, since unsetenv changes the live list.
    for (const auto& variable : now) {
        const bool wasThere = std::ranges::any_of(
            m_environment, [&](const auto& kept) { return kept.first == variable.first; });
        if (!wasThere)
            unsetenv(variable.first.c_str());
    }
    for (const auto& [variable, value] : m_environment) {
        const char* current = std::getenv(variable.c_str());
        if (!current || value != current)
            setenv(variable.c_str(), value.c_str(), 1);
    }
}

std::string home()
{
    return std::getenv("HOME");
}

std::string makeFolder(const std::string& name)
{
    fs::path path = fs::path(home()) / name;
    // create_directories returns false for a folder that exists, so repeated calls give "folder",
    // "folder2", "folder3".
    for (int number = 2; !fs::create_directories(path); ++number)
        path = fs::path(home()) / (name + std::to_string(number));
    return path;
}

std::string readFile(const std::string& path)
{
    std::ostringstream bytes;
    // A file that cannot be opened gives an empty string, just like an empty file.
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

void writeFile(const std::string& path, std::string_view bytes)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    // The flush brings a failed write to light here, while it can still throw.
    if (!(file << bytes << std::flush))
        throw std::runtime_error("cannot write " + path);
}

CommandResult runCommand(const std::string& command)
{
    CommandResult result;
    // The braces make the redirection cover every part of a command such as "a; b", and the
    // newline ends the last part before the closing brace.
    FILE* pipe = popen(("{ " + command + "\n} 2>&1").c_str(), "r");
    if (!pipe)
        return result;
    char buffer[4096];
    while (const size_t count = std::fread(buffer, 1, sizeof buffer, pipe))
        result.output.append(buffer, count);
    const int status = pclose(pipe);
    // When the shell itself is ended by a signal, the status stays -1.
    if (WIFEXITED(status))
        result.status = WEXITSTATUS(status);
    return result;
}

} // namespace Testing

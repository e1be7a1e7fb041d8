#include "Platform/SafeFile.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace Platform {
namespace {

constexpr mode_t kUsualPermissions = 0666;
constexpr mode_t kPermissionBits = 07777;

FaultHook<int(FileStep, const std::string&)> fileFaults;

int injectedError(FileStep step, const std::string& target)
{
    const auto hook = fileFaults.current();
    return hook ? hook(step, target) : 0;
}

std::error_code errorCode(int number)
{
    return {number, std::generic_category()};
}

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
}

std::string throughLinks(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::canonical(path, error);
    return error ? path : resolved.string();
}

// The name owes nothing to the target's, which may be as long as a name can be, and is no picture's.
std::string nextTemporaryName()
{
    static std::atomic<unsigned> counter;
    return ".quillon-" + std::to_string(getpid()) + "-" + std::to_string(++counter) + ".part";
}

std::string pathOfDescriptor(int descriptor)
{
    return "/proc/self/fd/" + std::to_string(descriptor);
}

// Gives an open file one more name, which fails if the name is taken.
bool linkDescriptor(int descriptor, const char* path)
{
    return linkat(AT_FDCWD, pathOfDescriptor(descriptor).c_str(), AT_FDCWD, path, AT_SYMLINK_FOLLOW) == 0;
}

// A file without a name goes with the process that is killed while writing it. Memory cards and network
// volumes have no such files, and without /proc one could not be named later.
int openUnnamed(const std::string& folder)
{
    const int descriptor = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, kUsualPermissions);
    if (descriptor < 0 || access(pathOfDescriptor(descriptor).c_str(), F_OK) == 0)
        return descriptor;
    close(descriptor);
    return -1;
}

// A rename lasts through a power cut only once its folder is flushed. Not every file system can do that.
void flushFolder(const std::string& folder)
{
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

std::span<const std::uint8_t> asBytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

} // namespace

SafeFile::SafeFile(std::string target) : m_target(std::move(target)), m_resolvedTarget(throughLinks(m_target))
{
    if (const int injected = injectedError(FileStep::Open, m_target)) {
        fail(injected);
        return;
    }
    m_descriptor = openUnnamed(folderOf(m_resolvedTarget));
    if (m_descriptor < 0)
        takeTemporaryName();
}

SafeFile::~SafeFile()
{
    if (m_descriptor >= 0)
        close(m_descriptor);
    if (!m_temporary.empty())
        unlink(m_temporary.c_str());
}

bool SafeFile::write(std::span<const std::uint8_t> bytes)
{
    if (m_error)
        return false;
    if (const int injected = injectedError(FileStep::Write, m_target))
        return fail(injected);
    while (!bytes.empty()) {
        const ssize_t written = ::write(m_descriptor, bytes.data(), bytes.size());
        if (written >= 0)
            bytes = bytes.subspan(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return fail(errno);
    }
    return true;
}

bool SafeFile::write(std::string_view bytes)
{
    return write(asBytes(bytes));
}

std::error_code SafeFile::replace()
{
    struct stat old {};
    if (m_descriptor >= 0 && stat(m_resolvedTarget.c_str(), &old) == 0) {
        // Only root may give a file away, and memory cards know no owners.
        [[maybe_unused]] const int ignored = fchown(m_descriptor, old.st_uid, old.st_gid);
        m_permissions = m_permissions.value_or(old.st_mode);
    } else if (m_descriptor >= 0 && m_temporary.empty() && errno == ENOENT) {
        // With nothing to replace, the file needs no hidden name on its way.
        if (const std::error_code error = linkUnnamedAs(m_resolvedTarget); error != std::errc::file_exists)
            return error;
    }
    if (!flush())
        return m_error;

    if (const int injected = injectedError(FileStep::Rename, m_target))
        fail(injected);
    else if (rename(m_temporary.c_str(), m_resolvedTarget.c_str()) != 0)
        fail(errno);
    else
        finish();
    return m_error;
}

std::error_code SafeFile::createAs(const std::string& path)
{
    if (m_descriptor >= 0 && m_temporary.empty())
        return linkUnnamedAs(path);
    if (!flush())
        return m_error;

    const int injected = injectedError(FileStep::Rename, path);
    const std::error_code error = injected ? errorCode(injected) : renameExclusively(m_temporary, path);
    if (!error)
        finish();
    else if (error != std::errc::file_exists)
        m_error = error;
    return error;
}

// The unnamed file takes the name in one step, which fails if the name is taken, so that no hidden file
// stands in between for a kill to leave behind.
std::error_code SafeFile::linkUnnamedAs(const std::string& path)
{
    if (!settle())
        return m_error;
    const int injected = injectedError(FileStep::Rename, path);
    std::error_code error;
    if (injected)
        error = errorCode(injected);
    else if (!linkDescriptor(m_descriptor, path.c_str()))
        error = errorCode(errno);

    if (!error) {
        // The bytes are on the disk already, and the file has its name.
        close(std::exchange(m_descriptor, -1));
        flushFolder(folderOf(path));
    } else if (error != std::errc::file_exists) {
        m_error = error;
    }
    return error;
}

bool SafeFile::flush()
{
    if (m_descriptor < 0)
        return !m_error;
    if (!settle())
        return false;
    if (m_temporary.empty() && !takeTemporaryName())
        return false;
    if (close(std::exchange(m_descriptor, -1)) != 0 && errno != EINTR)
        return fail(errno);
    return true;
}

bool SafeFile::settle()
{
    if (m_error)
        return false;

    // Memory cards refuse permissions and some network volumes times; the bytes matter more.
    if (m_permissions)
        fchmod(m_descriptor, *m_permissions & kPermissionBits);
    if (m_modificationTime) {
        const timespec times[] = {{0, UTIME_OMIT}, *m_modificationTime};
        futimens(m_descriptor, times);
    }
    if (const int injected = injectedError(FileStep::Flush, m_target))
        return fail(injected);
    if (fsync(m_descriptor) != 0 && errno != EINVAL)
        return fail(errno);
    return true;
}

// Names the open file, or creates one if none is open.
bool SafeFile::takeTemporaryName()
{
    const auto claim = [this](const char* path) {
        if (m_descriptor >= 0)
            return linkDescriptor(m_descriptor, path);
        m_descriptor = open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kUsualPermissions);
        return m_descriptor >= 0;
    };
    while (true) {
        const std::string temporary = folderOf(m_resolvedTarget) + nextTemporaryName();
        if (claim(temporary.c_str())) {
            m_temporary = temporary;
            return true;
        }
        if (errno != EEXIST)
            return fail(errno);
    }
}

bool SafeFile::fail(int number)
{
    m_error = errorCode(number);
    return false;
}

void SafeFile::finish()
{
    flushFolder(folderOf(m_temporary));
    m_temporary.clear();
}

std::error_code replaceFile(const std::string& path, std::span<const std::uint8_t> bytes)
{
    SafeFile file(path);
    file.write(bytes);
    return file.replace();
}

std::error_code replaceFile(const std::string& path, std::string_view bytes)
{
    return replaceFile(path, asBytes(bytes));
}

std::error_code createFile(const std::string& path, std::span<const std::uint8_t> bytes)
{
    SafeFile file(path);
    file.write(bytes);
    return file.create();
}

std::error_code createFile(const std::string& path, std::string_view bytes)
{
    return createFile(path, asBytes(bytes));
}

std::error_code renameExclusively(const std::string& from, const std::string& to)
{
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return {};
    if (errno != EINVAL && errno != ENOSYS && errno != EXDEV)
        return errorCode(errno);

    // Network volumes lack the flag but have hard links.
    if (link(from.c_str(), to.c_str()) == 0) {
        unlink(from.c_str());
        return {};
    }

    // With neither, the name is claimed by an empty file first.
    const int claim = open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kUsualPermissions);
    if (claim < 0)
        return errorCode(errno);
    close(claim);
    if (rename(from.c_str(), to.c_str()) == 0)
        return {};
    const int number = errno;
    unlink(to.c_str());
    return errorCode(number);
}

bool isNameTaken(const std::string& path)
{
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

std::optional<std::string> readFile(const std::string& path, std::size_t sizeLimit, FinalLink link)
{
    const int refusal = link == FinalLink::Refuse ? O_NOFOLLOW : 0;
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | refusal);
    if (descriptor < 0)
        return std::nullopt;

    struct stat status {};
    bool good = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
                static_cast<std::size_t>(status.st_size) <= sizeLimit;
    std::string bytes(good ? static_cast<std::size_t>(status.st_size) : 0, '\0');
    std::size_t filled = 0;
    while (good && filled < bytes.size()) {
        const ssize_t count = read(descriptor, bytes.data() + filled, bytes.size() - filled);
        if (count > 0)
            filled += static_cast<std::size_t>(count);
        else if (count == 0)
            bytes.resize(filled);
        else
            good = errno == EINTR;
    }
    close(descriptor);
    if (!good)
        return std::nullopt;
    return bytes;
}

ScopedFileFault::ScopedFileFault(Hook hook) : m_scope(fileFaults, std::move(hook)) {}

ScopedFileFault::ScopedFileFault(FileStep failingStep, int errorNumber)
    : ScopedFileFault(
          [=](FileStep step, const std::string&) { return step == failingStep ? errorNumber : 0; })
{
}

} // namespace Platform

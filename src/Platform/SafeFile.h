#pragma once

#include "Platform/FaultHook.h"

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <system_error>

namespace Platform {

/// A file that appears whole or not at all. The bytes go into an unnamed or hidden file beside the target,
/// which takes the target's name only once it is flushed, and is removed if the object dies before that.
///
/// The first failure is kept and makes the later steps do nothing, so checking the result of `replace` or
/// `create` is enough. One thread uses an object at a time.
class SafeFile {
public:
    explicit SafeFile(std::string target);
    ~SafeFile();
    SafeFile(const SafeFile&) = delete;
    SafeFile& operator=(const SafeFile&) = delete;

    /// Appends. False once anything has failed.
    bool write(std::span<const std::uint8_t> bytes);
    bool write(std::string_view bytes);

    /// Without these, a new file has the usual permissions and a replaced one keeps its own.
    void setPermissions(mode_t mode) { m_permissions = mode; }
    void setModificationTime(timespec time) { m_modificationTime = time; }

    /// Puts the file in the place of the target, which need not exist. A symbolic link is written through.
    [[nodiscard]] std::error_code replace();

    /// Gives the file the target's name unless that is taken. After `std::errc::file_exists` the bytes are
    /// still there, and `createAs` may try another path in the same folder.
    [[nodiscard]] std::error_code create() { return createAs(m_target); }
    [[nodiscard]] std::error_code createAs(const std::string& path);

    std::error_code error() const { return m_error; }

private:
    bool flush();
    bool settle();
    std::error_code linkUnnamedAs(const std::string& path);
    bool takeTemporaryName();
    bool fail(int number);
    void finish();

    std::string m_target;
    std::string m_resolvedTarget;
    std::string m_temporary;
    int m_descriptor = -1;
    std::optional<mode_t> m_permissions;
    std::optional<timespec> m_modificationTime;
    std::error_code m_error;
};

[[nodiscard]] std::error_code replaceFile(const std::string& path, std::string_view bytes);
[[nodiscard]] std::error_code replaceFile(const std::string& path, std::span<const std::uint8_t> bytes);
[[nodiscard]] std::error_code createFile(const std::string& path, std::string_view bytes);
[[nodiscard]] std::error_code createFile(const std::string& path, std::span<const std::uint8_t> bytes);

/// Renames, but fails with `std::errc::file_exists` rather than overwrite.
[[nodiscard]] std::error_code renameExclusively(const std::string& from, const std::string& to);

/// Whether anything at all stands at the path, a link that leads nowhere too, or the system cannot say.
bool isNameTaken(const std::string& path);

/// Whether a read goes on through a symbolic link that stands at the path itself.
enum class FinalLink { Follow, Refuse };

/// The bytes of a regular file. Nothing for anything else (a FIFO does not block), a file over the limit, or
/// a link that is refused.
std::optional<std::string> readFile(const std::string& path, std::size_t sizeLimit = SIZE_MAX,
                                    FinalLink link = FinalLink::Follow);

enum class FileStep { Open, Write, Flush, Rename };

/// While it lives, every SafeFile of the process asks the hook before each step. The hook answers with an
/// errno value that the step is to fail with, or 0. It runs on the writing thread.
class ScopedFileFault {
public:
    using Hook = std::function<int(FileStep step, const std::string& target)>;

    explicit ScopedFileFault(Hook hook);
    ScopedFileFault(FileStep failingStep, int errorNumber);

private:
    FaultHook<int(FileStep, const std::string&)>::Scope m_scope;
};

} // namespace Platform

#include "camerasdk/Framework/Platform/LibraryFile.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <iterator>
#include <limits>
#include <link.h>
#include <optional>
#include <set>
#include <span>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Camlink {
namespace {

namespace fs = std::filesystem;

using Header = ElfW(Ehdr);
using ProgramHeader = ElfW(Phdr);
using DynamicEntry = ElfW(Dyn);

constexpr unsigned char kOwnClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
constexpr unsigned char kOwnByteOrder =
    std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB;

/// The end of `length` bytes from `offset`, which a damaged file may put past the end of any file.
std::uint64_t endOf(std::uint64_t offset, std::uint64_t length)
{
    return offset > std::numeric_limits<std::uint64_t>::max() - length
               ? std::numeric_limits<std::uint64_t>::max()
               : offset + length;
}

/// A file open for reading, with every read checked in one place.
class Reader {
public:
    explicit Reader(const fs::path& file) : m_descriptor(open(file.c_str(), O_RDONLY | O_CLOEXEC))
    {
        struct stat status;
        if (m_descriptor >= 0 && fstat(m_descriptor, &status) == 0)
            m_size = std::uint64_t(status.st_size);
    }
    ~Reader()
    {
        if (m_descriptor >= 0)
            close(m_descriptor);
    }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    bool isOpen() const { return m_descriptor >= 0; }
    std::uint64_t size() const { return m_size; }

    /// All of `to`, or false when the file ends first or cannot be read.
    bool read(std::uint64_t offset, std::span<std::byte> to) const
    {
        return readSome(offset, to) == to.size();
    }

    /// As much of `to` as the file holds from `offset`.
    std::size_t readSome(std::uint64_t offset, std::span<std::byte> to) const
    {
        std::size_t done = 0;
        while (done < to.size() && offset + done < m_size) {
            const ssize_t count =
                pread(m_descriptor, to.data() + done, to.size() - done, off_t(offset + done));
            if (count <= 0)
                break;
            done += std::size_t(count);
        }
        return done;
    }

private:
    int m_descriptor;
    std::uint64_t m_size = 0;
};

/// What the dynamic loader reads of a shared object to find the libraries that it needs.
struct DynamicSection {
    std::vector<std::string> needed;
    std::optional<std::string> runPath;
    /// Followed only when there is no run path.
    std::optional<std::string> rPath;
};

std::string cutShort(std::uint64_t size, std::string_view what, std::uint64_t end)
{
    return "is cut short: it ends at byte " + std::to_string(size) + ", but " + std::string(what) +
           " at byte " + std::to_string(end);
}

/// Where the bytes that the file loads at `address` lie in the file, if they all do.
std::optional<std::uint64_t> offsetOf(std::span<const ProgramHeader> segments, std::uint64_t address,
                                      std::uint64_t length)
{
    for (const ProgramHeader& segment : segments)
        if (segment.p_type == PT_LOAD && address >= segment.p_vaddr &&
            endOf(address, length) <= endOf(segment.p_vaddr, segment.p_filesz))
            return segment.p_offset + (address - segment.p_vaddr);
    return std::nullopt;
}

/// The names of the needed libraries and the run paths, as far as they can be read: what cannot, the dynamic
/// loader refuses without mapping anything past the file's end.
DynamicSection readDynamicSection(const Reader& file, std::span<const ProgramHeader> segments)
{
    DynamicSection section;
    const auto table = std::ranges::find(segments, PT_DYNAMIC, &ProgramHeader::p_type);
    const auto tableAt =
        table == segments.end() ? std::nullopt : offsetOf(segments, table->p_vaddr, table->p_filesz);
    if (!tableAt)
        return section;
    std::vector<DynamicEntry> entries(table->p_filesz / sizeof(DynamicEntry));
    if (!file.read(*tableAt, std::as_writable_bytes(std::span(entries))))
        return section;
    entries.erase(std::ranges::find(entries, DT_NULL, &DynamicEntry::d_tag), entries.end());

    std::uint64_t stringsAddress = 0;
    std::uint64_t stringsSize = 0;
    for (const DynamicEntry& entry : entries) {
        if (entry.d_tag == DT_STRTAB)
            stringsAddress = entry.d_un.d_ptr;
        else if (entry.d_tag == DT_STRSZ)
            stringsSize = entry.d_un.d_val;
    }
    const auto stringsAt = offsetOf(segments, stringsAddress, stringsSize);
    std::string strings(stringsAt ? stringsSize : 0, '\0');
    if (!stringsAt || !file.read(*stringsAt, std::as_writable_bytes(std::span(strings))))
        return section;
    const auto text = [&](std::uint64_t offset) {
        return offset < strings.size() ? std::string(strings.c_str() + offset) : std::string();
    };
    for (const DynamicEntry& entry : entries) {
        if (entry.d_tag == DT_NEEDED)
            section.needed.push_back(text(entry.d_un.d_val));
        else if (entry.d_tag == DT_RUNPATH)
            section.runPath = text(entry.d_un.d_val);
        else if (entry.d_tag == DT_RPATH)
            section.rPath = text(entry.d_un.d_val);
    }
    return section;
}

/// Empty when every segment that the file loads lies inside it, or when it is no ELF file of this process's
/// kind; the needed libraries and run paths then go to `section`.
std::string inspect(const Reader& file, DynamicSection& section)
{
    Header header{};
    const std::size_t headerSize = file.readSome(0, std::as_writable_bytes(std::span(&header, 1)));
    if (headerSize < SELFMAG || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
        return {};
    if ((headerSize > EI_CLASS && header.e_ident[EI_CLASS] != kOwnClass) ||
        (headerSize > EI_DATA && header.e_ident[EI_DATA] != kOwnByteOrder))
        return {};
    if (headerSize < sizeof header)
        return cutShort(file.size(), "its header ends", sizeof header);
    if (header.e_phentsize != sizeof(ProgramHeader))
        return {};

    std::vector<ProgramHeader> segments(header.e_phnum);
    if (!file.read(header.e_phoff, std::as_writable_bytes(std::span(segments))))
        return cutShort(file.size(), "its program headers end",
                        endOf(header.e_phoff, segments.size() * sizeof(ProgramHeader)));
    for (const ProgramHeader& segment : segments)
        if (const std::uint64_t end = endOf(segment.p_offset, segment.p_filesz);
            segment.p_type == PT_LOAD && end > file.size())
            return cutShort(file.size(), "a segment that it loads ends", end);
    section = readDynamicSection(file, segments);
    return {};
}

/// The folders of a run path or of LD_LIBRARY_PATH. An empty one is the current folder, as for the dynamic
/// loader.
std::vector<fs::path> foldersOf(std::string_view list, std::string_view separators)
{
    std::vector<fs::path> folders;
    for (std::size_t start = 0; !list.empty() && start <= list.size();) {
        const std::size_t end = std::min(list.find_first_of(separators, start), list.size());
        folders.emplace_back(list.substr(start, end - start));
        start = end + 1;
    }
    return folders;
}

/// A run path's folders, in which $ORIGIN is the folder of the library that names them.
std::vector<fs::path> runFolders(const std::optional<std::string>& runPath, const std::string& origin)
{
    std::string list = runPath.value_or("");
    for (const std::string_view token : {"${ORIGIN}", "$ORIGIN"})
        for (std::size_t at = 0; (at = list.find(token, at)) != std::string::npos; at += origin.size())
            list.replace(at, token.size(), origin);
    return foldersOf(list, ":");
}

/// The file that the dynamic loader would map for `name`, needed by a library in `origin`, if it lies in a
/// folder that the library or LD_LIBRARY_PATH names; nothing for a library that is loaded already, since the
/// loader then takes that one.
std::optional<fs::path> locate(const std::string& name, const DynamicSection& section,
                               const std::string& origin)
{
    if (name.find('/') != std::string::npos)
        return fs::path(name);
    if (void* loaded = dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD)) {
        dlclose(loaded);
        return std::nullopt;
    }
    dlerror();
    std::vector<fs::path> folders =
        section.runPath ? std::vector<fs::path>() : runFolders(section.rPath, origin);
    const char* libraryPath = std::getenv("LD_LIBRARY_PATH");
    std::ranges::copy(foldersOf(libraryPath ? libraryPath : "", ":;"), std::back_inserter(folders));
    std::ranges::copy(runFolders(section.runPath, origin), std::back_inserter(folders));
    for (const fs::path& folder : folders) {
        std::error_code error;
        if (fs::path file = folder / name; fs::is_regular_file(file, error))
            return fs::absolute(file, error).lexically_normal();
    }
    return std::nullopt;
}

/// `file` is the path under which the loader finds the library: its $ORIGIN is that path's folder, with no
/// link followed.
std::string whyNot(const fs::path& file, std::set<fs::path>& seen)
{
    std::error_code error;
    const fs::path real = fs::canonical(file, error);
    if (error || !seen.insert(real).second)
        return {};
    const Reader reader(real);
    DynamicSection section;
    if (std::string reason = reader.isOpen() ? inspect(reader, section) : ""; !reason.empty())
        return reason;
    for (const std::string& name : section.needed)
        if (const auto needed = locate(name, section, file.parent_path()))
            if (const std::string reason = whyNot(*needed, seen); !reason.empty())
                return "needs " + needed->native() + ", which " + reason;
    return {};
}

} // namespace

std::string WhyLibraryCannotBeMapped(const std::filesystem::path& file)
{
    std::set<fs::path> seen;
    const std::string reason = whyNot(file, seen);
    return reason.empty() ? reason : "it " + reason;
}

} // namespace Camlink

#pragma once

#include <filesystem>
#include <string>

namespace Camlink {

/// Why the dynamic loader must not be given `file`, or nothing. The loader maps a file that was cut short, by
/// a download broken off or a full disk, all the same, and the first touch of a page past its end kills the
/// process; so every segment that the file loads must lie inside it, and inside each library that it needs
/// from the folders that it names itself or that LD_LIBRARY_PATH names. The system's own folders are left to
/// the system. A file that is no ELF file of this process's kind is left to the loader too, which refuses it
/// without mapping it. Any thread.
std::string WhyLibraryCannotBeMapped(const std::filesystem::path& file);

} // namespace Camlink

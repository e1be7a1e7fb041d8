#include "simulator/qdev/NewFiles.h"

#include "simulator/qdev/Call.h"

#include <unistd.h>

namespace Simulator {
namespace {

// Without a blank, the name sorts right behind the first.
std::filesystem::path numbered(const std::filesystem::path& path, int number)
{
    return path.parent_path() /
           (path.stem().native() + "(" + std::to_string(number) + ")" + path.extension().native());
}

} // namespace

Platform::SafeFile beginNewFile(const std::filesystem::path& wanted)
{
    std::filesystem::path path = wanted;
    std::error_code absent;
    for (int number = 1; std::filesystem::is_symlink(path, absent); ++number)
        path = numbered(wanted, number);
    return Platform::SafeFile(path);
}

bool publishAs(Platform::SafeFile& file, const std::filesystem::path& path, const Sidecar& sidecar)
{
    require(path.native().size() < QDEV_TEXT_SIZE, QDEV_ERROR_WRITE);
    // A sidecar left behind by an earlier file of this name holds the rating and settings that the user
    // gave that file: the new one must neither take them over nor remove them.
    const std::string sidecarPath = Sidecar::pathFor(path);
    if (Platform::isNameTaken(sidecarPath))
        return false;
    // Both names are claimed exclusively, since only then does a volume that folds case, or another
    // program, tell that a name is taken. The sidecar's name is claimed by an empty sidecar, which holds the
    // rating and settings only once the picture has its name: a kill in between leaves nothing that a later
    // file of the name would take for its own.
    const bool hasSidecar = !sidecar.empty();
    if (hasSidecar && !Sidecar::claim(path))
        return false;
    const std::error_code error = file.createAs(path);
    if (error && hasSidecar)
        unlink(sidecarPath.c_str());
    if (error == std::errc::file_exists)
        return false;
    require(!error, QDEV_ERROR_WRITE);
    if (!hasSidecar)
        return true;
    try {
        sidecar.write(path);
    } catch (const Failure&) {
        unlink(path.c_str());
        unlink(sidecarPath.c_str());
        throw;
    }
    return true;
}

std::string publishUnderFreeName(Platform::SafeFile& file, const std::filesystem::path& wanted,
                                 const Sidecar& sidecar)
{
    std::filesystem::path path = wanted;
    for (int number = 1; !publishAs(file, path, sidecar); ++number)
        path = numbered(wanted, number);
    return path.filename();
}

timespec timeOfChange(timespec old)
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec > old.tv_sec ? now : timespec{old.tv_sec + 1, 0};
}

} // namespace Simulator

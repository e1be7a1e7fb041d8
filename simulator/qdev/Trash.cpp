#include "simulator/qdev/Trash.h"

#include "Platform/Folders.h"
#include "simulator/camera/CameraState.h"
#include "simulator/qdev/Call.h"
#include "simulator/qdev/Sidecar.h"

#include <filesystem>
#include <gio/gio.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace Simulator {
namespace {

constexpr char kMarkFolder[] = "/trashing";

Platform::FaultHook<bool(const std::string&)> trashFaults;

bool isRefusedByFault(const std::string& path)
{
    const auto hook = trashFaults.current();
    return hook && !hook(path);
}

bool isThere(const std::string& path)
{
    struct stat status {};
    return lstat(path.c_str(), &status) == 0;
}

bool moveToTrash(const std::string& path)
{
    if (isRefusedByFault(path))
        return false;
    g_autoptr(GFile) file = g_vfs_get_file_for_path(g_vfs_get_local(), path.c_str());
    g_autoptr(GError) error = nullptr;
    if (g_file_trash(file, nullptr, &error))
        return true;
    // A trash that is there but full or locked is no reason to destroy a photograph.
    return g_error_matches(error, G_IO_ERROR, G_IO_ERROR_NOT_SUPPORTED) && unlink(path.c_str()) == 0;
}

/// Names a picture whose sidecar is to follow it to the trash, from before the picture moves until the
/// sidecar has followed or the user has been told that it could not.
///
/// The mark is a symbolic link to the picture: one call creates it whole under a name of its own, and it
/// needs no flush, since it guards against a kill and not a power cut, as the trash's own moves do. A
/// delete of thousands of pictures pays one link and one unlink for each.
class Mark {
public:
    // A full disk must not stop the delete that would free it: without a mark, only a kill at the same
    // moment can part the pair.
    explicit Mark(const std::string& picturePath)
    {
        const std::string folder = simulatorFolder() + kMarkFolder;
        std::error_code unnamed;
        const std::filesystem::path picture = std::filesystem::absolute(picturePath, unnamed);
        if (unnamed || Platform::createFolders(folder))
            return;
        for (unsigned number = 0;; ++number) {
            std::string candidate = folder + "/" + std::to_string(number);
            if (symlink(picture.c_str(), candidate.c_str()) == 0) {
                m_path = std::move(candidate);
                return;
            }
            if (errno != EEXIST)
                return;
        }
    }
    ~Mark()
    {
        if (!m_path.empty())
            unlink(m_path.c_str());
    }
    Mark(const Mark&) = delete;
    Mark& operator=(const Mark&) = delete;

private:
    std::string m_path;
};

} // namespace

// The picture goes first, so that one that stays keeps its rating and settings.
void trashWithSidecar(const std::string& picturePath)
{
    struct stat status {};
    require(lstat(picturePath.c_str(), &status) == 0 && !S_ISDIR(status.st_mode), QDEV_ERROR_FILE_DELETE);
    const std::string sidecar = Sidecar::pathFor(picturePath);
    if (!isThere(sidecar)) {
        require(moveToTrash(picturePath), QDEV_ERROR_FILE_DELETE);
        return;
    }
    const Mark mark(picturePath);
    require(moveToTrash(picturePath), QDEV_ERROR_FILE_DELETE);
    require(moveToTrash(sidecar), QDEV_ERROR_SIDECAR_STAYED);
}

// A picture that is still in its folder was not moved, or was put back, and keeps its sidecar there. A mark
// whose sidecar cannot follow yet stays for the next start.
void finishInterruptedTrashing()
{
    std::error_code absent;
    for (const auto& entry : std::filesystem::directory_iterator(simulatorFolder() + kMarkFolder, absent)) {
        std::error_code unreadable;
        const std::string picture = std::filesystem::read_symlink(entry.path(), unreadable);
        if (picture.empty() || isThere(picture) || !isThere(Sidecar::pathFor(picture)) ||
            moveToTrash(Sidecar::pathFor(picture)))
            unlink(entry.path().c_str());
    }
}

ScopedTrashFault::ScopedTrashFault(Hook hook) : m_scope(trashFaults, std::move(hook)) {}

} // namespace Simulator

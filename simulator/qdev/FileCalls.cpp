// Copying, deleting and rating the user's files.

#include "simulator/qdev/Call.h"
#include "simulator/qdev/NewFiles.h"
#include "simulator/qdev/PictureFile.h"
#include "simulator/qdev/Trash.h"

#include <fcntl.h>
#include <unistd.h>
#include <utility>

using namespace Simulator;

namespace {

constexpr std::uint64_t kCopyBlockSize = 4 << 20;

bool moveTimeOn(const std::string& path, timespec old)
{
    timespec times[] = {{0, UTIME_OMIT}, timeOfChange(old)};
    // Only a file's owner may choose its time, but whoever may write it can touch it.
    if (utimensat(AT_FDCWD, path.c_str(), times, 0) != 0)
        return utimensat(AT_FDCWD, path.c_str(), nullptr, 0) == 0;

    // Memory cards keep even seconds only, and round down.
    struct stat status {};
    if (stat(path.c_str(), &status) == 0 && status.st_mtime != old.tv_sec)
        return true;
    ++times[1].tv_sec;
    return utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

} // namespace

QDEV_RESULT QDEV_CopyImage(const char* path, const char* folder, int64_t /*option*/, char* copyName)
{
    return answer(__func__, [&] {
        required(copyName);
        const OpenFile source(requiredPath(path), QDEV_ERROR_FILE_OPEN);
        const Sidecar sidecar = Sidecar::read(path);
        const std::filesystem::path wanted = requiredPath(folder) / std::filesystem::path(path).filename();

        Platform::SafeFile copy = beginNewFile(wanted);
        copy.setPermissions(source.status().st_mode & ACCESSPERMS);
        copy.setModificationTime(source.status().st_mtim);
        const ByteReader bytes = source.bytes();
        for (std::uint64_t offset = 0; offset < bytes.size() && !copy.error(); offset += kCopyBlockSize)
            copy.write(bytes.read(offset, std::min(kCopyBlockSize, bytes.size() - offset)));
        putText(copyName, QDEV_TEXT_SIZE, publishUnderFreeName(copy, wanted, sidecar));
    });
}

QDEV_RESULT QDEV_DeleteImage(const char* path, const char* secondPath, int64_t /*option*/, int64_t /*fixed*/)
{
    return answer(__func__, [&] {
        trashWithSidecar(requiredPath(path));
        if (secondPath && *secondPath)
            trashWithSidecar(requiredPath(secondPath));
    });
}

QDEV_RESULT QDEV_SetRating(const char* path, int64_t /*firstFlag*/, int64_t /*secondFlag*/, int64_t /*fixed*/,
                           int64_t rating)
{
    return answer(__func__, [&] {
        require(rating >= 0 && rating <= QDEV_RATING_MAXIMUM, QDEV_ERROR_ARGUMENT);
        const timespec oldTime = OpenFile(requiredPath(path), QDEV_ERROR_FILE_OPEN).status().st_mtim;
        std::optional<int> oldRating;
        Sidecar::change(path, [&](Sidecar& sidecar) {
            oldRating = std::exchange(sidecar.rating, static_cast<int>(rating));
        });

        // The application would go on showing the old rating, so the failure must be a whole one.
        if (!moveTimeOn(path, oldTime)) {
            Sidecar::change(path, [&](Sidecar& sidecar) { sidecar.rating = oldRating; });
            throw Failure{QDEV_ERROR_WRITE};
        }
    });
}

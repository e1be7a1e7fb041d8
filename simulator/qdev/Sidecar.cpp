#include "simulator/qdev/Sidecar.h"

#include "Platform/SafeFile.h"
#include "simulator/qdev/Call.h"

#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace Simulator {
namespace {

constexpr char kRating[] = "Rating";
constexpr char kSettings[] = "Settings";

// A link counts as there, whether or not it leads anywhere.
bool isAbsent(const std::string& path)
{
    struct stat status {};
    return lstat(path.c_str(), &status) != 0 &&
           (errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG);
}

// Only a regular file at the name is a sidecar. What else stands there, a link to another picture's sidecar,
// one that leads nowhere or a folder, holds nothing of this picture's: it is read as no sidecar, so that it
// lends no rating or settings and the inspection claims none, and the next write puts a sidecar in its place
// where it can. A name that cannot be looked at counts as a file, whose reading then fails.
bool isRegularFile(const std::string& path)
{
    struct stat status {};
    return lstat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode);
}

// Why a sidecar could not be written: a folder or the like at its name is never replaced, so the user must
// move it away, while a file would have been.
QDEV_RESULT writeFailure(const std::string& path)
{
    struct stat status {};
    const bool isBlocked =
        lstat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISLNK(status.st_mode);
    return isBlocked ? QDEV_ERROR_SIDECAR_BLOCKED : QDEV_ERROR_WRITE;
}

} // namespace

std::string Sidecar::pathFor(const std::string& picturePath)
{
    return picturePath + QDEV_SIDECAR_SUFFIX;
}

std::optional<Sidecar> Sidecar::tryRead(const std::string& picturePath)
{
    const std::string path = pathFor(picturePath);
    Sidecar sidecar;
    if (isAbsent(path) || !isRegularFile(path))
        return sidecar;
    // A file is read even if it has been swapped for a link since it was looked at: what then stands at the
    // name is not followed, and counts as damaged.
    std::optional<Platform::PropertyList> list =
        Platform::PropertyList::read(path, Platform::FinalLink::Refuse);
    if (!list)
        return isAbsent(path) ? std::optional(sidecar) : std::nullopt;

    if (list->contains(kRating)) {
        const std::int64_t stars = list->integer(kRating).value_or(QDEV_RATING_NONE);
        if (stars < 0 || stars > QDEV_RATING_MAXIMUM)
            return std::nullopt;
        sidecar.rating = static_cast<int>(stars);
    }
    if (list->contains(kSettings)) {
        if (const auto stored = list->dictionary(kSettings))
            sidecar.settings = Settings::fromPropertyList(*stored);
        if (!sidecar.settings)
            return std::nullopt;
    }
    list->remove(kRating);
    list->remove(kSettings);
    sidecar.m_unknownKeys = *list;
    return sidecar;
}

Sidecar Sidecar::read(const std::string& picturePath)
{
    const std::optional<Sidecar> sidecar = tryRead(picturePath);
    require(sidecar.has_value(), QDEV_ERROR_FILE_READ);
    return *sidecar;
}

void Sidecar::change(const std::string& picturePath, const std::function<void(Sidecar&)>& edit)
{
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    // What the user gives now takes the place of a sidecar that cannot be read.
    Sidecar sidecar = tryRead(picturePath).value_or(Sidecar());
    edit(sidecar);
    sidecar.write(picturePath);
}

Platform::PropertyList Sidecar::toPropertyList() const
{
    Platform::PropertyList list = m_unknownKeys;
    if (rating)
        list.setInteger(kRating, *rating);
    if (settings)
        list.setDictionary(kSettings, settings->toPropertyList());
    return list;
}

void Sidecar::write(const std::string& picturePath) const
{
    const Platform::PropertyList list = toPropertyList();
    const std::string path = pathFor(picturePath);
    if (list.keys().empty()) {
        if (!isAbsent(path) && unlink(path.c_str()) != 0)
            throw Failure{writeFailure(path)};
        return;
    }
    // A memory card or an unpacked archive may bring a link of this name that points at a photograph.
    char target = 0;
    require(readlink(path.c_str(), &target, 1) < 0 || unlink(path.c_str()) == 0, QDEV_ERROR_WRITE);
    if (list.write(path))
        throw Failure{writeFailure(path)};
}

bool Sidecar::claim(const std::string& picturePath)
{
    const std::error_code error =
        Platform::createFile(pathFor(picturePath), Platform::PropertyList().toXml());
    require(!error || error == std::errc::file_exists, QDEV_ERROR_WRITE);
    return !error;
}

} // namespace Simulator

#include "Controller/Lifecycle/OpenableFiles.h"

#include "Platform/Strings.h"
#include "QLN/ImageType.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

namespace OpenableFiles {
namespace {

struct ReasonText {
    Reason reason;
    const char* key;
};

constexpr ReasonText kReasonTexts[] = {
    {Reason::Missing, "OPEN_FILE_MISSING"},
    {Reason::Folder, "OPEN_FILE_FOLDER"},
    {Reason::NotAPicture, "OPEN_FILE_NOT_A_PICTURE"},
    {Reason::NotReadable, "OPEN_FILE_NOT_READABLE"},
};

std::optional<Refusal> refusalOf(const std::string& path)
{
    struct stat status = {};
    if (stat(path.c_str(), &status) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return Refusal{path, Reason::Missing};
        return Refusal{path, Reason::NotReadable, errno};
    }
    if (S_ISDIR(status.st_mode))
        return Refusal{path, Reason::Folder};
    ImageType type{};
    if (!S_ISREG(status.st_mode) || !GetImageTypeByExtension(path, type))
        return Refusal{path, Reason::NotAPicture};
    if (access(path.c_str(), R_OK) != 0)
        return Refusal{path, Reason::NotReadable, errno};
    return std::nullopt;
}

std::string causeOf(const Refusal& refusal)
{
    for (const ReasonText& text : kReasonTexts) {
        if (text.reason == refusal.reason)
            return Platform::formatString(Platform::localizedString(text.key),
                                          {std::strerror(refusal.error)});
    }
    return {};
}

} // namespace

Sorted sort(const std::vector<std::string>& paths)
{
    Sorted sorted;
    for (const std::string& path : paths) {
        if (std::optional<Refusal> refusal = refusalOf(path))
            sorted.refused.push_back(std::move(*refusal));
        else
            sorted.openable.push_back(path);
    }
    return sorted;
}

std::string refusalMessageKey(const std::vector<Refusal>& refused)
{
    return refused.size() == 1 ? "OPEN_FILES_REFUSED_1" : "OPEN_FILES_REFUSED";
}

std::vector<std::string> refusalLines(const std::vector<Refusal>& refused)
{
    std::vector<std::string> lines;
    for (const Refusal& refusal : refused)
        lines.push_back(refusal.path + ": " + causeOf(refusal));
    return lines;
}

} // namespace OpenableFiles

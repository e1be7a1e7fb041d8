/*
 * Sorts paths into pictures of one folder and refusals with a reason, then words the refusals for
 * the user. sort checks each path on disk through refusalOf, lets the first picture in name order
 * choose the folder, and refuses pictures from other folders. noticeOf turns the refused list into
 * a message key and one line per path.
 */
#include "Controller/Lifecycle/OpenableFiles.h"

#include "Platform/Gui/FileNames.h"
#include "Platform/Strings.h"
#include "QLN/Common/PathUtility.h"
#include "QLN/ImageType.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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
    {Reason::Missing, "OPEN_FILE_MISSING"},           {Reason::Folder, "OPEN_FILE_FOLDER"},
    {Reason::NotAPicture, "OPEN_FILE_NOT_A_PICTURE"}, {Reason::NotReadable, "OPEN_FILE_NOT_READABLE"},
    {Reason::OtherFolder, "OPEN_FILE_OTHER_FOLDER"},
};

std::optional<Refusal> refusalOf(const std::string& path)
{
    struct stat status = {};
    if (stat(path.c_str(), &status) != 0) {
        // ENOTDIR means that something before the last part of the path is not a folder, so
        // nothing can exist there.
        if (errno == ENOENT || errno == ENOTDIR)
            return Refusal{path, Reason::Missing};
        return Refusal{path, Reason::NotReadable, errno};
    }
    if (S_ISDIR(status.st_mode))
        return Refusal{path, Reason::Folder};
    ImageType type{};
    // Anything but a regular file is refused whatever its name, so a pipe called a.jpg is not a
    // picture.
    if (!S_ISREG(status.st_mode) || !GetImageTypeByExtension(path, type))
        return Refusal{path, Reason::NotAPicture};
    if (access(path.c_str(), R_OK) != 0)
        return Refusal{path, Reason::NotReadable, errno};
    return std::nullopt;
}

std::string folderOf(const std::string& path)
{
    const std::string folder = GetDirectoryPart(path);
    return folder.empty() ? "/" : folder;
}

std::string causeOf(const Refusal& refusal)
{
    for (const ReasonText& text : kReasonTexts) {
        if (text.reason != refusal.reason)
            continue;
        const std::string pattern = Platform::localizedString(text.key);
        if (refusal.reason == Reason::OtherFolder)
            return Platform::formatString(pattern, {refusal.openedFolder});
        return Platform::formatString(pattern, {std::strerror(refusal.error)});
    }
    return {};
}

} // namespace

Sorted sort(const std::vector<std::string>& paths)
{
    // One entry for each path, at the same index, which the second loop relies on.
    std::vector<std::optional<Refusal>> refusals;
    std::vector<std::string> pictures;
    for (const std::string& path : paths) {
        refusals.push_back(refusalOf(path));
        if (!refusals.back())
            pictures.push_back(path);
    }

    Sorted sorted;
    const auto nameOrder = [](const std::string& path) {
        // The path itself breaks ties between names that differ only in case, so equal paths end
        // up side by side, as std::unique needs.
        return std::pair(Platform::toQString(path).toCaseFolded(), path);
    };
    std::ranges::sort(pictures, {}, nameOrder);
    pictures.erase(std::unique(pictures.begin(), pictures.end()), pictures.end());
    // Given /b/1.jpg, /A/2.jpg and /b/3.jpg, the order puts /A/2.jpg first, so its folder is
    // chosen and the other two are refused.
    if (!pictures.empty())
        sorted.folder = folderOf(pictures.front());
    const auto isOpenable = [&](const std::string& path) { return folderOf(path) == sorted.folder; };

    for (std::size_t index = 0; index < paths.size(); ++index) {
        const std::string& path = paths[index];
        std::optional<Refusal>& refusal = refusals[index];
        if (!refusal && !isOpenable(path))
            refusal = Refusal{path, Reason::OtherFolder, 0, sorted.folder};
        // A path given twice is reported once, and the refusals keep the order in which the paths
        // came.
        if (refusal && std::ranges::find(sorted.refused, path, &Refusal::path) == sorted.refused.end())
            sorted.refused.push_back(std::move(*refusal));
    }
    std::erase_if(pictures, [&](const std::string& path) { return !isOpenable(path); });
    sorted.openable = std::move(pictures);
    return sorted;
}

Notice noticeOf(const std::vector<Refusal>& refused, bool othersOpened)
{
    Notice notice;
    // A lone refusal has its own message, whether or not others opened.
    if (refused.size() == 1)
        notice.messageKey = "OPEN_FILES_REFUSED_1";
    else
        notice.messageKey = othersOpened ? "OPEN_FILES_SOME_REFUSED" : "OPEN_FILES_REFUSED";
    for (const Refusal& refusal : refused)
        notice.lines.push_back(refusal.path + ": " + causeOf(refusal));
    return notice;
}

} // namespace OpenableFiles

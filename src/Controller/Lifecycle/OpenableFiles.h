#pragma once

#include <string>
#include <vector>

// Sorts the paths that the program is asked to open, by a later copy, at its start or by a drop, into the
// pictures that it can show and the rest, each with the reason that it cannot. One folder shows at a time, so
// the pictures open in the folder of the first of them, in the order of their names, and a picture in another
// folder is refused. The copy that runs and a later copy, which must know before it hands anything over,
// judge by this one rule. Any thread.
namespace OpenableFiles {

enum class Reason {
    Missing,
    Folder,
    NotAPicture,
    NotReadable,
    OtherFolder,
};

struct Refusal {
    std::string path;
    Reason reason;
    // The errno value behind NotReadable.
    int error = 0;
    // Beside OtherFolder: the folder that opens.
    std::string openedFolder = {};
};

struct Sorted {
    // In the order in which they open, each once, all in `folder`.
    std::vector<std::string> openable;
    // In the order asked.
    std::vector<Refusal> refused;
    // Empty when none can be opened.
    std::string folder;
};

Sorted sort(const std::vector<std::string>& paths);

// What the user is told of the files that were not opened: a message key, and one line for each file with its
// path and why it was not opened (bytes, like the path). `othersOpened` tells whether any other file was.
struct Notice {
    std::string messageKey;
    std::vector<std::string> lines;
};

Notice noticeOf(const std::vector<Refusal>& refused, bool othersOpened);

} // namespace OpenableFiles

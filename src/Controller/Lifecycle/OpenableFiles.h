#pragma once

#include <string>
#include <vector>

// Sorts the paths that the program is asked to open, by a later copy, at its start or by a drop, into the
// pictures that it can show and the rest, each with the reason that it cannot. The copy that runs and a later
// copy, which must know before it hands anything over, judge by this one rule. Any thread.
namespace OpenableFiles {

enum class Reason {
    Missing,
    Folder,
    NotAPicture,
    NotReadable,
};

struct Refusal {
    std::string path;
    Reason reason;
    // The errno value behind NotReadable.
    int error = 0;
};

struct Sorted {
    std::vector<std::string> openable;
    std::vector<Refusal> refused;
};

Sorted sort(const std::vector<std::string>& paths);

// The key of the message above the list of refused files, for one file or for several.
std::string refusalMessageKey(const std::vector<Refusal>& refused);

// One line for each refused file: its path and why it cannot be opened. Bytes, like the path.
std::vector<std::string> refusalLines(const std::vector<Refusal>& refused);

} // namespace OpenableFiles

#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The sub-folders that the tree shows of one folder, as the disk had them at one moment. It is made on
// any thread and handed to the folder's item on the main one.
struct FolderListing {
    // Hidden folders and those on the network are left out, and links are followed. A folder that cannot
    // be read has no sub-folders.
    static FolderListing of(const std::string& path);

    // In the order of the tree.
    std::vector<std::string> names;
    // Higher for a listing that began later.
    std::uint64_t sequence = 0;
};

// The way down from a folder that has a row to one that is asked for, read from the disk on any thread.
struct FolderRoute {
    static FolderRoute find(const std::string& start, const std::string& target);

    struct Step {
        FolderListing listing;
        // The sub-folder in it that leads on; empty where the tree has no row for that one.
        std::string next;
    };

    std::string target;
    // The first is that of the start.
    std::vector<Step> steps;
    // The target and the last folder reached can both be read.
    bool isReadable = false;
};

// Sorts by the last component, ignoring case, the same in every locale.
void sortByDisplayName(std::vector<std::string>& paths);

bool isReadableFolder(const std::string& path);

// Expands "~", resolves "." and "..", and drops spare slashes.
std::string standardizedPath(const std::string& path);

std::string childPath(const std::string& folder, const std::string& name);

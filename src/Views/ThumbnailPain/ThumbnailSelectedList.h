#pragma once

#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// The IDs of the selected files, in the order in which they were selected; the first is the active file.
// Any thread. Each operation takes the lock by itself, so walk a copy, not the indexes.
class ThumbnailSelectedList {
public:
    std::size_t count() const;
    // Takes constant time.
    bool containsObject(const std::string& fileID) const;
    // Throws std::out_of_range, as insertObject does.
    std::string objectAtIndex(std::size_t index) const;
    // Empty when the list is.
    std::string firstObject() const;
    std::vector<std::string> copySelectedList() const;

    void addObject(const std::string& fileID);
    void insertObject(const std::string& fileID, std::size_t index);
    // Both apply to every entry that equals the ID, and return whether there was one.
    bool removeObject(const std::string& fileID);
    bool replaceObject(const std::string& fileID, const std::string& newFileID);
    void removeAllObjects();
    void setList(std::vector<std::string> fileIDs);

private:
    void dropPositions();

    mutable std::mutex m_lock;
    std::vector<std::string> m_selectedList;
    std::unordered_set<std::string> m_members;
    // Made by the first replacement and dropped by any other change: rating renames every selected file in
    // turn.
    std::unordered_multimap<std::string, std::size_t> m_positions;
};

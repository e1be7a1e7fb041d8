#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The file IDs of the strip in display order, each found in constant time. Main thread, unless noted.
class StripEntries {
public:
    explicit StripEntries(std::vector<std::string> fileIDs = {}) : m_fileIDs(std::move(fileIDs)) {}

    // These two may be called on any thread.
    int count() const { return static_cast<int>(m_fileIDs.size()); }
    std::vector<std::string> copyFileIDs() const;

    bool hasIndex(int index) const { return index >= 0 && index < count(); }
    const std::string& at(int index) const { return m_fileIDs.at(index); }
    const std::vector<std::string>& fileIDs() const { return m_fileIDs; }
    // -1 for a file that is not listed.
    int findFileId(const std::string& fileID) const;

    // Does nothing for a file that is not listed.
    void rename(const std::string& fileID, const std::string& newFileID);

private:
    std::vector<std::string> m_fileIDs;
    mutable std::mutex m_renameMutex;
    // Made by the first search, since a list may be replaced before it is ever shown.
    mutable std::unordered_map<std::string_view, int> m_indexes;
};

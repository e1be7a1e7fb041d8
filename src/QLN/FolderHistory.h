#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

struct tagRecentFolderInfo {
    std::string fullPath;
    std::string viewString;

    bool operator==(const tagRecentFolderInfo&) const = default;
};

// The folders opened most recently, newest first, kept in PathHistory.plist. The main thread creates
// and destroys it.
class FolderHistory {
public:
    static constexpr int32_t kMaximumFromFile = -1;
    static constexpr int32_t kDefaultMaximum = 10;

    // Replaces the current instance.
    static FolderHistory* Create(int32_t maximum);
    static void Destroy();

    // Null before Create.
    static FolderHistory* GetInstance();

    explicit FolderHistory(int32_t maximum = kDefaultMaximum) : m_maximum(maximum) {}

    std::vector<tagRecentFolderInfo> GetList() const;
    uint32_t GetCount() const;
    int32_t GetMaxNum() const;

    void AddPath(const std::string& fullPath, const std::string& viewString);
    void Clear();

    // File errors are silent; both return true.
    bool Load();
    bool Save() const;

private:
    void PutFirst(tagRecentFolderInfo entry);

    mutable std::mutex m_mutex;
    int32_t m_maximum;
    std::vector<tagRecentFolderInfo> m_entries;
};

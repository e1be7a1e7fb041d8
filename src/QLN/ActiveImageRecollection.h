#pragma once

#include "QLN/Common/QLNBaseObj.h"
#include "QLN/Common/Ref.h"

#include <mutex>
#include <optional>
#include <string>
#include <vector>

// The image that was last active in one folder. It never changes, so any thread may read it.
class ActiveImageInfo final : public QLNBaseObj {
public:
    ActiveImageInfo(std::string folder, std::string fileName);
    explicit ActiveImageInfo(const std::string& fullPath);
    ActiveImageInfo(const ActiveImageInfo& other);

    std::string GetFullPath() const;
    bool operator==(const ActiveImageInfo& other) const { return GetFullPath() == other.GetFullPath(); }

    const std::string m_fileName;
    const std::string m_folder;
};

// Remembers the active image of each folder, most recently used first, in
// ActiveImageRecollection.plist. Any thread may call it.
class ActiveImageRecollection {
public:
    static constexpr int32_t kDefaultCapacity = 500;

    // Replaces the current instance.
    static ActiveImageRecollection* CreateInstance(int32_t capacity);

    // Null before MainController::Init.
    static ActiveImageRecollection* GetInstance();

    ActiveImageRecollection();
    explicit ActiveImageRecollection(int32_t capacity);

    // The full path of the folder's image. One that can no longer be opened is forgotten.
    std::optional<std::string> GetActiveFileName(const std::string& folder);

    // An empty name forgets the folder and gives null; an empty folder is ignored.
    Ref<ActiveImageInfo> SetActiveImage(const std::string& folder, const std::string& fileName);
    Ref<ActiveImageInfo> SetActiveImage(const std::string& fullPath);

    std::vector<Ref<ActiveImageInfo>> GetList() const;
    uint32_t GetCount() const;
    void Clear();

    // File errors are silent; both return true. Save writes only when the file differs.
    bool Reload();
    bool Save();

private:
    void Load(ActiveImageRecollection& into);
    Ref<ActiveImageInfo> Find(const std::string& folder);
    void Forget(const std::string& folder);

    mutable std::recursive_mutex m_mutex;
    int32_t m_capacity;
    std::vector<Ref<ActiveImageInfo>> m_entries;
};

/*
 * Keeps one image per folder in a list, most recent use at the front, and mirrors the list in a
 * settings file. Setting an image drops the folder's old entry, inserts the new one and trims the
 * end; looking one up moves it to the front as well. Load serves two callers: Reload refills this
 * object with it, and Save fills a temporary to compare with. The mutex is recursive because
 * locked methods call one another, while Load, Find and Forget count on the caller's lock.
 */
#include "QLN/ActiveImageRecollection.h"

#include "QLN/Common/PathUtility.h"
#include "QLN/Common/TraceLog.h"
#include "QLN/MainController.h"
#include "QLN/SettingsFile.h"

#include <algorithm>

namespace {

constexpr const char* kCapacityKey = "MaxNum";
constexpr size_t kKeyDigits = 1;

std::unique_ptr<ActiveImageRecollection> g_instance;

// Unlike the directory part, the folder of "/a.jpg" is "/".
std::string FolderOf(const std::string& path)
{
    return path.rfind('/') == 0 ? "/" : GetDirectoryPart(path);
}

// The one active image that the configuration can hold; it seeds a new history.
std::string ConfiguredActiveFilePath()
{
    const auto& store = MainController::GetInstance()->m_preferenceController;
    // Empty while there is no preference controller.
    return store ? store->m_preferenceConfig->ActiveFilePath.get() : std::string();
}

void TraceCreation(const void* object, const std::string& detail)
{
    TRACE_LOG_AS("ActiveImageRecollection", "CS:%016llXh\t%s", reinterpret_cast<unsigned long long>(object),
                 ("Active Image Recollection" + detail).c_str());
}

} // namespace

ActiveImageInfo::ActiveImageInfo(std::string folder, std::string fileName)
    : m_fileName(std::move(fileName)), m_folder(std::move(folder))
{
}

ActiveImageInfo::ActiveImageInfo(const std::string& fullPath)
    : ActiveImageInfo(FolderOf(fullPath), GetFileNamePart(fullPath))
{
}

// Delegating builds a new base part instead of copying the other object's.
ActiveImageInfo::ActiveImageInfo(const ActiveImageInfo& other)
    : ActiveImageInfo(other.m_folder, other.m_fileName)
{
}

std::string ActiveImageInfo::GetFullPath() const
{
    return AppendPathComponent(m_folder, m_fileName);
}

ActiveImageRecollection* ActiveImageRecollection::CreateInstance(int32_t capacity)
{
    // This destroys the previous instance, so pointers handed out for it must no longer be used.
    g_instance = std::make_unique<ActiveImageRecollection>(capacity);
    return g_instance.get();
}

ActiveImageRecollection* ActiveImageRecollection::GetInstance()
{
    return g_instance.get();
}

ActiveImageRecollection::ActiveImageRecollection() : m_capacity(kDefaultCapacity)
{
    TraceCreation(this, "");
}

ActiveImageRecollection::ActiveImageRecollection(int32_t capacity) : m_capacity(capacity)
{
    TraceCreation(this, " " + std::to_string(capacity));
}

std::optional<std::string> ActiveImageRecollection::GetActiveFileName(const std::string& folder)
{
    const std::lock_guard lock(m_mutex);
    // Find has already moved the entry to the front. Forget below removes it if its file is gone,
    // and removes nothing if there was no entry.
    const Ref<ActiveImageInfo> entry = Find(folder);
    if (entry && FileExists(entry->GetFullPath())) {
        return entry->GetFullPath();
    }
    Forget(folder);
    return std::nullopt;
}

Ref<ActiveImageInfo> ActiveImageRecollection::SetActiveImage(const std::string& folder,
                                                             const std::string& fileName)
{
    const std::lock_guard lock(m_mutex);
    // Runs before the check, so an empty name still erases the folder's entry, and a folder never
    // has two.
    Forget(folder);
    if (folder.empty() || fileName.empty()) {
        return nullptr;
    }
    const auto entry = MakeRef<ActiveImageInfo>(folder, fileName);
    m_entries.insert(m_entries.begin(), entry);
    // With capacity 2, a third folder pushes out the least recently used one. A negative capacity
    // counts as 0, because the cast would turn it into a huge size.
    m_entries.resize(std::min(m_entries.size(), static_cast<size_t>(std::max(m_capacity, 0))));
    return entry;
}

Ref<ActiveImageInfo> ActiveImageRecollection::SetActiveImage(const std::string& fullPath)
{
    return SetActiveImage(FolderOf(fullPath), GetFileNamePart(fullPath));
}

std::vector<Ref<ActiveImageInfo>> ActiveImageRecollection::GetList() const
{
    const std::lock_guard lock(m_mutex);
    // The caller gets a copy of the list, so later changes to the history do not disturb a loop
    // over it.
    return m_entries;
}

uint32_t ActiveImageRecollection::GetCount() const
{
    const std::lock_guard lock(m_mutex);
    return static_cast<uint32_t>(m_entries.size());
}

void ActiveImageRecollection::Clear()
{
    const std::lock_guard lock(m_mutex);
    m_entries.clear();
}

bool ActiveImageRecollection::Reload()
{
    const std::lock_guard lock(m_mutex);
    Clear();
    Load(*this);
    return true;
}

bool ActiveImageRecollection::Save()
{
    const std::lock_guard lock(m_mutex);
    ActiveImageRecollection stored;
    Load(stored);
    const auto isSame = [](const auto& a, const auto& b) { return *a == *b; };
    // The same images in another order count as a difference, since the order is what ranks them.
    if (std::equal(m_entries.begin(), m_entries.end(), stored.m_entries.begin(), stored.m_entries.end(),
                   isSame)) {
        return true;
    }

    Platform::PropertyList dictionary;
    dictionary.setInteger(kCapacityKey, m_capacity);
    // Index 0 is the most recently used image.
    for (size_t index = 0; index < m_entries.size(); ++index) {
        dictionary.setString(MakeNumberedKey(index, kKeyDigits), m_entries[index]->GetFullPath());
    }
    SettingsFile(SettingsFile::kActiveImages).Write(dictionary);
    return true;
}

void ActiveImageRecollection::Load(ActiveImageRecollection& into)
{
    const SettingsFile file(SettingsFile::kActiveImages);
    if (file.IsMissing()) {
        SetActiveImage(ConfiguredActiveFilePath());
        Platform::PropertyList empty;
        empty.setInteger(kCapacityKey, into.m_capacity);
        file.CreateFolder();
        file.Write(empty);
    }

    const Platform::PropertyList dictionary = file.Read();
    const int32_t capacity = ReadIntValue(dictionary, kCapacityKey, 0);
    // A missing key reads as 0 and gives 500. The capacity must be set before the images are
    // added, since adding trims the list to it.
    into.m_capacity = capacity == 0 ? kDefaultCapacity : capacity;
    for (const std::string& key : FindNumberedKeys(dictionary, kKeyDigits, into.m_capacity)) {
        if (const auto path = dictionary.string(key)) {
            // Each path goes in at the front, so the key visited last ends up as the most recent.
            into.SetActiveImage(*path);
        }
    }
}

// Being asked for makes a folder the most recently used.
Ref<ActiveImageInfo> ActiveImageRecollection::Find(const std::string& folder)
{
    const auto entry = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&](const auto& candidate) { return candidate->m_folder == folder; });
    if (entry == m_entries.end()) {
        return nullptr;
    }
    // The other entries keep their order: A, B, C with C found becomes C, A, B.
    std::rotate(m_entries.begin(), entry, entry + 1);
    return m_entries.front();
}

void ActiveImageRecollection::Forget(const std::string& folder)
{
    std::erase_if(m_entries, [&](const auto& entry) { return entry->m_folder == folder; });
}

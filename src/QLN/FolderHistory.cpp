/*
 * Keeps a list of recently opened folders in memory behind a mutex and exchanges it with a
 * settings file. AddPath and Load both feed PutFirst, which removes duplicates and enforces the
 * maximum. The list reaches the file only through Save, so a change made by AddPath or Clear is
 * lost without it.
 */
#include "QLN/FolderHistory.h"

#include "QLN/SettingsFile.h"

#include <algorithm>
#include <memory>

namespace {

constexpr const char* kMaximumKey = "MaxNum";
constexpr const char* kFullPathKey = "FullPath";
constexpr const char* kViewStringKey = "ViewString";
constexpr size_t kKeyDigits = 3;

std::unique_ptr<FolderHistory> g_instance;

} // namespace

FolderHistory* FolderHistory::Create(int32_t maximum)
{
    // Pointers obtained from the previous instance are invalid from here on.
    g_instance = std::make_unique<FolderHistory>(maximum);
    return g_instance.get();
}

void FolderHistory::Destroy()
{
    g_instance.reset();
}

FolderHistory* FolderHistory::GetInstance()
{
    return g_instance.get();
}

std::vector<tagRecentFolderInfo> FolderHistory::GetList() const
{
    const std::lock_guard lock(m_mutex);
    return m_entries;
}

uint32_t FolderHistory::GetCount() const
{
    const std::lock_guard lock(m_mutex);
    return static_cast<uint32_t>(m_entries.size());
}

int32_t FolderHistory::GetMaxNum() const
{
    const std::lock_guard lock(m_mutex);
    return m_maximum;
}

void FolderHistory::AddPath(const std::string& fullPath, const std::string& viewString)
{
    const std::lock_guard lock(m_mutex);
    PutFirst({fullPath, viewString});
}

void FolderHistory::Clear()
{
    const std::lock_guard lock(m_mutex);
    m_entries.clear();
}

bool FolderHistory::Load()
{
    const std::lock_guard lock(m_mutex);
    const SettingsFile file(SettingsFile::kFolderHistory);
    if (file.IsMissing()) {
        Platform::PropertyList empty;
        empty.setInteger(kMaximumKey, kDefaultMaximum);
        file.CreateFolder();
        file.Write(empty);
    }

    const Platform::PropertyList dictionary = file.Read();
    // A maximum given to Create wins over the file: Create(5) keeps 5, while Create(-1) takes
    // MaxNum, or 10 if that is absent.
    if (m_maximum == kMaximumFromFile) {
        m_maximum = ReadIntValue(dictionary, kMaximumKey, kDefaultMaximum);
    }
    for (const std::string& key : FindNumberedKeys(dictionary, kKeyDigits, m_maximum)) {
        const auto entry = dictionary.dictionary(key);
        // An entry without a path is skipped. Each other one goes to the front, so the key handled
        // last ends up first in the list.
        if (const auto fullPath = entry ? entry->string(kFullPathKey) : std::nullopt) {
            PutFirst({*fullPath, ReadStringValue(*entry, kViewStringKey, "")});
        }
    }
    return true;
}

bool FolderHistory::Save() const
{
    const std::lock_guard lock(m_mutex);
    Platform::PropertyList dictionary;
    dictionary.setInteger(kMaximumKey, m_maximum);
    for (size_t index = 0; index < m_entries.size(); ++index) {
        Platform::PropertyList entry;
        entry.setString(kFullPathKey, m_entries[index].fullPath);
        entry.setString(kViewStringKey, m_entries[index].viewString);
        dictionary.setDictionary(MakeNumberedKey(index, kKeyDigits), entry);
    }
    SettingsFile(SettingsFile::kFolderHistory).Write(dictionary);
    return true;
}

// The caller must hold m_mutex, which cannot be locked twice by one thread. With a maximum of 3,
// adding B to A, B, C gives B, A, C; adding D then gives D, B, A.
void FolderHistory::PutFirst(tagRecentFolderInfo entry)
{
    std::erase_if(m_entries,
                  [&](const tagRecentFolderInfo& other) { return other.fullPath == entry.fullPath; });
    m_entries.insert(m_entries.begin(), std::move(entry));
    // A negative maximum counts as 0, so nothing is kept while it is still kMaximumFromFile.
    m_entries.resize(std::min(m_entries.size(), static_cast<size_t>(std::max(m_maximum, 0))));
}

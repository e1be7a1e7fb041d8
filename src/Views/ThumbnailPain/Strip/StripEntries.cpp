/*
 * Finds the strip's files by ID through a map that the first search builds, and renames them in
 * place.
 */
#include "Views/ThumbnailPain/Strip/StripEntries.h"

std::vector<std::string> StripEntries::copyFileIDs() const
{
    const std::lock_guard lock(m_renameMutex);
    return m_fileIDs;
}

int StripEntries::findFileId(const std::string& fileID) const
{
    if (m_indexes.empty()) {
        m_indexes.reserve(m_fileIDs.size());
        for (int index = 0; index < count(); ++index)
            m_indexes.emplace(m_fileIDs[index], index);
    }
    const auto found = m_indexes.find(fileID);
    return found == m_indexes.end() ? -1 : found->second;
}

void StripEntries::rename(const std::string& fileID, const std::string& newFileID)
{
    const int index = findFileId(fileID);
    if (index < 0)
        return;
    const std::lock_guard lock(m_renameMutex);
    // The map's keys are views into the strings of the list, so the old key must go before its
    // text is overwritten.
    m_indexes.erase(fileID);
    m_fileIDs[index] = newFileID;
    m_indexes.emplace(m_fileIDs[index], index);
}

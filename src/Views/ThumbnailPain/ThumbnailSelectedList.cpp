/*
 * Keeps the selection in three structures under one mutex: the vector holds the order, the set
 * answers membership, and the map from ID to positions speeds up a run of replacements. The vector
 * may hold an ID twice while the set holds it once, so removal and replacement treat all equal
 * entries together. Every change must update the vector and the set under the same lock, and drop
 * or update the positions.
 */
#include "Views/ThumbnailPain/ThumbnailSelectedList.h"

#include <stdexcept>

std::size_t ThumbnailSelectedList::count() const
{
    const std::lock_guard lock(m_lock);
    return m_selectedList.size();
}

bool ThumbnailSelectedList::containsObject(const std::string& fileID) const
{
    const std::lock_guard lock(m_lock);
    return m_members.contains(fileID);
}

std::string ThumbnailSelectedList::objectAtIndex(std::size_t index) const
{
    const std::lock_guard lock(m_lock);
    return m_selectedList.at(index);
}

std::string ThumbnailSelectedList::firstObject() const
{
    const std::lock_guard lock(m_lock);
    return m_selectedList.empty() ? std::string() : m_selectedList.front();
}

std::vector<std::string> ThumbnailSelectedList::copySelectedList() const
{
    const std::lock_guard lock(m_lock);
    return m_selectedList;
}

void ThumbnailSelectedList::addObject(const std::string& fileID)
{
    const std::lock_guard lock(m_lock);
    m_selectedList.push_back(fileID);
    m_members.insert(fileID);
    dropPositions();
}

void ThumbnailSelectedList::insertObject(const std::string& fileID, std::size_t index)
{
    const std::lock_guard lock(m_lock);
    // An index equal to the size is allowed and appends.
    if (index > m_selectedList.size())
        throw std::out_of_range("ThumbnailSelectedList::insertObject");
    m_selectedList.insert(m_selectedList.begin() + static_cast<std::ptrdiff_t>(index), fileID);
    m_members.insert(fileID);
    dropPositions();
}

bool ThumbnailSelectedList::removeObject(const std::string& fileID)
{
    const std::lock_guard lock(m_lock);
    // The set tells whether the ID is present, so an unknown one costs no walk through the vector.
    if (m_members.erase(fileID) == 0)
        return false;
    std::erase(m_selectedList, fileID);
    dropPositions();
    return true;
}

bool ThumbnailSelectedList::replaceObject(const std::string& fileID, const std::string& newFileID)
{
    const std::lock_guard lock(m_lock);
    if (m_members.erase(fileID) == 0)
        return false;
    m_members.insert(newFileID);
    // Must come before the loop below, which would never end for equal IDs: each entry would go
    // back under the key that is being extracted.
    if (fileID == newFileID)
        return true;
    // Empty means not built yet, because the vector holds at least the ID just found in the set.
    if (m_positions.empty()) {
        for (std::size_t position = 0; position < m_selectedList.size(); ++position)
            m_positions.emplace(m_selectedList[position], position);
    }
    // Takes the entries of the old ID one by one and files them under the new one. Replacing a by
    // c in a, b, a turns positions 0 and 2 into c, and the map stays valid for the next
    // replacement.
    while (auto entry = m_positions.extract(fileID)) {
        m_selectedList[entry.mapped()] = newFileID;
        entry.key() = newFileID;
        m_positions.insert(std::move(entry));
    }
    return true;
}

void ThumbnailSelectedList::removeAllObjects()
{
    setList({});
}

void ThumbnailSelectedList::setList(std::vector<std::string> fileIDs)
{
    // Hashing is done before the lock is taken. The swaps leave the old list and set in the
    // parameter and the local, which are freed after the lock is released.
    std::unordered_set<std::string> members(fileIDs.begin(), fileIDs.end(), fileIDs.size());
    const std::lock_guard lock(m_lock);
    m_selectedList.swap(fileIDs);
    m_members.swap(members);
    dropPositions();
}

// Not clear(), which would wipe the buckets of a large selection at every later change.
void ThumbnailSelectedList::dropPositions()
{
    m_positions = decltype(m_positions)();
}

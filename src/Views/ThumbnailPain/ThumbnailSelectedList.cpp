#include "Views/ThumbnailPain/ThumbnailSelectedList.h"

#include <algorithm>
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
}

void ThumbnailSelectedList::insertObject(const std::string& fileID, std::size_t index)
{
    const std::lock_guard lock(m_lock);
    if (index > m_selectedList.size())
        throw std::out_of_range("ThumbnailSelectedList::insertObject");
    m_selectedList.insert(m_selectedList.begin() + static_cast<std::ptrdiff_t>(index), fileID);
    m_members.insert(fileID);
}

bool ThumbnailSelectedList::removeObject(const std::string& fileID)
{
    const std::lock_guard lock(m_lock);
    if (m_members.erase(fileID) == 0)
        return false;
    std::erase(m_selectedList, fileID);
    return true;
}

bool ThumbnailSelectedList::replaceObject(const std::string& fileID, const std::string& newFileID)
{
    const std::lock_guard lock(m_lock);
    if (m_members.erase(fileID) == 0)
        return false;
    m_members.insert(newFileID);
    std::replace(m_selectedList.begin(), m_selectedList.end(), fileID, newFileID);
    return true;
}

void ThumbnailSelectedList::removeAllObjects()
{
    setList({});
}

void ThumbnailSelectedList::setList(std::vector<std::string> fileIDs)
{
    std::unordered_set<std::string> members(fileIDs.begin(), fileIDs.end(), fileIDs.size());
    const std::lock_guard lock(m_lock);
    m_selectedList.swap(fileIDs);
    m_members.swap(members);
}

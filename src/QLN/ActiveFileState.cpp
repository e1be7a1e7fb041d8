#include "QLN/ActiveFileState.h"

#include "QLN/QLNFileInfo.h"

#include <utility>

ActiveFileState::Snapshot ActiveFileState::Get() const
{
    const std::lock_guard lock(m_mutex);
    return m_state;
}

void ActiveFileState::Reset()
{
    const std::lock_guard lock(m_mutex);
    m_state = {};
    m_beforeHover.reset();
}

void ActiveFileState::Activate(const QLNFileInfo& record)
{
    const std::lock_guard lock(m_mutex);
    if (m_state.m_activeFileID != record.m_fileID || m_state.m_folder != record.m_folder) {
        m_beforeHover.reset();
        m_state.m_activeFileID = record.m_fileID;
        m_state.m_folder = record.m_folder;
        m_state.m_fileName = record.m_fileName;
        m_state.m_settingsLoaded = false;
        m_state.m_settingsChanged = false;
        ++m_state.m_changeCount;
    }
}

void ActiveFileState::Deactivate()
{
    Activate(QLNFileInfo());
}

void ActiveFileState::Rename(const std::string& oldID, const std::string& newID)
{
    const std::lock_guard lock(m_mutex);
    if (m_state.m_activeFileID == oldID) {
        m_state.m_activeFileID = newID;
    }
}

void ActiveFileState::MarkUnchanged(bool isShootingCondition)
{
    const std::lock_guard lock(m_mutex);
    m_state.m_settingsChanged = false;
    m_state.m_noProfileAttach = false;
    m_state.m_isShootingCondition = isShootingCondition;
}

void ActiveFileState::MarkWritten(const Snapshot& written)
{
    const std::lock_guard lock(m_mutex);
    if (m_state.m_changeCount == written.m_changeCount) {
        m_state.m_settingsChanged = false;
        m_state.m_isShootingCondition = true;
    }
}

void ActiveFileState::MarkChanged(bool isShootingCondition)
{
    const std::lock_guard lock(m_mutex);
    m_state.m_settingsChanged = true;
    m_state.m_settingsLoaded = true;
    m_state.m_isShootingCondition = isShootingCondition;
    ++m_state.m_changeCount;
}

void ActiveFileState::SetShootingCondition(bool isShootingCondition)
{
    const std::lock_guard lock(m_mutex);
    m_state.m_isShootingCondition = isShootingCondition;
}

void ActiveFileState::SetSettingsLoaded(bool loaded)
{
    const std::lock_guard lock(m_mutex);
    m_state.m_settingsLoaded = loaded;
}

void ActiveFileState::BeginHover()
{
    const std::lock_guard lock(m_mutex);
    m_beforeHover = m_state;
    m_state.m_noProfileAttach = true;
}

bool ActiveFileState::EndHover(bool settingsRestored)
{
    const std::lock_guard lock(m_mutex);
    const std::optional<Snapshot> before = std::exchange(m_beforeHover, std::nullopt);
    m_state.m_noProfileAttach = false;
    if (!before) {
        return false;
    }
    // Only an edit that QDEV took counts, so a hover whose every value was refused left the saved settings
    // in force, put back or not.
    const bool isTried = m_state.m_changeCount != before->m_changeCount;
    ++m_state.m_changeCount;
    if (settingsRestored || !isTried) {
        m_state.m_settingsChanged = before->m_settingsChanged;
        m_state.m_isShootingCondition = before->m_isShootingCondition;
        return false;
    }
    // The tried values stay in QDEV, and a conversion would use them, so they are an edit of the file
    // now, whatever a write during the hover noted. The user is told, and the next write keeps them.
    m_state.m_settingsChanged = true;
    m_state.m_settingsLoaded = true;
    m_state.m_isShootingCondition = false;
    return true;
}

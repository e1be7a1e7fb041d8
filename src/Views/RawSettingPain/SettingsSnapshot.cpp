#include "Views/RawSettingPain/SettingsSnapshot.h"

#include "QLN/MainController.h"
#include "Views/RawSettingPain/RawSettingParameters.h"

#include <QtGlobal>

#include <utility>

bool SettingsSnapshot::take(RawSettingRowId rowId, SettingValue before)
{
    if (m_state == State::NotTaken) {
        const bool isSaved = MainController::GetInstance()->SaveRawSettings() == CoreResult::kOk;
        m_state = isSaved ? State::Taken : State::Failed;
        m_rowId = rowId;
        m_before = before;
        if (!isSaved)
            qWarning("Error SaveRawSettings()");
    }
    return m_state == State::Taken;
}

std::optional<std::int64_t> SettingsSnapshot::restore()
{
    // Every close comes here before its choice, so the undo point of an earlier popup is never taken for
    // this one's.
    m_isUndoPointPushed = false;
    if (std::exchange(m_state, State::NotTaken) != State::Taken)
        return std::nullopt;
    const std::int64_t code = MainController::GetInstance()->LoadRawSettings();
    if (code != CoreResult::kOk) {
        qWarning("Error LoadRawSettings()");
        m_isUndoPointPushed = pushUndoPointBeforeTry();
    }
    return code;
}

bool SettingsSnapshot::pushUndoPointForChoice()
{
    return std::exchange(m_isUndoPointPushed, false) ||
           MainController::GetInstance()->PushHistory() == CoreResult::kOk;
}

// An undo point holds the settings in force when it is pushed, and the snapshot that held those from before
// the try cannot be loaded. Only the row's own value was tried, so it is set back for the push and then set
// to the tried value again, as a choice of it would have done.
bool SettingsSnapshot::pushUndoPointBeforeTry() const
{
    const RawSettingRows rows = viewRawParameters();
    const RawSettingValueInfo* row = findRawSettingValue(rows, m_rowId);
    if (!row || row->current == m_before)
        return false;
    if (!writeRawSetting(rows, m_rowId, m_before)) {
        qWarning("Error setting the value from before the try");
        return false;
    }
    const bool isPushed = MainController::GetInstance()->PushHistory() == CoreResult::kOk;
    if (!isPushed)
        qWarning("Error PushHistory()");
    if (!writeRawSetting(rows, m_rowId, row->current))
        qWarning("Error setting the tried value again");
    return isPushed;
}

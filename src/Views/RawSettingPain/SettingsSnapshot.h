#pragma once

#include "Views/RawSettingPain/RawSettingValueInfo.h"

#include <cstdint>
#include <optional>

// The active file's settings, put aside while values of one row are tried on it. It serves one popup or
// dialog at a time. Main thread.
class SettingsSnapshot {
public:
    // Call before each try, with the row's setting from before the first; only the first call takes the
    // snapshot. After false nothing may be tried, since it could not be undone.
    bool take(RawSettingRowId rowId, SettingValue before);

    // Puts the settings back if they were put aside. Nothing when there was nothing to put back; otherwise
    // the core's code, which is not kOk when the tried values have stayed in force. They are then an edit
    // like any other, which Undo takes back.
    std::optional<std::int64_t> restore();

    // Call for a choice made as the popup or dialog closes, after restore(). When the restore failed, the
    // undo point that it pushed holds the settings from before the try, and a second one would hold the
    // tried value that the user never chose. False when no undo point could be pushed.
    bool pushUndoPointForChoice();

private:
    enum class State { NotTaken, Taken, Failed };

    // True when the undo point was pushed.
    bool pushUndoPointBeforeTry() const;

    State m_state = State::NotTaken;
    RawSettingRowId m_rowId = RawSettingRowId::FileType;
    SettingValue m_before;
    bool m_isUndoPointPushed = false;
};

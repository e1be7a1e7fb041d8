#pragma once

#include <cstdint>
#include <optional>

// The active file's settings, put aside while values are tried on it. It serves one popup or dialog at a
// time. Main thread.
class SettingsSnapshot {
public:
    // Call before each try; only the first call takes the snapshot. After false nothing may be tried, since
    // it could not be undone.
    bool take();

    // Puts the settings back if they were put aside. Nothing when there was nothing to put back; otherwise
    // the core's code, which is not kOk when the tried values have stayed in force.
    std::optional<std::int64_t> restore();

private:
    enum class State { NotTaken, Taken, Failed };

    State m_state = State::NotTaken;
};

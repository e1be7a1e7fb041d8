#pragma once

// The active file's settings, put aside while values are tried on it. It serves one popup or dialog at a
// time. Main thread.
class SettingsSnapshot {
public:
    // Call before each try; only the first call takes the snapshot. After false nothing may be tried, since
    // it could not be undone.
    bool take();

    // Puts the settings back if they were put aside, and says whether they were.
    bool restore();

private:
    enum class State { NotTaken, Taken, Failed };

    State m_state = State::NotTaken;
};

#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

class QLNFileInfo;

// Which file the settings in QDEV belong to, and what writing them back has to do. The main thread,
// the jobs and both monitors share it, so every step is one short locked call.
class ActiveFileState {
public:
    struct Snapshot {
        std::string m_activeFileID;
        std::string m_folder; // with the name, where the file is once its record is gone
        std::string m_fileName;
        bool m_settingsChanged = false;    // a write is pending
        bool m_noProfileAttach = false;    // a hover preview: the write attaches nothing
        bool m_isShootingCondition = true; // the write removes the file's settings
        bool m_settingsLoaded = false;     // the settings in QDEV are this file's
        uint64_t m_changeCount = 0;
    };

    Snapshot Get() const;
    void Reset();

    // A write still pending for another file is dropped: it must never reach this one.
    void Activate(const QLNFileInfo& record);
    void Deactivate();
    void Rename(const std::string& oldID, const std::string& newID);

    // QDEV and the file agree again.
    void MarkUnchanged(bool isShootingCondition);

    // The same after a write, unless the settings were changed again since that snapshot.
    void MarkWritten(const Snapshot& written);

    void MarkChanged(bool isShootingCondition);
    void SetShootingCondition(bool isShootingCondition);

    // A file can be active without its settings: it was only loaded for display, or loading them failed.
    void SetSettingsLoaded(bool loaded);

    // Around a hover preview. When the saved settings came back, so does what was pending for them, so
    // that a hover neither stores anything nor swallows an earlier edit. When they did not, and QDEV took a
    // tried value, the values tried last are pending as an edit, and EndHover says so. A hover whose file
    // was left before its end leaves nothing pending.
    void BeginHover();
    bool EndHover(bool settingsRestored);

private:
    mutable std::mutex m_mutex;
    Snapshot m_state;
    std::optional<Snapshot> m_beforeHover;
};

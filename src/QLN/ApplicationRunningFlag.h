#pragma once

// Marks configsettings.plist for the length of a run, so that the next run can tell whether this one
// ended cleanly. Used at start-up and termination, while nothing else saves the settings.
class ApplicationRunningFlag {
public:
    static constexpr const char* kKey = "ApplicationRunning";

    // The first call reads the mark and then sets it.
    static ApplicationRunningFlag* GetInstance();

    // Clears the mark. It must be the last write to the file, since every save sets the mark.
    static void DeleteInstance();

    bool WasRunning() const { return m_wasRunning; }

private:
    ApplicationRunningFlag();

    bool m_wasRunning = false;
};

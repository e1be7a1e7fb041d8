#pragma once

#include "QLN/Common/FolderListing.h"
#include "QLN/CoreEvent.h"

#include <unordered_set>

class FileController;
class QLNFileInfo;
class ThreadObserveFile;

// One look at the watched folder, on the watch's thread. It ends early, and then sends no closing
// events, when the watch is stopped or paused or the folder is left.
class FolderWatchCycle {
public:
    explicit FolderWatchCycle(ThreadObserveFile& watch);

    // Registers new files, reports changed ones and removes the records of vanished ones.
    void Synchronise();
    void ListOnly();

    const std::string& Folder() const { return m_folder; }
    // Whether the folder was given since its last load, so that this cycle loads it.
    bool IsLoad() const { return m_folderChanged; }
    // Whether the cycle synchronised the whole folder and reported it; until one has, the next is due.
    bool IsWhole() const { return m_whole; }

private:
    bool CheckFolder();
    FolderListing ListImages();
    void RegisterFiles(const std::vector<std::string>& names);
    void RegisterFile(const std::string& name);
    void RemoveVanishedFiles();
    bool IsStillHere(const QLNFileInfo& record) const;
    void DeleteOrphanedSettings(const QLNFileInfo& record);
    void Finish();

    bool GoesOn();
    bool GoesOnLocked();
    bool WaitWhileHeld();

    ThreadObserveFile& m_watch;
    const CoreEventSender& m_events;
    FileController& m_files;

    // As they were when the cycle began.
    uint64_t m_generation = 0;
    std::string m_folder;
    uint64_t m_foldersGiven = 0;
    bool m_folderChanged = false;

    std::unordered_set<std::string> m_seenIDs;
    FolderPassCounts m_counts;
    bool m_aborted = false;
    bool m_whole = false;
};

#pragma once

#include "Controller/MainWindow/FileQueries.h"

#include <cstdint>

struct WindowContext;

// Owns the current folder: points the core, the watch, the panes and the two histories at it. Main thread.
class FolderCoordinator {
public:
    explicit FolderCoordinator(WindowContext& context);
    ~FolderCoordinator();

    static bool isValidFolder(const std::string& path);
    static std::string folderOf(const std::string& path); // "/" for a file at the root.

    void initFolderSelectPain();

    // Makes the folder current and starts to load it, with nothing selected. The folder tree is left alone.
    void switchToFolder(const std::string& path);

    // Forgets the records of the current folder, and has the watch find them again.
    void reloadFolder();

    // The user's choice in the folder tree, and in the menu of recent folders.
    void didSelectFolder(const std::string& path);
    void changeSelectFolder(const std::string& path, const std::string& viewString);

    // Asks the folder tree to show the folder.
    void changeFolderRefresh(const std::string& path);
    void didChangeFolder(const std::string& path);
    void folderRefresh();

    void leaveMissingFolder(const std::string& path);

    // Makes the file the active image if the filter lets it through, and wakes the monitors in any case. The
    // other files are selected after it. An empty path clears the preview.
    void restoreActiveThumbnail(const std::string& path, const FileIDList& alsoSelected = {});

    // A picture is on its way to the preview, from a restore or from an opening of files that comes to one,
    // until its load has begun or it was given up. A question that would cover the preview waits for it.
    bool isRestoring() const { return m_restoresUnderway > 0; }
    // For an opening, which has its files to examine before it asks for the restore: it ends what it began.
    void beginRestore();
    void endRestore();

    // Remembers the file as its folder's active image. A path that ends in "/" makes its folder forget, and
    // an empty one the current folder.
    void saveActiveThumbnail(const std::string& path);

    // Puts the folder first in the menu of recent folders.
    void addToRecentFolders(const std::string& path);

    // Shows the files in the file manager, or the current folder when there are none.
    void openFolder(const FileIDList& fileIDs);

    void showPath(const std::string& path);

    bool isFolderSearching() const { return m_isFolderSearching; }
    void folderLoadDidStart();
    void folderLoadDidFinish(const std::string& path);

private:
    void addToRecentFolders(const std::string& path, const std::string& viewString);
    void restoreRememberedImage(const std::string& folder);
    void finishRestore(const std::string& path, const std::string& fileID, const FileIDList& alsoSelected);

    WindowContext& m_context;
    bool m_isFolderSearching = true;
    bool m_isChangedFolder = false;
    // Counts changes of folder and restores, so that a restore that was overtaken does nothing.
    std::uint64_t m_restoreGeneration = 0;
    int m_restoresUnderway = 0;
};

#pragma once

#include "Controller/MainWindow/FileQueries.h"

#include <chrono>
#include <unordered_set>

struct WindowContext;

// Keeps the thumbnail strip, its selection and the preview in step with the core's records. The list is built
// on the main thread, where it cannot be overtaken; requests are gathered so that this happens rarely.
// Main thread, unless noted.
class ThumbnailCoordinator {
public:
    explicit ThumbnailCoordinator(WindowContext& context) : m_context(context) {}

    // The file IDs under the current sort order and filter.
    FileIDList loadThumbnailData();

    // Gives the strip a fresh list now and returns it. With `recreate`, selected files that it lacks are
    // deselected.
    FileIDList reloadStrip(bool recreate = false);

    // The same soon, after which the preview follows the first selected file.
    void updateThumbnailPain(bool recreate = false);

    // The watch has found more files. The longer the list takes to build, the more of them are gathered.
    void showAddedFiles();

    void updateDisplayThumbnailPain();
    void updateThumbnailPainWithFileID(const std::string& fileID);

    // A file was written to, and has this ID from now on; the two may be equal. With `redraw` its picture is
    // loaded again. Any thread: the core knows the new ID on return, and the panes follow in the main queue.
    void updateFileInfo(const std::string& fileID, const std::string& newFileID, bool redraw);

    bool isStandAlone(const std::string& fileID) const;

    // Offers the crop controls for a JPEG file and for no other.
    void updateCropControl();

private:
    FileIDList getExistSelectedFileList(const FileIDList& data) const;
    void followSelection();
    void followFileID(const std::string& fileID, const std::string& newFileID, bool redraw);

    WindowContext& m_context;
    std::unordered_set<std::string> m_standAloneFileIDs;
    bool m_isUpdateQueued = false;
    bool m_recreatesSelection = false;
    bool m_areAddedFilesQueued = false;
    std::chrono::steady_clock::time_point m_nextAddedFilesTime;
};

#pragma once

#include "Controller/MainWindow/FileQueries.h"
#include "Controller/Menu/OpenWithMenu.h"

struct WindowContext;

// Offers the other applications that can open files, and hands the files to them. Main thread, unless noted.
class OpenWith {
public:
    explicit OpenWith(WindowContext& context);
    ~OpenWith();

    // Any thread.
    std::vector<OpenWithItem> getOtherAppMenuItems(const FileIDList& fileIDs) const;
    void selectApplication(const Platform::Application& application, const FileIDList& fileIDs) const;

    // Fills a context menu's submenu from the background, unless it has been deleted by then.
    void fillMenu(QMenu& submenu, const FileIDList& fileIDs);

private:
    WindowContext& m_context;
};

/*
 * Reloads the folder at once if the application is idle, and otherwise drops the request without
 * queuing it.
 */
#include "Controller/MainWindow/Jobs/ThumbnailRefresh.h"

#include "Common/AppShell.h"
#include "Controller/MainWindow/Browser/FolderCoordinator.h"
#include "Controller/MainWindow/JobScope.h"
#include "Controller/MainWindow/Preview/PreviewRenderer.h"
#include "Controller/MainWindow/WindowContext.h"

ThumbnailRefresh::ThumbnailRefresh(WindowContext& context) : m_context(context) {}

ThumbnailRefresh::~ThumbnailRefresh() = default;

void ThumbnailRefresh::doRefreshThumbnail()
{
    if (!AppShell::shared().isIdle())
        return;
    // Held until the function returns, so the refreshing status covers both calls below.
    const JobScope scope(m_context, ProcessingStatus::RefreshingThumbnails, kFolderWatch);
    m_context.renderer->forceNextSend();
    m_context.folders->reloadFolder();
}

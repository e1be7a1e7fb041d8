/*
 * Ties the busy state of the window to the life of one object. The constructor pauses the monitors
 * and announces the status; the methods note what else they have changed, and the destructor takes
 * back just that. The pause and the display assertion are members, so they are released after the
 * destructor's body, once the ending status has been set.
 */
#include "Controller/MainWindow/JobScope.h"

#include "Common/AppShell.h"
#include "Controller/MainWindow/BusyIndicator.h"
#include "Controller/MainWindow/WindowContext.h"
#include "Platform/Gui/Workspace.h"

namespace {

ProcessingStatus endingRequest(ProcessingStatus status)
{
    switch (status) {
    case ProcessingStatus::Converting:
        return ProcessingStatus::EndConversion;
    case ProcessingStatus::ApplyingSettings:
    case ProcessingStatus::ConvertingFavorites:
        return ProcessingStatus::EndBatchJob;
    case ProcessingStatus::Rating:
        return ProcessingStatus::EndRating;
    default:
        return ProcessingStatus::Idle;
    }
}

} // namespace

JobScope::JobScope(WindowContext& context, ProcessingStatus status, Monitors paused)
    : m_context(context), m_status(status), m_pause(context, paused)
{
    AppShell::shared().setProcessingStatus(status);
}

JobScope::~JobScope()
{
    // While the window is closing, its views and the status are left as they are.
    if (m_context.tasks.isClosing())
        return;
    // The overlay goes first: a batch job that ends under it leaves the status to the preview.
    if (m_showsOverlay)
        m_context.busy->hideJobOverlay();
    if (m_disablesMainWindow)
        m_context.busy->setEnabledMainWindow(true);
    AppShell::shared().setProcessingStatus(endingRequest(m_status));
}

// The destructor picks the ending by the latest status: a scope that was switched to Rating ends
// with EndRating, whatever it began with.
void JobScope::setStatus(ProcessingStatus status)
{
    m_status = status;
    AppShell::shared().setProcessingStatus(status);
}

void JobScope::disableMainWindow()
{
    m_disablesMainWindow = true;
    m_context.busy->setEnabledMainWindow(false);
}

void JobScope::showOverlay(bool withSpinners)
{
    m_showsOverlay = true;
    m_context.busy->showJobOverlay(withSpinners);
}

void JobScope::keepDisplayAwake()
{
    m_sleepAssertion = Platform::Workspace::shared().preventDisplaySleep("During development processing");
}

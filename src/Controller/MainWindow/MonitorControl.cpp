/*
 * Turns overlapping pause requests into the running state of the folder watch, the folder tree and
 * the camera. A MonitorPause adds one to the counts of its chosen monitors when built and takes
 * one off when destroyed. The new counts are applied under the same lock that changed them, so two
 * threads cannot apply their states in the wrong order.
 */
#include "Controller/MainWindow/MonitorControl.h"

#include "Controller/MainWindow/MainWindow.h"
#include "Controller/MainWindow/WindowContext.h"
#include "QLN/Common/ThreadObserveFile.h"
#include "QLN/Common/ThreadObserveSession.h"
#include "QLN/MainController.h"
#include "Views/LeftPain/FolderSelectPain/FolderView.h"

namespace {

template <typename Monitor>
void setRunning(Monitor& monitor, bool isRunning)
{
    if (isRunning)
        monitor.Resume();
    else
        monitor.Pause();
}

} // namespace

void MonitorControl::resumeUnheld()
{
    const std::lock_guard lock(m_mutex);
    // Goes through the counts, so a monitor with a pause outstanding stays paused.
    apply({.folderWatch = true, .camera = true});
}

void MonitorControl::setFolderMonitoring(bool isMonitoring)
{
    const std::lock_guard lock(m_mutex);
    // The wish is remembered during a pause too, and takes effect when the last pause of the tree
    // ends.
    m_isFolderTreeWanted = isMonitoring;
    apply({.folderTree = true});
}

void MonitorControl::change(Monitors monitors, int step)
{
    const std::lock_guard lock(m_mutex);
    // Two overlapping pauses take a count from 0 to 2; the first to end leaves 1, so the monitor
    // wakes only when the second brings it back to 0.
    m_folderWatchPauses += monitors.folderWatch ? step : 0;
    m_watchHolds += monitors.watchHold ? step : 0;
    m_folderTreePauses += monitors.folderTree ? step : 0;
    m_cameraPauses += monitors.camera ? step : 0;
    apply(monitors);
}

void MonitorControl::apply(Monitors monitors)
{
    // A pause that ends with the window may outlive the core.
    if (m_context.tasks.isClosing())
        return;
    if (monitors.watchHold)
        m_context.folderWatch().SetHold(m_watchHolds > 0);
    if (monitors.folderWatch)
        setRunning(m_context.folderWatch(), m_folderWatchPauses == 0);
    if (monitors.folderTree)
        m_context.window.folderView().setFolderMonitoring(m_folderTreePauses == 0 && m_isFolderTreeWanted);
    if (monitors.camera)
        setRunning(*m_context.core.m_threadObserveSession, m_cameraPauses == 0);
}

MonitorPause::MonitorPause(WindowContext& context, Monitors monitors)
    : m_control(*context.monitors), m_monitors(monitors)
{
    m_control.change(m_monitors, 1);
}

MonitorPause::~MonitorPause()
{
    m_control.change(m_monitors, -1);
}

/*
 * Holds the application's processing status and forwards other notices to optional hooks. A status
 * request is first tested against the current status, then the End requests are turned into a
 * resting status, and the hook hears of it if the value changed.
 */
#include "Common/AppShell.h"

namespace {

using enum ProcessingStatus;

bool isIgnored(ProcessingStatus current, ProcessingStatus request)
{
    // While Converting, a request for Rendering changes nothing, but EndConversion passes and
    // leads to Idle.
    switch (current) {
    case Converting:
        return request == Idle || request == Rendering || request == LoadingPreview;
    case ApplyingSettings:
    case ColorGridDialog:
        return request == Idle || request == Rendering;
    case Cropping:
        return request == LoadingPreview;
    default:
        return false;
    }
}

} // namespace

AppShell& AppShell::shared()
{
    static AppShell shell;
    return shell;
}

void AppShell::setProcessingStatus(ProcessingStatus request)
{
    // The mutex is recursive, so a hook that requests a status on this same thread does not block
    // itself.
    const std::lock_guard lock(m_mutex);
    const ProcessingStatus next = statusAfter(request);
    // exchange returns the old status, so an ignored or repeated request sends no notice.
    if (m_processingStatus.exchange(next) != next && m_hooks.processingStatusDidChange)
        m_hooks.processingStatusDidChange();
}

ProcessingStatus AppShell::statusAfter(ProcessingStatus request) const
{
    if (isIgnored(m_processingStatus, request))
        return m_processingStatus;

    switch (request) {
    case EndConversion:
    case EndColorGridDialog:
    case EndRating:
        return Idle;
    case EndBatchJob:
        // The overlay still shows when the job has set off a render, whose own end will request Idle.
        return m_hooks.isBusyOverlayVisible && m_hooks.isBusyOverlayVisible() ? Rendering : Idle;
    default:
        return request;
    }
}

void AppShell::updateMenuState()
{
    if (m_hooks.updateMenuState)
        m_hooks.updateMenuState();
}

void AppShell::updateCameraAccessIndicator(ConversionStatus status)
{
    if (m_hooks.updateCameraAccessIndicator)
        m_hooks.updateCameraAccessIndicator(status);
}

void AppShell::dialogDidClose()
{
    if (m_hooks.dialogDidClose)
        m_hooks.dialogDidClose();
}

void AppShell::setHooks(Hooks hooks)
{
    const std::lock_guard lock(m_mutex);
    m_hooks = std::move(hooks);
}

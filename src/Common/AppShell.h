#pragma once

#include "Common/ProcessingStatus.h"

#include <QPointer>
#include <QWidget>

#include <atomic>
#include <functional>
#include <mutex>

enum class ConversionStatus : std::int32_t;

// What panes and dialogs need of the application delegate, which they may not include. It works without a
// delegate too, so a pane's test only has to request Idle. Any thread, unless noted.
class AppShell {
public:
    // Installed by the application delegate. Each may be empty.
    struct Hooks {
        std::function<bool()> isBusyOverlayVisible;
        std::function<void()> updateMenuState;
        std::function<void(ConversionStatus)> updateCameraAccessIndicator;
        // Called on the requesting thread with the status locked, so it should only queue its work.
        std::function<void()> processingStatusDidChange;
        // Main thread.
        std::function<void()> dialogDidClose;
    };

    static AppShell& shared();

    ProcessingStatus getProcessingStatus() const { return m_processingStatus; }
    bool isIdle() const { return m_processingStatus == ProcessingStatus::Idle; }
    bool isCroppingProcess() const { return m_processingStatus == ProcessingStatus::Cropping; }
    // Nothing but the load or the development of a preview, which takes about a second with a real camera.
    // The user may quit meanwhile, and a rating is held until the window is idle.
    bool isOnlyMakingPreview() const
    {
        const ProcessingStatus status = m_processingStatus;
        return status == ProcessingStatus::LoadingPreview || status == ProcessingStatus::Rendering;
    }
    // A rating asked for now is given, at once or once the window is idle.
    bool acceptsRating() const { return isIdle() || isOnlyMakingPreview(); }

    // A request, not an assignment: a long job keeps its status while the previews inside it ask for theirs.
    // EndBatchJob looks at the busy overlay and so belongs to the main thread.
    void setProcessingStatus(ProcessingStatus request);

    // False until start-up has got past its warnings.
    bool isOSAlertClosed() const { return m_osAlertClosed; }
    void setOSAlertClosed(bool closed) { m_osAlertClosed = closed; }

    // Main thread.
    void updateMenuState();
    void updateCameraAccessIndicator(ConversionStatus status);
    // A dialog has left the screen, hidden or destroyed there: what waits for the screen to be free of them
    // may go on.
    void dialogDidClose();
    QWidget* mainWindow() const { return m_mainWindow; }
    void setMainWindow(QWidget* window) { m_mainWindow = window; }
    void setHooks(Hooks hooks);

private:
    ProcessingStatus statusAfter(ProcessingStatus request) const;

    std::recursive_mutex m_mutex;
    std::atomic<ProcessingStatus> m_processingStatus = ProcessingStatus::NotStarted;
    std::atomic<bool> m_osAlertClosed = false;
    QPointer<QWidget> m_mainWindow;
    Hooks m_hooks;
};

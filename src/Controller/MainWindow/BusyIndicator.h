#pragma once

#include <QPointer>
#include <QWidget>

struct WindowContext;

// The overlay that swallows clicks, and the spinners of the preview areas. The preview, a job and the preview
// pane each ask for the overlay on their own account, and it stays until the last of them is done.
// Main thread.
class BusyIndicator {
public:
    explicit BusyIndicator(WindowContext& context) : m_context(context) {}

    // For the preview's loads and renders. With `multiple` the before area spins too.
    void setIndicatorVisibility(bool isHidden, bool multiple = false);

    // Jobs use these through a JobScope.
    void showJobOverlay(bool withSpinners);
    void hideJobOverlay();
    void setEnabledMainWindow(bool isEnabled);
    bool isMainWindowEnabled() const { return m_isMainWindowEnabled; }

    // For the preview pane's own long steps.
    void setPaneProgressHidden(bool isHidden);

    bool isOverlayVisible() const;

    // Gives the spinners to the areas that the split mode now calls for.
    void updatePreviewIndicators();

private:
    struct Request {
        bool overlay = false;
        bool spinner = false;
        bool beforeSpinner = false;
    };

    void update();

    WindowContext& m_context;
    Request m_preview;
    Request m_job;
    Request m_pane;
    bool m_isMainWindowEnabled = true;
    // Where the focus was when the job disabled the window, and where the disabling sent it.
    QPointer<QWidget> m_focusBeforeJob;
    QPointer<QWidget> m_focusDuringJob;
};

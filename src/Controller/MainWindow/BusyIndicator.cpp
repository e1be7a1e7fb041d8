#include "Controller/MainWindow/BusyIndicator.h"

#include "Controller/MainWindow/MainWindow.h"
#include "Controller/MainWindow/Preview/PreviewLoader.h"
#include "Controller/MainWindow/ProcessingView.h"
#include "Controller/MainWindow/WindowContext.h"
#include "QLN/Common/TraceLog.h"
#include "Views/LeftPain/FolderSelectPain/FolderView.h"
#include "Views/PreviewPain/PreviewPainView.h"
#include "Views/PreviewPain/PreviewView.h"
#include "Views/RawSettingPain/RawProfileView.h"
#include "Views/RawSettingPain/RawSettingPainView.h"
#include "Views/RawSettingPain/RawSettingView.h"
#include "Views/ThumbnailPain/Strip/ThumbnailScrollView.h"
#include "Views/ThumbnailPain/ThumbnailPainView.h"

#include <QScrollBar>
#include <QTableWidget>

void BusyIndicator::setIndicatorVisibility(bool isHidden, bool multiple)
{
    m_preview = isHidden ? Request() : Request{true, true, multiple || m_preview.beforeSpinner};
    update();
}

void BusyIndicator::showJobOverlay(bool withSpinners)
{
    m_job = {true, withSpinners, withSpinners};
    update();
}

void BusyIndicator::hideJobOverlay()
{
    m_job = {};
    update();
}

void BusyIndicator::setEnabledMainWindow(bool isEnabled)
{
    TRACE_LOG("main window enabled[%s]", isEnabled ? "YES" : "NO");
    m_isMainWindowEnabled = isEnabled;
    update();

    MainWindow& window = m_context.window;
    QWidget* const focus = window.focusWidget();
    window.folderView().outlineView()->setEnabled(isEnabled);
    window.rawSettingPainView->settingView()->tableView()->setEnabled(isEnabled);
    window.profileView().userProfileView()->setEnabled(isEnabled);
    window.profileView().cameraProfileView()->setEnabled(isEnabled);
    window.thumbnailPainView->thumbnailScrollView()->horizontalScroller()->setEnabled(isEnabled);
    window.progressThumbnailPainView->setHidden(isEnabled);
    // The profile lists are for supported KDW files only, whatever the job was.
    if (isEnabled)
        m_context.preview->setRawSettinrPainButtonState();
    m_context.updateMenuStatus();

    // A list that is disabled passes the focus on, often to a button that has no use for the arrow keys. It
    // comes back at the end, unless the user has put it somewhere else meanwhile or the list stays disabled.
    if (!isEnabled && window.focusWidget() != focus) {
        m_focusBeforeJob = focus;
        m_focusDuringJob = window.focusWidget();
    } else if (isEnabled) {
        if (m_focusBeforeJob && window.focusWidget() == m_focusDuringJob)
            m_focusBeforeJob->setFocus();
        m_focusBeforeJob = nullptr;
        m_focusDuringJob = nullptr;
    }
}

void BusyIndicator::setPaneProgressHidden(bool isHidden)
{
    m_pane = isHidden ? Request() : Request{true, true, true};
    update();
}

bool BusyIndicator::isOverlayVisible() const
{
    return m_preview.overlay || m_job.overlay || m_pane.overlay || !m_isMainWindowEnabled;
}

void BusyIndicator::updatePreviewIndicators()
{
    const bool spins = m_preview.spinner || m_job.spinner || m_pane.spinner || !m_isMainWindowEnabled;
    const bool beforeSpins = m_preview.beforeSpinner || m_job.beforeSpinner || m_pane.beforeSpinner;
    const PreviewPainView& pane = *m_context.window.previewPainView;
    for (int index = 0; PreviewView* area = pane.getPreviewAtIndex(index); ++index) {
        const bool isBefore = isBeforeAfter(pane.splitMode()) && index == kBeforeAreaIndex;
        area->setIndicatorHidden(!(isBefore ? beforeSpins : spins && area->isActive()));
    }
}

// Convert and the shown file's stars stay usable while the preview works, so they are left uncovered then:
// the conversion starts, and the rating is given, once the preview is done. A job or a pane that holds the
// window covers them too.
void BusyIndicator::update()
{
    MainWindow& window = m_context.window;
    const bool isOnlyPreviewing =
        m_preview.overlay && !m_job.overlay && !m_pane.overlay && m_isMainWindowEnabled;
    std::vector<QWidget*> uncovered;
    if (isOnlyPreviewing) {
        uncovered.push_back(window.rawSettingPainView->convertImageButton());
        const PreviewView* area = window.previewPainView->getActivePreview();
        if (area && area->ratingBar()->isVisible())
            uncovered.push_back(area->ratingBar());
    }
    window.progressIndicatorView->uncover(std::move(uncovered));
    window.progressIndicatorView->setVisible(isOverlayVisible());
    window.rawSettingPainView->settingView()->setIsCovered(isOverlayVisible());
    updatePreviewIndicators();
}

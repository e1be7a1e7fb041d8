/*
 * Switches the foot of the pane between the folder path and the load progress. Most requests
 * become main-thread tasks that check the state when they run, not when they were made.
 * setSelectedFolderPathHidden works directly; it is the one place here that hides or shows the
 * path bar, and it tells the delegate each time.
 */
#include "Views/ThumbnailPain/ThumbnailPainView.h"

#include "Common/CustomProgressIndicator.h"
#include "QLN/Common/TraceLog.h"
#include "Views/ThumbnailPain/Path/ThumbnailSelectedPathView.h"
#include "Views/ThumbnailPain/ThumbnailProcessingView.h"

void ThumbnailPainView::setProgressHidden(bool hidden)
{
    onMain([this, hidden] {
        // A repeated request stops here, so the delegate is not told twice. isHidden reads the
        // band's own flag, which does not depend on whether the pane is on screen.
        if (m_progress->isHidden() == hidden)
            return;
        m_progress->setHidden(hidden);
        m_progress->setSpinning(!hidden);
        m_progress->setPercentageHidden(hidden);
        setSelectedFolderPathHidden(!hidden);
    });
}

void ThumbnailPainView::setProgressNum(int percentage)
{
    onMain([this, percentage] {
        // While loading, with 40 shown, a late 35 is dropped and 40 or more passes. Once loading
        // has ended, 35 is taken too.
        if (!m_isFolderLoading || percentage >= loadProgress()->doubleValue())
            m_progress->setPercentage(percentage);
    });
}

void ThumbnailPainView::resetProgressNum()
{
    onMain([this] { m_progress->setPercentage(0); });
}

void ThumbnailPainView::setProgressOnlyHidden(bool hidden)
{
    onMain([this, hidden] {
        TRACE_SCOPE_AS("setProgressOnlyHidden", "isHide[%d]", hidden);
        // The percentage is hidden and the path shown in both directions, since the spinner alone
        // leaves the path's place free.
        m_progress->setPercentageHidden(true);
        setSelectedFolderPathHidden(false);
        m_progress->setHidden(hidden);
        m_progress->setSpinning(!hidden);
    });
}

void ThumbnailPainView::showProgressOnly()
{
    Platform::postToMain(m_lifetime.guard([this] { setProgressOnlyHidden(false); }));
}

void ThumbnailPainView::hideProgressOnly()
{
    Platform::postToMain(m_lifetime.guard([this] { setProgressOnlyHidden(true); }));
}

void ThumbnailPainView::showProgressIndicator(bool hidden)
{
    onMain([this, hidden] { m_progress->setHidden(hidden); });
}

void ThumbnailPainView::setSelectedPath(const std::string& path)
{
    m_viewSelectedPath->setFolderPath(path);
    // Sets 0 past the grow-only rule. Otherwise a bar left at 100 would hold back the next
    // folder's first values.
    resetProgressNum();
}

void ThumbnailPainView::setSelectedFolderPathHidden(bool hidden)
{
    m_viewSelectedPath->setHidden(hidden);
    if (m_delegate)
        m_delegate->delegateThumbnailPainSetOpenPanelButtonState(this, hidden);
}

QLabel* ThumbnailPainView::lblLoadProgress() const
{
    return m_progress->lblLoadProgress();
}

CustomProgressIndicator* ThumbnailPainView::loadProgress() const
{
    return m_progress->loadProgress();
}

ThumbnailSelectedPathImageView* ThumbnailPainView::imgFolderIcon() const
{
    return m_viewSelectedPath->imgFolderIcon();
}

QLabel* ThumbnailPainView::txtSelectedPath() const
{
    return m_viewSelectedPath->txtSelectedPath();
}

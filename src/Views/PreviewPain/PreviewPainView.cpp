/*
 * Passes the window's commands on to the preview areas and the areas' reports back to the window's
 * delegate. Two marks, kept by the areas themselves and looked up on each call, choose the target:
 * the active area takes zoom, rotation and crop, while the focused one has its mouse position
 * refreshed after a zoom. In a before/after comparison the two areas are partners, and a zoom or
 * scroll of one is copied to the other. m_isSynchronizing is up during such a copy, so that the
 * scroll reports it causes are not copied back.
 */
#include "Views/PreviewPain/PreviewPainView.h"

#include "Common/UIUtility.h"
#include "QLN/Common/SystemServices.h"
#include "QLN/Common/TraceLog.h"
#include "Views/PreviewPain/Geometry/PreviewCanvas.h"
#include "Views/PreviewPain/SilentPreviewPainViewDelegate.h"

#include <QScopedValueRollback>
#include <QVariantAnimation>

// The pane's commands and what its areas report. The split modes are in PreviewPainViewSplit.cpp.

namespace {

constexpr int kSplitMilliseconds = 200;

PreviewView* firstWith(const std::vector<std::unique_ptr<PreviewView>>& areas,
                       bool (PreviewView::*mark)() const)
{
    // find_if calls the member pointer through each unique_ptr, so no lambda is needed. The first
    // area with the mark wins.
    const auto found = std::ranges::find_if(areas, mark);
    return found == areas.end() ? nullptr : found->get();
}

} // namespace

PreviewPainView::PreviewPainView(QWidget* parent)
    : QWidget(parent), m_splitAnimation(new QVariantAnimation(this))
{
    setObjectName("previewPainView");
    // Without tracking, Qt sends move events only while a button is held, and mouseMoveEvent()
    // must also run for a plain hover.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_splitAnimation->setDuration(kSplitMilliseconds);
    m_splitAnimation->setEasingCurve(QEasingCurve::OutQuad);
    m_splitAnimation->setStartValue(0.0);
    m_splitAnimation->setEndValue(1.0);
    // The lambda ignores the animated value: each tick just asks for a new layout.
    connect(m_splitAnimation, &QVariantAnimation::valueChanged, this, [this] { layOutAreas(); });
    connect(m_splitAnimation, &QVariantAnimation::finished, this, [this] {
        // Laid out once more before the delegate is told, so that the report comes after the last
        // layout.
        layOutAreas();
        painViewDelegate().delegatePreviewPainFinishScreenAnimation();
    });
}

PreviewPainView::~PreviewPainView() = default;

void PreviewPainView::setViewColor()
{
    UIUtility::setGray128BackgroundColor(this);
}

PreviewView* PreviewPainView::getActivePreview() const
{
    return firstWith(m_previewViewList, &PreviewView::isActive);
}

PreviewView* PreviewPainView::getFocusPreview() const
{
    return firstWith(m_previewViewList, &PreviewView::isFocus);
}

PreviewView* PreviewPainView::getPreviewAtIndex(int index) const
{
    return index >= 0 && index < std::ssize(m_previewViewList) ? m_previewViewList[index].get() : nullptr;
}

int PreviewPainView::activePreviewIndex()
{
    // Unlike the setter, this gives the mark without telling the delegate. With no areas at all
    // the answer is still 0.
    if (const PreviewView* active = getActivePreview())
        return active->previewIndex();
    if (PreviewView* first = getPreviewAtIndex(0))
        first->setActive(true);
    return 0;
}

void PreviewPainView::setActivePreviewIndex(int index)
{
    // Choosing the area that is already active still reports the selection. An index without an
    // area takes the mark from the old one and reports nothing; activePreviewIndex() then falls
    // back to area 0.
    PreviewView* active = getActivePreview();
    if (active && active->previewIndex() != index) {
        // The frame belongs to this area's file, so the area stays the active one until the crop ends.
        if (isCropMode(active->actionMode()))
            return;
        active->setActive(false);
    }
    if (PreviewView* chosen = getPreviewAtIndex(index)) {
        chosen->setActive(true);
        painViewDelegate().delegatePreviewPainSelected(index);
    }
}

int PreviewPainView::focusPreviewIndex()
{
    if (const PreviewView* focused = getFocusPreview())
        return focused->previewIndex();
    if (PreviewView* first = getPreviewAtIndex(0))
        first->setFocus(true);
    return 0;
}

void PreviewPainView::setFocusPreviewIndex(int index)
{
    // The same exchange as for the active mark, but a crop does not hold the focus back.
    PreviewView* focused = getFocusPreview();
    if (focused && focused->previewIndex() != index)
        focused->setFocus(false);
    if (PreviewView* chosen = getPreviewAtIndex(index)) {
        chosen->setFocus(true);
        painViewDelegate().delegatePreviewPainSelected(index);
    }
}

int PreviewPainView::scaleMode() const
{
    const PreviewView* active = getActivePreview();
    return active ? active->currentScaleValue() : kZoomFit;
}

void PreviewPainView::setScaleValue(int zoomID)
{
    PreviewView* active = getActivePreview();
    if (!active)
        return;
    // Both zooms run under the guard, where delegatePreviewViewScrolled() returns early. The mouse
    // position it would have refreshed is therefore refreshed below, once both areas have their
    // new scale.
    if (PreviewView* partner = partnerOf(*active))
        setNotSyncScaleView(*partner, zoomID);
    setNotSyncScaleView(*active, zoomID);
    if (PreviewView* focused = getFocusPreview())
        focused->fireMouseMoveEvent();
}

void PreviewPainView::setStepScale(ZoomStep step)
{
    // The partner in a comparison is not zoomed here; it follows when the area reports its new
    // scale to delegatePreviewViewChangeScaleValue().
    if (PreviewView* active = getActivePreview())
        active->setStepScale(step);
}

void PreviewPainView::setActionMode(ActionMode mode)
{
    if (isCropMode(mode)) {
        if (PreviewView* active = getActivePreview())
            active->setActionMode(mode);
        return;
    }
    // Remembered for the time when no area is active; see mouseMoveEvent(). Crop modes return
    // above and are not stored.
    m_plainActionMode = mode;
    m_isEscapeRotate = false;
    for (const auto& area : m_previewViewList)
        area->setActionMode(mode);
}

void PreviewPainView::setImageDataAtIndex(const Ref<QLNImageInfo>& image, int index,
                                          const std::string& fileID)
{
    TRACE_SCOPE();
    if (PreviewView* area = areaForImage(index))
        area->setImageData(image, fileID);
}

void PreviewPainView::setThumbnailImageDataAtIndex(const Ref<QLNImageInfo>& image, int index,
                                                   const std::string& fileID)
{
    if (PreviewView* area = areaForImage(index))
        area->setThumbnailImageData(image, fileID);
}

void PreviewPainView::clearAllPreviewImage()
{
    for (const auto& area : m_previewViewList)
        area->clearImageData();
}

void PreviewPainView::changeInformationDisplay(bool hidden)
{
    // A comparison shows one file twice, and names it once.
    for (const auto& area : m_previewViewList)
        area->setDisplayInformationHidden(
            hidden || (isBeforeAfter(m_splitMode) && area->previewIndex() == kAfterAreaIndex));
}

void PreviewPainView::setRotate(double angle)
{
    if (PreviewView* active = getActivePreview())
        active->setRotate(angle);
}

void PreviewPainView::didChangedRotateValue()
{
    // Read and cleared before the early return, so that an escaped turn cannot affect a later one.
    const bool wasEscaped = std::exchange(m_isEscapeRotate, false);
    PreviewView* area = getActivePreview();
    if (!area || !isCropMode(area->actionMode()))
        return;

    // Quarter turns, and a turn that was taken back, leave a fresh crop fresh.
    const bool isStraightening = area->isAngleAdjustMode();
    // While the angle is being adjusted, the mode to judge and to change is the one the area will
    // go back to. In a fresh crop a quarter turn leaves Crop standing, whereas a turn by 3 degrees
    // makes it CropFramed.
    const ActionMode standingMode = isStraightening ? area->prevActionMode() : area->actionMode();
    if (standingMode == ActionMode::Crop && (area->isRotate90() || wasEscaped))
        area->updateRotAngle();
    else if (isStraightening)
        area->setPrevActionMode(ActionMode::CropFramed);
    else
        area->setActionMode(ActionMode::CropFramed);
    // Cleared only now, because the choice above reads it.
    area->setIsRotate90(false);
    area->didChangedRotateValue();
}

void PreviewPainView::mouseMoveEvent(QMouseEvent*)
{
    const PreviewView* active = getActivePreview();
    // The crop branch uses the active area without a null check. It relies on m_plainActionMode
    // holding no crop mode, which setActionMode() sees to.
    const ActionMode mode = active ? active->actionMode() : m_plainActionMode;
    if (mode == ActionMode::Crop || mode == ActionMode::CropResizing || mode == ActionMode::CropFramed)
        painViewDelegate().delegatePreviewPainNotifyCropSize(active->getCropArea());
    else if (mode == ActionMode::Straighten)
        painViewDelegate().delegatePreviewPainUpdateAngle(0);
}

void PreviewPainView::leaveEvent(QEvent*)
{
    const PreviewView* active = getActivePreview();
    // A drag may go on beyond the pane's edge, so leaving during one is not reported as an exit.
    if (!active || !active->isDragging())
        painViewDelegate().delegatePreviewPainMouseExited();
}

void PreviewPainView::delegatePreviewViewSelected(int index)
{
    // Both areas of a comparison show the same file, so a click moves the focus and leaves the
    // active mark alone.
    if (isBeforeAfter(m_splitMode))
        setFocusPreviewIndex(index);
    else
        setActivePreviewIndex(index);
}

void PreviewPainView::delegatePreviewViewChangeScaleValue(PreviewView& area, int scaleValue)
{
    // Zoom comes before scroll: a scroll origin fits the partner only when both areas have the
    // same scale.
    if (PreviewView* partner = partnerOf(area)) {
        setNotSyncScaleView(*partner, scaleValue);
        syncScroll(area, *partner);
    }
    painViewDelegate().delegatePreviewPainViewChangeScaleValue();
}

void PreviewPainView::delegatePreviewViewScrolled(PreviewView& area)
{
    // Outside a comparison only area 0 is followed: the one that was active when the split began.
    PreviewView* partner = partnerOf(area);
    // The flag stops two partners from answering each other's scrolling without end.
    if (m_isSynchronizing || (!partner && area.previewIndex() != 0))
        return;
    // An area that has just zoomed is followed when it reports its zoom.
    if (partner && partner->currentScaleValue() == area.currentScaleValue())
        syncScroll(area, *partner);
    if (area.isFocus())
        area.fireMouseMoveEvent();
}

PreviewPainViewDelegate& PreviewPainView::painViewDelegate()
{
    static SilentPreviewPainViewDelegate nobody;
    return m_delegate ? *m_delegate : nobody;
}

PreviewView* PreviewPainView::areaForImage(int index) const
{
    PreviewView* area = getPreviewAtIndex(index);
    if (!area)
        OutputDebugText("setImageDataAtindex index error");
    return area;
}

PreviewView* PreviewPainView::partnerOf(const PreviewView& area) const
{
    if (!isBeforeAfter(m_splitMode))
        return nullptr;
    // Area 1 gets area 0 and area 0 gets area 1; null if that area does not exist.
    return getPreviewAtIndex(area.previewIndex() == kAfterAreaIndex ? kBeforeAreaIndex : kAfterAreaIndex);
}

void PreviewPainView::syncScroll(const PreviewView& source, PreviewView& destination)
{
    // The rollback restores the earlier value on leaving, not plain false, so a nested call does
    // not lower the guard of the outer one.
    const QScopedValueRollback guard(m_isSynchronizing, true);
    destination.scrollTo(source.canvas().scrollOrigin());
}

void PreviewPainView::setNotSyncScaleView(PreviewView& area, int zoomID)
{
    // This holds back the following of scrolls only; delegatePreviewViewChangeScaleValue() does
    // not look at the flag.
    const QScopedValueRollback guard(m_isSynchronizing, true);
    area.setScaleValue(zoomID);
}

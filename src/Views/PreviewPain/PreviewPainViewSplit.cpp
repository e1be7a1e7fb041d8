#include "Views/PreviewPain/PreviewPainView.h"

#include "Views/PreviewPain/Area/PreviewViewContentView.h"
#include "Views/PreviewPain/PreviewSettings.h"

#include <QScopedValueRollback>
#include <QVariantAnimation>

// Which areas a split mode has, and where they lie.

namespace {

// Half the gap between two areas.
constexpr int kHalfGap = 2;

ImageController& imageStore()
{
    return *MainController::GetInstance()->m_imageController;
}

QRect between(const QRect& from, const QRect& to, double progress)
{
    return {from.topLeft() + (to.topLeft() - from.topLeft()) * progress,
            from.size() + (to.size() - from.size()) * progress};
}

} // namespace

void PreviewPainView::setSplitMode(SplitMode mode)
{
    if (mode == m_splitMode)
        return;
    // A comparison makes another area the active one, and a crop cannot change hands.
    const PreviewView* active = getActivePreview();
    if (active && isCropMode(active->actionMode()) && isBeforeAfter(mode) != isBeforeAfter(m_splitMode))
        painViewDelegate().delegatePreviewPainAbortCropMode();

    m_splitAnimation->stop();
    m_splitMode = mode;
    getActivePreviewWithSplitMode();
    purgePreviewOther();
    changeInformationDisplay(PreviewSettings::isInformationHidden());
    if (m_isAnimation)
        animateAreas();
    else
        layOutAreas();
    if (isBeforeAfter(mode))
        beginComparison();
}

// The areas of the split mode are the first of the list: the active area comes first, and the others follow
// it in their order, going round, with new ones after them. Each keeps its slot's image.
void PreviewPainView::getActivePreviewWithSplitMode()
{
    const QScopedValueRollback guard(m_isSynchronizing, true);
    const auto oldCount = static_cast<int>(m_previewViewList.size());
    const int newCount = previewAreaCount(m_splitMode);
    for (int shifts = activePreviewIndex(); shifts > 0; --shifts) {
        for (int index = 0; index + 1 < oldCount; ++index) {
            std::swap(m_previewViewList[index], m_previewViewList[index + 1]);
            imageStore().SwapImageInfo(index, index + 1);
        }
    }
    for (int index = oldCount; index < newCount; ++index) {
        m_previewViewList.emplace_back(new PreviewView(*this, this));
        QWidget& view = m_previewViewList.back()->contentView();
        view.setGeometry(rect());
        view.lower();
        view.show();
    }
    for (int index = 0; index < newCount; ++index)
        m_previewViewList[index]->setPreviewSplitModeWithIndex(m_splitMode, index);

    // Last, because it updates the menus, and they ask the pane for its active area.
    for (int index = oldCount; index < newCount; ++index)
        m_previewViewList[index]->setActionMode(m_plainActionMode);
}

// Drops the areas that the split mode has no place for, from the last, with their slots' images.
void PreviewPainView::purgePreviewOther()
{
    const QScopedValueRollback guard(m_isSynchronizing, true);
    const int count = previewAreaCount(m_splitMode);
    for (auto index = static_cast<int>(m_previewViewList.size()) - 1; index >= count; --index) {
        imageStore().SetImageInfo(index, nullptr);
        m_previewViewList.pop_back();
    }
}

void PreviewPainView::beginComparison()
{
    const QScopedValueRollback guard(m_isSynchronizing, true);
    const PreviewView& before = *m_previewViewList[kBeforeAreaIndex];
    PreviewView& after = *m_previewViewList[kAfterAreaIndex];

    after.setScaleValue(before.currentScaleValue());
    if (!before.currentfileID().empty() && imageStore().CopyImageInfo(kBeforeAreaIndex, kAfterAreaIndex)) {
        after.setImageData(imageStore().GetImageInfo(kAfterAreaIndex), before.currentfileID());
    } else {
        imageStore().SetImageInfo(kAfterAreaIndex, nullptr);
        after.clearImageData();
    }
    syncScroll(before, after);
}

QRect PreviewPainView::frameOfArea(int index) const
{
    const bool isGrid = m_splitMode == SplitMode::Four;
    const bool hasColumns =
        isGrid || m_splitMode == SplitMode::BeforeAfterSideBySide || m_splitMode == SplitMode::TwoSideBySide;
    const bool hasRows =
        isGrid || m_splitMode == SplitMode::BeforeAfterStacked || m_splitMode == SplitMode::TwoStacked;

    // Areas that scroll together must have one size, so an odd point goes into the gap.
    QRect frame = rect();
    if (hasColumns) {
        frame.setWidth(width() / 2 - kHalfGap);
        frame.moveLeft(index % 2 == 0 ? 0 : width() - frame.width());
    }
    if (hasRows) {
        const int row = isGrid ? index / 2 : index;
        frame.setHeight(height() / 2 - kHalfGap);
        frame.moveTop(kHalfGap + (row == 0 ? 0 : height() - frame.height()));
    }
    return frame;
}

void PreviewPainView::resizeEvent(QResizeEvent*)
{
    layOutAreas();
}

void PreviewPainView::layOutAreas()
{
    const QScopedValueRollback guard(m_isSynchronizing, true);
    const bool isAnimating = m_splitAnimation->state() == QAbstractAnimation::Running;
    for (int index = 0; index < std::ssize(m_previewViewList); ++index) {
        QRect frame = frameOfArea(index);
        if (isAnimating)
            frame =
                between(m_framesBeforeAnimation[index], frame, m_splitAnimation->currentValue().toDouble());
        m_previewViewList[index]->contentView().setGeometry(frame);
    }
    if (isBeforeAfter(m_splitMode))
        syncScroll(*m_previewViewList[kBeforeAreaIndex], *m_previewViewList[kAfterAreaIndex]);
}

void PreviewPainView::animateAreas()
{
    m_framesBeforeAnimation.clear();
    for (const auto& area : m_previewViewList)
        m_framesBeforeAnimation.push_back(area->contentView().geometry());
    m_splitAnimation->start();
}

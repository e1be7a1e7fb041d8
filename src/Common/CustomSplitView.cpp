/*
 * Lays out child widgets in a row or column with a draggable divider between neighbours. Sizes are
 * kept twice: as laid out now, and as last chosen. A drag goes through setPosition to setSizes,
 * which applies the geometry, records the sizes as chosen and tells the delegate. A resize goes
 * through followOwnSize, which fits the chosen sizes to the new room and then restores them as the
 * choice, so shrinking and growing back does not wear the layout down.
 */
#include "Common/CustomSplitView.h"

#include "Platform/Gui/Theme.h"

#include <QMouseEvent>
#include <QPainter>

#include <numeric>

namespace {

constexpr int kDividerThickness = 5;
constexpr int kGripLength = 28;

} // namespace

class CustomSplitView::Divider final : public QWidget {
public:
    Divider(CustomSplitView* splitView, int index)
        : QWidget(splitView), m_splitView(splitView), m_index(index)
    {
        setObjectName(QStringLiteral("divider%1").arg(index));
        setCursor(isUpright() ? Qt::SplitHCursor : Qt::SplitVCursor);
    }

protected:
    // Remembers where within the divider it was grabbed, so that it does not jump to the pointer
    // when the drag starts.
    void mousePressEvent(QMouseEvent* event) override { m_grabOffset = along(event->position().toPoint()); }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        // The divider moves during the drag, so the pointer is measured in the split view's
        // coordinates, not its own.
        if (event->buttons().testFlag(Qt::LeftButton))
            m_splitView->setPosition(along(mapToParent(event->position().toPoint())) - m_grabOffset, m_index);
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Platform::Colors::kWindow);
        QRect grip(QPoint(), isUpright() ? QSize(1, kGripLength) : QSize(kGripLength, 1));
        grip.moveCenter(rect().center());
        painter.fillRect(grip, Platform::Colors::gray(110));
    }

private:
    bool isUpright() const { return m_splitView->m_orientation == Qt::Horizontal; }
    int along(QPoint point) const { return isUpright() ? point.x() : point.y(); }

    CustomSplitView* m_splitView;
    int m_index;
    int m_grabOffset = 0;
};

void SplitViewDelegate::resizeSubviewsWithOldSize(CustomSplitView& splitView, QSize)
{
    splitView.adjustSubviews();
}

CustomSplitView::CustomSplitView(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent), m_orientation(orientation)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CustomSplitView::addSubview(QWidget* view)
{
    if (!m_subviews.empty()) {
        // The new view is not in the list yet: adding the second gives index 0, the divider
        // between subviews 0 and 1.
        auto* divider = new Divider(this, subviewCount() - 1);
        divider->lower();
        divider->show();
        m_dividers.push_back(divider);
    }
    view->setParent(this);
    view->lower();
    m_subviews.push_back(view);
    // Adding a view discards all earlier sizes; with every size zero, adjustSubviews shares the
    // room equally.
    m_sizes.assign(m_subviews.size(), 0);
    m_chosenSizes = m_sizes;
    // An invalid size never equals the widget's own, so the next followOwnSize is sure to lay out.
    m_laidOutSize = QSize();
    if (isVisible())
        adjustSubviews();
}

void CustomSplitView::setSizes(std::vector<int> sizes)
{
    m_sizes = std::move(sizes);
    // Missing sizes become zero and surplus ones are dropped.
    m_sizes.resize(m_subviews.size());
    m_laidOutSize = size();
    // Goes in ascending order because each start is the sum of the sizes before it, which must
    // already be clamped.
    for (int index = 0; index < subviewCount(); ++index) {
        m_sizes[index] = std::max(m_sizes[index], 0);
        m_subviews[index]->setGeometry(band(startOfSubview(index), m_sizes[index]));
        m_subviews[index]->setHidden(isSubviewCollapsed(index));
        if (index > 0)
            m_dividers[index - 1]->setGeometry(dividerRect(index - 1));
    }
    m_chosenSizes = m_sizes;
    updateDividerButtonPosition();
    if (m_delegate)
        m_delegate->splitViewDidResizeSubviews(*this);
}

void CustomSplitView::chooseSizes(std::vector<int> sizes)
{
    sizes.resize(m_subviews.size());
    m_chosenSizes = std::move(sizes);
    // Forces a fit even though the widget's own size has not changed.
    m_laidOutSize = QSize();
    followOwnSize();
}

void CustomSplitView::adjustSubviews()
{
    std::vector<int> sizes = m_sizes;
    int oldRoom = std::accumulate(sizes.begin(), sizes.end(), 0);
    if (oldRoom == 0) {
        sizes.assign(sizes.size(), 1);
        oldRoom = subviewCount();
    }
    // Each takes its share of what is left, so that rounding loses no pixel.
    int room = std::max(length() - (subviewCount() - 1) * dividerThickness(), 0);
    // Sizes 100, 200 and 100 fitted to 203 become 51, 101 and 51: the second is 152 * 200 / 300,
    // rounded, and the last takes what is left.
    for (int& extent : sizes) {
        const int oldExtent = extent;
        extent = oldRoom > 0 ? qRound(static_cast<double>(room) * oldExtent / oldRoom) : 0;
        room -= extent;
        oldRoom -= oldExtent;
    }
    setSizes(std::move(sizes));
}

int CustomSplitView::dividerThickness() const
{
    return kDividerThickness;
}

QRect CustomSplitView::dividerRect(int index) const
{
    return band(startOfSubview(index) + m_sizes.at(index), dividerThickness());
}

int CustomSplitView::positionOfDividerAtIndex(int index) const
{
    // A collapsed subview has no edge of its own to report, so the search goes back to the nearest
    // one that is open.
    for (int candidate = std::min(index, subviewCount() - 1); candidate >= 0; --candidate) {
        if (!isSubviewCollapsed(candidate))
            return startOfSubview(candidate) + m_sizes[candidate];
    }
    return 0;
}

void CustomSplitView::setPosition(int position, int dividerIndex)
{
    if (dividerIndex < 0 || dividerIndex + 1 >= subviewCount())
        return;
    // Brings the sizes up to date with the widget first, since the limits below are measured from
    // them.
    followOwnSize();

    const int next = dividerIndex + 1;
    // Only the two neighbours of the divider change, so the far edge of the second one stays where
    // it is.
    const int end = next + 1 == subviewCount() ? length() : startOfSubview(next) + m_sizes[next];
    const int lowest = startOfSubview(dividerIndex);
    const int highest = std::max(end - dividerThickness(), lowest);
    if (m_delegate) {
        position = std::min(position, m_delegate->constrainMaxCoordinate(*this, highest, dividerIndex));
        // Applied after the maximum, so the delegate's minimum wins if the two conflict; the clamp
        // below still keeps both sizes from going negative.
        position = std::max(position, m_delegate->constrainMinCoordinate(*this, lowest, dividerIndex));
    }
    position = std::clamp(position, lowest, highest);

    std::vector<int> sizes = m_sizes;
    // With a length of 500 and two subviews, lowest is 0 and highest 495, so position 220 gives
    // sizes 220 and 275.
    sizes[dividerIndex] = position - lowest;
    sizes[next] = highest - position;
    setSizes(std::move(sizes));
}

void CustomSplitView::resizeEvent(QResizeEvent*)
{
    followOwnSize();
}

// A hidden widget gets its resize event only when it is shown, which is too late for restoring a layout.
void CustomSplitView::followOwnSize()
{
    // The new size is recorded before the fit, so a nested call at the same size returns at once.
    const QSize oldSize = std::exchange(m_laidOutSize, size());
    if (oldSize == size())
        return;
    // The delegate fits the subviews from the sizes that were chosen, not from what a smaller size forced.
    std::vector<int> chosen = m_chosenSizes;
    m_sizes = chosen;
    if (m_delegate)
        m_delegate->resizeSubviewsWithOldSize(*this, oldSize);
    else
        adjustSubviews();
    // setSizes took the fit for a choice, which it is not.
    m_chosenSizes = std::move(chosen);
}

int CustomSplitView::length() const
{
    return m_orientation == Qt::Horizontal ? width() : height();
}

int CustomSplitView::startOfSubview(int index) const
{
    // The sum starts from the dividers passed: after sizes 100 and 200, subview 2 starts at 10 +
    // 300 = 310.
    return std::accumulate(m_sizes.begin(), m_sizes.begin() + index, index * dividerThickness());
}

QRect CustomSplitView::band(int start, int extent) const
{
    return m_orientation == Qt::Horizontal ? QRect(start, 0, extent, height())
                                           : QRect(0, start, width(), extent);
}

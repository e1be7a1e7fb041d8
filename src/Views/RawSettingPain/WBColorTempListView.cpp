/*
 * Turns selection changes in a list of colour temperatures into delayed hover reports and
 * immediate choices. Pointer movement and the arrow keys go through selectRow, and the selection
 * signal leads to doHoverEvent, which restarts the process-wide timer. A click, Return or Enter
 * ends in doClick, which cancels that timer before it reports. The timer's block holds a bare
 * pointer to the list, so it must not outlive it.
 */
#include "Views/RawSettingPain/WBColorTempListView.h"

#include "Platform/Gui/Pictures.h"
#include "Views/RawSettingPain/RawSettingLabels.h"
#include "Views/RawSettingPain/TimerClass.h"

#include <QKeyEvent>

namespace {

constexpr int kWidth = 120;
constexpr int kShortListHeight = 225;
constexpr std::size_t kLongListCount = 33;
constexpr QSize kMarkSize(14, 14);
constexpr QSize kRowSize(0, 20);
constexpr std::chrono::milliseconds kHoverDelay{500};

} // namespace

WBColorTempListView::WBColorTempListView(std::vector<std::int64_t> temperatures,
                                         WBColorTempListViewDelegate& delegate)
    : m_temperatures(std::move(temperatures)), m_delegate(delegate)
{
    setObjectName("wbColorTempListView");
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true);
    setIconSize(kMarkSize);
    setMouseTracking(true);
    // Constructing an item with the list as its parent appends it, so row n stands for
    // m_temperatures[n]. The other methods rely on this match.
    for (const std::int64_t kelvin : m_temperatures)
        (new QListWidgetItem(colorTemperatureLabel(kelvin), this))->setSizeHint(kRowSize);

    connect(this, &QListWidget::itemSelectionChanged, this, [this] { doHoverEvent(selectedRow()); });
    connect(this, &QListWidget::clicked, this, [this] { doClick(); });
}

WBColorTempListView::~WBColorTempListView()
{
    // Signals sent while the base classes are torn down must not reach handlers that use members
    // of this class.
    disconnect(this, nullptr, this, nullptr);
    cancelTimer();
}

QSize WBColorTempListView::sizeFor(std::size_t temperatureCount, int visibleScreenHeight)
{
    // With 32 values the list is 225 pixels high; with 33 on a screen of 1080 it is 720.
    return {kWidth, temperatureCount < kLongListCount ? kShortListHeight : visibleScreenHeight * 2 / 3};
}

void WBColorTempListView::SetCurrentValue(std::int64_t kelvin)
{
    // The other rows get an empty mark, which keeps the texts in line.
    QPixmap blank(kMarkSize);
    blank.fill(Qt::transparent);
    const QIcon noMark(blank);

    // A temperature that is not in the list leaves row 0 as the place to scroll to, without a
    // check mark.
    m_markedRow = 0;
    for (int row = 0; row < count(); ++row) {
        const bool isCurrent = m_temperatures[row] == kelvin;
        item(row)->setIcon(isCurrent ? Platform::icon("CHECK_WHITE") : noMark);
        if (isCurrent)
            m_markedRow = row;
    }
}

void WBColorTempListView::scrollRowToVisible()
{
    scrollTo(model()->index(m_markedRow, 0), PositionAtCenter);
}

void WBColorTempListView::cancelTimer()
{
    // The timer is shared by the whole process, so it is left alone unless this list has set it
    // since the last reset. Going back to -1 also lets the same row be reported again.
    if (std::exchange(m_hoverIndex, -1) != -1)
        TimerClass::cancelTimer();
}

void WBColorTempListView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Down:
        selectRow(selectedRow() + 1);
        break;
    case Qt::Key_Up:
        selectRow(selectedRow() - 1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        doClick();
        break;
    case Qt::Key_Left:
    case Qt::Key_Escape:
        event->ignore(); // The menu around the list closes on these.
        break;
    default:
        QListWidget::keyPressEvent(event);
    }
}

void WBColorTempListView::mouseMoveEvent(QMouseEvent* event)
{
    // Unlike the keys, the pointer does not scroll a half-visible row into view.
    setAutoScroll(false);
    // Over empty space indexAt gives row -1, which selectRow ignores, so the last selection stays.
    selectRow(indexAt(event->pos()).row());
    setAutoScroll(true);
}

void WBColorTempListView::leaveEvent(QEvent* event)
{
    clearSelection();
    QListWidget::leaveEvent(event);
}

int WBColorTempListView::selectedRow() const
{
    const QModelIndexList selection = selectedIndexes();
    return selection.isEmpty() ? -1 : selection.first().row();
}

void WBColorTempListView::selectRow(int row)
{
    // Steps past either end are ignored. With nothing selected, Down goes from -1 to row 0, while
    // Up asks for -2 and does nothing.
    if (row >= 0 && row < count())
        setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

void WBColorTempListView::doHoverEvent(int row)
{
    // A cleared selection arrives as -1 and leaves a waiting report in place. The row that was
    // last taken up does not restart the delay.
    if (row == -1 || row == m_hoverIndex)
        return;
    m_hoverIndex = row;
    // Setting the timer replaces the block that was waiting, so passing over rows 3, 4 and 5
    // within half a second reports only row 5.
    TimerClass::setTimer(TimerClass::Date::clock::now() + kHoverDelay,
                         [this, row] { m_delegate.SetWBColorTempValue(m_temperatures[row], true); });
}

void WBColorTempListView::doClick()
{
    // A choice ends a waiting hover even when there is nothing to choose.
    TimerClass::cancelTimer();
    const int row = selectedRow();
    if (row == -1)
        return;
    m_delegate.SetWBColorTempValue(m_temperatures[row], false);
}

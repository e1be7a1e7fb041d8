/*
 * Lists the settings rows in a table of titles and value buttons, and opens a popup or a grid for
 * the one chosen. Reloads and the editors' callback both lead to rebuildRows, which fetches the
 * rows, refills the cells and refits the columns, so that table rows and indexes into
 * m_rawSettingValues agree. Clicks on a value and the keys caught by the event filter meet in
 * openRow, which refuses while a popup is open, the view is covered or the processing state
 * forbids edits.
 */
#include "Views/RawSettingPain/RawSettingView.h"

#include "Common/AppShell.h"
#include "Common/UIUtility.h"
#include "Views/CameraProfile/CameraSlots.h"
#include "Views/RawSettingPain/Grid/GridEditor.h"
#include "Views/RawSettingPain/PaneSplit.h"
#include "Views/RawSettingPain/PaneTable.h"
#include "Views/RawSettingPain/RawSettingLabels.h"
#include "Views/RawSettingPain/RawSettingParameters.h"
#include "Views/RawSettingPain/RawSettingPopupButtonCell.h"
#include "Views/RawSettingPain/RawSettingViewDelegate.h"
#include "Views/RawSettingPain/SettingColumns.h"
#include "Views/RawSettingPain/SettingTextWidths.h"
#include "Views/RawSettingPain/SettingsQueue.h"
#include "Views/RawSettingPain/ValueEditor.h"
#include "Views/RawSettingPain/ValueMenu.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kTitleColumn = 0;
constexpr int kValuesColumn = 1;
constexpr int kBackgroundLevel = 120;
constexpr QMargins kMargins(6, kSettingListMargins / 2, 0, kSettingListMargins / 2);

bool isGridRow(const RawSettingValueInfo& row)
{
    return row.rowId == RawSettingRowId::WhiteBalanceShift ||
           row.rowId == RawSettingRowId::MonochromaticColor;
}

// Whether the keys and the selection stop at the row. This is not isEditable: monochromatic colour
// can be selected even while its grid cannot be opened.
bool isSelectable(const RawSettingValueInfo& row)
{
    return row.values.size() > 1 || row.rowId == RawSettingRowId::MonochromaticColor;
}

// In any other state the rows may belong to another file than the settings that an edit would change.
bool acceptsEdits()
{
    const ProcessingStatus status = AppShell::shared().getProcessingStatus();
    return status == ProcessingStatus::Idle || status == ProcessingStatus::Rendering;
}

} // namespace

RawSettingView::RawSettingView(RawSettingViewDelegate& delegate, QWidget* parent)
    : QWidget(parent),
      m_delegate(delegate),
      m_tableView(PaneTable::make("settingTable", kSettingRowHeight, this)),
      m_queue(std::make_unique<SettingsQueue>())
{
    // Both editors are given the queue, so it has to exist by now. It is declared before them and
    // so is destroyed after them.
    const EditContext context{m_rawSettingValues, m_isHoverEnabled, m_delegate, *m_queue,
                              [this] { rebuildRows(); }};
    m_valueEditor = std::make_unique<ValueEditor>(context);
    m_gridEditor = std::make_unique<GridEditor>(context);

    m_tableView->horizontalHeader()->setSectionResizeMode(kTitleColumn, QHeaderView::Stretch);
    // The width comes from fitColumns, and the titles stretch over what is left.
    m_tableView->horizontalHeader()->setSectionResizeMode(kValuesColumn, QHeaderView::Fixed);
    m_tableView->horizontalHeader()->setStretchLastSection(false);
    m_tableView->viewport()->installEventFilter(this);
    m_tableView->setItemDelegateForColumn(kValuesColumn, new RawSettingPopupButtonCell(m_tableView));
    // The table learns from hover events which cell is under the pointer, and the button cell gets
    // its State_MouseOver from that.
    m_tableView->viewport()->setAttribute(Qt::WA_Hover);
    m_tableView->installEventFilter(this);
    connect(m_tableView, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (column == kValuesColumn)
            openRow(row);
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargins);
    layout->addWidget(m_tableView);
}

RawSettingView::~RawSettingView()
{
    // From here on the table's events no longer reach handleKey or fitColumns, which use members
    // about to be destroyed.
    m_tableView->removeEventFilter(this);
    m_tableView->viewport()->removeEventFilter(this);
    // A popup refers to the editor, and so cannot wait for the other children.
    for (QMenu* menu : findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
        // Deleting a visible menu hides it, and aboutToHide would run the handler from
        // openValueMenu in the middle of the destruction.
        menu->blockSignals(true);
        delete menu;
    }
}

void RawSettingView::setViewColor()
{
    UIUtility::setGray120BackgroundColor(this);
    PaneTable::setGrayLevel(m_tableView, kBackgroundLevel);
}

void RawSettingView::reloadData()
{
    // This comes before the rows are read, so that they show the settings that were put back.
    if (m_isHideSetting || !isCameraConnected())
        cancelEditing();
    rebuildRows();
}

void RawSettingView::cancelEditing()
{
    if (m_openedMenu)
        m_openedMenu->cancelTracking();
    m_gridEditor->abandon();
}

bool RawSettingView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        handleKey(static_cast<QKeyEvent*>(event));
        // Passed on, the key would reach the thumbnails a second time by way of the main window.
        event->accept();
        return true;
    }
    if (watched == m_tableView->viewport() && event->type() == QEvent::Resize)
        fitColumns();
    return QWidget::eventFilter(watched, event);
}

void RawSettingView::rebuildRows()
{
    // The keys stay on the setting last used, and the list where it was scrolled to, also across the reloads
    // that leave it empty for a while.
    QScrollBar& scroller = *m_tableView->verticalScrollBar();
    // An empty list has no position worth keeping. Scrolled to 120 and then hidden, the list keeps
    // 120 through further empty reloads and returns to it when rows come back.
    const bool wasEmpty = m_rawSettingValues.empty();
    if (!wasEmpty)
        m_keptScrollValue = scroller.value();
    // The table's current row is an index into the old rows, so it is turned into an id before
    // they are replaced.
    if (const int current = m_tableView->currentRow();
        current >= 0 && current < std::ssize(m_rawSettingValues))
        m_keyedRowId = m_rawSettingValues[current].rowId;
    m_rawSettingValues = m_isHideSetting ? RawSettingRows() : viewRawParameters();

    m_tableView->setRowCount(static_cast<int>(m_rawSettingValues.size()));
    for (int index = 0; index < m_tableView->rowCount(); ++index) {
        const RawSettingValueInfo& row = m_rawSettingValues[index];
        QTableWidgetItem* title = PaneTable::item(m_tableView, index, kTitleColumn);
        title->setFlags(Qt::ItemIsEnabled);
        PaneTable::setText(title, row.title);

        QTableWidgetItem* value = PaneTable::item(m_tableView, index, kValuesColumn);
        value->setFlags(isSelectable(row) ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::ItemIsEnabled);
        value->setData(RawSettingPopupButtonCell::kIsEditableRole, isEditable(row));
        PaneTable::setText(value, currentValueLabel(row));
    }
    const auto keyed = std::ranges::find(m_rawSettingValues, m_keyedRowId, &RawSettingValueInfo::rowId);
    // Only a table that has lost its current cell, as after an empty reload, is moved to the
    // remembered row. If that row is not on offer now, its id is kept for a later reload.
    if (m_tableView->currentRow() < 0 && m_keyedRowId && keyed != m_rawSettingValues.end())
        m_tableView->setCurrentCell(static_cast<int>(keyed - m_rawSettingValues.begin()), kValuesColumn,
                                    QItemSelectionModel::ClearAndSelect);
    if (wasEmpty && !m_rawSettingValues.empty()) {
        // The scroll bar learns the new length of the list only once the rows are laid out.
        m_tableView->doItemsLayout();
        scroller.setValue(m_keptScrollValue);
    }
    fitColumns();
}

void RawSettingView::fitColumns()
{
    const SettingTextWidths::Widths widest = m_textWidths.measure(m_rawSettingValues, *m_tableView);
    // A cell keeps a margin on either side of its text, and the text's width is rounded.
    const int titlePadding =
        2 * (m_tableView->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_tableView) + 1) + 1;
    // With a table of 300, titles of 120 and buttons of 100, the values get 180. Buttons of 250
    // would get 210, since the titles keep at least 90.
    m_tableView->horizontalHeader()->resizeSection(
        kValuesColumn, settingValueColumnWidth(m_tableView->viewport()->width(), widest.title + titlePadding,
                                               RawSettingPopupButtonCell::widthForText(widest.value)));
}

bool RawSettingView::isEditable(const RawSettingValueInfo& row) const
{
    if (isGridRow(row))
        return !row.values.empty() && m_delegate.delegateRawSettingViewIsKDW();
    // A single value leaves nothing to choose.
    return row.values.size() > 1;
}

void RawSettingView::handleKey(QKeyEvent* event)
{
    if (event->type() == QEvent::KeyRelease) {
        m_delegate.delegateRawSettingViewKeyUp(event);
        return;
    }

    m_delegate.delegateRawSettingViewKeyDown(event);
    // With no current row this is -1: Down then starts the search at row 0, while Up starts at -2
    // and finds nothing.
    const int current = m_tableView->currentRow();
    switch (event->key()) {
    case Qt::Key_Down:
        selectFirstFrom(current + 1, 1);
        break;
    case Qt::Key_Up:
        selectFirstFrom(current - 1, -1);
        break;
    case Qt::Key_Home:
    case Qt::Key_PageUp:
        selectFirstFrom(0, 1);
        break;
    case Qt::Key_End:
    case Qt::Key_PageDown:
        selectFirstFrom(m_tableView->rowCount() - 1, -1);
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!m_tableView->selectedItems().isEmpty())
            openRow(current);
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // The event filter consumes the key, so the table cannot move the focus itself.
        focusNextPrevChild(event->key() == Qt::Key_Tab);
        break;
    default:
        break;
    }
}

// Selects the nearest selectable row from index on, in the direction of step. If rows 4 and 5
// offer one value each, Down from row 3 lands on row 6. When the search runs off the list, the
// selection stays where it was.
void RawSettingView::selectFirstFrom(int index, int step)
{
    for (; index >= 0 && index < m_tableView->rowCount(); index += step) {
        if (isSelectable(m_rawSettingValues[index])) {
            m_tableView->setCurrentCell(index, kValuesColumn, QItemSelectionModel::ClearAndSelect);
            return;
        }
    }
}

void RawSettingView::openRow(int index)
{
    if (index < 0 || index >= std::ssize(m_rawSettingValues) || m_openedMenu || m_isCovered ||
        !acceptsEdits())
        return;
    // This is a copy because rebuildRows replaces the vector, which would leave a reference into
    // it dangling.
    const RawSettingValueInfo row = m_rawSettingValues[index];
    if (!isEditable(row))
        return;

    const QRect cell = m_tableView->visualItemRect(m_tableView->item(index, kValuesColumn));
    const QRect cellOnScreen(m_tableView->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    // The grid gets a rectangle widened to the left edge of the viewport: a cell at x 180 grows by
    // 180 there, and its right edge stays.
    if (isGridRow(row))
        m_gridEditor->open(row, cellOnScreen.adjusted(-cell.x(), 0, 0, 0), *window());
    else
        openValueMenu(row, cellOnScreen);
}

void RawSettingView::openValueMenu(const RawSettingValueInfo& row, const QRect& cell)
{
    m_openedMenu = new ValueMenu(row, *m_valueEditor, this);
    // The pointer is cleared at once, so that openRow can open another popup. The menu is still
    // sending this signal, so its deletion has to wait for the event loop.
    connect(m_openedMenu, &QMenu::aboutToHide, this,
            [this] { std::exchange(m_openedMenu, nullptr)->deleteLater(); });
    m_openedMenu->popUpAt(cell);
}

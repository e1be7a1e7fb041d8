#include "Views/RawSettingPain/ValueMenu.h"

#include "Platform/Gui/FileNames.h"
#include "QDEV.h"
#include "Views/RawSettingPain/RawSettingLabels.h"
#include "Views/RawSettingPain/ValueEditor.h"

#include <QScreen>
#include <QWidgetAction>

ValueMenu::ValueMenu(const RawSettingValueInfo& row, ValueEditor& editor, QWidget* parent)
    : QMenu(parent), m_editor(editor)
{
    setObjectName("valueMenu");
    // A click on the row's cell closes the popup, and must not open it again.
    setAttribute(Qt::WA_NoMouseReplay);
    for (int index = 0; index < std::ssize(row.values); ++index)
        addValue(row, index);

    connect(this, &QMenu::aboutToShow, this, [this, row] { m_editor.menuWillOpen(row); });
    // Qt hides a menu before it triggers the chosen item, which is the order that the editor needs.
    connect(this, &QMenu::aboutToHide, this, [this] { m_editor.menuDidClose(); });
}

void ValueMenu::popUpAt(const QRect& cell)
{
    setMinimumWidth(cell.width());

    // Pushed back onto the screen it would lie under the pointer, where the second click of a double click
    // chooses whichever value happens to be there.
    const QSize size = sizeHint().expandedTo(minimumSize());
    const bool fitsBelow =
        cell.bottom() + size.height() <= parentWidget()->screen()->availableGeometry().bottom();
    popup(fitsBelow ? cell.bottomLeft() : cell.topLeft() - QPoint(size.width(), 0));
    if (m_currentItem && !m_currentItem->menu())
        setActiveAction(m_currentItem);
}

void ValueMenu::cancelTracking()
{
    if (m_wbColorTempMenu)
        m_wbColorTempMenu->hide();
    hide();
}

void ValueMenu::addValue(const RawSettingValueInfo& row, int index)
{
    const SettingValue setting{row.values[index], row.current.value2};
    const bool isCurrent = setting == row.current;

    QAction* item =
        addAction(Platform::plainMenuTitle(isCurrent ? currentValueLabel(row) : row.labels[index]));
    if (isCurrent) {
        item->setCheckable(true);
        item->setChecked(true);
        m_currentItem = item;
    }
    if (row.rowId == RawSettingRowId::WhiteBalance && setting.value == QDEV_WB_COLOR_TEMPERATURE &&
        !row.values2.empty())
        setWBColorTemoMenu(item, row);

    connect(item, &QAction::triggered, this, [this, setting] { m_editor.onChange(setting); });
    connect(item, &QAction::hovered, this, [this, item, setting] {
        // Every movement within an item signals again.
        if (std::exchange(m_highlightedItem, item) != item)
            m_editor.willHighlight(setting);
    });
}

void ValueMenu::setWBColorTemoMenu(QAction* item, const RawSettingValueInfo& row)
{
    auto* list = new WBColorTempListView(row.values2, *this);
    const int screenHeight = parentWidget()->screen()->availableGeometry().height();
    list->setFixedSize(WBColorTempListView::sizeFor(row.values2.size(), screenHeight));
    list->SetCurrentValue(row.current.value2);

    m_wbColorTempMenu = new QMenu(this);
    m_wbColorTempMenu->setObjectName("wbColorTempMenu");
    auto* listItem = new QWidgetAction(m_wbColorTempMenu);
    listItem->setDefaultWidget(list);
    m_wbColorTempMenu->addAction(listItem);
    item->setMenu(m_wbColorTempMenu);

    // Queued, because the list can scroll only once it has been laid out.
    connect(
        m_wbColorTempMenu, &QMenu::aboutToShow, list,
        [list] {
            list->scrollRowToVisible();
            list->setFocus();
        },
        Qt::QueuedConnection);
    connect(m_wbColorTempMenu, &QMenu::aboutToHide, list, [list] {
        list->clearSelection();
        list->cancelTimer();
    });
}

void ValueMenu::SetWBColorTempValue(std::int64_t kelvin, bool isHover)
{
    const SettingValue setting{QDEV_WB_COLOR_TEMPERATURE, kelvin};
    if (isHover) {
        m_editor.setRawSettings(setting);
    } else {
        cancelTracking();
        m_editor.onChange(setting);
    }
}

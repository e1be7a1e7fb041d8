/*
 * Sets up the pane's tables and fills their cells in place. `item` supplies a cell's item and
 * `setText` changes it only when needed, so a reload can run over existing rows without rebuilding
 * them.
 */
#include "Views/RawSettingPain/PaneTable.h"

#include "Common/CustomTableView.h"
#include "Platform/Gui/FileNames.h"
#include "Platform/Gui/Theme.h"

#include <QHeaderView>

QTableWidget* PaneTable::make(const char* objectName, int rowHeight, QWidget* parent)
{
    auto* table = new CustomTableView(parent);
    table->setObjectName(objectName);
    table->setColumnCount(2);
    table->setFrameShape(QFrame::NoFrame);
    table->setShowGrid(false);
    table->setWordWrap(false);
    // Tab moves on to the next widget instead of from cell to cell.
    table->setTabKeyNavigation(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->horizontalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
    // The header's own minimum comes from the style and may exceed the wanted row height.
    table->verticalHeader()->setMinimumSectionSize(rowHeight);
    table->verticalHeader()->setDefaultSectionSize(rowHeight);
    return table;
}

void PaneTable::setGrayLevel(QTableWidget* table, int level)
{
    QPalette palette = table->palette();
    palette.setColor(QPalette::Base, Platform::Colors::gray(level));
    palette.setColor(QPalette::Text, Qt::white);
    // Must follow the line above, which sets the text colour for all states, the disabled one
    // included.
    palette.setColor(QPalette::Disabled, QPalette::Text, Platform::Colors::gray(185));
    table->setPalette(palette);
}

QTableWidgetItem* PaneTable::item(QTableWidget* table, int row, int column)
{
    if (!table->item(row, column))
        table->setItem(row, column, new QTableWidgetItem);
    // Null if the table has no such row or column, so the caller sets the row count first.
    return table->item(row, column);
}

void PaneTable::setText(QTableWidgetItem* item, const QString& text)
{
    if (item->text() == text)
        return;
    item->setText(text);
    // An empty text is passed as it is, which removes the tooltip.
    item->setToolTip(text.isEmpty() ? text : Platform::plainToolTip(text));
}

#pragma once

class QString;
class QTableWidget;
class QTableWidgetItem;
class QWidget;

// The look that the pane's three tables share. Main thread.
namespace PaneTable {

// Two columns, of which the second takes the remaining width; no headers, lines or frame.
QTableWidget* make(const char* objectName, int rowHeight, QWidget* parent);

void setGrayLevel(QTableWidget* table, int level);

// Makes the item when it is first asked for. Reloading reuses items, so the selection and the scroll
// position stay.
QTableWidgetItem* item(QTableWidget* table, int row, int column);

// The tooltip shows a text that the column has no room for.
void setText(QTableWidgetItem* item, const QString& text);

} // namespace PaneTable
